/*
 * Works out what a timeline's children do on each frame. Frames count from 1, while steps into a
 * track count from 0. A placement combines its own pose with the current step of each track, and
 * findCasts compares which children exist from one frame to the next.
 */
#include "runtime/art/Symbol.h"

#include <algorithm>

namespace vel {

const Pose& Track::after(int frames) const
{
    // With 4 poses and a delay of 2, frames 0 to 2 give the first pose. Frame 7 is step 5, which
    // is pose 1 in a loop and the last pose, 3, otherwise. The track must have at least one pose.
    const auto step = static_cast<std::size_t>(std::max(frames - delay, 0));
    return poses[loops ? step % poses.size() : std::min(step, poses.size() - 1)];
}

bool Placement::existsOn(int frame) const
{
    return frames.empty() ||
           std::ranges::any_of(frames, [frame](Frames range) { return frame >= range.first && frame <= range.last; });
}

Pose Placement::poseOn(int frame, int age) const
{
    Pose result = pose;
    for (const Track& track : tracks) {
        // A loop counts from the child's appearance, the others from the timeline's first frame,
        // hence the 1 taken off.
        const Pose& step = track.after(track.loops ? age : frame - 1);
        result = {result.matrix * step.matrix, result.alpha * step.alpha};
    }
    return result;
}

void Drawing::findCasts()
{
    casts.assign(static_cast<std::size_t>(std::max(frameCount, 0)), 0);
    std::vector<bool> previous;
    for (int frame = 1; frame <= frameCount; ++frame) {
        std::vector<bool> present;
        for (const Placement& child : children)
            present.push_back(child.existsOn(frame));
        const auto index = static_cast<std::size_t>(frame - 1);
        // With one child on frames 1 to 3 and another on 3 to 5, the casts are 0, 0, 1, 2, 2. A
        // set of children that returns later gets a new number.
        casts[index] = frame == 1 ? 0 : casts[index - 1] + (present == previous ? 0 : 1);
        previous = std::move(present);
    }
}

bool Placement::deforms() const
{
    return std::ranges::any_of(tracks, [](const Track& track) {
        return std::ranges::any_of(track.poses, [](const Pose& step) {
            return step.matrix != Matrix::translation({step.matrix.tx, step.matrix.ty});
        });
    });
}

double Placement::peakScale() const
{
    constexpr double kLeast = 0.1;
    constexpr double kMost = 3;
    double peak = 1;
    // Multiplies the tracks' peaks as if all were reached at once. Two peaks of 2 make 4, held to
    // 3; the placement's own scale is applied afterwards, outside the limits.
    for (const Track& track : tracks)
        peak *= std::ranges::max(track.poses, {}, [](const Pose& step) { return step.matrix.scale(); }).matrix.scale();
    return pose.matrix.scale() * std::clamp(peak, kLeast, kMost);
}

} // namespace vel
