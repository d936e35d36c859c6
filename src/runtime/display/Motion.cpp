#include "runtime/display/Motion.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <functional>

namespace vel {
namespace {

struct Moving {
    Weak<DisplayObject> object;
    const Placement* placement = nullptr;
    /// The frame on which it started.
    std::uint64_t born = 0;
    std::optional<int> outerFrame;
    std::optional<int> ownFrame;
    /// Its address is among those posed at each frame.
    bool listed = false;
};

struct Motions {
    std::map<const DisplayObject*, Moving> all;
    /// A bit for each address that may be in `all`, so that the many children without a motion are passed over without
    /// a search that would go through memory long unused.
    static constexpr std::size_t kBits = 4096;
    std::bitset<kBits> maybe;
    /// What was on the stage at the last frame or came on since: all that is posed at each frame.
    std::vector<const DisplayObject*> shown;
    std::uint64_t frames = 0;
    /// Entries that outlive their objects are cleared once there are twice as many as last time.
    std::size_t clearedAt = 0;

    void pose(const Moving& moving) const
    {
        const int age = static_cast<int>(frames - moving.born);
        const Pose pose = moving.placement->poseOn(moving.outerFrame.value_or(moving.ownFrame.value_or(age + 1)), age);
        moving.object->setMatrix(pose.matrix);
        moving.object->setAlpha(pose.alpha);
    }

    void show(const DisplayObject* object, Moving& moving)
    {
        pose(moving);
        if (!std::exchange(moving.listed, true))
            shown.push_back(object);
    }

    static std::size_t bitOf(const DisplayObject* object)
    {
        return std::hash<const DisplayObject*>{}(object) / alignof(DisplayObject) % kBits;
    }

    /// An entry outlives its object for a while, and a new object may have taken the address.
    Moving* find(const DisplayObject& object)
    {
        if (!maybe[bitOf(&object)])
            return nullptr;
        const auto found = all.find(&object);
        return found == all.end() || !found->second.object ? nullptr : &found->second;
    }
};

Motions& motions()
{
    static Motions motions;
    return motions;
}

void setFrame(const DisplayObject& object, std::optional<int> Moving::*which, int frame)
{
    if (Moving* const moving = motions().find(object)) {
        moving->*which = frame;
        if (moving->listed)
            motions().pose(*moving);
    }
}

} // namespace

void Motion::start(DisplayObject& object, const Placement& placement)
{
    Motions& state = motions();
    if (state.all.size() >= 2 * state.clearedAt) {
        std::erase_if(state.all, [](const auto& entry) { return !entry.second.object && !entry.second.listed; });
        state.clearedAt = std::max<std::size_t>(state.all.size(), 32);
        state.maybe.reset();
        for (const auto& [address, moving] : state.all)
            state.maybe.set(Motions::bitOf(address));
    }
    state.maybe.set(Motions::bitOf(&object));
    if (placement.deforms())
        object.setSteadyScale(placement.peakScale());
    Moving& moving = state.all[&object];
    moving = {.object = &object, .placement = &placement, .born = state.frames, .listed = moving.listed};
    if (object.stage())
        state.show(&object, moving);
    else
        state.pose(moving);
}

void Motion::cameOnStage(const DisplayObject& object)
{
    if (Moving* const moving = motions().find(object))
        motions().show(&object, *moving);
}

void Motion::showFrame(const DisplayObject& object, int frame) { setFrame(object, &Moving::outerFrame, frame); }

void Motion::showOwnFrame(const DisplayObject& object, int frame) { setFrame(object, &Moving::ownFrame, frame); }

void Motion::advanceAll()
{
    Motions& state = motions();
    ++state.frames;
    std::erase_if(state.shown, [&state](const DisplayObject* address) {
        const auto found = state.all.find(address);
        if (found == state.all.end())
            return true;
        Moving& moving = found->second;
        if (!moving.object || !moving.object->stage()) {
            moving.listed = false;
            return true;
        }
        const bool onTimeline = moving.outerFrame || moving.ownFrame;
        if (!onTimeline || std::ranges::any_of(moving.placement->tracks, &Track::loops))
            state.pose(moving);
        return false;
    });
}

} // namespace vel
