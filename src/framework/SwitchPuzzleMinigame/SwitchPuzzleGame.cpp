/*
 * Tiles that each look onto the same picture are shuffled over a grid, and two taps exchange two
 * of them. build() makes the tiles hidden, start() shuffles, shows and arms them, and each swap
 * leads to test(). A win stops play and sets owesDone_, which stands until announceWhenShown() has
 * sent DONE. The flag is saved too, so a later load of the screen or a restore takes up an
 * announcement that did not go out.
 */
#include "framework/SwitchPuzzleMinigame/SwitchPuzzleGame.h"

#include "framework/display/Shade.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VelMath.h"
#include "framework/utils/VelSoundController.h"
#include "runtime/core/ClassRegistration.h"

#include <algorithm>

namespace vel {
namespace {

const ClassRegistration<SwitchPuzzleGame, Minigame> registration("com.velmora.SwitchPuzzleMinigame::SwitchPuzzleGame");

/// How long the finished picture is shown.
constexpr Milliseconds kAdmire = 1s;
constexpr Colour kMarkColour = 0x0000FF;
constexpr double kMarkMargin = 2;

void playIfSet(ClassRef sound)
{
    if (sound)
        VelSoundController::playSound(sound);
}

} // namespace

SwitchPuzzleGame::SwitchPuzzleGame(ClassRef graphicsClass, SwitchPuzzleOptions options)
    : Minigame(graphicsClass), options_(std::move(options))
{
    listen(ScreenEvent::CREATE, &SwitchPuzzleGame::build);
    listen(ScreenEvent::SCREEN_LOAD, &SwitchPuzzleGame::announceWhenShown);
    listen(EngineEvent::DESTROY, &SwitchPuzzleGame::stopPlay);
}

// For index 5 and rows of 3, line is 1 and along is 2; with tiles of 50 by 40 the offset is (100,
// 40). For columns of 3 it is (50, 80). The lower bound of 1 keeps the division from failing when
// both counts are 0.
Point SwitchPuzzleGame::offsetOf(int index) const
{
    const bool inRows = options_.sliceRow.x > 0;
    const auto [line, along] =
        std::div(index, std::max(1, static_cast<int>(inRows ? options_.sliceRow.x : options_.sliceRow.y)));
    return {(inRows ? along : line) * options_.sliceSize.x, (inRows ? line : along) * options_.sliceSize.y};
}

void SwitchPuzzleGame::moveTo(Tile& tile, int index)
{
    tile.setCurrentIndex(index);
    tile.setPosition(options_.loc + offsetOf(index));
}

// Each tile shows the whole picture through a window of its own size, rather than a copy of its part: a pop-up is
// also built only to take its saved state, and cutting the picture up would decode it then, the largest thing that
// a restore did. Shown, all the tiles share the picture, which is decoded once beside the rest.
void SwitchPuzzleGame::build()
{
    const Point size = options_.sliceSize;
    for (int index = 0; index < options_.sliceNum; ++index) {
        const auto picture = options_.puzzleGraphics.create<DisplayObject>();
        // Shifting the picture back brings the tile's own part to its origin: for an offset of
        // (100, 40) it stands at (-100, -40), and the rect at (0, 0) shows just that part.
        picture->setPosition(Point{} - offsetOf(index));
        const auto& tile = tiles_.emplace_back(make<Tile>(picture, index));
        tile->setRect(Rect{0, 0, size.x, size.y});
        tile->setVisible(false);
        addChild(tile);
    }
}

void SwitchPuzzleGame::start()
{
    // Only the order in the vector changes, and each tile keeps its solvedIndex(). Later swaps
    // leave the vector alone, so where a tile stands is told by currentIndex(), not by its place
    // in the vector.
    tiles_ = VelMath::randomizeVector(tiles_);
    int index = 0;
    for (const auto& tile : tiles_) {
        moveTo(*tile, index++);
        tile->setVisible(true);
        tile->addEventListener(PointerEvent::CLICK, *this, &SwitchPuzzleGame::tap);
    }
    if (const auto& timer = options_.timer) {
        timer->addEventListener(EngineTimer::TIMER_COMPLETE, *this, &SwitchPuzzleGame::timeIsUp);
        timer->reset();
        timer->start();
        addChild(timer);
    }
    // The shuffle can leave the tiles in order, and then the game may be won without a tap.
    test();
}

void SwitchPuzzleGame::tap(const PointerEvent& event)
{
    auto& tapped = static_cast<Tile&>(*event.currentTarget);
    if (!selected_) {
        playIfSet(options_.sounds.choose);
        selected_ = &tapped;
        mark(true);
        addChild(selected_);
        return;
    }
    // mark() works on selected_, so it has to run before the exchange empties it.
    mark(false);
    const Ref<Tile> first = std::exchange(selected_, nullptr);
    // A second tap on the same tile only takes the choice back, without a swap, a sound or a test.
    if (first == &tapped)
        return;
    playIfSet(options_.sounds.move);
    // Kept because moveTo() overwrites it: tiles at 2 and 7 end at 7 and 2.
    const int firstIndex = first->currentIndex();
    moveTo(*first, tapped.currentIndex());
    moveTo(tapped, firstIndex);
    test();
}

void SwitchPuzzleGame::mark(bool on)
{
    if (!Utils::isMobile())
        selected_->setGlow(on ? std::optional(options_.selectedFilter) : std::nullopt);
    else if (on)
        Shade::create(*selected_, kMarkColour, kMarkMargin);
    else
        Shade::remove(*selected_);
}

void SwitchPuzzleGame::test()
{
    const bool inOrder =
        std::ranges::all_of(tiles_, [](const auto& tile) { return tile->currentIndex() == tile->solvedIndex(); });
    // An infinite game does not end here; a finished picture sends CHANGE with true as its id, and
    // play goes on.
    if (!inOrder || infinite()) {
        dispatchEvent(HelperEvent::CHANGE, {.id = inOrder});
        return;
    }
    setSolved();
    stopPlay();
    playIfSet(options_.sounds.win);
    // Has to be set before the call, which returns at once without it.
    owesDone_ = true;
    announceWhenShown();
}

void SwitchPuzzleGame::announceWhenShown()
{
    if (!owesDone_)
        return;
    disableCloseButton();
    // A win, a screen load and a restore can each start the wait, so an earlier one is cancelled
    // and a single announcement stays pending.
    cancelTimer(announcement_);
    announcement_ = delay(
        [this] {
            // The stage is tested first: off it the flag stays set for the next SCREEN_LOAD. On it
            // the flag is cleared before DONE goes out, so that a listener that leads back here
            // cannot cause a second one.
            if (stage() && std::exchange(owesDone_, false))
                dispatchEvent(HelperEvent::DONE);
        },
        kAdmire);
}

void SwitchPuzzleGame::stopPlay()
{
    for (const auto& tile : tiles_) {
        tile->removeEventListeners(*this);
        tile->setButtonMode(false);
    }
    if (options_.timer) {
        options_.timer->removeEventListeners(*this);
        options_.timer->stop();
    }
}

void SwitchPuzzleGame::timeIsUp()
{
    stopPlay();
    dispatchEvent(HelperEvent::LOSE);
}

Value SwitchPuzzleGame::getSavedState()
{
    Value state = Minigame::getSavedState();
    if (owesDone_)
        state.set("_owesDone", true);
    return state;
}

void SwitchPuzzleGame::loadSavedState(const Value& state)
{
    // The shuffle of the first load may have solved it by chance, which the save knows nothing of.
    const bool solvedByShuffle = isSolved();
    Minigame::loadSavedState(state);
    if (!isSolved()) {
        if (solvedByShuffle)
            setSolved();
        return;
    }
    stopPlay();
    for (const auto& tile : tiles_)
        moveTo(*tile, tile->solvedIndex());
    // The save has the last word, even over a DONE that a lucky shuffle has just come to owe:
    // without the entry, nothing is announced again.
    owesDone_ = state["_owesDone"].isTruthy();
    announceWhenShown();
}

} // namespace vel
