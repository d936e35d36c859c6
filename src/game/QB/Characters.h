#pragma once

#include "game/Screens.h"
#include "runtime/display/Bitmap.h"

namespace qb {

/// A speaker's picture, drawn once and shared by every dialogue.
struct Portrait {
    Asset art;

    operator Ref<Bitmap>() const;
};

struct Characters {
    static constexpr Portrait ZODIDA{{"DialogActorZodida_GD"}};
    static constexpr Portrait DAVID{{"DialogActorDavid_GD"}};
    static constexpr Portrait FAT{{"DialogActorFatguy_GD"}};
    static constexpr Portrait BURGER{{"DialogActorBurgerguy_GD"}};
    static constexpr Portrait MURDERER{{"DialogActorMurderer_GD"}};
    static constexpr Portrait GIFTY{{"DialogActorGifty_GD"}};
    static constexpr Portrait COMIC{{"DialogActorComicguy_GD"}};
    static constexpr Portrait CINEMA{{"DialogActorCinemaguy_GD"}};
    static constexpr Portrait MANAGER{{"DialogActorManager_GD"}};
    static constexpr Portrait UNKNOWN{{"DialogActorUnknown_GD"}};
    static constexpr Portrait COP{{"DialogActorCop_GD"}};
    static constexpr Portrait CHINESE{{"DialogActorOldchinese_GD"}};
    static constexpr Portrait FORTUNE{{"DialogActorFortuneteller_GD"}};
    static constexpr Portrait CHINA{{"DialogActorChinaguy_GD"}};
    static constexpr Portrait SIT{{"DialogActorChinasit_GD"}};
    static constexpr Portrait CHEF{{"DialogActorChef_GD"}};
    static constexpr Portrait CANDY{{"DialogActorCandyguy_GD"}};

    /// The player's.
    static inline Portrait DIALOG_ACTOR_MAIN = ZODIDA;

    /// Makes every portrait known to saves, which may name one before this process has shown it.
    static void registerPortraits();
};

} // namespace qb
