/*
 * Walks a maze whose spots are frames of one screen: each arrow's tap calls next, which swaps the
 * arrows and the frame until a way leads to kWayOut.
 */
#include "framework/QuestV2/helpers/Maze.h"

#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<Maze, InteractiveScreen> registration("com.velmora.QuestV2.helpers::Maze");
}

Maze::Maze(ClassRef graphicsClass, std::vector<std::vector<Way>> ways)
    : InteractiveScreen(graphicsClass), ways_(std::move(ways))
{
    listen(ScreenEvent::SCREEN_LOAD, &Maze::enter);
}

std::span<const Maze::Way> Maze::waysHere() const
{
    // Frames count from 1, so frame 1 reads ways_[0]; a frame beyond the table has no ways.
    const auto spot = static_cast<std::size_t>(currentFrame() - 1);
    return spot < ways_.size() ? ways_[spot] : std::span<const Way>();
}

void Maze::next(int frame)
{
    if (frame == kWayOut) {
        dispatchEvent(HelperEvent::DONE);
        return;
    }
    // Must come before showFrame, because waysHere goes by the current frame.
    for (const Way& way : waysHere()) {
        if (Item* arrow = getItem(way.graphics))
            removeItem(*arrow);
    }
    showFrame(frame);
    for (const Way& way : waysHere())
        createUseItem(way.graphics).addAction([this, target = way.frame] { next(target); });
    dispatchEvent(HelperEvent::CHANGE, {.id = frame});
}

void Maze::loadSavedState(const Value& state)
{
    InteractiveScreen::loadSavedState(state);
    removeDialog();
    enter();
}

} // namespace vel
