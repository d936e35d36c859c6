/*
 * Plays a popup puzzle of three pieces by dragging them, and checks snapping, solving, saving and
 * how a piece stays within reach. openPuzzle starts each test with a choice of fixed pieces, given
 * as a list of indices or as a count, and notes the DONE event in the log. A piece's home is
 * position 0, 0, so its position is also its offset from home.
 */
#include "framework/PuzzleMinigame/PuzzleGame.h"

#include "framework/QuestTest.h"
#include "framework/QuestV2/events/HelperEvent.h"

namespace vel {
namespace {

using PuzzleMinigame::Part;

class PuzzleGameTest : public QuestTest {
protected:
    PuzzleGame& openPuzzle(decltype(PuzzleOptions::fixedPieces) fixed)
    {
        enter(defineRoom("Hall"));
        const PuzzleOptions options{.pieces = {art::Well, art::Twig, art::Keeper}, .fixedPieces = std::move(fixed)};
        auto& puzzle = open<PuzzleGame>(defineClass<PuzzleGame>("Test.popups::Photo", {}, art::Note, options));
        watch(puzzle, "", HelperEvent::DONE);
        return puzzle;
    }
    /// Lets go of the piece that far to the right of its place.
    void dropNearHome(Part& part, double distance)
    {
        drag(reach(part).value(), part.shape().centre() + Point{distance, 0});
    }
    static Rect onStage(const Part& part) { return part.worldMatrix().apply(part.shape()); }
};

TEST_F(PuzzleGameTest, PiecesSnapWithinTheDistanceAndTheLastOneSolvesIt)
{
    PuzzleGame& puzzle = openPuzzle(std::vector{1});
    EXPECT_FALSE(strip().visible());
    Part& first = *puzzle.parts()[0];
    // Piece 1 is fixed, so this drag must leave it at home, or the puzzle could not be solved
    // below.
    dropNearHome(*puzzle.parts()[1], 100);
    dropNearHome(*puzzle.parts()[2], 0);
    // 25 is just too far to snap, and 24.9 just near enough.
    dropNearHome(first, 25);
    EXPECT_EQ(first.position(), (Point{25, 0}));
    EXPECT_EQ(takeLog(), "");
    dropNearHome(first, 24.9);
    // Solved by now, the puzzle must not let the piece go again.
    dropNearHome(first, 100);
    EXPECT_EQ(first.position(), Point{});
    EXPECT_EQ(takeLog(), "helper_done");

    restore(save());
    EXPECT_TRUE(static_cast<PuzzleGame*>(PopupScreen::popup())->isSolved());
}

TEST_F(PuzzleGameTest, ACountOfFixedPiecesBelowNoneFixesNone)
{
    const PuzzleGame& puzzle = openPuzzle(-1);
    // A colour transform is what marks a piece as fixed.
    EXPECT_TRUE(
        std::ranges::none_of(puzzle.parts(), [](const auto& part) { return part->colourTransform().has_value(); }));
    EXPECT_FALSE(puzzle.isSolved());
}

TEST_F(PuzzleGameTest, APieceStaysInReachAfterADropAndAfterARescale)
{
    PuzzleGame& puzzle = openPuzzle(2);
    const auto isLoose = [](const auto& part) { return !part->colourTransform(); };
    ASSERT_EQ(std::ranges::count_if(puzzle.parts(), isLoose), 1);
    Part& part = **std::ranges::find_if(puzzle.parts(), isLoose);
    engine->showInventory();
    // Aimed at the bottom right corner; the piece must end no lower than the stage's edge and
    // start to the left of the strip.
    drag(reach(part).value(), {1279, 959});
    EXPECT_DOUBLE_EQ(onStage(part).bottom(), 960);
    EXPECT_LT(onStage(part).x, strip().x());

    setDevice(DeviceProfile::android({2560, 1080}));
    Engine::resize();
    advance(0ms);
    EXPECT_DOUBLE_EQ(onStage(part).bottom(), 1080);
    EXPECT_TRUE(reach(part));
}

} // namespace
} // namespace vel
