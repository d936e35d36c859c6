#pragma once

#include "runtime/core/ClassRef.h"

/// Every inventory item, and the exits that several rooms share. A room's own things are named in its source file.
namespace qb::art {

using vel::Asset;

// Inventory items.
constexpr Asset InvWhammer{"InvWhammer_GD"}; // hammer
constexpr Asset InvPapercup{"InvPapercup_GD"};
constexpr Asset InvWarmwater{"InvWarmwater_GD"};
constexpr Asset InvKkey{"InvKkey_GD"}; // kitchen key
constexpr Asset InvSoy{"InvSoy_GD"};
constexpr Asset InvKnife{"InvKnife_GD"};
constexpr Asset InvBurger{"InvBurger_GD"};
constexpr Asset InvRemote{"InvRemote_GD"};
constexpr Asset InvSd{"InvSd_GD"}; // screwdriver
constexpr Asset InvIce{"InvIce_GD"};
constexpr Asset InvIcekey{"InvIcekey_GD"};
constexpr Asset InvStoken{"InvStoken_GD"}; // silver token
constexpr Asset InvMap{"InvMap_GD"};       // of the air ducts
constexpr Asset InvOuija{"InvOuija_GD"};   // spirit board
constexpr Asset InvCskey{"InvCskey_GD"};   // key of the comic shop's storage room
constexpr Asset InvWrench{"InvWrench_GD"};
constexpr Asset InvPostcard{"InvPostcard_GD"};
constexpr Asset InvRkey{"InvRkey_GD"}; // restroom key
constexpr Asset InvSdcard{"InvSdcard_GD"};
constexpr Asset InvQuarter{"InvQuarter_GD"};
constexpr Asset InvPopcorn{"InvPopcorn_GD"};
constexpr Asset InvChocolate{"InvChocolate_GD"};
constexpr Asset InvGtoken{"InvGtoken_GD"}; // gold token
constexpr Asset InvCable{"InvCable_GD"};
constexpr Asset InvTicket{"InvTicket_GD"};
constexpr Asset InvKernel{"InvKernel_GD"};
constexpr Asset InvPot{"InvPot_GD"};
constexpr Asset InvFullpot{"InvFullpot_GD"};
constexpr Asset Inv555{"Inv555_GD"};   // the advert's telephone number
constexpr Asset Inv5456{"Inv5456_GD"}; // the till's code
constexpr Asset InvDeadnote{"InvDeadnote_GD"};
constexpr Asset InvMario{"InvMario_GD"}; // note for the toy box
constexpr Asset InvFaxpage{"InvFaxpage_GD"};
constexpr Asset InvClawhint{"InvClawhint_GD"};
constexpr Asset InvZoltarnote{"InvZoltarnote_GD"}; // the fortune machine's note
constexpr Asset InvMngrnote{"InvMngrnote_GD"};     // the manager's note
constexpr Asset InvMug{"InvMug_GD"};
constexpr Asset InvCoffeeb{"InvCoffeeb_GD"}; // coffee beans
constexpr Asset InvCoffeecup{"InvCoffeecup_GD"};
constexpr Asset InvEmptycoffee{"InvEmptycoffee_GD"};
constexpr Asset InvCkey{"InvCkey_GD"}; // key of the restaurant's kitchen
constexpr Asset InvGumcoin{"InvGumcoin_GD"};
constexpr Asset InvGum{"InvGum_GD"};
constexpr Asset InvTp{"InvTp_GD"}; // toilet paper
constexpr Asset InvPlank{"InvPlank_GD"};
constexpr Asset InvEgg{"InvEgg_GD"};
constexpr Asset InvEggroll{"InvEggroll_GD"};
constexpr Asset InvVacuum{"InvVacuum_GD"};

// Exit arrows at the right edge, at the left edge, and at the bottom.
constexpr Asset Tomcd1{"Tomcd1_GD"};
constexpr Asset Exitmcd1{"Exitmcd1_GD"};
constexpr Asset Tomcd2{"Tomcd2_GD"};
constexpr Asset Exitoffice{"Exitoffice_GD"};
constexpr Asset Exitarcade1{"Exitarcade1_GD"};
constexpr Asset Exitshopleft{"Exitshopleft_GD"};
constexpr Asset Headback{"Headback_GD"};

} // namespace qb::art
