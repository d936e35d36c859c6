/*
 * Takes a cabinet through three frames: Shut (1) opens the pop-up on a tap, solved moves it to
 * Open (2) with takeKernel as its tap, and takeKernel leaves it as a plain picture on Emptied (3).
 */
#include "game/Rooms.h"

namespace qb {

/// The cinema's staircase, with corn kernels in a padlocked cabinet.
class Stairs : public Room {
public:
    Stairs() : Room(Asset{"Stairs_GD"})
    {
        // solved attaches this action by name long after build, so it is registered here and
        // published below.
        willGet(*this, kCabinet, {"takeKernel"});
        player_.arrivesFrom<Theaterlobby, Pbooth>();
        listen(ScreenEvent::CREATE, &Stairs::build);
    }

    void solved() { openContainer(*this, kCabinet, "takeKernel"); }

    void takeKernel()
    {
        takeFrom(*this, kCabinet, art::InvKernel, "Stairscabinet->click");
        createSingleDialog("zodida119");
    }

private:
    static constexpr Asset kCabinet{"Stairscabinet_GD"};
    static constexpr Asset kUp{"Goupstairs_GD"};

    void build()
    {
        createUseItem(kCabinet, Shut).addAction(opens<Pustairs>(*this));
        player_.place();
        player_.exitTo<Theaterlobby>(art::Headback);
        player_.exitTo<Pbooth>(kUp);
    }

    Player player_{*this, stance::Left};
};

const ClassRegistration<Stairs, Room> registration("QB.screens::Stairs", VEL_METHODS(Stairs, solved, takeKernel));

} // namespace qb
