/*
 * Defines the cutscenes of part one, each as data for a common base: the art, the screen that
 * comes next, and a list pairing numbered points with the lines spoken there. Two of them also
 * adjust their art to the story flags, which are read once, while the scene is constructed.
 */
#include "game/CutScenes.h"

namespace qb {

/// The case.
class Csopening : public InteractiveCutScene {
public:
    Csopening()
        : InteractiveCutScene(Asset{"Csopening_GD"}, classOf<Office>(),
                              {{22, {aside("zodida124")}},
                               {44, {aside("zodida125"), aside("zodida126"), aside("zodida127")}},
                               {66, {aside("zodida128")}},
                               {88, {aside("zodida129")}}})
    {}
};
// A save names its current screen by class, and the part is told from that name. Changing the
// string would therefore break saves made in this scene, and one starting with EXP would make them
// count as part two.
const ClassRegistration<Csopening, InteractiveCutScene> csopening("QB.cutscenes::Csopening");

/// The guest reviews his burger.
class Csburger : public InteractiveCutScene {
public:
    // These lines belong to another speaker, so each names his portrait; the player's own asides
    // need only the text key.
    Csburger()
        : InteractiveCutScene(Asset{"Csburger_GD"}, classOf<Mcdavid2>(),
                              {{21, {line("fat2", Characters::FAT)}},
                               {27, {line("fat3", Characters::FAT)}},
                               {33, {line("fat4", Characters::FAT)}}})
    {}
};
const ClassRegistration<Csburger, InteractiveCutScene> csburger("QB.cutscenes::Csburger");

/// Kevin answers by fax.
class Csseance : public InteractiveCutScene {
public:
    Csseance()
        : InteractiveCutScene(Asset{"Csseance_GD"}, classOf<Comicshop>(),
                              {{21, {line("comic8", Characters::COMIC)}},
                               {27, {line("comic9", Characters::COMIC)}},
                               {33, {line("comic10", Characters::COMIC)}}})
    {
        // Passes 2 when the note has been taken and 1 when it has not. The flag has to be set
        // before the scene is made, since a later change does not reach the art.
        alterInnerGraphics("deadnote", ENUM::deadnote ? 2 : 1);
    }
};
const ClassRegistration<Csseance, InteractiveCutScene> csseance("QB.cutscenes::Csseance");

/// Steam frees the frozen man's hand.
class Csfrosty : public InteractiveCutScene {
public:
    // Two asides, then back to the ice cream screen, which is loaded anew and has to show the
    // changed state by itself.
    Csfrosty()
        : InteractiveCutScene(Asset{"Csfrosty_GD"}, classOf<Icecream1>(),
                              {{21, {aside("zodida27")}}, {27, {aside("zodida28")}}})
    {}
};
const ClassRegistration<Csfrosty, InteractiveCutScene> csfrosty("QB.cutscenes::Csfrosty");

/// Soy sauce for ink.
class Cssoy : public InteractiveCutScene {
public:
    Cssoy()
        : InteractiveCutScene(Asset{"Cssoy_GD"}, classOf<Arcadestaff>(),
                              {{21, {aside("zodida88")}}, {27, {aside("zodida89")}}})
    {}
};
const ClassRegistration<Cssoy, InteractiveCutScene> cssoy("QB.cutscenes::Cssoy");

/// The Stone Mouth prints the truth.
class Csmouth : public InteractiveCutScene {
public:
    Csmouth()
        : InteractiveCutScene(Asset{"Csmouth_GD"}, classOf<Arcade2>(),
                              {{21, {aside("zodida81")}}, {27, {aside("zodida82")}}})
    {}
};
const ClassRegistration<Csmouth, InteractiveCutScene> csmouth("QB.cutscenes::Csmouth");

/// Popcorn in the restroom.
class CsHanddrier : public InteractiveCutScene {
public:
    // The first aside comes with a sound, hence the other helper; the two after it are plain.
    CsHanddrier()
        : InteractiveCutScene(Asset{"CsHanddrier_GD"}, classOf<Restroomin>(),
                              {{21, {asideThen("zodida68", {"CsHanddrier21_MP3"})}},
                               {27, {aside("zodida69")}},
                               {33, {aside("zodida70")}}})
    {
        // Keeps the scene in step with the restroom once the man has gone. The base has built the
        // art by the time this body runs, so there is something to remove.
        if (ENUM::toilet)
            removeInnerGraphics("toilet");
    }
};
const ClassRegistration<CsHanddrier, InteractiveCutScene> csHanddrier("QB.cutscenes::CsHanddrier");

/// The police are called.
class Csend : public InteractiveCutScene {
public:
    // The second point holds a whole exchange, cop, player, cop, and the order in the list is the
    // order of speaking. The murderer's line waits until 141, far behind the 27 before it. The
    // final screen follows, so this scene closes the part.
    Csend()
        : InteractiveCutScene(Asset{"Csend_GD"}, classOf<Finalscreen>(),
                              {{21, {aside("zodida130")}},
                               {27, {line("cop1", Characters::COP), aside("zodida131"), line("cop2", Characters::COP)}},
                               {141, {line("murderer2", Characters::MURDERER)}}})
    {}
};
const ClassRegistration<Csend, InteractiveCutScene> csend("QB.cutscenes::Csend");

} // namespace qb
