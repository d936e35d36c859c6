/*
 * Taps step a set of clips through their frames, and the list of current frames is compared with
 * the accepted solutions. The constructor looks the clips up by name, enable() arms them, and
 * tap() and reset() both refresh solved_ through test(). The handlers read that flag to decide
 * what to send.
 */
#include "framework/QuestV2/helpers/OrderPuzzleNew.h"

#include "framework/QuestV2/PopupScreen.h"
#include "framework/utils/VelSoundController.h"
#include "runtime/core/ClassRegistration.h"

#include <algorithm>

namespace vel {
namespace {
const ClassRegistration<OrderPuzzleNew, ControlPanel> registration("com.velmora.QuestV2.helpers::OrderPuzzleNew");
}

// The first solution sets the number of switches, so another one can match only if it has the same
// length. An empty list makes at(0) throw.
OrderPuzzleNew::OrderPuzzleNew(ClassRef graphicsClass, OrderOptions options)
    : ControlPanel(graphicsClass, 1), options_(std::move(options))
{
    setPosition(options_.location);
    for (std::size_t i = 0; i < options_.solutions.at(0).size(); ++i)
        switches_.emplace_back(&inner<Clip>(options_.prefix + std::to_string(i)))->gotoAndStop(options_.startFrame);
}

void OrderPuzzleNew::enable()
{
    for (std::size_t i = 0; i < switches_.size(); ++i)
        arm(*switches_[i], [this, i] { tap(i); });
    const auto restart = [this] { reset(); };
    const auto finish = [this] {
        if (solved_)
            dispatchEvent(HelperEvent::DONE);
        else
            dispatchEvent(HelperEvent::LOSE, {.id = frames()});
    };
    // Like the close button, these end an attempt, and they point as it does.
    armOptional("btnreset", restart, PopupScreen::closeHover());
    armOptional("btndone", finish, PopupScreen::closeHover());
}

void OrderPuzzleNew::tap(std::size_t index)
{
    if (options_.sound)
        VelSoundController::playSound(options_.sound);
    Clip& tapped = *switches_[index];
    // Frames count from 1, so the remainder is taken before the step: of 3 frames, 2 leads to 2 +
    // 1 = 3, and 3 to 0 + 1 = 1.
    tapped.gotoAndStop(tapped.currentFrame() % tapped.totalFrames() + 1);
    // Comes before CHANGE, so that its listeners find solved() up to date.
    test();
    dispatchEvent(HelperEvent::CHANGE, {.id = HelperEvent::Switch{static_cast<int>(index), tapped.currentFrame()}});
    if (solved_ && !hasDoneControl())
        dispatchEvent(HelperEvent::DONE);
}

void OrderPuzzleNew::reset()
{
    for (const auto& control : switches_)
        control->gotoAndStop(1);
    // Computed rather than cleared, as a solution may consist of ones only.
    test();
    dispatchEvent(HelperEvent::RESET);
}

void OrderPuzzleNew::test() { solved_ = std::ranges::count(options_.solutions, frames()) != 0; }

HelperEvent::Frames OrderPuzzleNew::frames() const
{
    HelperEvent::Frames shown;
    std::ranges::transform(switches_, std::back_inserter(shown), &Clip::currentFrame);
    return shown;
}

MirrorData OrderPuzzleNew::getMirrorData() const
{
    MirrorData data;
    for (const auto& control : switches_)
        data[control->name()] = control->currentFrame();
    return data;
}

} // namespace vel
