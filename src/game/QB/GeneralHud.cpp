#include "framework/display/Hud.h"
#include "framework/display/View.h"
#include "game/QB/SaveFiles.h"
#include "runtime/core/ClassRegistration.h"

namespace qb {

/// The button at the bottom left that opens the hint panel.
class GeneralHud : public Hud {
public:
    GeneralHud() : Hud(Asset{"Hud_GD"}, classOf<HintSettings>())
    {
        // Armed before the game base arms its own, so the file is gone by the time the menu is back.
        addEventListener(EngineEvent::END_GAME, [](const EngineEvent& event) {
            if (event.carries(EngineEvent::EXIT))
                SaveFiles::deleteGame();
        });
    }

private:
    void layOut(double screenHeight, double offset) override
    {
        constexpr double kGap = 10;
        Hud::layOut(screenHeight, offset);
        openButton().setY(screenHeight * View::resizeViewRatio.y - openButton().height() - kGap);
    }
};

const ClassRegistration<GeneralHud, Hud> registration("QB::GeneralHud");

} // namespace qb
