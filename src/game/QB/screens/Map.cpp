/*
 * Offers nine places to travel to, two open from the start and seven hidden until a room reveals
 * them.
 */
#include "game/Maps.h"

namespace qb {

// The screen between locations: rooms such as Office and Giftshop have their exit here.
class Map : public MapScreen {
public:
    // A hidden place needs a reveal elsewhere. Office::followLeads uncovers Mcdavid1 and
    // Icecream1, for example, and the remark on the remote in Mcdavid2 uncovers Electroshop.
    Map()
        : MapScreen(kMapArt, {
                                 openPlace<Office>("Map2Office_GD"),
                                 hiddenPlace<Mcdavid1>("Map2Mcdavid1_GD"),
                                 hiddenPlace<Icecream1>("Map2Icecream1_GD"),
                                 hiddenPlace<Electroshop>("Map2Electroshop_GD"),
                                 hiddenPlace<Arcade1>("Map2Arcade1_GD"),
                                 openPlace<Giftshop>("Map2Giftshop_GD"),
                                 hiddenPlace<Restroomout>("Map2Restroomout_GD"),
                                 hiddenPlace<Comicshop>("Map2Comicshop_GD"),
                                 hiddenPlace<Theateroutside>("Map2Theateroutside_GD"),
                             })
    {
        setRevealSound(kRevealSound);
    }
};

const ClassRegistration<Map, MapScreen> registration("QB.screens::Map");

} // namespace qb
