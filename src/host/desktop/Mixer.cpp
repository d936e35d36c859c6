#include "host/desktop/Mixer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

#include <dlfcn.h>

namespace vel {
namespace {

constexpr int kBytesPerFrame = 4;
/// 43 ms: the music is decoded in longer and fewer runs, each of which starts with its tables out of the cache, and an
/// effect still follows its tap at once.
constexpr int kBufferFrames = 2048;
constexpr Milliseconds kStreamedFrom = 30s;

int levelOf(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

void ignoreComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*code*/, const char* /*form*/,
                     ...)
{}

/// Without a sound card, ALSA would print a page of complaints.
void quietenAlsa()
{
    if (void* const setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
}

} // namespace

Mixer::Mixer()
{
    quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    open_ = Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
    if (open_)
        Mix_AllocateChannels(kChannels);
    else
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::~Mixer()
{
    if (!open_)
        return;
    channels_ = {};
    stream_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(const Playback& playback)
{
    if (!open_)
        return;
    if (playback.length >= kStreamedFrom)
        stream(playback);
    else
        decode(playback);
}

void Mixer::stream(const Playback& playback)
{
    std::filesystem::path samples = playback.file;
    samples.replace_extension(".flac");
    std::error_code absent;
    SDL_RWops* const file =
        SDL_RWFromFile((std::filesystem::is_regular_file(samples, absent) ? samples : playback.file).c_str(), "rb");
    stream_.reset(file ? Mix_LoadMUS_RW(file, SDL_TRUE) : nullptr);
    if (!stream_)
        return;
    streamed_ = playback.id;
    Mix_VolumeMusic(levelOf(playback.volume));
    Mix_FadeInMusicPos(stream_.get(), std::min(playback.repeats, INT_MAX - 1) + 1, 0, playback.from / 1s);
}

void Mixer::decode(const Playback& playback)
{
    for (int index = 0; index < kChannels; ++index) {
        if (!Mix_Playing(index))
            channels_[index] = {};
    }
    const int index = Mix_GroupAvailable(-1);
    if (index < 0)
        return;
    channels_[index] = {playback.id, Owned<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV(playback.file.c_str()))};
    Mix_Chunk* const samples = channels_[index].samples.get();
    if (!samples)
        return;

    // The mixer cannot seek in a chunk, so the part to skip is moved to its end: there it is cut off, or begins the
    // next repeat.
    const auto skipped = std::min(static_cast<Uint32>(playback.from / 1s * kRate) * kBytesPerFrame, samples->alen);
    std::rotate(samples->abuf, samples->abuf + skipped, samples->abuf + samples->alen);
    int limit = -1;
    if (playback.repeats == 0)
        samples->alen -= skipped;
    else if (skipped > 0)
        limit = static_cast<int>(
            std::min((playback.length * (playback.repeats + 1.0) - playback.from).count(), 1.0 * INT_MAX));
    Mix_Volume(index, levelOf(playback.volume));
    Mix_PlayChannelTimed(index, samples, playback.repeats, limit);
}

void Mixer::setVolume(PlaybackId id, double volume)
{
    if (id == streamed_)
        Mix_VolumeMusic(levelOf(volume));
    for (int index = 0; index < kChannels; ++index) {
        if (channels_[index].id == id)
            Mix_Volume(index, levelOf(volume));
    }
}

// Freeing a sound halts it.
void Mixer::stop(PlaybackId id)
{
    if (id == streamed_)
        stream_.reset();
    for (Channel& channel : channels_) {
        if (channel.id == id)
            channel = {};
    }
}

} // namespace vel
