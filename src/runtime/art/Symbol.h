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

/// One animation of a child, sampled at every frame.
struct Track {
    std::vector<Pose> poses;
    /// Frames before the first pose; negative for a loop that starts part of the way through.
    int delay = 0;
    /// It repeats from the moment its child appears. Otherwise it runs on the timeline around it, and holds its ends.
    bool loops = false;

    /// The pose after that many frames.
    const Pose& after(int frames) const;
};

/// The looks of a button, as bits.
enum ButtonState : std::uint8_t { ButtonUp = 1, ButtonOver = 2, ButtonDown = 4, ButtonHit = 8 };

/// One child of a group, timeline or button.
struct Placement {
    struct Frames {
        int first = 1;
        int last = 1;

        bool operator==(const Frames&) const = default;
    };

    /// What is placed; null for an instance of the symbol named `symbol`.
    std::shared_ptr<const Drawing> drawing;
    std::string symbol;
    /// The frame on which that instance is held; 0 leaves it to itself.
    int show = 0;
    std::string name;
    /// When it exists; empty for always.
    std::vector<Frames> frames;
    Pose pose;
    /// Applied inside `pose`, the first one outermost.
    std::vector<Track> tracks;
    /// Inside a button, the ButtonState bits that show it; 0 for always.
    std::uint8_t states = 0;

    bool existsOn(int frame) const;
    /// Its pose on that frame of the timeline around it, `age` frames after it appeared.
    Pose poseOn(int frame, int age) const;
    /// Whether its tracks turn or scale it.
    bool deforms() const;
    /// The scale at which its pictures are worth keeping: the largest that it reaches, within reason.
    double peakScale() const;
};

/// What the importer makes of a symbol and of each live element in it. Immutable, and shared by all instances.
struct Drawing {
    enum class Kind { Picture, Field, Group, Timeline, Button };
    /// See Picture.h and Field.h.
    class Picture;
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
    /// It has no frames of its own, and shows the frame of the nearest timeline around it that has.
    bool follows = false;
    /// For each frame, from the first, a number that it shares with the frames around it that place the same
    /// children; empty where that is not known.
    std::vector<int> casts;

    /// Numbers the casts of a timeline from its children.
    void findCasts();
};

} // namespace vel
