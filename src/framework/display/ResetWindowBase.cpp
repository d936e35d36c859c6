/*
 * Turns clicks on two buttons into one DESTROY event, whose result tells a confirmation from a
 * cancellation.
 */
#include "framework/display/ResetWindowBase.h"

#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<ResetWindowBase, GraphicsDesignExtension> registration("com.velmora.display::ResetWindowBase");
}

ResetWindowBase::ResetWindowBase(ClassRef graphicsClass) : GraphicsDesignExtension(graphicsClass)
{
    // Both buttons share one handler, which tells them apart by the event's current target.
    for (const char* name : {"cancelbtn", "confirmbtn"})
        innerButton(name).addEventListener(PointerEvent::CLICK, *this, &ResetWindowBase::click);
}

void ResetWindowBase::click(const PointerEvent& event)
{
    if (event.currentTarget == getInner("confirmbtn"))
        dispatchEvent(EngineEvent::DESTROY, {.initiatingObject = EngineEvent::EXIT});
    else
        dispatchEvent(EngineEvent::DESTROY);
}

} // namespace vel
