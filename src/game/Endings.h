#pragma once

#include "framework/QuestV2/InteractiveScreen.h"
#include "game/QB/Cards.h"
#include "game/QB/SaveFiles.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/time/Timers.h"

namespace qb {

/// What the last screens of both parts share: thanks, links, and a way to the menu that deletes the save.
inline void setUpEndingScreen(InteractiveScreen& screen, Cards::Ending ending)
{
    Cards::setUpEnding(screen, ending);
    Cards::onTap(screen, "closebtn", [&screen] {
        SaveFiles::deleteGame();
        screen.switchToOther({});
    });
    screen.addEventListener(ScreenEvent::SCREEN_LOAD, screen, [&screen] {
        screen.hideInventory();
        // A restore goes on to show the strip.
        after(0ms, screen, &InteractiveScreen::hideInventory);
    });
}

} // namespace qb
