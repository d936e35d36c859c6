/*
 * Decodes a clip with SDL_mixer and stores it again as FLAC. The mixer is open only while the
 * samples are read and encoded; the finished bytes then go to a draft file that is renamed over
 * the target.
 */
#include "music/Decode.h"

#include "host/desktop/Mixer.h"
#include "music/Flac.h"
#include "runtime/core/Error.h"

#include <fstream>

namespace vel::music {
namespace {

constexpr int kChannels = 2;

/// The mixer's own decoder, on a device that needs no sound card.
class DecodingMixer {
public:
    DecodingMixer()
    {
        // SDL chooses its driver during initialisation, so the hint has to come first.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            throw Error(std::string("There is no mixer to decode with: ") + SDL_GetError());
        if (Mix_OpenAudio(Mixer::kRate, AUDIO_S16SYS, kChannels, 4096) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw Error(std::string("There is no mixer to decode with: ") + Mix_GetError());
        }
    }
    DecodingMixer(const DecodingMixer&) = delete;
    DecodingMixer& operator=(const DecodingMixer&) = delete;
    ~DecodingMixer()
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

} // namespace

void decodeToFlac(const std::filesystem::path& clip, const std::filesystem::path& flac)
{
    std::string encoded;
    {
        const DecodingMixer mixer;
        // Loading converts the clip to the format the mixer was opened with. Declared after the
        // mixer, the chunk is freed before the audio closes.
        const Owned<Mix_Chunk, Mix_FreeChunk> samples(Mix_LoadWAV(clip.c_str()));
        if (!samples)
            throw Error(clip.string() + " cannot be decoded: " + Mix_GetError());
        encoded = encodeFlac(
            {reinterpret_cast<const std::int16_t*>(samples->abuf), samples->alen / sizeof(std::int16_t)}, Mixer::kRate);
    }
    const std::filesystem::path draft = flac.string() + ".part";
    std::ofstream out(draft, std::ios::binary);
    out << encoded;
    out.close();
    // Checked after close, so that a failed final flush is noticed before the old file is
    // replaced.
    if (!out)
        throw Error(flac.string() + " cannot be written");
    std::filesystem::rename(draft, flac);
}

} // namespace vel::music
