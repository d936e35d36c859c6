/*
 * Follows music and loops through muting, stopping and restarting on simulated time. The audio
 * double records the offset in milliseconds from which each sound starts, and that tells a resumed
 * sound from one that begins anew.
 */
#include "framework/utils/VelSoundController.h"

#include "framework/FrameworkTest.h"

namespace vel {
namespace {

using Sounds = VelSoundController;

class VelSoundControllerTest : public FrameworkTest {
protected:
    double latestStart() { return audio().records().back().from.count(); }

    ClassRef tune = defineSound("Tune_MP3", 10s);
    ClassRef rain = defineSound("Rain_MP3", 5s);
    ClassRef wind = defineSound("Wind_MP3", 5s);
};

TEST_F(VelSoundControllerTest, MusicResumesWhereItWasMutedAndLoopsFromItsStart)
{
    Sounds::playSound(tune, Sounds::MUSIC_LOOP);
    Sounds::setMusicVolume(0.5);
    advance(3s);
    Sounds::switchMusic();
    EXPECT_THAT(audio().playing(), IsEmpty());
    advance(2s);
    Sounds::switchMusic();
    EXPECT_EQ(latestStart(), 3000);
    // 7 s of the tune were left, so after 8 s it has started over, from 0 and at the volume set
    // before.
    advance(8s);
    EXPECT_EQ(latestStart(), 0);
    EXPECT_EQ(audio().records().back().volume, 0.5);

    Sounds::stopAllSounds();
    Sounds::playSound(tune, Sounds::MUSIC_LOOP);
    // The position kept by the mute, not the 1 s that the second round had reached.
    EXPECT_EQ(latestStart(), 3000);
    EXPECT_THAT(audio().playing(), ElementsAre("Tune_MP3"));
}

TEST_F(VelSoundControllerTest, MutedEffectsAreDroppedAndOnlyTheCurrentLoopComesBack)
{
    Sounds::playSound(rain, Sounds::LOOP);
    advance(1s);
    Sounds::playSound(wind, Sounds::LOOP);
    // Wind has now run 6 s of a 5 s loop, so it stands 1 s into its second round; that is where it
    // resumes below. Rain, the earlier loop, stays silent.
    advance(6s);
    EXPECT_THAT(audio().playing(), testing::UnorderedElementsAre("Rain_MP3", "Wind_MP3"));
    Sounds::switchSound();
    Sounds::playSound(tune);
    EXPECT_THAT(audio().playing(), IsEmpty());
    Sounds::switchSound();
    EXPECT_THAT(audio().playing(), ElementsAre("Wind_MP3"));
    EXPECT_EQ(latestStart(), 1000);

    // Forgets the position too: the next start is from 0.
    Sounds::stopLoop(wind, true);
    EXPECT_FALSE(Sounds::isLoopPlaying());
    Sounds::playSound(wind, Sounds::LOOP);
    EXPECT_EQ(latestStart(), 0);
    EXPECT_EQ(errorOf([] { Sounds::playSound(art::Hero); }), "'[class Hero_GD]' is not a sound class");
}

} // namespace
} // namespace vel
