/*
 * Sets up a locked door and a shut ice machine. The machine is tied to the Puicecream popup;
 * solved opens it and makes "takeIce" the next action, which yields InvIce. The door takes
 * InvIcekey, and enter walks on into Icestaff.
 */
#include "game/Rooms.h"

namespace qb {

/// The back of the parlour. The key of its staff room is frozen into a block in the ice machine.
class Icecream2 : public Room {
public:
    Icecream2() : Room(Asset{"Icecream2_GD"})
    {
        willGet(*this, kMachine, {"takeIce"});
        player_.arrivesFrom<Icecream1, Icestaff>();
        listen(ScreenEvent::CREATE, &Icecream2::build);
    }

    void solved() { openContainer(*this, kMachine, "takeIce"); }

    void takeIce()
    {
        takeAway(*this, kMachine, art::InvIce, "Icemachine->click");
        createSingleDialog("zodida35");
    }

    void enter() { player_.walkTo<Icestaff>(); }

private:
    static constexpr Asset kDoor{"Icecreamdoor_GD"};
    static constexpr Asset kMachine{"Icemachine_GD"};

    void build()
    {
        // The key is named in both calls and has to be the same: one takes it as the key that
        // fits, the other as the one not to refuse.
        refuseOtherKeys(createLockedDoor(*this, kDoor, art::InvIcekey, "InvIcekey->Icecreamdoor"), art::InvIcekey);
        createUseItem(kMachine, Shut).addAction(opens<Puicecream>(*this));
        player_.place();
        player_.exitTo<Icecream1>(art::Tomcd2);
    }

    Player player_{*this, stance::Left};
};

const ClassRegistration<Icecream2, Room> registration("QB.screens::Icecream2",
                                                      VEL_METHODS(Icecream2, solved, takeIce, enter));

} // namespace qb
