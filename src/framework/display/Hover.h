#pragma once

#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

/// Pointer art: shown in place of the system's pointer while that is over a bound object. An instance is one such
/// graphic, which follows the pointer.
class Hover : public GraphicsDesignExtension {
public:
    explicit Hover(ClassRef pointerClass);
    void destroy();

    /// `suspendedClass` is shown while pointer art is suspended. Without a pointer class nothing is bound.
    static void bind(DisplayObject& object, ClassRef pointerClass, ClassRef suspendedClass = {}, bool refresh = false);
    /// A graphic that is shown for the object stays until the pointer leaves it.
    static void unbind(DisplayObject& object);
    static void suspend(bool showSystemPointer = true);
    static void unsuspend();
    /// Lets the pointer leave and enter the object, when it lies on its shape.
    static void forceRefresh(DisplayObject& object);

    /// Makes art of at most 32 x 32 the system's own pointer, where the device can.
    static void setMainCursor(ClassRef cursorClass, Point hotSpot = {});
    /// Chooses that pointer again, if there is one.
    static void fixMainCursor();
    static void returnToNative();

private:
    void follow();
};

} // namespace vel
