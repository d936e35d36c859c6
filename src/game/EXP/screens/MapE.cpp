/*
 * Lays out eight places on the map art that both parts share: three start open, and five start
 * disabled with an alpha of 0.
 */
#include "game/Maps.h"

namespace qb {

// A hidden place waits for a room to reveal it; Chinatown, for example, appears when the haggling
// in Evilentrance ends.
class MapE : public MapScreen {
public:
    MapE()
        : MapScreen(kMapArt, {
                                 openPlace<OfficeE>("Map2Office_GD"),
                                 openPlace<Security1E>("Map2Icecream1_GD"),
                                 openPlace<RestroominE>("Map2Restroomout_GD"),
                                 hiddenPlace<Evilentrance>("Map2Evilentrance_GD"),
                                 hiddenPlace<Candyshop>("Map2Candyshop_GD"),
                                 hiddenPlace<Spaenterance>("Map2Spaenterance_GD"),
                                 hiddenPlace<Chinatown>("Map2Chinatown_GD"),
                                 hiddenPlace<Irishpub>("Map2Irishpub_GD"),
                             })
    {
        setRevealSound(kRevealSound);
    }
};

const ClassRegistration<MapE, MapScreen> registration("EXP.screens::MapE");

} // namespace qb
