/*
 * Shows a note to look at and a shut safe that leads to the Pubsafe puzzle. solved() then gives
 * the safe takeTp by name, and takeTp() yields InvTp, which the stall in RestroominE accepts.
 */
#include "game/Rooms.h"

namespace qb {

/// The pub, which keeps its toilet paper in the safe.
class Irishpub : public Room {
public:
    Irishpub() : Room(Asset{"Irishpub_GD"})
    {
        willGet(*this, kSafe, {"takeTp"});
        // Spoken on the first arrival only; later visits from the map start without it.
        player_.firstArrivesFrom<MapE>([this] { createSingleDialog("zodida182"); });
        listen(ScreenEvent::CREATE, &Irishpub::build);
    }

    void solved() { openContainer(*this, kSafe, "takeTp"); }

    void takeTp()
    {
        takeFrom(*this, kSafe, art::InvTp, "Bsafe->click");
        createSingleDialog("zodida183");
    }

private:
    static constexpr Asset kNote{"Flagnote_GD"};
    static constexpr Asset kSafe{"Bsafe_GD"};

    void build()
    {
        createLookItem(kNote, {Asset{"Puflagnote_GD"}});
        createUseItem(kSafe, Shut).addAction(opens<Pubsafe>(*this));
        player_.place();
        player_.exitTo<MapE>(art::Exitshopleft);
    }

    Player player_{*this, stance::Middle};
};

const ClassRegistration<Irishpub, Room> registration("EXP.screens::Irishpub", VEL_METHODS(Irishpub, solved, takeTp));

} // namespace qb
