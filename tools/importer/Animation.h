#pragma once

#include "importer/Sources.h"
#include "runtime/art/Symbol.h"

namespace vel::importer {

bool isAnimation(Element element);

/// Where the element stands and how it moves: its `transform`, its `opacity` and its animations, sampled at every
/// frame. The `x` and `y` of a `<use>` or a text field are part of it.
Placement movementOf(Element element);

} // namespace vel::importer
