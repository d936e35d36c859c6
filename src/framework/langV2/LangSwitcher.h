#pragma once

#include "framework/langV2/events/LangEvent.h"
#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

/// One button with a frame for each language. It shows the language in force; a click moves on to the next one and
/// sends LangEvent::CHOSEN.
class LangSwitcher : public GraphicsDesignExtension {
public:
    /// One choice for each frame, in order.
    LangSwitcher(ClassRef graphicsClass, std::vector<LangChoiceSettings> choices);
    void destroy();

    /// The switcher constructed last, until any is destroyed.
    static LangSwitcher* instance();
    /// Lifts that one above its siblings.
    static void bumpDepth();

private:
    void cycle();

    std::vector<LangChoiceSettings> choices_;
};

} // namespace vel
