/*
 * Sets a scene without a puzzle: the bomb answers a click with a text, the drawers are an actor at
 * Emptied with no action, and the one exit leads to MapE.
 */
#include "game/Rooms.h"

namespace qb {

/// The office again, with a present from Clive.
class OfficeE : public Room {
public:
    OfficeE() : Room(Asset{"Office_GD"})
    {
        player_.arrivesFrom<MapE>();
        listen(ScreenEvent::CREATE, &OfficeE::build);
    }

private:
    static constexpr Asset kBomb{"Bomb_GD"};
    static constexpr Asset kDrawers{"Drawers_GD"};

    void build()
    {
        createUseItem(kBomb).addAction("zodida188");
        createActor(kDrawers, Emptied);
        player_.place();
        player_.exitTo<MapE>(art::Exitoffice);
    }

    Player player_{*this, stance::Desk};
};

const ClassRegistration<OfficeE, Room> registration("EXP.screens::OfficeE");

} // namespace qb
