/*
 * Reuses the ending's art and set-up as a panel that can be closed.
 */
#include "game/QB/Cards.h"
#include "runtime/core/ClassRegistration.h"

namespace qb {

/// The ending's links, as a panel.
class Moregamesscreen : public SettingsScreen {
public:
    Moregamesscreen() : SettingsScreen(Cards::kEndingArt)
    {
        // A rateX other than 0 leaves out the button into part two and puts the rating button
        // there.
        Cards::setUpEnding(*this, {.headingKey = "finalA2", .closeKey = "goback", .rateX = 615});
        Cards::onTap(*this, "closebtn", [this] { destroy(); });
        Cards::keepCentred(*this);
    }
};

const ClassRegistration<Moregamesscreen, SettingsScreen> registration("QB::Moregamesscreen");

} // namespace qb
