/*
 * Offers a coin and a clue on the way to the hot tub. The receptionist is an actor without
 * actions; the tip jar yields InvGumcoin, which the gum machine in Evilgumball takes, and calls
 * tookTip by its published name.
 */
#include "game/Rooms.h"

namespace qb {

/// The spa's reception, with a coin in the tip jar and the clue to the hot tub's password.
class Spaenterance : public Room {
public:
    Spaenterance() : Room(Asset{"Spaenterance_GD"})
    {
        // Belongs to the first arrival from the map; coming back from Spaht is a plain arrival
        // without this line.
        player_.firstArrivesFrom<MapE>([this] { createSingleDialog("zodida151"); });
        player_.arrivesFrom<Spaht>();
        listen(ScreenEvent::CREATE, &Spaenterance::build);
    }

    void tookTip()
    {
        HintSystem::progress("Tipjar->click");
        createSingleDialog("zodida152");
    }

private:
    static constexpr Asset kReceptionist{"Spaactor_GD"};
    static constexpr Asset kTipJar{"Tipjar_GD"};
    static constexpr Asset kNote{"Spapaper_GD"};

    void build()
    {
        createActor(kReceptionist);
        createPickup(*this, kTipJar, art::InvGumcoin, "tookTip");
        createLookItem(kNote, {Asset{"Puspanote_GD"}});
        player_.place();
        player_.exitTo<MapE>(art::Tomcd1);
        player_.exitTo<Spaht>(art::Tomcd2);
    }

    Player player_{*this, stance::Counter};
};

const ClassRegistration<Spaenterance, Room> registration("EXP.screens::Spaenterance",
                                                         VEL_METHODS(Spaenterance, tookTip));

} // namespace qb
