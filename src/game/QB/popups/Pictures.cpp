#include "framework/PuzzleMinigame/PuzzleGame.h"
#include "framework/SwitchPuzzleMinigame/SwitchPuzzleGame.h"
#include "game/Popups.h"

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
