/*
 * Plays one spoken clip at a time, stopping the previous one first, and keeps the volume so that
 * later clips start with it.
 */
#include "framework/utils/Voice.h"

namespace vel {

Voice& Voice::dialogue()
{
    static Voice voice;
    return voice;
}

void Voice::speak(ClassRef clip)
{
    stop();
    channel_ = clip.create<Sound>()->play({.volume = volume_});
}

void Voice::stop()
{
    if (channel_)
        std::exchange(channel_, nullptr)->stop();
}

void Voice::setVolume(double volume)
{
    volume_ = volume;
    if (channel_)
        channel_->setVolume(volume);
}

} // namespace vel
