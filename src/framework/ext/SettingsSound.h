#pragma once

#include "framework/ext/Settings.h"

namespace vel {

/// A panel with switches for the music ("music" or "musicb") and the effects ("sfx" or "sfxb").
class SettingsSound : public Settings {
public:
    explicit SettingsSound(ClassRef graphicsClass);

    /// The player's own choices.
    static bool musicMute();
    static bool sfxMute();

protected:
    /// A clip of that name, or of that name and "b", that shows frame 1 for on and 2 for muted.
    void addSwitch(const std::string& name, bool (*isMuted)(), void (*toggle)());
};

} // namespace vel
