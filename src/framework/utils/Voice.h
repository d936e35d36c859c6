#pragma once

#include "runtime/sound/Sound.h"

namespace vel {

/// One speaker's turn at a time: the clip that is being spoken, if any.
class Voice {
public:
    /// The voice of the dialogue box. It is kept here so that the settings panel, too, can silence it.
    static Voice& dialogue();

    /// Cuts off the clip before it.
    void speak(ClassRef clip);
    void stop();
    double volume() const { return volume_; }
    void setVolume(double volume);

private:
    Ref<SoundChannel> channel_;
    double volume_ = 1;
};

} // namespace vel
