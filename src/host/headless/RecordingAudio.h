#pragma once

#include "runtime/platform/Audio.h"

#include <vector>

namespace vel {

/// Writes down what would be heard.
class RecordingAudio : public Audio {
public:
    struct Record : Playback {
        Milliseconds began{};
        bool stopped = false;
    };

    /// Everything begun since `clear`, in order, each at its latest volume.
    std::vector<Record> records() const;
    /// Their names.
    std::vector<std::string> played() const;
    /// The names of all that has neither ended nor been stopped.
    std::vector<std::string> playing() const;
    void clear() { cleared_ = records_.size(); }

    void play(const Playback& playback) override;
    void setVolume(PlaybackId id, double volume) override;
    void stop(PlaybackId id) override;

private:
    std::vector<Record> records_;
    std::size_t cleared_ = 0;
};

} // namespace vel
