#include "walkthrough/SaveCollector.h"

#include "framework/QuestV2/HintSystem.h"
#include "framework/QuestV2/Inventory.h"
#include "framework/utils/SaveSystem.h"
#include "game/QB/MobileMain.h"
#include "game/QB/SaveFiles.h"
#include "host/posix/FolderStorage.h"

#include <fstream>

namespace walkthrough {
namespace {

constexpr auto kProgressFile = "progress.txt";

/// Whether a field of a record changes from turn to turn without being progress: the play time, a position in
/// mid-slide, and the frame of an animation under way, be it a cut-scene that plays or a thing that has yet to call
/// back when its animation ends. Where a cut-scene stops, and the frame that a thing rests on, count.
bool isFleeting(const Value& record, std::string_view name)
{
    if (name == "animCurrentFrame")
        return record["isPlaying"].isTruthy();
    if (name == "initialAnim")
        return record.has("_func");
    return name == "_seconds" || name == "x" || name == "y";
}

/// The state as a text, without what changes from turn to turn.
void describe(const Value& state, std::string& text)
{
    if (state.isRecord()) {
        for (const auto& [name, field] : state.fields()) {
            if (!isFleeting(state, name))
                describe(field, text += name);
        }
    } else if (state.isList()) {
        for (const Value& element : state.asList())
            describe(element, text);
    } else if (state.isText()) {
        text += state.asText();
    } else {
        text +=
            state.isNumber() ? std::to_string(state.asNumber()) : std::to_string(static_cast<int>(state.isTruthy()));
    }
    text += ';';
}

std::set<std::string> progress()
{
    std::set<std::string> facts;
    for (const Ref<InventoryItem>& item : Inventory::instance()->items())
        facts.insert("holds " + item->itemClass().text());
    const Value done = HintSystem::getSavedState();
    for (const Value& step : done.asList())
        facts.insert("has done " + step.asText());
    for (const HintStep& step : qb::MobileMain::HINTS()) {
        if (step.place() && sight::isOnMap(step.place().shortName()))
            facts.insert("can go to " + step.place().shortName());
    }
    return facts;
}

} // namespace

SaveCollector::SaveCollector(Visitor& visitor, std::filesystem::path folder)
    : visitor_(visitor), folder_(std::move(folder))
{
    visitor_.afterTurn = [this] { collect(); };
}

void SaveCollector::collect()
{
    visitor_.lookAway();
    Storage& storage = visitor_.host().storage();
    if (!storage.exists(qb::SaveFiles::kGame))
        return;
    const Bytes saved = storage.read(qb::SaveFiles::kGame);
    if (std::exchange(last_, saved) == saved)
        return;
    std::string text;
    describe(SaveSystem::getSave(), text);
    if (!seen_.insert(std::hash<std::string>()(text)).second)
        return;

    const std::filesystem::path folder = folder_ / std::to_string(100000 + seen_.size()).substr(1);
    FolderStorage copy(folder);
    copy.write(qb::SaveFiles::kGame, saved);
    copy.write(qb::SaveFiles::kLanguage, storage.read(qb::SaveFiles::kLanguage));
    std::ofstream list(folder / kProgressFile);
    for (const std::string& fact : progress())
        list << fact << '\n';
}

void SaveCollector::checkProgress(const std::filesystem::path& saveFolder)
{
    const std::set<std::string> restored = progress();
    std::ifstream list(saveFolder / kProgressFile);
    for (std::string fact; std::getline(list, fact);) {
        if (!restored.contains(fact))
            throw Stuck("the save has lost that he " + fact);
    }
}

} // namespace walkthrough
