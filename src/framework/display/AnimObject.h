#pragma once

#include "framework/utils/Callback.h"

#include <optional>

namespace vel {

/// Whether an animation switches the scene's input off at its start, and on at its end.
struct DeEngine {
    bool disable = true;
    bool enable = true;
};

/// What a screen plays before something takes effect: a sound, and then an actor's state or only a function.
struct AnimObject {
    ClassRef actorClass;
    Frame anim = 1;
    /// With an actor, its completion function.
    Callback func;
    ClassRef sound;
    std::optional<DeEngine> deEngine;
    /// A place to walk to. No screen can walk, so an event that waits for such a record goes no further.
    std::optional<Point> loc;
    /// A pick-up that carries this makes no sound.
    bool silent = false;
};

/// The record as a save holds it, with its classes as class texts; none for none.
Value cloneKeepClass(const std::optional<AnimObject>& record);
/// The reverse. Throws for a record that lacks a field, or names a function that nobody has registered.
std::optional<AnimObject> populateObjectsClasses(const Value& saved);

Value savedFrame(const Frame& frame);
Frame frameFromSaved(const Value& saved);

} // namespace vel
