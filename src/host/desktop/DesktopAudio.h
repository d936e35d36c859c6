#pragma once

#include "runtime/platform/Audio.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vel {

class Mixer;

/// Drives the Mixer from a thread of its own, so that neither opening the device nor decoding holds up a picture.
/// It begins asleep.
class DesktopAudio : public Audio {
public:
    /// Opens the device, and takes up every sound where the host's clock says it is.
    void wake();
    /// Closes the device, which then costs nothing.
    void sleep() { thread_ = {}; }

    void play(const Playback& playback) override;
    void setVolume(PlaybackId id, double volume) override;
    void stop(PlaybackId id) override;

private:
    using Command = std::function<void(Mixer&)>;

    struct Begun {
        Playback playback;
        Milliseconds at{};
    };

    void forgetEnded();
    void send(Command command);
    void serve(const std::stop_token& stop);

    std::map<PlaybackId, Begun> begun_;
    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<Command> commands_;
    std::jthread thread_;
};

} // namespace vel
