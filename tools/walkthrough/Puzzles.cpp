#include "walkthrough/Puzzles.h"

#include "framework/PuzzleMinigame/PuzzleGame.h"
#include "framework/QuestV2/helpers/Code.h"
#include "framework/QuestV2/helpers/CoderNew.h"
#include "framework/QuestV2/helpers/Maze.h"
#include "framework/QuestV2/helpers/OrderPuzzleNew.h"
#include "framework/QuestV2/helpers/Padlock.h"
#include "framework/SwitchPuzzleMinigame/SwitchPuzzleGame.h"
#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <deque>

// The answers are written down here a second time, as a player finds them in the clues, so that a lock which no
// longer takes its clue's answer fails the walkthrough. A lock that is not written down here is opened with the answer
// that it takes itself, so a new one needs no entry to be played; writing its clue's answer here checks the clue too.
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

/// The symbol that a wheel shows: its own text, or that of the field it holds.
std::string faceOf(DisplayObject& wheel)
{
    auto* face = dynamic_cast<TextField*>(&wheel);
    return (face ? face : sight::all<TextField>(dynamic_cast<Container&>(wheel)).at(0))->getText();
}

std::string frameOf(DisplayObject& control) { return std::to_string(dynamic_cast<Clip&>(control).currentFrame()); }

Solution wheels(const char* code)
{
    return [code](Visitor& visitor, Screen& lock) { setControls(visitor, lock, "num", code, faceOf); };
}

/// One digit for the frame of each switch.
Solution switches(const char* prefix, const char* frames)
{
    return
        [prefix, frames](Visitor& visitor, Screen& puzzle) { setControls(visitor, puzzle, prefix, frames, frameOf); };
}

/// Taps the key of each symbol of the code in turn; a key may carry a symbol of more than one character.
void type(Visitor& visitor, Screen& pad, std::string_view code, const Alphabet& keys, const std::string& prefix)
{
    for (std::size_t at = 0; at < code.size() && sight::popup() == &pad;) {
        const auto key = std::ranges::find_if(
            keys, [&](const std::string& symbol) { return !symbol.empty() && code.substr(at).starts_with(symbol); });
        if (key == keys.end())
            throw Stuck(pad.type().shortName() + " has no key for the rest of " + std::string(code));
        visitor.tap(pad.inner(prefix + std::to_string(key - keys.begin())));
        visitor.settle();
        at += key->size();
    }
    if (sight::popup() == &pad && pad.innerExist("btndone"))
        visitor.tap(pad.inner("btndone"));
}

Solution keypad(const char* code, const char* keys, const char* prefix = "btn")
{
    return [=](Visitor& visitor, Screen& pad) { type(visitor, pad, code, Code::alphabetOf(keys), prefix); };
}

void staffCode(Visitor& visitor, Screen& pad)
{
    type(visitor, pad, Code::getCode(pad.type()), Code::alphabetOf(kStaffKeys), "btn");
}

/// It judges every three digits, so a guess that has been begun is finished first.
void staffRiddle(Visitor& visitor, Screen& pad)
{
    for (int digits = 0; digits < 3 && !pad.inner<TextField>("txt").getText().empty(); ++digits)
        type(visitor, pad, "1", Code::alphabetOf(kStaffKeys), "btn");
    type(visitor, pad, "558", Code::alphabetOf(kStaffKeys), "btn");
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

/// By the answer that the lock takes itself, for one of the kinds that the game is made of; false for another kind.
bool solveByItsOwnAnswer(Visitor& visitor, Screen& puzzle)
{
    if (const auto* lock = dynamic_cast<Padlock*>(&puzzle)) {
        setControls(visitor, puzzle, lock->prefix(), lock->code().solution.at(0), faceOf);
    } else if (const auto* pad = dynamic_cast<CoderNew*>(&puzzle); pad && !pad->code().btnsMapping.empty()) {
        // A keypad may take several codes, of which only one leads on: each is tried while it stays open.
        for (const std::string& code : pad->code().solution) {
            type(visitor, puzzle, code, pad->code().btnsMapping, pad->prefix());
            visitor.settle();
        }
    } else if (const auto* board = dynamic_cast<OrderPuzzleNew*>(&puzzle)) {
        std::string frames;
        for (const int frame : board->options().solutions.at(0))
            frames += std::to_string(frame);
        setControls(visitor, puzzle, board->options().prefix, frames, frameOf);
    } else if (dynamic_cast<PuzzleGame*>(&puzzle)) {
        jigsaw(visitor, puzzle);
    } else if (dynamic_cast<SwitchPuzzleGame*>(&puzzle)) {
        tiles(visitor, puzzle);
    } else {
        return false;
    }
    return true;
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
    if (!sight::popup())
        return false;
    const Ref<Screen> puzzle(sight::popup());
    if (const auto solution = solutions().find(sight::popupName()); solution != solutions().end())
        solution->second(visitor, *puzzle);
    else if (!solveByItsOwnAnswer(visitor, *puzzle))
        return false;
    visitor.settle();
    return true;
}

bool walkThroughMaze(Visitor& visitor)
{
    const auto* maze = dynamic_cast<Maze*>(sight::room());
    if (!maze)
        return false;
    // The turns that the map of the ducts shows, from their entrance.
    if (sight::screen() == "MGairducts") {
        for (const char way : std::string_view("FFLFFLFFRFFLFFRFFR"))
            visitor.tapThing(way == 'F' ? "Fwdmg" : way == 'L' ? "Mgleft" : "Mgright");
        return true;
    }
    // Any other by the shortest way out that it has.
    const std::vector<std::vector<Maze::Way>>& spots = maze->ways();
    std::map<int, std::pair<int, ClassRef>> cameFrom{{1, {0, {}}}};
    std::deque<int> reached{1};
    while (!reached.empty() && !cameFrom.contains(Maze::kWayOut)) {
        const int spot = reached.front();
        reached.pop_front();
        for (const Maze::Way& way : spots.at(static_cast<std::size_t>(spot - 1))) {
            if (cameFrom.try_emplace(way.frame, spot, way.graphics).second && way.frame != Maze::kWayOut)
                reached.push_back(way.frame);
        }
    }
    if (!cameFrom.contains(Maze::kWayOut))
        throw Stuck(sight::screen() + " has no way out");
    std::vector<ClassRef> taps;
    for (int spot = Maze::kWayOut; spot != 1; spot = cameFrom.at(spot).first)
        taps.push_back(cameFrom.at(spot).second);
    for (auto tap = taps.rbegin(); tap != taps.rend(); ++tap)
        visitor.tapThing(sight::thingOf(*tap));
    return true;
}

} // namespace walkthrough
