#pragma once

#include "runtime/time/Timers.h"

#include <filesystem>

namespace vel {

/// Names one playing of a sound. No two have the same.
enum class PlaybackId : std::uint64_t {};

struct Playback {
    PlaybackId id{};
    /// The sound's class name.
    std::string name;
    /// Ogg Vorbis or Ogg Opus.
    std::filesystem::path file;
    /// Of the whole file, by which a host can choose what to stream.
    Milliseconds length{};
    /// Where it begins. Repeats begin at the start.
    Milliseconds from{};
    int repeats = 0;
    /// From 0 to 1.
    double volume = 1;
};

/// The loudspeaker. The runtime keeps positions and completion by the host's clock, so nothing is reported back, and
/// what cannot be played simply passes in silence. No call may wait for the device.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(const Playback& playback) = 0;
    /// Like `stop`, it may name a playback that has ended.
    virtual void setVolume(PlaybackId id, double volume) = 0;
    virtual void stop(PlaybackId id) = 0;
};

} // namespace vel
