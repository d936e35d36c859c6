/*
 * Sends samples through the FLAC encoder, and a clip through the whole decoder, and compares what
 * SDL_mixer then reads from the files. The mixer serves as the independent judge: it must be open
 * before a file is loaded, and both sides of a comparison are 16-bit stereo at its rate. Files are
 * written to a temporary folder that goes with the test.
 */
#include "host/desktop/Mixer.h"
#include "music/Decode.h"
#include "music/Flac.h"
#include "runtime/core/Error.h"

#include "support/TemporaryFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <random>

namespace vel::music {
namespace {

const std::filesystem::path kClip = SOURCE_DIR "/tests/runtime/sound/clips/audio/Vorbis_MP3.ogg";

/// Samples as the mixer reads them from a file.
class MixerTest : public testing::Test {
protected:
    MixerTest()
    {
        // The dummy driver needs no sound card. The hint has to be set before the audio starts,
        // since the driver is chosen then.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        opened_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(Mixer::kRate, AUDIO_S16SYS, 2, 4096) == 0;
    }
    ~MixerTest() override
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::vector<std::int16_t> samplesOf(const std::filesystem::path& file) const
    {
        EXPECT_TRUE(opened_);
        // Loading converts the file to the format the mixer was opened with, hence the need for an
        // open device.
        const Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(file.c_str()));
        if (!chunk) {
            ADD_FAILURE() << file << ": " << Mix_GetError();
            return {};
        }
        const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // The length is in bytes, two to a sample. The samples are copied out before the chunk is
        // freed.
        return {first, first + chunk->alen / 2};
    }

    TemporaryFolder folder;

private:
    bool opened_ = false;
};

using EncodeFlac = MixerTest;
using DecodeMusic = MixerTest;

TEST_F(EncodeFlac, EverySampleComesBackAsItWas)
{
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto noise = [&](std::size_t frames) {
        std::vector<std::int16_t> samples(2 * frames);
        for (auto& sample : samples)
            sample = static_cast<std::int16_t>(std::uniform_int_distribution(-32768, 32767)(random));
        return samples;
    };
    const auto extremes = [](std::size_t frames) {
        std::vector<std::int16_t> samples(2 * frames);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = i / 2 % 2 == 0 ? std::int16_t{32767} : std::int16_t{-32768};
        return samples;
    };
    const auto tone = [](std::size_t frames) {
        std::vector<std::int16_t> samples(2 * frames);
        for (std::size_t i = 0; i < frames; ++i) {
            samples[2 * i] = static_cast<std::int16_t>(9000 * std::sin(0.031 * static_cast<double>(i)));
            samples[2 * i + 1] = static_cast<std::int16_t>(samples[2 * i] / 3);
        }
        return samples;
    };
    // The lengths lie around a block of 4096 frames: 10,000 is two blocks and 1808 frames, 4097
    // and 4098 just pass one, and the shortest cases hold hardly any frames to predict from.
    const std::vector<std::pair<std::string, std::vector<std::int16_t>>> cases{
        {"silence over several blocks and a part", std::vector<std::int16_t>(2 * 10'000)},
        {"a tone", tone(3 * 4096)},
        {"noise", noise(5000)},
        {"the extremes, turn by turn", extremes(4097)},
        {"one frame", noise(1)},
        {"three frames", noise(3)},
        {"a block and two frames", tone(4098)}};
    for (const auto& [name, samples] : cases) {
        const std::filesystem::path file = folder.path() / "case.flac";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when it is read. The next case overwrites it.
        std::ofstream(file, std::ios::binary) << encodeFlac(samples, Mixer::kRate);
        EXPECT_EQ(samplesOf(file), samples) << name;
    }
}

TEST_F(DecodeMusic, WritesTheSamplesOfAClipAsTheMixerPlaysThem)
{
    const std::filesystem::path flac = folder.path() / "decoded.flac";
    decodeToFlac(kClip, flac);
    const std::vector<std::int16_t> decoded = samplesOf(flac);
    // 24,000 frames of two channels.
    EXPECT_EQ(decoded.size(), 2U * 24000);
    EXPECT_EQ(decoded, samplesOf(kClip));
    // Bytes against a count of samples: raw, the file would take two bytes for each, so it has to
    // shrink to less than half.
    EXPECT_LT(std::filesystem::file_size(flac), decoded.size());
    EXPECT_FALSE(std::filesystem::exists(flac.string() + ".part"));
}

TEST_F(DecodeMusic, AClipThatCannotBeDecodedIsNamedAndLeavesNothing)
{
    const std::filesystem::path clip = folder.path() / "broken.ogg";
    // It starts with the mark of an Ogg page, so a look at the first four bytes would not be
    // enough to reject it.
    std::ofstream(clip) << "OggS but nothing more";
    const std::filesystem::path flac = folder.path() / "broken.flac";
    EXPECT_THAT([&] { decodeToFlac(clip, flac); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("broken.ogg cannot be decoded")));
    EXPECT_FALSE(std::filesystem::exists(flac));
}

} // namespace
} // namespace vel::music
