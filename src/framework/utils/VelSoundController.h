#pragma once

#include "runtime/core/ClassRef.h"

namespace vel {

/// The music, one-shot effects and looping effects, with their switches. Its state outlives every restart.
class VelSoundController {
public:
    VelSoundController() = delete;

    enum Mode { SOUND_ONCE, MUSIC_LOOP, LOOP };

    /// Music starts from where it was last muted. An effect is dropped while effects are muted.
    static void playSound(ClassRef soundClass, Mode mode = SOUND_ONCE);

    static void switchMusic();
    static void switchSound();
    static void switchBoth();
    static bool isMusicMute();
    static bool isSoundMute();

    /// For the system (going to the background, an advertisement): these never override the player's own switch.
    static void musicOff();
    static void musicOn();
    /// The player's own music switch, as the settings panel reports it.
    static bool isMusicMutedByPlayer();
    static void setMusicMutedByPlayer(bool muted);

    /// Stops the music and remembers where, without touching the switches.
    static void stopMusic();
    static void destroyMusic();
    /// From 0 to 1; effects and voices are not affected.
    static void setMusicVolume(double volume);

    /// It resumes where it stopped, or with `reset` from its start.
    static void stopLoop(ClassRef soundClass, bool reset = false);
    static bool isLoopPlaying();
    /// Voices too. No position is remembered.
    static void stopAllSounds();
};

} // namespace vel
