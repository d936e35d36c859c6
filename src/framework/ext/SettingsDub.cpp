/*
 * Adds a voice switch to the sound panel; each click flips the mute and stops the dialogue,
 * whichever way the switch went.
 */
#include "framework/ext/SettingsDub.h"

#include "framework/langV2/LangController.h"
#include "framework/utils/Voice.h"
#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<SettingsDub, SettingsSound> registration("com.velmora.ext::SettingsDub");
}

SettingsDub::SettingsDub(ClassRef graphicsClass) : SettingsSound(graphicsClass)
{
    addSwitch("dub", &LangController::isMute, [] {
        LangController::switchMute();
        Voice::dialogue().stop();
    });
}

} // namespace vel
