/*
 * Adds music and effects switches to the panel, each a clip whose frame is read from the
 * controller's mute state, not kept here.
 */
#include "framework/ext/SettingsSound.h"

#include "framework/utils/VelSoundController.h"
#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<SettingsSound, Settings> registration("com.velmora.ext::SettingsSound");
}

SettingsSound::SettingsSound(ClassRef graphicsClass) : Settings(graphicsClass)
{
    addSwitch("music", &VelSoundController::isMusicMute, [] {
        VelSoundController::switchMusic();
        // The state is read after the toggle, so the new setting is what gets stored as the
        // player's choice.
        VelSoundController::setMusicMutedByPlayer(VelSoundController::isMusicMute());
    });
    addSwitch("sfx", &VelSoundController::isSoundMute, &VelSoundController::switchSound);
}

void SettingsSound::addSwitch(const std::string& name, bool (*isMuted)(), void (*toggle)())
{
    const std::string child = innerExist(name) ? name : name + "b";
    // The child name is captured by value because the click handler keeps this lambda long after
    // `addSwitch` has returned.
    const auto show = [this, child, isMuted] { inner<Clip>(child).gotoAndStop(isMuted() ? 2 : 1); };
    addButton<Clip>(child, [toggle, show] {
        toggle();
        show();
    });
    show();
}

bool SettingsSound::musicMute() { return VelSoundController::isMusicMutedByPlayer(); }

bool SettingsSound::sfxMute() { return VelSoundController::isSoundMute(); }

} // namespace vel
