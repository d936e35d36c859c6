#include "walkthrough/Puzzles.h"

#include "framework/PuzzleMinigame/PuzzleGame.h"
#include "framework/QuestV2/helpers/Code.h"
#include "framework/SwitchPuzzleMinigame/SwitchPuzzleGame.h"
#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"

#include <algorithm>

// The answers are written down here a second time, as a player finds them in the clues, so that a lock which no
// longer takes its clue's answer fails the walkthrough.
namespace walkthrough {
namespace {

using Solution = std::function<void(Visitor&, Screen&)>;

/// No wheel, knob or rack has more positions.
constexpr int kMostPositions = 20;
constexpr auto kStaffKeys = "12345678";

/// Taps each control until it shows what it should. The puzzle closes on the tap that solves it.
void setControls(Visitor& visitor, Screen& puzzle, const std::string& prefix, std::string_view answer,
                 const std::function<std::string(DisplayObject&)>& read)
{
    for (std::size_t index = 0; index < answer.size(); ++index) {
        const std::string name = prefix + std::to_string(index);
        // A padlock lifts its wheels out of its art.
        DisplayObject& control = puzzle.innerExist(name) ? puzzle.inner(name) : *puzzle.getChildByName(name);
        for (int taps = 0; sight::popup() == &puzzle && read(control) != answer.substr(index, 1); ++taps) {
            if (taps == kMostPositions)
                throw Stuck(name + " never shows " + answer[index]);
            visitor.tap(control);
        }
    }
    if (sight::popup() == &puzzle && puzzle.innerExist("btndone"))
        visitor.tap(puzzle.inner("btndone"));
}

Solution wheels(const char* code)
{
    return [code](Visitor& visitor, Screen& lock) {
        setControls(visitor, lock, "num", code, [](DisplayObject& wheel) {
            auto* face = dynamic_cast<TextField*>(&wheel);
            return (face ? face : sight::all<TextField>(dynamic_cast<Container&>(wheel)).at(0))->getText();
        });
    };
}

/// One digit for the frame of each switch.
Solution switches(const char* prefix, const char* frames)
{
    return [prefix, frames](Visitor& visitor, Screen& puzzle) {
        setControls(visitor, puzzle, prefix, frames,
                    [](DisplayObject& control) { return std::to_string(dynamic_cast<Clip&>(control).currentFrame()); });
    };
}

void type(Visitor& visitor, Screen& pad, std::string_view code, std::string_view keys, const std::string& prefix)
{
    for (const char symbol : code) {
        if (sight::popup() != &pad)
            return;
        visitor.tap(pad.inner(prefix + std::to_string(keys.find(symbol))));
        visitor.settle();
    }
    if (sight::popup() == &pad && pad.innerExist("btndone"))
        visitor.tap(pad.inner("btndone"));
}

Solution keypad(const char* code, const char* keys, const char* prefix = "btn")
{
    return [=](Visitor& visitor, Screen& pad) { type(visitor, pad, code, keys, prefix); };
}

void staffCode(Visitor& visitor, Screen& pad) { type(visitor, pad, Code::getCode(pad.type()), kStaffKeys, "btn"); }

/// It judges every three digits, so a guess that has been begun is finished first.
void staffRiddle(Visitor& visitor, Screen& pad)
{
    for (int digits = 0; digits < 3 && !pad.inner<TextField>("txt").getText().empty(); ++digits)
        type(visitor, pad, "1", kStaffKeys, "btn");
    type(visitor, pad, "558", kStaffKeys, "btn");
}

void jigsaw(Visitor& visitor, Screen& screen)
{
    const auto& puzzle = dynamic_cast<PuzzleGame&>(screen);
    // A piece may lie under others until those have been put away.
    for (std::size_t round = 0; round < puzzle.parts().size(); ++round) {
        for (const auto& piece : std::vector(puzzle.parts())) {
            if (sight::popup() != &screen)
                return;
            const std::optional<Point> grip = piece->buttonMode() ? visitor.host().reach(*piece) : std::nullopt;
            if (!grip)
                continue;
            const Point held = piece->innerExist("anchor") ? piece->globalToLocal(*grip) : piece->shape().centre();
            visitor.drag(*grip, puzzle.localToGlobal(held));
        }
    }
}

void tiles(Visitor& visitor, Screen& screen)
{
    using Tile = SwitchPuzzleMinigame::Part;
    const std::vector<Ref<Tile>> all = dynamic_cast<SwitchPuzzleGame&>(screen).tiles();
    for (const Ref<Tile>& tile : all) {
        if (tile->glow())
            visitor.tap(*tile);
    }
    for (const Ref<Tile>& tile : all) {
        if (tile->currentIndex() == tile->solvedIndex())
            continue;
        visitor.tap(*tile);
        visitor.tap(**std::ranges::find(all, tile->solvedIndex(), &Tile::currentIndex));
    }
    visitor.wait(1100ms);
}

const std::map<std::string, Solution>& solutions()
{
    constexpr auto kPhone = "123456789*0#";
    constexpr auto kPin = "1234567890";
    static const std::map<std::string, Solution> all{
        {"Puofficedrawer", wheels("0496")},
        {"Puicecream", wheels("24")},
        {"Pusuitcase", wheels("5749")},
        {"Pumario", wheels("9742")},
        {"Pustairs", wheels("3142241323")},
        {"Pubsafe", wheels("979")},
        {"Puphone", keypad("6874815", kPhone)},
        {"Puphone2", keypad("911", kPhone)},
        {"Puelectrocash", keypad("6342", "0123456789./")},
        {"Pucomiccash", keypad("MOON", "ACDYRPMXHNOFIPB")},
        {"Puclaw", keypad("223111", "0123", "claw")},
        {"PustaffmachineA", staffCode},
        {"PustaffmachineB", staffRiddle},
        {"PuspacontrolA", keypad("735", kPin)},
        {"Pugreensafe", keypad("242", kPin)},
        {"Putv", switches("knob", "79")},
        {"Puphonebox", switches("btn", "2121222122121211121112121")},
        {"Pubridges", switches("bridge", "32222331332")},
        {"Pupcabinet", switches("add", "545")},
        {"Pusdoor", switches("letter", "351241")},
        {"Punurikabe", switches("btn", "211222112221222222222212")},
        {"Puelevator", switches("light", "22332332322")},
        {"Pufridge", jigsaw},
        {"Putornphoto", jigsaw},
        {"Pupostcardpuzzle", tiles},
        {"Pudomino", tiles},
    };
    return all;
}

} // namespace

bool solveOpenPuzzle(Visitor& visitor)
{
    const auto solution = solutions().find(sight::popupName());
    if (solution == solutions().end())
        return false;
    const Ref<Screen> puzzle(sight::popup());
    solution->second(visitor, *puzzle);
    visitor.settle();
    return true;
}

void crawlThroughDucts(Visitor& visitor)
{
    for (const char way : std::string_view("FFLFFLFFRFFLFFRFFR"))
        visitor.tapThing(way == 'F' ? "Fwdmg" : way == 'L' ? "Mgleft" : "Mgright");
}

} // namespace walkthrough
