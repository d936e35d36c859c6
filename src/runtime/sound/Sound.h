#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Timers.h"

#include <filesystem>

namespace vel {

/// One playing of a sound. It plays on without a reference to it, and sends Event::COMPLETE when it reaches its end,
/// but not when it is stopped.
class SoundChannel : public EventDispatcher {
public:
    /// Where it is, or where it stopped.
    Milliseconds position() const;
    double volume() const;
    void setVolume(double volume);
    void stop();

    static void stopAll();
};

struct PlayOptions {
    Milliseconds from{};
    /// How many more times it plays before it completes.
    int repeats = 0;
    double volume = 1;
};

/// An instance of a sound class of the asset library.
class Sound : public Object {
public:
    explicit Sound(std::filesystem::path file);

    /// Never null: a sound that the device cannot play passes in silence.
    Ref<SoundChannel> play(PlayOptions options = {});
};

} // namespace vel
