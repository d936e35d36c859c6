/*
 * Runs two machines that depend on each other through the claw's hint. The Stone Mouth starts dark
 * and gets its token action when Arcadestaff calls postCssoy; useStoken then leaves for Csmouth,
 * and coming back from there brings the hint. The claw opens Puclaw from the start, and its prize
 * is taken in takeCandy once solved has opened it.
 */
#include "game/Rooms.h"

namespace qb {

/// The back of the arcade. Given ink and a silver token, the Stone Mouth prints the moves for the claw machine.
class Arcade2 : public Room {
public:
    Arcade2() : Room(Asset{"Arcade2_GD"})
    {
        // The same two actions that postCssoy adds, so a change to one list belongs in the other
        // too.
        willGet(*this, kMouth, {"zodida80", with(art::InvStoken, "useStoken")});
        willGet(*this, kClaw, {"takeCandy"});
        // Tied to arrival from Csmouth, where useStoken sends the player, so the hint comes after
        // that scene and not at payment.
        addEnterFunc([this] { give(*this, art::InvClawhint, Asset{"Puclawhint_GD"}); }, classOf<Csmouth>());
        player_.arrivesFrom<Arcade1, Arcadestaff>();
        listen(ScreenEvent::CREATE, &Arcade2::build);
    }

    /// The staff room has refilled the ink.
    void postCssoy()
    {
        getUseItem(kMouth).addAction("zodida80").addAction(with(art::InvStoken, "useStoken")).playAnim(Lit);
    }

    void useStoken()
    {
        consume(art::InvStoken);
        getUseItem(kMouth).convertToActor(Lit);
        HintSystem::progress("InvStoken->Mouthoftruth");
        playSound(kCoinSound);
        switchToOther(classOf<Csmouth>());
    }

    // The outcome of Puclaw, which gives succeedWhenDone a sound but no callback name such as
    // "solvedA".
    void solved()
    {
        consume(art::InvClawhint);
        openSlowly(*this, kClaw, "takeCandy");
    }

    void takeCandy()
    {
        takeFrom(*this, kClaw, art::InvChocolate, "Superclaw->click", Spent);
        createSingleDialog("zodida84");
    }

private:
    static constexpr Asset kMouth{"Mouthoftruth_GD"};
    static constexpr Asset kClaw{"Superclaw_GD"};
    static constexpr Asset kToStaffRoom{"Toarcadestaff_GD"};
    enum MouthFrame { Dark = 1, Lit };
    enum ClawFrame { Waiting = 1, Spent = 4 };

    void build()
    {
        // Until the refill, a click and the use of an inventory item both get the same line.
        createUseItem(kMouth, Dark).addAction("zodida79").addAction(withAnything("zodida79"));
        createUseItem(kClaw, Waiting).addAction(opens<Puclaw>(*this));
        player_.place();
        player_.exitTo<Arcade1>(art::Tomcd2);
        player_.exitTo<Arcadestaff>(kToStaffRoom);
    }

    Player player_{*this, stance::Middle};
};

const ClassRegistration<Arcade2, Room> registration("QB.screens::Arcade2",
                                                    VEL_METHODS(Arcade2, postCssoy, useStoken, solved, takeCandy));

} // namespace qb
