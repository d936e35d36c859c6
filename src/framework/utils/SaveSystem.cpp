/*
 * Writes and reads save files: the state of each sub-save becomes a field of one record, which is
 * encoded and compressed, and loading runs these steps backwards. `save` goes through a temporary
 * file, and `load` gets its record from `getSave`. The default name, the default sub-saves and the
 * dispatcher are shared state that `init` replaces; calls that pass their own name and sub-saves
 * work without it.
 */
#include "framework/utils/SaveSystem.h"

#include "framework/utils/Utils.h"
#include "runtime/Host.h"
#include "runtime/core/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/data/Deflate.h"

namespace vel {
namespace {

std::string defaultFile;
std::vector<SubSave> defaultSubSaves;
Ref<EventDispatcher> events;

Storage& folder() { return host().storage(Utils::isMobile() ? Folder::Private : Folder::Desktop); }

std::string orDefault(const std::string& fileName)
{
    if (fileName.empty() && defaultFile.empty())
        throw Error("SaveSystem has no file name, initialize it using 'SaveSystem.init()'");
    return fileName.empty() ? defaultFile : fileName;
}

/// Cleans up after a failure that is about to be reported; a second failure here would only hide the first.
void discard(const std::string& name)
{
    try {
        if (folder().exists(name))
            folder().remove(name);
    } catch (const Error&) {
        return;
    }
}

} // namespace

void SaveSystem::init(std::string fileName, std::vector<SubSave> subSaves)
{
    defaultFile = std::move(fileName);
    defaultSubSaves = std::move(subSaves);
    events = make<EventDispatcher>();
}

EventDispatcher* SaveSystem::dispatcher() { return events.get(); }

void SaveSystem::save(const std::string& fileName, const std::vector<SubSave>& subSaves)
{
    Value record = Value::record();
    // The states are gathered before any file is touched, so an exception from one of them leaves
    // the disk as it was.
    for (const SubSave& subSave : subSaves.empty() ? defaultSubSaves : subSaves)
        record.set(subSave.type.qualifiedName(), subSave.getSavedState());
    const Bytes bytes = Deflate::compress(Amf3::encode(record));

    const std::string name = orDefault(fileName);
    const std::string temporary = name + ".new";
    try {
        // The order matters: the sync puts the content on the storage before the rename makes it
        // the save. Renamed first, an incomplete file could take the place of the good one.
        folder().write(temporary, bytes);
        folder().sync(temporary);
        folder().rename(temporary, name);
    } catch (const Error&) {
        discard(temporary);
        throw;
    }
}

bool SaveSystem::load(const std::string& fileName, const std::vector<SubSave>& subSaves)
{
    const Value record = getSave(fileName);
    if (!record.isTruthy())
        return false;
    // A copy, since a sub-save may restart the game and with it call `init`.
    const std::vector<SubSave> list = subSaves.empty() ? defaultSubSaves : subSaves;
    // `next` is a boundary between sub-saves. With two of them, 0 announces none and the first, 1
    // the first and the second, 2 the second and none. The pointers lead into `list`, so listeners
    // must not keep them beyond the load.
    const auto announce = [&](EventType<SaveSystemEvent> type, std::size_t next) {
        if (events)
            events->dispatchEvent(type, {.lastLoaded = next > 0 ? &list[next - 1] : nullptr,
                                         .nextToLoad = next < list.size() ? &list[next] : nullptr});
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        announce(SaveSystemEvent::PRE_LOAD, i);
        // State is found by class name, not by position: sub-saves may be reordered, but a renamed
        // class no longer finds what it saved.
        list[i].loadSavedState(record[list[i].type.qualifiedName()]);
        announce(SaveSystemEvent::POST_LOAD, i + 1);
    }
    return true;
}

Value SaveSystem::getSave(const std::string& fileName)
{
    const std::string name = orDefault(fileName);
    if (!folder().exists(name))
        return {};
    // The read stays outside the `try`, so a storage error reaches the caller, while content that
    // cannot be decoded counts as no save.
    const Bytes bytes = folder().read(name);
    try {
        return Amf3::decode(Deflate::inflate(bytes));
    } catch (const Error&) {
        return {};
    }
}

void SaveSystem::clearDisk(const std::string& fileName)
{
    if (const std::string name = orDefault(fileName); folder().exists(name))
        folder().remove(name);
}

std::string SaveSystem::setAside(const std::string& fileName)
{
    const std::string name = orDefault(fileName);
    std::string aside = name + ".damaged";
    // Looks for the first free name, so that no file set aside earlier is overwritten:
    // "game.damaged", then "game.damaged2", then "game.damaged3".
    for (int copy = 2; folder().exists(aside); ++copy)
        aside = name + ".damaged" + std::to_string(copy);
    folder().rename(name, aside);
    return aside;
}

} // namespace vel
