#pragma once

#include "host/desktop/Sdl.h"
#include "runtime/platform/Audio.h"

#include <array>

#include <SDL_mixer.h>

namespace vel {

/// The open audio device, silent when there is none. Its calls are slow, and all belong on one thread.
/// Short sounds are decoded whole. Long ones are streamed, one at a time: from the lossless FLAC of the same name that
/// the build decoded beside the clip, which takes half the time of decoding the clip as it plays, or else from the
/// clip.
class Mixer {
public:
    /// The rate of every clip, so that nothing is resampled here.
    static constexpr int kRate = 48000;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void play(const Playback& playback);
    void setVolume(PlaybackId id, double volume);
    void stop(PlaybackId id);

private:
    static constexpr int kChannels = 32;

    struct Channel {
        PlaybackId id{};
        Owned<Mix_Chunk, Mix_FreeChunk> samples;
    };

    void stream(const Playback& playback);
    void decode(const Playback& playback);

    bool open_ = false;
    std::array<Channel, kChannels> channels_;
    PlaybackId streamed_{};
    Owned<Mix_Music, Mix_FreeMusic> stream_;
};

} // namespace vel
