/*
 * Sets up three puzzles shown as popups: a sliced picture, a board of covered squares and a set of
 * lights. The base classes run the play from the settings or solutions given here, and
 * `succeedWhenDone` ties a finished puzzle to its success. Only the board can be lost; it is then
 * reset and closed.
 */
#include "framework/QuestV2/helpers/OrderPuzzleNew.h"
#include "framework/SwitchPuzzleMinigame/SwitchPuzzleGame.h"
#include "game/Popups.h"

namespace qb {

/// The champion's table of dominoes.
class Pudomino : public SwitchPuzzleGame {
public:
    Pudomino()
        : SwitchPuzzleGame(Asset{"Pudomino_GD"}, {.puzzleGraphics = Asset{"Dominoimg_GD"},
                                                  .sliceNum = 8,
                                                  .sliceSize = {200, 182},
                                                  .sliceRow = {4, 0},
                                                  .loc = {202, 360},
                                                  .sounds = {.move = Asset{"DropPudomino_MP3"}}})
    {
        onFirstOpening(*this, [this] {
            start();
            createSingleDialog("sit3", Characters::SIT);
        });
        keepInventory(*this);
        succeedWhenDone(*this);
    }
};
const ClassRegistration<Pudomino, SwitchPuzzleGame> pudomino("EXP.popups::Pudomino");

/// The sweet shop's board. Every square without a bomb is to be uncovered; a bomb covers them all again.
class Punurikabe : public OrderPuzzleNew {
public:
    Punurikabe()
        : OrderPuzzleNew(Asset{"Punurikabe_GD"}, {.solutions = {cleared()}, .sound = Asset{"BtnPunurikabe_MP3"}})
    {
        bindTexts(*this, {"instPunurikabe"});
        listen(HelperEvent::CHANGE, &Punurikabe::uncovered);
        succeedWhenDone(*this);
    }

private:
    static constexpr std::size_t kSquares = 24;
    enum SquareFrame { Covered = 1, Uncovered };

    // Builds the single solution: 24 squares, of which the six listed stay Covered, leaving 18 to
    // uncover. Indices count from 0, and `uncovered` looks up the event's square in the same list.
    static std::vector<int> cleared()
    {
        std::vector<int> squares(kSquares, Uncovered);
        for (const std::size_t bomb : {1U, 2U, 6U, 7U, 11U, 22U})
            squares[bomb] = Covered;
        return squares;
    }

    void uncovered(const HelperEvent& event)
    {
        const auto [square, frame] = std::get<HelperEvent::Switch>(event.id);
        // Square 6 turned to frame 2 is a bomb, since the solution wants it Covered; square 5 is
        // not. Covering a square again never loses.
        if (frame == Uncovered && cleared()[static_cast<std::size_t>(square)] == Covered) {
            playSound({"LosePunurikabe_MP3"});
            createDialog(boom_);
        }
    }

    // Handed to `remark` below as the action that goes with the line, so the loss is not carried
    // out in `uncovered` itself.
    void lose()
    {
        reset();
        closePopup();
    }

    Dialogue boom_ = remark(*this, "zodida196", &Punurikabe::lose);
};
const ClassRegistration<Punurikabe, OrderPuzzleNew> punurikabe("EXP.popups::Punurikabe");

/// The elevator's lights. Frame 2 is red and frame 3 blue.
class Puelevator : public OrderPuzzleNew {
public:
    // All eleven lights must match in this order, six red and five blue.
    Puelevator()
        : OrderPuzzleNew(Asset{"Puelevator_GD"},
                         {.solutions = {{2, 2, 3, 3, 2, 3, 3, 2, 3, 2, 2}}, .sound = kRatchetSound, .prefix = "light"})
    {
        bindTexts(*this, {"instPuelevator"});
        succeedWhenDone(*this, {.sound = {"SolvePuelevator_MP3"}});
    }
};
const ClassRegistration<Puelevator, OrderPuzzleNew> puelevator("EXP.popups::Puelevator");

} // namespace qb
