/*
 * Turns a Plan into a clickable button that announces its language and leaves it to the listener
 * to put that language in force.
 */
#pragma once

#include "framework/langV2/events/LangEvent.h"
#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

/// One language's button in a LangChooser. A click sends LangEvent::CHOSEN.
class LangChoice : public GraphicsDesignExtension {
public:
    struct Plan {
        ClassRef graphicsClass;
        Point loc;
        LangChoiceSettings settings;
    };

    explicit LangChoice(const Plan& plan) : GraphicsDesignExtension(plan.graphicsClass)
    {
        setPosition(plan.loc);
        setButtonMode(true);
        setMouseChildren(false);
        // The settings are copied into the handler, so the plan may go away once the constructor
        // returns.
        addEventListener(PointerEvent::CLICK, *this, [this, settings = plan.settings] {
            dispatchEvent(LangEvent::CHOSEN, {.settings = settings});
        });
        if (isClip())
            createOwnHover();
    }

    void destroy() { removeEventListeners(*this); }
};

} // namespace vel
