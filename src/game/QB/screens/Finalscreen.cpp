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
        // The panel is not part of the save, so a game restored here offers it again. A restore loads the screen as an
        // invoking load, as does a mere call into it, which has left again by the next turn.
        if (event.data.invoking)
            after(0ms, *this, &Finalscreen::offerPartTwo);
        else
            offerPartTwo();
    }

    void offerPartTwo()
    {
        if (!stage())
            return;
        Hud::createSettings(classOf<ExpBorder>());
        Hud::reference()->addEventListener(EngineEvent::DESTROY, *this, &Finalscreen::startPartTwo, {.once = true});
    }

    void startPartTwo() { switchToOther(classOf<CsExpopening>()); }
};

const ClassRegistration<Finalscreen, InteractiveScreen> registration("QB.screens::Finalscreen");

} // namespace qb
