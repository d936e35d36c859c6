#include "walkthrough/Steps.h"

#include "framework/QuestV2/helpers/Maze.h"
#include "game/QB/MobileMain.h"
#include "walkthrough/Puzzles.h"

#include <algorithm>

namespace walkthrough {
namespace {

constexpr std::string_view kEndOfPartOne = "Puphone2->solve";

const HintStep* stepNamed(std::string_view id)
{
    const std::vector<HintStep>& steps = qb::MobileMain::HINTS();
    const auto found = std::ranges::find(steps, id, &HintStep::id);
    return found == steps.end() ? nullptr : &*found;
}

/// The steps that the game has reported itself, apart from those that it only counted as done with a later one.
///
/// The hints keep every report, and before it, for each step before it in turn, that step's own entries: those of
/// the steps before that one first, where it was not done yet, and then it. So the list can be read back from its
/// end, one report at a time.
std::set<std::string> reportedThemselves()
{
    const Value state = HintSystem::getSavedState();
    std::vector<std::string> ids;
    std::map<std::string, std::size_t> first;
    for (const Value& entry : state.asList()) {
        first.try_emplace(entry.asText(), ids.size());
        ids.push_back(entry.asText());
    }
    std::set<std::string> themselves;
    std::size_t end = ids.size();
    // Takes the entries that a report of `id` made for the steps before it, if they are there before `end`.
    const std::function<bool(const std::string&)> takeBefore = [&](const std::string& id) {
        const HintStep* step = stepNamed(id);
        if (!step)
            return true;
        for (auto parent = step->parents.rbegin(); parent != step->parents.rend(); ++parent) {
            if (end == 0 || ids[end - 1] != *parent)
                return false;
            --end;
            if (first.at(*parent) == end && !takeBefore(*parent))
                return false;
        }
        return true;
    };
    while (end > 0) {
        const std::string& id = ids[--end];
        themselves.insert(id);
        // Only a step that was not done yet marks those before it.
        if (const std::size_t reported = end; first.at(id) == reported && !takeBefore(id))
            end = reported;
    }
    return themselves;
}

/// The two sides of a step's arrow.
std::pair<std::string, std::string> sidesOf(const HintStep& step)
{
    const std::size_t arrow = step.id.find("->");
    return {step.id.substr(0, arrow), step.id.substr(arrow + 2)};
}

/// Where the steps before it were taken, which is where a place that it opens is found.
std::vector<std::string> placesBefore(const HintStep& step)
{
    std::vector<std::string> places;
    for (const std::string& parent : step.parents) {
        if (const HintStep* before = stepNamed(parent); before && before->place())
            places.push_back(before->place().shortName());
    }
    return places;
}

/// Gives what he saw just before he did it, or none when it was done on the way.
std::optional<std::string> act(Visitor& visitor, const HintStep& step)
{
    const auto [subject, object] = sidesOf(step);
    if (object == "solve" && step.loc.extends(classOf<Maze>())) {
        // Its turns are counted from its entrance, where it starts on every visit.
        if (sight::screen() == subject)
            visitor.goTo(placesBefore(step).at(0));
        visitor.goTo(subject, placesBefore(step));
        std::string before = sight::marks();
        walkThroughMaze(visitor);
        return before;
    }
    if (sight::popupName() != subject)
        visitor.closePopup();
    if (step.place())
        visitor.goTo(step.place().shortName(), placesBefore(step));
    else if (!sight::room())
        visitor.goTo("Office"); // The map hides the strip.
    if (object == "solve" && !isDone(step) && sight::popupName() != subject)
        visitor.open(subject);
    if (isDone(step))
        return std::nullopt;
    std::string before = sight::marks();
    if (object == "solve") {
        solveOpenPuzzle(visitor);
    } else if (object == "click") {
        visitor.tapThing(subject);
    } else if (step.place()) {
        visitor.use(subject, object);
    } else {
        visitor.combine(subject, object);
    }
    return before;
}

} // namespace

std::span<const HintStep> stepsOfThisPart()
{
    const std::vector<HintStep>& steps = qb::MobileMain::HINTS();
    const auto border = std::next(std::ranges::find(steps, kEndOfPartOne, &HintStep::id));
    return sight::isPartTwo() ? std::span(border, steps.end()) : std::span(steps.begin(), border);
}

bool isDone(const HintStep& step)
{
    static std::string read;
    static std::set<std::string> done;
    std::string entries;
    const Value state = HintSystem::getSavedState();
    for (const Value& entry : state.asList())
        entries += entry.asText() + '\n';
    if (entries != read) {
        read = std::move(entries);
        done = reportedThemselves();
    }
    return done.contains(step.id);
}

std::vector<const HintStep*> stepsOpen()
{
    std::vector<const HintStep*> open;
    std::set<std::string> waiting;
    for (const HintStep& step : stepsOfThisPart()) {
        if (std::ranges::any_of(step.parents, [&](const std::string& parent) { return waiting.contains(parent); })) {
            waiting.insert(step.id);
        } else if (!isDone(step)) {
            waiting.insert(step.id);
            open.push_back(&step);
        }
    }
    return open;
}

void take(Visitor& visitor, const HintStep& step)
{
    const std::optional<std::string> before = act(visitor, step);
    if (!isDone(step))
        throw Stuck("nothing came of it");
    // The game counts it, so there must be something to show for it.
    if (before && sight::marks() == *before)
        throw Stuck("the game counts it as done, but nothing that a player sees has changed");
}

} // namespace walkthrough
