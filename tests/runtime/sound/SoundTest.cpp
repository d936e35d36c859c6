/*
 * Plays sounds on the headless host and compares lengths, positions and times of completion with
 * its clock. Time moves when a test calls advance, so the expected milliseconds are exact.
 */
#include "runtime/sound/Sound.h"

#include "runtime/AssetLibrary.h"
#include "support/HeadlessTest.h"

namespace vel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public HeadlessTest {
protected:
    // The sound lasts one second, and a second call finds the class that the first defined. The
    // time of completion goes into completions, whoever keeps the channel.
    Ref<SoundChannel> play(PlayOptions options = {})
    {
        Ref<SoundChannel> channel = defineSound("Bell_MP3", 1s).create<Sound>()->play(options);
        channel->addEventListener(Event::COMPLETE, [this] { completions.push_back(now()); });
        return channel;
    }

    std::vector<Milliseconds> completions;
};

TEST_F(SoundTest, ClipsOfTheLibraryKnowTheirLength)
{
    AssetLibrary::load(SOURCE_DIR "/tests/runtime/sound/clips");
    EXPECT_EQ(ClassRef::named("Vorbis_MP3").create<Sound>()->length(), 500ms);
    EXPECT_EQ(ClassRef::named("Opus_MP3").create<Sound>()->length(), 500ms);
}

TEST_F(SoundTest, AnUnreadableClipStillCompletes)
{
    for (const char* file : {"missing.ogg", SOURCE_DIR "/CMakeLists.txt"})
        make<Sound>(file)->play()->addEventListener(Event::COMPLETE, [this] { completions.push_back(now()); });
    advance(10ms);
    EXPECT_EQ(completions.size(), 2U);
}

TEST_F(SoundTest, CompletesOnceAfterItsRepeatsWithoutBeingHeld)
{
    play({.from = 250ms, .repeats = 2});
    advance(10s);
    // The first pass lasts 750 ms, from 250 ms to the end, and the two repeats start from zero:
    // 750 + 2 * 1000 = 2750.
    EXPECT_THAT(completions, ElementsAre(2750ms));
}

TEST_F(SoundTest, AStoppedChannelKeepsItsPositionAndNeverCompletes)
{
    const Ref<SoundChannel> channel = play({.from = 250ms, .repeats = 1});
    play();
    advance(900ms);
    // 250 + 900 = 1150 ms, which is 150 ms into the repeat.
    EXPECT_EQ(channel->position(), 150ms);

    SoundChannel::stopAll();
    EXPECT_THAT(audio().playing(), IsEmpty());
    advance(10s);
    EXPECT_EQ(channel->position(), 150ms);
    EXPECT_THAT(completions, IsEmpty());
}

} // namespace
} // namespace vel
