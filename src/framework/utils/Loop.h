#pragma once

#include "runtime/sound/Sound.h"

namespace vel {

/// A sound that starts again from its beginning whenever it ends.
class Loop : public Object {
public:
    explicit Loop(Ref<Sound> sound) : sound_(std::move(sound)) {}

    /// A loop that is playing restarts.
    void play(PlayOptions options = {});
    void stop();
    void setVolume(double volume);
    /// Where it is, or where it stopped.
    Milliseconds position() const;
    bool isPlaying() const { return playing_; }

    /// The class of the looping effect that was started last, or none.
    static inline ClassRef currentLoop;

private:
    Ref<Sound> sound_;
    Ref<SoundChannel> channel_;
    bool playing_ = false;
};

} // namespace vel
