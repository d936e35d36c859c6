/*
 * Holds a single container puzzle: the cabinet is tied to the Pupcabinet popup, solved opens it,
 * and takePot takes InvPot out and remarks on it.
 */
#include "game/Rooms.h"

namespace qb {

/// The projection booth, with a pot in its cabinet.
class Pbooth : public Room {
public:
    Pbooth() : Room(Asset{"Pbooth_GD"})
    {
        willGet(*this, kCabinet, {"takePot"});
        player_.arrivesFrom<Stairs>();
        listen(ScreenEvent::CREATE, &Pbooth::build);
    }

    // Makes "takePot" the cabinet's next action; build does not add it, so the pot stays out of
    // reach until the popup is solved.
    void solved() { openContainer(*this, kCabinet, "takePot"); }

    void takePot()
    {
        takeFrom(*this, kCabinet, art::InvPot, "Pcabinet->click");
        createSingleDialog("zodida120");
    }

private:
    static constexpr Asset kCabinet{"Pcabinet_GD"};

    void build()
    {
        createUseItem(kCabinet, Shut).addAction(opens<Pupcabinet>(*this));
        player_.place();
        player_.exitTo<Stairs>(art::Exitmcd1);
    }

    Player player_{*this, stance::Projector};
};

const ClassRegistration<Pbooth, Room> registration("QB.screens::Pbooth", VEL_METHODS(Pbooth, solved, takePot));

} // namespace qb
