#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Frame.h"

namespace vel {

/// A container whose children come from a timeline. Going to a frame builds its children at once; a child placed
/// over several frames stays one object and keeps what code did to it. A playing clip advances on display or not.
class Clip : public Container {
public:
    explicit Clip(const Drawing& drawing);

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool onLastFrame() const { return frame_ == totalFrames(); }

    void play();
    void stop() { playing_ = false; }
    /// A number beyond the timeline means its nearest end; an unknown label throws.
    void gotoAndStop(const Frame& frame);
    void gotoAndPlay(const Frame& frame);
    /// One frame on, unless it is the last, and stops.
    void nextFrame() { gotoAndStop(frame_ + 1); }
    /// Whether going there would not throw: any number, and the labels of the timeline.
    bool has(const Frame& frame) const;

    /// Moves every playing clip and every motion on by one frame. The event loop calls it.
    static void advanceAll();

private:
    void show(int frame);
    /// Passes the frame on to the groups and motions in `group` that have no timeline of their own.
    void lead(const Container& group) const;
    void advance();

    const Drawing& drawing_;
    /// By placement; null while it is not on the frame.
    std::vector<Ref<DisplayObject>> placed_;
    int frame_ = 0;
    bool playing_ = false;
    bool listed_ = false;
};

} // namespace vel
