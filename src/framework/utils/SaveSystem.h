#pragma once

#include "framework/utils/events/SaveSystemEvent.h"
#include "runtime/data/Value.h"
#include "runtime/events/EventDispatcher.h"

namespace vel {

/// One participant of a save file, filed under the qualified name of its class.
struct SubSave {
    ClassRef type;
    std::function<Value()> getSavedState;
    std::function<void(const Value&)> loadSavedState;

    /// A static service.
    template <class Service>
    static SubSave of()
    {
        return {classOf<Service>(), &Service::getSavedState, &Service::loadSavedState};
    }

    /// An object, which is kept alive for as long as it takes part.
    template <class T>
    static SubSave of(T& object)
    {
        const Ref<T> kept(&object);
        return {object.type(), [kept] { return kept->getSavedState(); },
                [kept](const Value& state) { kept->loadSavedState(state); }};
    }
};

/// Save files: raw DEFLATE of one AMF 3 record. Wherever a file name or the sub-saves are left out, those given to
/// `init` are meant. Errors of the storage reach the caller.
class SaveSystem {
public:
    SaveSystem() = delete;

    /// Also drops every listener.
    static void init(std::string fileName, std::vector<SubSave> subSaves);

    /// After any failure the old file is intact.
    static void save(const std::string& fileName = {}, const std::vector<SubSave>& subSaves = {});
    /// False when there is no save. An error in one sub-save leaves the later ones untouched.
    static bool load(const std::string& fileName = {}, const std::vector<SubSave>& subSaves = {});
    /// The file's content; none when it is missing, empty or cannot be decoded.
    static Value getSave(const std::string& fileName = {});
    static void clearDisk(const std::string& fileName = {});
    /// Renames the file, so that it counts as no save but is not lost. Returns its new name.
    static std::string setAside(const std::string& fileName = {});

    /// Takes what EventDispatcher takes; ignored before `init`.
    template <class... Args>
    static void addEventListener(Args&&... args)
    {
        if (EventDispatcher* events = dispatcher())
            events->addEventListener(std::forward<Args>(args)...);
    }

    template <class... Args>
    static void removeEventListener(Args&&... args)
    {
        if (EventDispatcher* events = dispatcher())
            events->removeEventListener(std::forward<Args>(args)...);
    }

private:
    static EventDispatcher* dispatcher();
};

} // namespace vel
