/*
 * Sets up the ending card; its rateX of 588, not being zero, hides start2btn and moves ratebtn to
 * that position.
 */
#include "game/Endings.h"

namespace qb {

/// The end of the game.
class FinalscreenE : public InteractiveScreen {
public:
    FinalscreenE() : InteractiveScreen(Cards::kEndingArt)
    {
        setUpEndingScreen(*this, {.headingKey = "finalA2", .closeKey = "mainmenu", .rateX = 588});
    }
};

const ClassRegistration<FinalscreenE, InteractiveScreen> registration("EXP.screens::FinalscreenE");

} // namespace qb
