/*
 * Steps through a list of languages with a single button, using the frame number as its only
 * record of the position: frame 1 stands for choice 0. The constructor finds the frame of the
 * language in force, and each click advances the frame, sets the language and then sends the
 * event.
 */
#include "framework/langV2/LangSwitcher.h"

#include "framework/display/Hover.h"
#include "framework/langV2/LangController.h"

#include <algorithm>

namespace vel {
namespace {
Weak<LangSwitcher> latest;
}

LangSwitcher::LangSwitcher(ClassRef graphicsClass, std::vector<LangChoiceSettings> choices)
    : GraphicsDesignExtension(graphicsClass), choices_(std::move(choices))
{
    latest = this;
    const auto current = std::ranges::find(choices_, LangController::currentLang(), &LangChoiceSettings::lang);
    // A language that is not among the choices leaves the frame as it is.
    if (current != choices_.end())
        showFrame(static_cast<int>(current - choices_.begin()) + 1);
    setButtonMode(true);
    setMouseChildren(false);
    listen(PointerEvent::CLICK, &LangSwitcher::cycle);
}

void LangSwitcher::cycle()
{
    // Wraps round: with three frames, 2 leads to 3 and 3 leads to 1. The art must not have more
    // frames than there are choices, or at() throws.
    showFrame(currentFrame() % totalFrames() + 1);
    const LangChoiceSettings& chosen = choices_.at(static_cast<std::size_t>(currentFrame() - 1));
    LangController::setLang(chosen);
    dispatchEvent(LangEvent::CHOSEN, {.settings = chosen});
    Hover::returnToNative();
}

void LangSwitcher::destroy()
{
    removeEventListener(PointerEvent::CLICK, *this, &LangSwitcher::cycle);
    latest = {};
}

LangSwitcher* LangSwitcher::instance() { return latest.get(); }

void LangSwitcher::bumpDepth()
{
    if (latest && latest->parent())
        latest->parent()->addChild(latest.get());
}

} // namespace vel
