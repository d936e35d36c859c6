#include "framework/SwitchPuzzleMinigame/SwitchPuzzleGame.h"

#include "framework/QuestTest.h"
#include "framework/QuestV2/events/HelperEvent.h"
#include "runtime/PictureTest.h"
#include "runtime/art/Picture.h"
#include "runtime/display/Rectangle.h"

namespace vel {
namespace {

struct Postcard : SwitchPuzzleGame {
    explicit Postcard(int seconds)
        : SwitchPuzzleGame(
              art::Note,
              {.puzzleGraphics = art::Cells,
               .sliceNum = 8,
               .sliceSize = {100, 100},
               .sliceRow = {4, 0},
               .loc = {300, 400},
               .timer = seconds == 0 ? nullptr
                                     : make<EngineTimer>(art::Coins, EngineTimer::Options{.startSeconds = seconds})})
    {
        listen(ScreenEvent::CREATE, &Postcard::start);
    }
};
const ClassRegistration<Postcard, SwitchPuzzleGame> registration("Test.popups::Postcard");

/// The colours of the picture's cells, in the order of the finished picture.
constexpr Colour kCells[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF};

class SwitchPuzzleGameTest : public QuestTest {
protected:
    void openPuzzle(int seconds = 0)
    {
        enter(defineRoom("Hall"));
        const auto construct = [this](Postcard& card) { watch(card, "", HelperEvent::DONE, HelperEvent::LOSE); };
        open(defineClass<Postcard>("Test.popups::Card", construct, seconds));
    }
    static Postcard& puzzle() { return static_cast<Postcard&>(*PopupScreen::popup()); }
    /// The top left corner of that place.
    static Point place(int index)
    {
        const auto [row, column] = std::div(index, 4);
        return {300.0 + 100 * column, 400.0 + 100 * row};
    }
    void tapPlace(int index) { tap(place(index) + Point{50, 50}); }
    void solve()
    {
        for (const auto& tile : puzzle().tiles()) {
            tapPlace(tile->currentIndex());
            tapPlace(tile->solvedIndex());
        }
        ASSERT_TRUE(puzzle().isSolved());
    }
};

TEST_F(SwitchPuzzleGameTest, TwoTapsSwapAndDoneComesASecondAfterTheLastSwap)
{
    openPuzzle();
    for (const std::size_t marks : {1, 0}) {
        tapPlace(0);
        EXPECT_EQ(allIn<Rectangle>(puzzle()).size(), marks);
    }
    solve();
    advance(999ms);
    closePopup();
    EXPECT_EQ(takeLog(), "");
    advance(1ms);
    EXPECT_EQ(takeLog(), "helper_done");
}

TEST_F(SwitchPuzzleGameTest, ASaveInThatSecondStillGivesDoneExactlyOnce)
{
    openPuzzle();
    solve();
    advance(500ms);
    restore(save());
    advance(900ms);
    EXPECT_EQ(takeLog(), "") << "the timer of the game that ended";
    advance(5s);
    EXPECT_EQ(takeLog(), "helper_done");
    restore(save());
    advance(5s);
    EXPECT_EQ(takeLog(), "");
}

// A pop-up is also built only to take its saved state, so the picture waits to be painted.
TEST_F(SwitchPuzzleGameTest, EachTileShowsItsOwnCellWhereverItStandsAndNothingIsDecodedBeforeThat)
{
    const int decoded = Drawing::Picture::decodeCount();
    openPuzzle();
    EXPECT_EQ(Drawing::Picture::decodeCount(), decoded);

    const auto checkTiles = [&] {
        for (const auto& tile : puzzle().tiles()) {
            // Near two corners of the place, so that a window that is off by a part of a tile shows.
            for (const Point inside : {Point{8, 8}, Point{92, 92}})
                EXPECT_THAT(colourAt(place(tile->currentIndex()) + inside), looksLike(kCells[tile->solvedIndex()]))
                    << "tile " << tile->solvedIndex() << " at " << tile->currentIndex();
        }
    };
    checkTiles();
    tapPlace(0);
    tapPlace(5);
    checkTiles();
}

// The order of the tiles is not saved, and a restore shuffles them again; but a puzzle is saved as solved only with
// every tile in its place, and that is how it shows again.
TEST_F(SwitchPuzzleGameTest, ASolvedPuzzleIsRestoredAsTheWholePicture)
{
    openPuzzle();
    solve();
    restore(save());
    ASSERT_TRUE(puzzle().isSolved());
    for (int index = 0; index < 8; ++index)
        EXPECT_THAT(colourAt(place(index) + Point{50, 50}), looksLike(kCells[index])) << "place " << index;
}

TEST_F(SwitchPuzzleGameTest, WhenTheCountdownEndsItIsLostAndTakesNoMoreTaps)
{
    openPuzzle(3);
    advance(10s);
    EXPECT_EQ(takeLog(), "helper_lose");
    tapPlace(0);
    EXPECT_THAT(allIn<Rectangle>(puzzle()), IsEmpty());
}

} // namespace
} // namespace vel
