#pragma once

#include "framework/display/events/EngineEvent.h"
#include "framework/langV2/LangChoice.h"

namespace vel {

/// A grid of language buttons. A click puts that language in force, and the chooser sends LangEvent::CHOSEN.
class LangChooser : public GraphicsDesignExtension {
public:
    /// A starter closes after the first choice; a selector stays.
    enum Mode { SELECTOR, STARTER };

    LangChooser(ClassRef graphicsClass, const std::vector<LangChoice::Plan>& choices, Mode mode);

    static LangChoice::Plan createChoice(ClassRef graphicsClass, Point loc, LangChoiceSettings settings)
    {
        return {graphicsClass, loc, std::move(settings)};
    }

    /// Removes the buttons, and sends EngineEvent::DESTROY with the language.
    void destroy(ClassRef chosen = {});

private:
    void choose(const LangEvent& event);

    std::vector<Ref<LangChoice>> buttons_;
    Mode mode_;
};

} // namespace vel
