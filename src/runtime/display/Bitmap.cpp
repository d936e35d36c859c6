/*
 * Registers Bitmap by name, as a kind of DisplayObject.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<Bitmap, DisplayObject> registration("Bitmap");
}
} // namespace vel
