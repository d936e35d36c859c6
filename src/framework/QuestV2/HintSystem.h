#pragma once

#include "runtime/core/ClassRef.h"
#include "runtime/data/Value.h"

#include <optional>

namespace vel {

/// One thing that the player must do. The steps' parents must form no cycle.
struct HintStep {
    /// Its picture is named after it, with the first "->" and then the first "/" replaced by "_".
    std::string id;
    /// The screen or pop-up on which it is taken; none for a combination in the inventory.
    ClassRef loc;
    /// The steps that come before it.
    std::vector<std::string> parents;
    /// For a step in a pop-up, the screen that opens that.
    ClassRef extra;

    /// Its picture is "L_", the screen's short name, and "_GD".
    ClassRef place() const { return extra ? extra : loc; }
};

struct Hint {
    ClassRef hintClass;
    /// None for a step without a place.
    ClassRef locationClass;
};

/// Knows which steps are done, and suggests one that can be taken now.
class HintSystem {
public:
    HintSystem() = delete;

    /// Nothing is done, and hints are on. Throws when a picture is missing; `produceExports` skips the pictures.
    static void init(const std::vector<HintStep>& steps, bool produceExports = false);
    static void enable();
    static void disable();

    /// The step is done, and with it every step before it.
    static void progress(const std::string& stepId);
    /// At random, by preference in the open pop-up, then on the current screen, then in a pop-up of that screen.
    static std::optional<Hint> getRandomHint();

    /// The done steps, in the order they were recorded, with repeats.
    static Value getSavedState();
    static void loadSavedState(const Value& state);
};

} // namespace vel
