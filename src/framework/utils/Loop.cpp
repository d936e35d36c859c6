/*
 * Repeats a sound by playing it anew each time its channel reports COMPLETE.
 */
#include "framework/utils/Loop.h"

namespace vel {

void Loop::play(PlayOptions options)
{
    stop();
    channel_ = sound_->play(options);
    // The volume is read from the channel at its end, so a setVolume() made meanwhile carries over
    // to the next pass.
    channel_->addEventListener(Event::COMPLETE, *this, [this] { play({.volume = channel_->volume()}); });
    playing_ = true;
}

void Loop::stop()
{
    if (channel_) {
        // The listener goes first, so that the old channel cannot start another pass.
        channel_->removeEventListeners(*this);
        channel_->stop();
    }
    playing_ = false;
}

void Loop::setVolume(double volume)
{
    if (channel_)
        channel_->setVolume(volume);
}

Milliseconds Loop::position() const
{
    return channel_ ? std::chrono::floor<std::chrono::milliseconds>(channel_->position()) : 0ms;
}

} // namespace vel
