#include "framework/display/Hud.h"
#include "game/Endings.h"

namespace qb {

/// The end of part one, which leads on into part two through the bridge panel or its own button.
class Finalscreen : public InteractiveScreen {
public:
    Finalscreen() : InteractiveScreen(Cards::kEndingArt)
    {
        setUpEndingScreen(*this, {.headingKey = "finalA1", .closeKey = "mainmenu"});
        Cards::onTap(*this, "start2btn", [this] { startPartTwo(); });
        listen(ScreenEvent::SCREEN_LOAD, &Finalscreen::loaded);
    }

private:
    // Reached from part one's last cut-scene, it leads on through the panel. A game restored here, or a mere call into
    // it, loads it as an invoking load: that shows no panel, and the screen's own button into part two leads on.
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
