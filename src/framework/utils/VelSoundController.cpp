/*
 * Plays one piece of music, looping effects and single sounds, with separate mutes for music and
 * effects. Sounds are created once per class, and music and loops keep a cue, so that what was
 * stopped can resume at its position. `music.isMainTheme` and `Loop::currentLoop` record whether
 * music or a looping effect was asked for last, and the mute switches read them to decide what to
 * bring back.
 */
#include "framework/utils/VelSoundController.h"

#include "framework/utils/Loop.h"
#include "runtime/core/Error.h"

#include <algorithm>

namespace vel {
namespace {

struct LoopingEffect {
    Ref<Loop> loop;
    Milliseconds cue{};
};

struct Music {
    ClassRef soundClass;
    Ref<Loop> loop;
    Milliseconds cue{};
    double volume = 1;
    bool muted = false;
    // While this is set, `musicOff` and `musicOn` do nothing; `switchMusic` and `switchBoth` still
    // act.
    bool mutedByPlayer = false;
    /// No looping effect has been started since the music was.
    bool isMainTheme = true;
};

std::map<ClassRef, Ref<Sound>> sounds;
std::map<ClassRef, LoopingEffect> loops;
Music music;
bool effectsMuted = false;

Ref<Sound> soundOf(ClassRef soundClass)
{
    if (!soundClass.extends(classOf<Sound>()))
        throw Error("'" + soundClass.text() + "' is not a sound class");
    Ref<Sound>& sound = sounds[soundClass];
    if (!sound)
        sound = soundClass.create<Sound>();
    return sound;
}

void startMusic()
{
    // Stopped before anything else is decided, so two pieces never overlap and a muted start still
    // ends the old one.
    if (music.loop)
        music.loop->stop();
    // After `destroyMusic` there is no class, and this name is the fallback. If it is not found
    // either, no music starts.
    if (!music.soundClass)
        music.soundClass = ClassRef::find("Music_mp3");
    if (music.muted || !music.soundClass)
        return;
    music.loop = make<Loop>(soundOf(music.soundClass));
    music.loop->play({.from = music.cue, .volume = music.volume});
}

} // namespace

void VelSoundController::playSound(ClassRef soundClass, Mode mode)
{
    // Resolved before the mutes are looked at, so a class that is no sound throws even in silence.
    const Ref<Sound> sound = soundOf(soundClass);
    if (mode != SOUND_ONCE) {
        // Recorded even while effects are muted, so that `switchSound` can start the loop later. A
        // single sound changes neither value.
        music.isMainTheme = mode == MUSIC_LOOP;
        Loop::currentLoop = mode == LOOP ? soundClass : ClassRef();
    }
    if (mode == MUSIC_LOOP) {
        music.soundClass = soundClass;
        startMusic();
    } else if (!effectsMuted && mode == SOUND_ONCE) {
        sound->play();
    } else if (!effectsMuted) {
        LoopingEffect& effect = loops[soundClass];
        if (!effect.loop)
            effect.loop = make<Loop>(sound);
        effect.loop->play({.from = effect.cue});
    }
}

void VelSoundController::switchMusic()
{
    // Flipped first, because `startMusic` reads the flag and would return at once.
    music.muted = !music.muted;
    if (music.muted)
        stopMusic();
    else if (music.isMainTheme)
        startMusic();
}

void VelSoundController::switchSound()
{
    effectsMuted = !effectsMuted;
    if (effectsMuted) {
        // Every loop stops and keeps its cue, but unmuting restarts only the one that
        // `currentLoop` names.
        for (const auto& entry : loops)
            stopLoop(entry.first);
    } else if (!music.isMainTheme && Loop::currentLoop) {
        playSound(Loop::currentLoop, LOOP);
    }
}

void VelSoundController::switchBoth()
{
    // Each flag is flipped, not set: with music on and effects muted, the call leaves music muted
    // and effects on.
    switchSound();
    switchMusic();
}

bool VelSoundController::isMusicMute() { return music.muted; }

bool VelSoundController::isSoundMute() { return effectsMuted; }

void VelSoundController::musicOff()
{
    if (!music.mutedByPlayer && !music.muted)
        switchMusic();
}

void VelSoundController::musicOn()
{
    if (!music.mutedByPlayer && music.muted)
        switchMusic();
}

bool VelSoundController::isMusicMutedByPlayer() { return music.mutedByPlayer; }

void VelSoundController::setMusicMutedByPlayer(bool muted) { music.mutedByPlayer = muted; }

void VelSoundController::stopMusic()
{
    if (music.loop) {
        music.cue = music.loop->position();
        music.loop->stop();
    }
}

void VelSoundController::destroyMusic()
{
    stopMusic();
    // Must come before the class is cleared, since the class is the key of the cached sound.
    sounds.erase(music.soundClass);
    music.loop = nullptr;
    music.soundClass = {};
}

void VelSoundController::setMusicVolume(double volume)
{
    // Stored even when nothing plays, so that the next `startMusic` uses it.
    music.volume = volume;
    if (music.loop)
        music.loop->setVolume(volume);
}

void VelSoundController::stopLoop(ClassRef soundClass, bool reset)
{
    if (const auto found = loops.find(soundClass); found != loops.end()) {
        LoopingEffect& effect = found->second;
        effect.cue = reset ? 0ms : effect.loop->position();
        effect.loop->stop();
    }
}

bool VelSoundController::isLoopPlaying()
{
    // Each entry has a loop to ask, since `playSound` makes one right after inserting the entry.
    return std::ranges::any_of(loops, [](const auto& entry) { return entry.second.loop->isPlaying(); });
}

// Acts on the channels directly: no cue is taken here, and the mute flags stay as they are.
void VelSoundController::stopAllSounds() { SoundChannel::stopAll(); }

} // namespace vel
