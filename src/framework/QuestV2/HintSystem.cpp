/*
 * Keeps the player's progress as a map of open steps and a list of done ones, shared by the whole
 * program. init() fills the map, and progress() or a loaded save takes steps out of it. A step can
 * be hinted at once none of its parents is in the map. init() must come before loadSavedState(),
 * which only removes steps and never adds them.
 */
#include "framework/QuestV2/HintSystem.h"

#include "framework/QuestV2/PopupExtension.h"
#include "framework/QuestV2/PopupScreen.h"
#include "framework/utils/VelMath.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"

#include <algorithm>

namespace vel {
namespace {

const ClassRegistration<HintSystem> registration("com.velmora.QuestV2::HintSystem");

struct OpenStep {
    HintStep step;
    Hint hint;
};

std::map<std::string, OpenStep> openSteps;
std::vector<std::string> doneSteps;
bool disabled = false;

ClassRef picture(const std::string& name)
{
    const ClassRef found = ClassRef::find(name);
    if (!found)
        throw Error("Need to hardcode the classes linkage names into the code (like with the dubbing files), i.e "
                    "'Facabinet_click; InvAir_Iceblockhit; Iceblockhit_click;' Missing: " +
                    name);
    return found;
}

// Only the first of each separator is replaced: "Key->Door/Hall" becomes "Key_Door_Hall", but
// "A->B->C" becomes "A_B->C".
Hint picturesOf(const HintStep& step)
{
    std::string name = step.id;
    for (const std::string_view separator : {"->", "/"}) {
        if (const std::size_t at = name.find(separator); at != std::string::npos)
            name.replace(at, separator.size(), "_");
    }
    return {picture(name), step.place() ? picture("L_" + step.place().shortName() + "_GD") : ClassRef()};
}

// A parent counts as done when it is not in the map, so an id that was never a step does not block
// either.
bool isAvailable(const HintStep& step)
{
    return std::ranges::none_of(step.parents, [](const std::string& parent) { return openSteps.contains(parent); });
}

} // namespace

void HintSystem::init(const std::vector<HintStep>& steps, bool produceExports)
{
    disabled = false;
    doneSteps.clear();
    openSteps.clear();
    for (const HintStep& step : steps)
        openSteps[step.id] = {step, produceExports ? Hint{} : picturesOf(step)};
}

void HintSystem::enable() { disabled = false; }

void HintSystem::disable() { disabled = true; }

// Parents are recorded before the step itself: if C needs B and B needs A, progress("C") on a
// fresh list records A, B, C. A step that is no longer open has its id added again, but its
// parents are not walked a second time.
void HintSystem::progress(const std::string& stepId)
{
    if (const auto open = openSteps.extract(stepId)) {
        for (const std::string& parent : open.mapped().step.parents)
            progress(parent);
    }
    doneSteps.push_back(stepId);
}

std::optional<Hint> HintSystem::getRandomHint()
{
    if (disabled)
        return std::nullopt;
    const ClassRef popup = PopupScreen::popup() ? PopupScreen::popup()->screenClass() : ClassRef();
    const ClassRef screen = View::currentScreenClass();
    // In falling order of preference. The null tests matter: without them, a step with no place
    // would match when no pop-up or screen is there.
    const std::function<bool(const HintStep&)> preferences[] = {
        [&](const HintStep& step) { return popup && step.loc == popup; },
        [&](const HintStep& step) { return screen && step.loc == screen; },
        [&](const HintStep& step) { return screen && step.extra == screen; },
        [](const HintStep& step) { return !step.loc.extends(classOf<PopupExtension>()); },
        [](const HintStep&) { return true; },
    };
    // The first preference that finds an available step decides, and one of its steps is drawn;
    // later ones are not mixed in.
    for (const auto& prefers : preferences) {
        std::vector<Hint> pool;
        for (const auto& [id, open] : openSteps) {
            if (isAvailable(open.step) && prefers(open.step))
                pool.push_back(open.hint);
        }
        if (!pool.empty())
            return pool[static_cast<std::size_t>(VelMath::randomRange(0, static_cast<int>(pool.size()) - 1))];
    }
    return std::nullopt;
}

Value HintSystem::getSavedState() { return Value::List(doneSteps.begin(), doneSteps.end()); }

// An empty save leaves the present state alone. Otherwise the list is replaced, and its steps are
// taken out of the map without walking their parents, which progress() had recorded too.
void HintSystem::loadSavedState(const Value& state)
{
    if (state.isNull() || state.asList().empty())
        return;
    doneSteps.clear();
    for (std::size_t i = 0; i < state.asList().size(); ++i)
        openSteps.erase(doneSteps.emplace_back(state.at(i).asText()));
}

} // namespace vel
