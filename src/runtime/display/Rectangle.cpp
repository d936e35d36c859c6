/*
 * Registers the class at static initialisation, with DisplayObject as its parent.
 */
#include "runtime/display/Rectangle.h"

#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<Rectangle, DisplayObject> registration("Rectangle");
}
} // namespace vel
