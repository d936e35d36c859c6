#include "framework/PuzzleMinigame/PuzzleGame.h"
#include "framework/SwitchPuzzleMinigame/SwitchPuzzleGame.h"
#include "framework/utils/VelMath.h"
#include "game/Popups.h"

#include <cmath>

namespace qb {
namespace {

constexpr Asset kPaperUp{"PickupPutornphoto_MP3"};
constexpr Asset kPaperDown{"DropPutornphoto_MP3"};

PuzzleOptions scattered(std::initializer_list<std::string_view> pieces)
{
    PuzzleOptions options{.fixedPieces = 0};
    for (const std::string_view piece : pieces)
        options.pieces.emplace_back(Asset{piece});
    return options;
}

/// Where a loose piece starts: in the close-up, right of the close button and the HUD's button and left of the strip.
constexpr Rect kScatterArea{112, 210, 1135 - 112, 750 - 210};

/// A random start for the piece, whole inside kScatterArea; one too large for it is centred on it.
Point insideTheCloseUp(const PuzzleMinigame::Part& piece)
{
    const Rect shape = piece.shape();
    const auto between = [](double from, double to) {
        if (to < from)
            return (from + to) / 2;
        return static_cast<double>(
            VelMath::randomRange(static_cast<int>(std::ceil(from)), static_cast<int>(std::floor(to))));
    };
    return {between(kScatterArea.x - shape.x, kScatterArea.right() - shape.right()),
            between(kScatterArea.y - shape.y, kScatterArea.bottom() - shape.bottom())};
}

/// The placement is shared by every piece, so each puzzle sets it before it scatters its own.
void scatterInsideTheCloseUp() { PuzzleMinigame::Part::setRandomizationFunction(insideTheCloseUp); }

/// All pieces share one pair of sounds, so each puzzle sets its own whenever it is shown.
void setPieceSounds(PuzzleGame& puzzle, Asset pickup, Asset drop)
{
    puzzle.addEventListener(ScreenEvent::SCREEN_LOAD, puzzle, [pickup, drop] {
        PuzzleMinigame::Part::setSoundPickup(pickup);
        PuzzleMinigame::Part::setSoundDrop(drop);
    });
}

} // namespace

/// Four boxes to be packed into the freezer.
class Pufridge : public PuzzleGame {
public:
    Pufridge()
        : PuzzleGame(Asset{"Pufridge_GD"}, scattered({"PzlPart0_GD", "PzlPart3_GD", "PzlPart4_GD", "PzlPart8_GD"}))
    {
        scatterInsideTheCloseUp();
        setPieceSounds(*this, {"PickupPufridge_MP3"}, {"DropPufridge_MP3"});
        keepInventory(*this);
        succeedWhenDone(*this);
    }
};
const ClassRegistration<Pufridge, PuzzleGame> pufridge("QB.popups::Pufridge");

/// The torn photo of the gift-shop owner's granddaughter.
class Putornphoto : public PuzzleGame {
public:
    Putornphoto()
        : PuzzleGame(Asset{"Putornphoto_GD"},
                     scattered({"Photos1_GD", "Photos2_GD", "Photos4_GD", "Photos5_GD", "Photos6_GD", "Photos8_GD",
                                "Photos9_GD", "Photos10_GD", "Photos12_GD", "Photos13_GD", "Photos14_GD"}))
    {
        scatterInsideTheCloseUp();
        setPieceSounds(*this, kPaperUp, kPaperDown);
        keepInventory(*this);
        succeedWhenDone(*this);
    }
};
const ClassRegistration<Putornphoto, PuzzleGame> putornphoto("QB.popups::Putornphoto");

/// The shredded postcard.
class Pupostcardpuzzle : public SwitchPuzzleGame {
public:
    Pupostcardpuzzle()
        : SwitchPuzzleGame(Asset{"Pupostcardpuzzle_GD"}, {.puzzleGraphics = Asset{"Puzzle_GD"},
                                                          .sliceNum = 10,
                                                          .sliceSize = {100, 500},
                                                          .sliceRow = {10, 0},
                                                          .loc = {122, 216},
                                                          .sounds = {.choose = kPaperUp, .move = kPaperDown}})
    {
        onFirstOpening(*this, [this] { start(); });
        keepInventory(*this);
        succeedWhenDone(*this, {"solvedB"});
    }
};
const ClassRegistration<Pupostcardpuzzle, SwitchPuzzleGame> pupostcardpuzzle("QB.popups::Pupostcardpuzzle");

} // namespace qb
