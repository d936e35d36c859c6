/*
 * Holds two separate tasks. Soy refills the tank, which also changes the Stone Mouth in Arcade2
 * before Cssoy is shown. The staff machine goes through PustaffmachineA, PustaffmachineB and
 * takeCable in turn, and each popup reports back through its own callback, solvedA or solvedB.
 */
#include "game/Rooms.h"

namespace qb {

/// The arcade's staff room: the Stone Mouth's ink tank, and a telephone cord behind two codes.
class Arcadestaff : public Room {
public:
    Arcadestaff() : Room(Asset{"Arcadestaff_GD"})
    {
        willGet(*this, kTank, {"zodida90"});
        willGet(*this, kMachine, {"openB", "takeCable"});
        player_.firstArrivesFrom<Arcade2>([this] { createSingleDialog("zodida87"); });
        listen(ScreenEvent::CREATE, &Arcadestaff::build);
    }

    void solvedA()
    {
        consume(art::InvZoltarnote);
        // The second lock opens at once below, but it also becomes an action of the machine, so a
        // player who leaves it unsolved can return to it without the first code.
        getUseItem(kMachine).addAction("openB");
        openB();
    }

    void openB() { createPopup(classOf<PustaffmachineB>()); }
    void solvedB() { openContainer(*this, kMachine, "takeCable"); }

    void takeCable()
    {
        takeFrom(*this, kMachine, art::InvCable, "Staffmachine->click");
        createSingleDialog("zodida78");
    }

private:
    static constexpr Asset kSign{"Inksign_GD"};
    static constexpr Asset kTank{"Inkmachine_GD"};
    static constexpr Asset kMachine{"Staffmachine_GD"};
    static constexpr Asset kExit{"Exitarcade3_GD"};
    enum TankFrame { Dry = 1, Full };

    void build()
    {
        createUseItem(kSign).addAction("zodida85");
        createUseItem(kTank, Dry).addAction("zodida86").addAction(with(art::InvSoy, &Arcadestaff::refill));
        createUseItem(kMachine, Shut).addAction(opens<PustaffmachineA>(*this));
        player_.place();
        player_.exitTo<Arcade2>(kExit);
    }

    void refill()
    {
        consume(art::InvSoy);
        getUseItem(kTank).addAction("zodida90").playAnim(Full);
        // The mouth is looked up in Arcade2, so that room must have been built. It has been, since
        // the player comes in through it.
        invokeAnotherScreen(classOf<Arcade2>(), "postCssoy");
        HintSystem::progress("InvSoy->Inkmachine");
        playSound({"UseSoy_MP3"});
        switchToOther(classOf<Cssoy>());
    }

    Player player_{*this, stance::Workshop};
};

const ClassRegistration<Arcadestaff, Room> registration("QB.screens::Arcadestaff",
                                                        VEL_METHODS(Arcadestaff, solvedA, openB, solvedB, takeCable));

} // namespace qb
