#pragma once

#include "framework/ext/SettingsSound.h"

namespace vel {

/// Adds a switch for the voices ("dub" or "dubb").
class SettingsDub : public SettingsSound {
public:
    explicit SettingsDub(ClassRef graphicsClass);
};

} // namespace vel
