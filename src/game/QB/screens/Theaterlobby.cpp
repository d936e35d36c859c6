/*
 * Links three rooms: two by arrows that exist from the start, and Stairs by a door that takes two
 * taps. The first tap runs openDoor, which shows the door open and swaps its action for enter; the
 * next one walks through.
 */
#include "game/Rooms.h"

namespace qb {

/// The cinema's lobby, whose popcorn machine is occupied.
class Theaterlobby : public Room {
public:
    Theaterlobby() : Room(Asset{"Theaterlobby_GD"})
    {
        willGet(*this, kDoor, {"enter"});
        player_.arrivesFrom<Theateroutside, Theaterinside, Stairs>();
        listen(ScreenEvent::CREATE, &Theaterlobby::build);
    }

    // Published because openDoor attaches it by name, while openDoor itself is bound directly in
    // build and needs no name.
    void enter() { player_.walkTo<Stairs>(); }

private:
    static constexpr Asset kDoor{"Tostairs_GD"};
    static constexpr Asset kVendor{"Popcornguy_GD"};

    void build()
    {
        createUseItem(kDoor).addAction(&Theaterlobby::openDoor);
        UseItem& vendor = createUseItem(kVendor, Idle).addAction("zodida114");
        // Each of these three items gets the same reply and stays in the inventory.
        for (const Asset item : {art::InvPot, art::InvFullpot, art::InvKernel})
            vendor.addAction(with(item, "zodida115"));
        player_.place();
        player_.exitTo<Theateroutside>(art::Tomcd1);
        player_.exitTo<Theaterinside>(art::Tomcd2);
    }

    void openDoor()
    {
        openContainer(*this, kDoor, "enter");
        HintSystem::progress("Tostairs->click");
        playSound({"ClickTostairs_MP3"});
    }

    Player player_{*this, stance::Right};
};

const ClassRegistration<Theaterlobby, Room> registration("QB.screens::Theaterlobby", VEL_METHODS(Theaterlobby, enter));

} // namespace qb
