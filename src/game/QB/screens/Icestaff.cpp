/*
 * Offers a token to pick up and a vent that is unscrewed with InvSd. Once it is open, vent chooses
 * between a remark, the maze and the security room, using the inventory's record and the shared
 * flag ENUM::vent, which MGairducts sets when it is solved.
 */
#include "game/Rooms.h"

namespace qb {

/// The parlour's staff room, whose vent leads to the security room.
class Icestaff : public Room {
public:
    Icestaff() : Room(Asset{"Icestaff_GD"})
    {
        willGet(*this, kVent, {"vent"});
        player_.arrivesFrom<Icecream2, MGairducts, Security1>();
        listen(ScreenEvent::CREATE, &Icestaff::build);
    }

    void tookStoken()
    {
        HintSystem::progress("Silvertoken->click");
        createDialog(token_);
    }

    // Without the map he only remarks on it. With it, the first trips go to MGairducts; after the
    // maze has set ENUM::vent, he walks straight to Security1.
    void vent()
    {
        // Whether he ever had the map: the ducts use it up.
        if (!Inventory::tookItem(art::InvMap))
            createSingleDialog("zodida37");
        else if (ENUM::vent)
            player_.walkTo<Security1>();
        else
            player_.walkTo<MGairducts>();
    }

private:
    static constexpr Asset kToken{"Silvertoken_GD"};
    static constexpr Asset kVent{"Vent_GD"};
    static constexpr Asset kExit{"Exiticesstorage_GD"};

    void build()
    {
        createPickup(*this, kToken, art::InvStoken, "tookStoken");
        createUseItem(kVent, Shut).addAction("zodida36").addAction(with(art::InvSd, &Icestaff::unscrew));
        player_.place();
        player_.exitTo<Icecream2>(kExit);
    }

    void unscrew()
    {
        consume(art::InvSd);
        // The "vent" action is first added here, so the ducts cannot be entered from this room
        // until the screwdriver is used.
        getUseItem(kVent).addAction("vent").playAnim(Open);
        HintSystem::progress("InvSd->Vent");
        playSound({"UseSd_MP3"});
    }

    Player player_{*this, stance::Lockers};
    // Ends by revealing Arcade1, which starts hidden on the map.
    Dialogue token_ = remark(*this, "zodida38", reveal<Arcade1>(*this));
};

const ClassRegistration<Icestaff, Room> registration("QB.screens::Icestaff", VEL_METHODS(Icestaff, tookStoken, vent));

} // namespace qb
