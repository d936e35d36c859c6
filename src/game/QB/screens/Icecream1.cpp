/*
 * Runs a puzzle in two steps: the wrench opens the pipe, which thaws the man, and a click on him
 * then yields the map. openPipe adds the "takeMap" action, which build leaves out, so the second
 * step waits for the first.
 */
#include "game/Rooms.h"

namespace qb {

/// The front of the ice-cream parlour, where a frozen man holds the map of the air ducts.
class Icecream1 : public Room {
public:
    Icecream1() : Room(Asset{"Icecream1_GD"})
    {
        willGet(*this, kFrosty, {"takeMap"});
        player_.arrivesFrom<Map, Icecream2>();
        listen(ScreenEvent::CREATE, &Icecream1::build);
    }

    void takeMap()
    {
        // He goes to frame 3 as an actor, no longer a use item, before the map is handed over.
        getUseItem(kFrosty).convertToActor(EmptyHanded);
        give(*this, art::InvMap, Asset{"Puinvmap_GD"});
        HintSystem::progress("Frosty->click");
        createSingleDialog("zodida31");
    }

private:
    static constexpr Asset kPipe{"Pipehit_GD"};
    static constexpr Asset kFrosty{"Frosty_GD"};
    enum FrostyFrame { Frozen = 1, Thawed, EmptyHanded };

    void build()
    {
        createUseItem(kPipe).addAction("zodida26").addAction(with(art::InvWrench, &Icecream1::openPipe));
        createUseItem(kFrosty, Frozen).addAction("zodida29").addAction(with(art::InvWarmwater, "zodida30"));
        player_.place();
        player_.exitTo<Map>(art::Exitoffice);
        player_.exitTo<Icecream2>(art::Tomcd1);
    }

    void openPipe()
    {
        consume(art::InvWrench);
        getUseItem(kPipe).convertToActor(Open);
        // The room is brought fully up to date before the switch to the cut-scene below, so it is
        // left with the man thawed and his map ready to take.
        getUseItem(kFrosty).addAction("takeMap").playAnim(Thawed);
        HintSystem::progress("InvWrench->Pipehit");
        switchToOther(classOf<Csfrosty>());
    }

    Player player_{*this, stance::FarLeft};
};

const ClassRegistration<Icecream1, Room> registration("QB.screens::Icecream1", VEL_METHODS(Icecream1, takeMap));

} // namespace qb
