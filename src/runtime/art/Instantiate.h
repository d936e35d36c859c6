#pragma once

#include "runtime/art/Symbol.h"
#include "runtime/display/DisplayObject.h"

namespace vel {

/// A new display object for a drawing, which must outlive it. Decodes no picture.
Ref<DisplayObject> instantiate(const Drawing& drawing);

/// The same for a child, named and in its first pose. An unnamed group or timeline takes no input of its own, so
/// that decoration never hides a control.
Ref<DisplayObject> instantiate(const Placement& placement);

} // namespace vel
