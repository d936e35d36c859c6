#include "runtime/display/Motion.h"

#include <algorithm>

namespace vel {
namespace {

struct Moving {
    Weak<DisplayObject> object;
    const Placement* placement = nullptr;
    int age = 0;
    std::optional<int> outerFrame;
    std::optional<int> ownFrame;

    void pose() const
    {
        const Pose pose = placement->poseOn(outerFrame.value_or(ownFrame.value_or(age + 1)), age);
        object->setMatrix(pose.matrix);
        object->setAlpha(pose.alpha);
    }
};

std::map<const DisplayObject*, Moving>& everythingMoving()
{
    static std::map<const DisplayObject*, Moving> moving;
    return moving;
}

void setFrame(const DisplayObject& object, std::optional<int> Moving::*which, int frame)
{
    const auto found = everythingMoving().find(&object);
    // An entry outlives its object until the next frame, and a new object may have taken the address.
    if (found == everythingMoving().end() || !found->second.object)
        return;
    found->second.*which = frame;
    found->second.pose();
}

} // namespace

void Motion::start(DisplayObject& object, const Placement& placement)
{
    if (placement.deforms())
        object.setSteadyScale(placement.peakScale());
    Moving& moving = everythingMoving()[&object];
    moving = {.object = &object, .placement = &placement};
    moving.pose();
}

void Motion::showFrame(const DisplayObject& object, int frame) { setFrame(object, &Moving::outerFrame, frame); }

void Motion::showOwnFrame(const DisplayObject& object, int frame) { setFrame(object, &Moving::ownFrame, frame); }

void Motion::advanceAll()
{
    std::erase_if(everythingMoving(), [](const auto& entry) { return !entry.second.object; });
    for (auto& [object, moving] : everythingMoving()) {
        ++moving.age;
        const bool onTimeline = moving.outerFrame || moving.ownFrame;
        if (!onTimeline || std::ranges::any_of(moving.placement->tracks, &Track::loops))
            moving.pose();
    }
}

} // namespace vel
