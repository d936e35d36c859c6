/*
 * Makes a button for each plan and handles a click in a fixed order: the language changes first,
 * so that those who then hear the event already read the new texts, and a starter closes last.
 */
#include "framework/langV2/LangChooser.h"

#include "framework/langV2/LangController.h"

namespace vel {

LangChooser::LangChooser(ClassRef graphicsClass, const std::vector<LangChoice::Plan>& choices, Mode mode)
    : GraphicsDesignExtension(graphicsClass), mode_(mode)
{
    for (const auto& plan : choices) {
        const auto& button = buttons_.emplace_back(make<LangChoice>(plan));
        button->addEventListener(LangEvent::CHOSEN, *this, &LangChooser::choose);
        addChild(button);
    }
}

void LangChooser::choose(const LangEvent& event)
{
    LangController::setLang(event.settings);
    redispatch(event);
    if (mode_ == STARTER)
        destroy(event.settings.lang);
}

void LangChooser::destroy(ClassRef chosen)
{
    // Emptying the list first means that a second call finds no buttons to remove.
    for (const auto& button : std::exchange(buttons_, {})) {
        button->destroy();
        removeChild(*button);
    }
    dispatchEvent(EngineEvent::DESTROY, {.initiatingObject = chosen});
}

} // namespace vel
