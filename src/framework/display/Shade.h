#pragma once

#include "runtime/display/Container.h"

/// Marks a display object with a filled rectangle on top of its siblings.
namespace vel::Shade {

void create(DisplayObject& target, Colour colour = 0, double margin = 0.5);
/// Takes away the newest rectangle made for the target, which must have one.
void remove(DisplayObject& target);

} // namespace vel::Shade
