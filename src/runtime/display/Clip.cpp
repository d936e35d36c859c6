#include "runtime/display/Clip.h"

#include "runtime/art/Instantiate.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "runtime/display/Motion.h"

#include <algorithm>

namespace vel {
namespace {

const ClassRegistration<Clip, Container> registration("Clip");

std::vector<Weak<Clip>>& playingClips()
{
    static std::vector<Weak<Clip>> clips;
    return clips;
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

bool Clip::has(const Frame& frame) const { return frame.label().empty() || drawing_.labels.contains(frame.label()); }

void Clip::gotoAndPlay(const Frame& frame)
{
    gotoAndStop(frame);
    play();
}

void Clip::show(int frame)
{
    const int before = std::exchange(frame_, frame);
    if (before == frame)
        return;
    const auto castOf = [this](int number) {
        return number >= 1 && number <= std::ssize(drawing_.casts) ? drawing_.casts[number - 1] : -1;
    };
    // Between frames that place the same children, nothing is placed or taken away.
    const bool recast = castOf(before) < 0 || castOf(before) != castOf(frame);
    const DisplayObject* below = nullptr;
    for (std::size_t i = 0; recast && i < placed_.size(); ++i) {
        const Placement& placement = drawing_.children[i];
        Ref<DisplayObject>& child = placed_[i];
        if (!placement.existsOn(frame)) {
            if (child && child->parent() == this)
                removeChild(*child);
            child = nullptr;
            continue;
        }
        if (!child) {
            child = instantiate(placement);
            addChildAt(child, below ? getChildIndex(*below) + 1 : 0);
        }
        if (child->parent() == this)
            below = child.get();
    }
    if (drawing_.follows)
        return;
    lead(*this);
    if (drawing_.plays)
        Motion::showOwnFrame(*this, frame);
}

void Clip::lead(const Container& group) const
{
    // A copy, since a listener that a new frame sets off may change the children.
    for (const auto& child : std::vector(group.children())) {
        if (drawing_.plays)
            Motion::showFrame(*child, frame_);
        auto* clip = dynamic_cast<Clip*>(child.get());
        if (clip && !clip->drawing_.follows)
            continue;
        if (clip)
            clip->show(frame_);
        if (const auto* inner = dynamic_cast<Container*>(child.get()))
            lead(*inner);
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
    Motion::advanceAll();
    auto& clips = playingClips();
    // A clip that has stopped leaves the list, and joins it again when it next plays.
    std::erase_if(clips, [](const Weak<Clip>& clip) {
        if (clip)
            clip->listed_ = clip->playing_;
        return !clip || !clip->listed_;
    });
    // By index and only so far: the clips that these frames bring join the list, and show their first frame first.
    for (std::size_t i = 0, count = clips.size(); i < count; ++i)
        clips[i]->advance();
}

} // namespace vel
