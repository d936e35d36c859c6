#pragma once

#include "framework/langV2/LangChoice.h"
#include "framework/langV2/LangSwitcher.h"
#include "game/Screens.h"

namespace qb {

/// The seventeen languages: each one's flag, its place on the language screen, and how its texts are shown.
const std::vector<LangChoice::Plan>& languages();

/// The flag of the language in force. A tap does not change the language; it only runs `onTap`.
class LangSwitchButton : public LangSwitcher {
public:
    explicit LangSwitchButton(std::function<void()> onTap = {});
};

} // namespace qb
