#pragma once

#include "framework/QuestV2/GameBase.h"
#include "framework/QuestV2/HintSystem.h"
#include "game/Screens.h"

namespace qb {

/// The game's entry object. It sets the framework up once, and builds a new game, beginning at the menu, at every
/// start.
class MobileMain : public GameBase {
public:
    MobileMain();

    /// Whether going to the background saves the game.
    static void bindSaveOnExit();
    static void unbindSaveOnExit();

    /// Every step of both parts.
    static const std::vector<HintStep>& HINTS();
};

} // namespace qb
