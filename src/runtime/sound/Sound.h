#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/platform/Audio.h"
#include "runtime/time/Timers.h"

#include <filesystem>

namespace vel {

/// One playing of a sound. It plays on without a reference to it, and sends Event::COMPLETE when it reaches its end,
/// but not when it is stopped.
class SoundChannel : public EventDispatcher {
public:
    /// Starts the playback, under an id of its own.
    explicit SoundChannel(Playback playback);

    /// Where it is, or where it stopped.
    Milliseconds position() const;
    double volume() const { return playback_.volume; }
    void setVolume(double volume);
    void stop();

    static void stopAll();

private:
    void complete();

    Playback playback_;
    Milliseconds began_;
    std::optional<Milliseconds> endedAt_;
    TimerId completion_{};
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
    /// The length is read from the file unless it is given.
    explicit Sound(std::filesystem::path file, std::optional<Milliseconds> length = {});

    /// Adds the class of a clip, named by the file's stem. Throws when the name is taken.
    static ClassRef define(const std::filesystem::path& file, std::optional<Milliseconds> length = {});

    /// 0 for a file that cannot be read.
    Milliseconds length() const { return length_; }
    /// Never null: a sound that the device cannot play passes in silence.
    Ref<SoundChannel> play(PlayOptions options = {});

private:
    std::filesystem::path file_;
    Milliseconds length_;
};

} // namespace vel
