/*
 * Dresses one panel: continuing destroys it, and its texts are set in a callback handed to the
 * language controller.
 */
#include "framework/langV2/LangController.h"
#include "game/QB/Cards.h"
#include "runtime/core/ClassRegistration.h"

namespace qb {

/// The panel between the two parts. Its one button leads on.
class ExpBorder : public GameScreen {
public:
    ExpBorder() : GameScreen(Asset{"ExpBorder_GD"})
    {
        // The art has a close button too; left visible, it would offer a second way out.
        inner("closebtn").setVisible(false);
        Cards::onTap(*this, "continuebtn", [this] { destroy(); });
        Cards::keepCentred(*this);
        LangController::bind(*this, [this] {
            LangController::setText(*this, {"borderinfo"});
            LangController::setText(inner("continuebtn"), {"continue"});
        });
    }
};

const ClassRegistration<ExpBorder, GameScreen> registration("QB::ExpBorder");

} // namespace qb
