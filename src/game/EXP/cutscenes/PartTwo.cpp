/*
 * Describes the EXP cut-scenes to their base classes: the art, the screen that follows, and
 * numbered stops with the line spoken at each. The constructors hand all of this over, so no class
 * here has another method of its own. Each class is registered under "EXP.cutscenes::" followed by
 * its class name. Where a scene has several stops, their numbers rise in the order in which the
 * lines are to be spoken.
 */
#include "game/CutScenes.h"

namespace qb {

/// The handcuffs fall through.
class CsExpopening : public InteractiveCutScene {
public:
    CsExpopening() : InteractiveCutScene(Asset{"CsExpopening_GD"}, classOf<Security1E>(), {{13, {aside("zodida193")}}})
    {}
};
const ClassRegistration<CsExpopening, InteractiveCutScene> csExpopening("EXP.cutscenes::CsExpopening");

/// The hot tub brews.
class Cscoffee : public InteractiveCutScene {
public:
    Cscoffee()
        : InteractiveCutScene(Asset{"Cscoffee_GD"}, classOf<Spaht>(),
                              {{21, {aside("zodida159")}}, {27, {aside("zodida160")}}})
    {}
};
const ClassRegistration<Cscoffee, InteractiveCutScene> cscoffee("EXP.cutscenes::Cscoffee");

/// The chef wakes.
class Csgivecoffee : public InteractiveCutScene {
public:
    // The chef's line sits between two of the player's, so the stops 21, 27 and 33 carry the order
    // of the exchange.
    Csgivecoffee()
        : InteractiveCutScene(
              Asset{"Csgivecoffee_GD"}, classOf<Chinakitchen>(),
              {{21, {aside("zodida177")}}, {27, {line("chef1", Characters::CHEF)}}, {33, {aside("zodida178")}}})
    {}
};
const ClassRegistration<Csgivecoffee, InteractiveCutScene> csgivecoffee("EXP.cutscenes::Csgivecoffee");

/// The gum dispenser bursts.
class Csgum : public CutScene {
public:
    // A plain CutScene, as it has no lines to stop for; its sound starts in the constructor.
    // `Candyshop::solved` switches to this scene, which leads back to the same room.
    Csgum() : CutScene(Asset{"Csgum_GD"}, classOf<Candyshop>()) { playSound({"Csgum_MP3"}); }
};
const ClassRegistration<Csgum, CutScene> csgum("EXP.cutscenes::Csgum");

/// The crack is bridged.
class Csplank : public InteractiveCutScene {
public:
    Csplank()
        : InteractiveCutScene(Asset{"Csplank_GD"}, classOf<Evilgumball>(),
                              {{21, {aside("zodida140")}}, {27, {aside("zodida141")}}})
    {}
};
const ClassRegistration<Csplank, InteractiveCutScene> csplank("EXP.cutscenes::Csplank");

/// The coffee grounds are read.
class Csfortune : public InteractiveCutScene {
public:
    Csfortune()
        : InteractiveCutScene(Asset{"Csfortune_GD"}, classOf<Fortune>(),
                              {{21, {line("fortune2", Characters::FORTUNE)}},
                               {27, {line("fortune3", Characters::FORTUNE)}},
                               {33, {line("fortune4", Characters::FORTUNE)}}})
    {}
};
const ClassRegistration<Csfortune, InteractiveCutScene> csfortune("EXP.cutscenes::Csfortune");

/// The egg roll is made.
class Cseggroll : public InteractiveCutScene {
public:
    Cseggroll()
        : InteractiveCutScene(Asset{"Cseggroll_GD"}, classOf<Chinakitchen>(),
                              {{21, {aside("zodida181")}}, {27, {line("chef4", Characters::CHEF)}}})
    {}
};
const ClassRegistration<Cseggroll, InteractiveCutScene> cseggroll("EXP.cutscenes::Cseggroll");

/// The dealer appears in his mirror.
class Csmirrortalk : public InteractiveCutScene {
public:
    // Basement switches here on the first arrival from Evilentrance, and this scene leads back to
    // it.
    Csmirrortalk()
        : InteractiveCutScene(Asset{"Csmirrortalk_GD"}, classOf<Basement>(),
                              {{15, {line("chinese5", Characters::CHINESE)}}})
    {
        // Played on construction, so it does not wait for the stop at 15.
        playSound({"Csmirrortalk_MP3"});
    }
};
const ClassRegistration<Csmirrortalk, InteractiveCutScene> csmirrortalk("EXP.cutscenes::Csmirrortalk");

/// Clive is vacuumed up, and is happy at last.
class Csexpend : public InteractiveCutScene {
public:
    // The sound at 120 waits until the player dismisses that line, through `asideThen`; the stops
    // at 65, 270 and 284 carry speech only.
    Csexpend()
        : InteractiveCutScene(Asset{"Csexpend_GD"}, classOf<FinalscreenE>(),
                              {{65, {aside("zodida194")}},
                               {120, {asideThen("zodida195", {"Csexpend_MP3"})}},
                               {270, {line("unknown1", Characters::UNKNOWN)}},
                               {284, {line("unknown2", Characters::UNKNOWN)}}})
    {}
};
const ClassRegistration<Csexpend, InteractiveCutScene> csexpend("EXP.cutscenes::Csexpend");

} // namespace qb
