#pragma once

#include "runtime/core/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vel {

struct Drawing;

/// Where a child stands on one frame.
struct Pose {
    Matrix matrix;
    double alpha = 1;
};

/// The looks of a button, as bits.
enum ButtonState : std::uint8_t { ButtonUp = 1, ButtonOver = 2, ButtonDown = 4, ButtonHit = 8 };

/// One child of a group, timeline or button.
struct Placement {
    struct Frames {
        int first = 1;
        int last = 1;
    };

    /// What is placed; null for an instance of the symbol named `symbol`.
    std::shared_ptr<const Drawing> drawing;
    std::string symbol;
    /// The frame on which that instance is held; 0 leaves it to itself.
    int show = 0;
    std::string name;
    /// When it exists; empty for always.
    std::vector<Frames> frames;
    /// One pose for a child that stands still, else one for each frame of the timeline.
    std::vector<Pose> poses{Pose{}};
    /// Inside a button, the ButtonState bits that show it; 0 for always.
    std::uint8_t states = 0;
};

/// What the importer makes of a symbol and of each live element in it. Immutable, and shared by all instances.
struct Drawing {
    enum class Kind { Picture, Field, Group, Timeline, Button };
    struct Picture;
    struct Field;

    Kind kind = Kind::Group;
    std::shared_ptr<const Picture> picture;
    std::shared_ptr<const Field> field;

    /// Bottom to top.
    std::vector<Placement> children;
    /// Its bounds, which clip it, when it declares them.
    std::optional<Rect> rect;

    int frameCount = 1;
    std::map<std::string, int, std::less<>> labels;
    /// An animation, as opposed to a set of states.
    bool plays = false;
    /// It stops on its last frame.
    bool once = false;
};

} // namespace vel
