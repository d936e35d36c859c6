#include "runtime/display/Clip.h"

#include "runtime/art/Instantiate.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"

#include <algorithm>

namespace vel {
namespace {

const ClassRegistration<Clip, Container> registration("Clip");

std::vector<Weak<Clip>>& playingClips()
{
    static std::vector<Weak<Clip>> clips;
    return clips;
}

bool existsOn(const Placement& placement, int frame)
{
    return placement.frames.empty() || std::ranges::any_of(placement.frames, [frame](Placement::Frames frames) {
               return frame >= frames.first && frame <= frames.last;
           });
}

} // namespace

Clip::Clip(const Drawing& drawing) : drawing_(drawing), placed_(drawing.children.size())
{
    setRect(drawing.rect);
    show(1);
    if (drawing.plays)
        play();
}

int Clip::totalFrames() const { return drawing_.frameCount; }

void Clip::play()
{
    playing_ = true;
    if (!std::exchange(listed_, true))
        playingClips().emplace_back(this);
}

void Clip::gotoAndStop(const Frame& frame)
{
    int number = frame.number();
    if (!frame.label().empty()) {
        const auto found = drawing_.labels.find(frame.label());
        if (found == drawing_.labels.end())
            throw Error("Frame label '" + frame.label() + "' not found in " + text());
        number = found->second;
    }
    stop();
    show(std::clamp(number, 1, totalFrames()));
}

void Clip::gotoAndPlay(const Frame& frame)
{
    gotoAndStop(frame);
    play();
}

void Clip::show(int frame)
{
    if (std::exchange(frame_, frame) == frame)
        return;
    const DisplayObject* below = nullptr;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const Placement& placement = drawing_.children[i];
        Ref<DisplayObject>& child = placed_[i];
        if (!existsOn(placement, frame)) {
            if (child && child->parent() == this)
                removeChild(*child);
            child = nullptr;
            continue;
        }
        if (!child) {
            child = instantiate(placement);
            addChildAt(child, below ? getChildIndex(*below) + 1 : 0);
        }
        if (placement.poses.size() > 1) {
            const Pose& pose = placement.poses.at(static_cast<std::size_t>(frame - 1));
            child->setMatrix(pose.matrix);
            child->setAlpha(pose.alpha);
        }
        if (child->parent() == this)
            below = child.get();
    }
}

void Clip::advance()
{
    if (!onLastFrame())
        show(frame_ + 1);
    else if (drawing_.once)
        stop();
    else
        show(1);
}

void Clip::advanceAll()
{
    auto& clips = playingClips();
    std::erase_if(clips, [](const Weak<Clip>& clip) { return !clip || !(clip->listed_ = clip->playing_); });
    // By index and only so far: the clips that these frames bring join the list, and show their first frame first.
    for (std::size_t i = 0, count = clips.size(); i < count; ++i)
        clips[i]->advance();
}

} // namespace vel
