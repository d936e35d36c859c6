/*
 * Swaps the system's pointer for a graphic while the pointer is over a bound object. Binding puts
 * an entry in a map keyed by the object's address and listens for OVER; entering looks the entry
 * up, makes one graphic and waits for a single OUT to take it away again. The functions share that
 * one current graphic and a suspended flag, which is read on entry to choose between the two
 * classes. A separate part registers small art as a native pointer.
 */
#include "framework/display/Hover.h"

#include "framework/utils/Utils.h"
#include "runtime/Host.h"
#include "runtime/core/Error.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"

#include <map>

namespace vel {
namespace {

constexpr double kLargestCursor = 32;
constexpr auto kMainPointer = "main";

struct Binding {
    Weak<DisplayObject> object;
    ClassRef hover;
    ClassRef force;
};

std::map<const EventDispatcher*, Binding> bindings;
bool hasBound = false;
Ref<Hover> current;
// Weak, so that the graphic does not keep its object alive.
Weak<DisplayObject> shownFor;
bool suspended = false;
bool hasMainPointer = false;

void showCurrent()
{
    host().display().showSystemPointer(false);
    displayRoot().addChild(current);
}

void pointerLeft()
{
    host().display().showSystemPointer(true);
    // The global is emptied first and the local reference keeps the graphic alive until both calls
    // are done.
    if (const Ref<Hover> graphic = std::exchange(current, nullptr)) {
        graphic->destroy();
        graphic->removeFromParent();
    }
}

/// An object that is freed under the pointer never hears it leave.
void dropOrphan()
{
    if (current && shownFor.expired())
        pointerLeft();
}

void pointerEntered(const PointerEvent& event)
{
    const auto found = bindings.find(event.currentTarget);
    if (found == bindings.end())
        return;
    if (current)
        pointerLeft();
    // The choice is made on entry only. Suspending later does not change a graphic that exists;
    // forceRefresh does.
    const ClassRef art = suspended ? found->second.force : found->second.hover;
    current = make<Hover>(art);
    shownFor = found->second.object;
    displayRoot().addEventListener(PointerEvent::OVER, &dropOrphan);
    // Without art the graphic is kept but not displayed, and the system's pointer stays on.
    if (art)
        showCurrent();
    event.currentTarget->addEventListener(PointerEvent::OUT, &pointerLeft, {.once = true});
}

} // namespace

Hover::Hover(ClassRef pointerClass) : GraphicsDesignExtension(pointerClass)
{
    // The graphic lies right at the pointer and must not take the events meant for the object
    // beneath it.
    Utils::makeDisplayObjectUnresponsive(*this);
    // Places it at once, since the first MOVE may come later.
    follow();
    displayRoot().addEventListener(PointerEvent::MOVE, *this, &Hover::follow);
}

void Hover::follow() { setPosition(displayRoot().pointer()); }

// Ends the following; pointerLeft calls it before it takes the graphic off the display.
void Hover::destroy() { displayRoot().removeEventListeners(*this); }

void Hover::bind(DisplayObject& object, ClassRef pointerClass, ClassRef suspendedClass, bool refresh)
{
    if (!pointerClass)
        return;
    // Pointer art starts unsuspended with its first binding, whatever was asked before there was any.
    if (!std::exchange(hasBound, true))
        suspended = false;
    // Keys are bare addresses, so entries of freed objects must go before a new object at the same
    // address is looked up.
    std::erase_if(bindings, [](const auto& entry) { return entry.second.object.expired(); });
    // Binding again first sends OUT, so that a graphic made from the old entry is gone before the
    // entry is replaced.
    if (bindings.contains(&object))
        object.dispatchEvent(PointerEvent::OUT, {.position = displayRoot().pointer()});
    if (auto* container = dynamic_cast<Container*>(&object))
        container->setMouseChildren(false);
    bindings[&object] = {&object, pointerClass, suspendedClass};
    object.addEventListener(PointerEvent::OVER, &pointerEntered);
    if (refresh)
        forceRefresh(object);
}

void Hover::unbind(DisplayObject& object)
{
    if (bindings.erase(&object) != 0)
        object.removeEventListener(PointerEvent::OVER, &pointerEntered);
}

void Hover::suspend(bool showSystemPointer)
{
    suspended = true;
    if (showSystemPointer)
        host().display().showSystemPointer(true);
}

void Hover::unsuspend()
{
    suspended = false;
    // A graphic without art must not hide the system's pointer.
    if (current && current->raw())
        showCurrent();
}

void Hover::forceRefresh(DisplayObject& object)
{
    const Point pointer = displayRoot().pointer();
    if (!object.hitTestPoint(pointer))
        return;
    // OUT clears the old graphic, then OVER makes a new one by the present suspended flag.
    object.dispatchEvent(PointerEvent::OUT, {.position = pointer});
    object.dispatchEvent(PointerEvent::OVER, {.position = pointer});
    object.dispatchPointerEvent(PointerEvent::MOVE, pointer);
}

void Hover::setMainCursor(ClassRef cursorClass, Point hotSpot)
{
    if (!host().display().supportsNativePointers())
        return;
    const auto art = cursorClass.create<DisplayObject>();
    // Art of 32 x 32 passes; a width or height of 33 throws before anything is registered.
    if (art->width() > kLargestCursor || art->height() > kLargestCursor)
        throw Error("Cursor's size cannot exeed 32");
    host().display().registerPointer(kMainPointer, *BitmapData::of(*art), hotSpot);
    hasMainPointer = true;
    fixMainCursor();
}

void Hover::fixMainCursor()
{
    if (hasMainPointer)
        host().display().choosePointer(kMainPointer);
}

void Hover::returnToNative() { host().display().choosePointer(""); }

} // namespace vel
