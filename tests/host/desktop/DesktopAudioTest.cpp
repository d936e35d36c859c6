/*
 * Plays clips through DesktopAudio into a raw file and measures how much tone arrived there. The
 * fixture points SDL's disk driver at the file, a test wakes the device and plays a clip from some
 * position, and toneMilliseconds reads the growing file until the sound is over. The expected
 * lengths follow from where in the clip playing starts.
 */
#include "host/desktop/DesktopAudio.h"
#include "host/desktop/Mixer.h"
#include "music/Flac.h"

#include "support/HeadlessTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>

namespace vel {
namespace {

/// The device is a file. Each clip is a quarter of a second of silence, and then as much of a tone.
class DesktopAudioTest : public HeadlessTest {
protected:
    DesktopAudioTest()
    {
        // The members, device among them, are built before this body runs, so the variables reach
        // only what SDL reads from here on.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }

    static Playback clip(const std::string& name, Milliseconds length = 500ms)
    {
        return {.id = PlaybackId{1}, .file = SOURCE_DIR "/tests/runtime/sound/clips/audio/" + name, .length = length};
    }

    /// For how long the tone was heard, once it has been followed by half a second of silence.
    double toneMilliseconds()
    {
        constexpr int kSamplesInAMillisecond = 96;
        // Waits up to 600 * 50 ms = 30 s, then gives 0. Each attempt reads the file from its start
        // and counts afresh.
        for (int attempt = 0; attempt < 600; ++attempt) {
            std::this_thread::sleep_for(50ms);
            std::ifstream in(recording, std::ios::binary);
            std::array<std::int16_t, 2 * kSamplesInAMillisecond> block{};
            int loud = 0;
            int quietSince = 0;
            // A block holds 2 * 96 samples, which is 2 ms, hence the steps of 2 below. A last,
            // incomplete block is left for the next attempt.
            while (in.read(reinterpret_cast<char*>(block.data()), sizeof block)) {
                const bool heard = std::ranges::max(block) > 2000;
                loud += heard ? 2 : 0;
                quietSince = heard ? 0 : quietSince + 2;
            }
            if (loud > 0 && quietSince > 500)
                return loud;
        }
        return 0;
    }

    TemporaryFolder folder;
    std::filesystem::path recording = folder.path() / "heard.raw";
    DesktopAudio device;
};

TEST_F(DesktopAudioTest, PlaysAShortSoundFromAPosition)
{
    Playback playback = clip("Opus_MP3.ogg");
    playback.from = 400ms;
    device.wake();
    device.play(playback);
    // The clip lasts 500 ms, so starting at 400 ms leaves 100 ms of tone.
    EXPECT_NEAR(toneMilliseconds(), 100, 25);
}

TEST_F(DesktopAudioTest, StreamsALongSoundFromAPositionAndRepeatsItWhole)
{
    Playback playback = clip("Vorbis_MP3.ogg", 60s);
    playback.from = 400ms;
    playback.repeats = 1;
    device.wake();
    device.play(playback);
    // 100 ms are left of the first pass, and the repeat starts from the beginning with its full
    // 250 ms of tone.
    EXPECT_NEAR(toneMilliseconds(), 350, 25);
}

/// A quarter of a second of silence, and then `tone` of a tone, as the build decodes a clip.
void writeDecoded(const std::filesystem::path& file, Milliseconds tone)
{
    const std::size_t silent = Mixer::kRate / 4;
    const auto frames = silent + static_cast<std::size_t>(tone / 1s * Mixer::kRate);
    std::vector<std::int16_t> samples(2 * frames);
    for (std::size_t frame = silent; frame < frames; ++frame)
        samples[2 * frame] = samples[2 * frame + 1] = frame / 50 % 2 == 0 ? 8000 : -8000;
    std::ofstream(file, std::ios::binary) << music::encodeFlac(samples, Mixer::kRate);
}

TEST_F(DesktopAudioTest, StreamsALongSoundFromTheSamplesDecodedBesideIt)
{
    const std::filesystem::path file = folder.path() / "Long_MP3.ogg";
    std::filesystem::copy_file(clip("Vorbis_MP3.ogg").file, file);
    writeDecoded(folder.path() / "Long_MP3.flac", 600ms);
    const Playback playback{.id = PlaybackId{1}, .file = file, .length = 60s, .from = 400ms};
    device.wake();
    device.play(playback);
    // 250 ms of silence and 600 ms of tone make 850 ms, of which 450 remain after 400. The copied
    // clip itself would give just 100, so the result tells which file was played.
    EXPECT_NEAR(toneMilliseconds(), 450, 25);
}

TEST_F(DesktopAudioTest, OnWakingTakesUpASoundWhereTheClockHasGot)
{
    Playback playback = clip("Vorbis_MP3.ogg");
    playback.repeats = 2;
    device.play(playback);
    advance(1400ms);
    device.wake();
    // Three passes of 500 ms make 1500 ms. At 1400 ms the third pass stands at 400 ms, with 100 ms
    // of tone to go.
    EXPECT_NEAR(toneMilliseconds(), 100, 25);
}

} // namespace
} // namespace vel
