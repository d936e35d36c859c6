#pragma once

#include "framework/display/events/EngineEvent.h"
#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

/// A question with the buttons "cancelbtn" and "confirmbtn". It sends EngineEvent::DESTROY, with EXIT when confirmed.
class ResetWindowBase : public GraphicsDesignExtension {
public:
    explicit ResetWindowBase(ClassRef graphicsClass);

protected:
    virtual void click(const PointerEvent& event);
};

} // namespace vel
