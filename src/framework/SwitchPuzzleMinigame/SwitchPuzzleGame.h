#pragma once

#include "framework/QuestV2/Minigame.h"
#include "framework/SwitchPuzzleMinigame/Part.h"
#include "framework/display/EngineTimer.h"

namespace vel {

struct SwitchPuzzleOptions {
    struct Sounds {
        ClassRef choose;
        ClassRef move;
        ClassRef win;
    };

    ClassRef puzzleGraphics;
    int sliceNum = 0;
    Point sliceSize;
    /// Rows of x tiles, or columns of y tiles; the other is 0.
    Point sliceRow;
    /// The first tile's top left corner.
    Point loc;
    /// A countdown, at whose end the puzzle is lost.
    Ref<EngineTimer> timer;
    Sounds sounds;
    Glow selectedFilter;
};

/// A picture cut into shuffled tiles; two taps swap two of them. It sends HelperEvent::CHANGE after each test that does
/// not end it, and DONE a second after it is solved. A DONE that is owed survives a save, and waits while the pop-up is
/// not shown.
class SwitchPuzzleGame : public Minigame {
public:
    SwitchPuzzleGame(ClassRef graphicsClass, SwitchPuzzleOptions options);

    const std::vector<Ref<SwitchPuzzleMinigame::Part>>& tiles() const { return tiles_; }
    Value getSavedState() override;
    void loadSavedState(const Value& state) override;

protected:
    /// Shuffles the tiles and starts the timer. A subclass calls it on its CREATE.
    void start();

private:
    using Tile = SwitchPuzzleMinigame::Part;

    /// Of that position, from the first tile's corner.
    Point offsetOf(int index) const;
    void moveTo(Tile& tile, int index);
    void build();
    void tap(const PointerEvent& event);
    void mark(bool on);
    void test();
    void announceWhenShown();
    void stopPlay();
    void timeIsUp();

    SwitchPuzzleOptions options_;
    std::vector<Ref<Tile>> tiles_;
    Ref<Tile> selected_;
    bool owesDone_ = false;
    TimerId announcement_{};
};

} // namespace vel
