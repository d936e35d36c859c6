#include "framework/display/Hud.h"
#include "game/Endings.h"

namespace qb {

/// The end of part one, under the panel that leads on into part two.
class Finalscreen : public InteractiveScreen {
public:
    Finalscreen() : InteractiveScreen(Cards::kEndingArt)
    {
        setUpEndingScreen(*this, {.headingKey = "finalA1", .closeKey = "mainmenu"});
        Cards::onTap(*this, "start2btn", [this] { startPartTwo(); });
        listen(ScreenEvent::SCREEN_LOAD, &Finalscreen::loaded);
    }

private:
    void loaded(const ScreenEvent& event)
    {
        if (event.data.invoking)
            return;
        Hud::createSettings(classOf<ExpBorder>());
        Hud::reference()->addEventListener(EngineEvent::DESTROY, *this, &Finalscreen::startPartTwo, {.once = true});
    }

    void startPartTwo() { switchToOther(classOf<CsExpopening>()); }
};

const ClassRegistration<Finalscreen, InteractiveScreen> registration("QB.screens::Finalscreen");

} // namespace qb
