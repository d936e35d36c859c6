/*
 * Builds the sweet shop and carries its puzzle from greeting to prize. The first arrival from MapE
 * starts the welcome, talking to the shopkeeper brings up the prize, and `single1` repeats a
 * reminder. Solving the board retires it and the shopkeeper, and leaves the gum to be picked up.
 */
#include "game/Rooms.h"

namespace qb {

/// The sweet shop, where gum is the prize for clearing a board.
class Candyshop : public Room {
public:
    Candyshop() : Room(Asset{"Candyshop_GD"})
    {
        willGet(*this, kShopkeeper, {"single1"});
        Actor::registerExternalFunc(*this, "tookGum");
        player_.firstArrivesFrom<MapE>([this] { createDialog(welcome_); });
        listen(ScreenEvent::CREATE, &Candyshop::build);
    }

    void single1() { createDialog(reminder_); }

    void solved()
    {
        // The room is changed before the switch, because Csgum leads back here and the gum must be
        // waiting.
        getUseItem(kBoard).convertToActor();
        getUseItem(kShopkeeper).removeSelf();
        createPickup(*this, kGum, art::InvGum, "tookGum");
        player_.place();
        switchToOther(classOf<Csgum>());
    }

    void tookGum()
    {
        HintSystem::progress("Takegum->click");
        createSingleDialog("zodida191");
    }

private:
    static constexpr Asset kBoard{"Nurikabehit_GD"};
    static constexpr Asset kShopkeeper{"Candyguy_GD"};
    static constexpr Asset kGum{"Takegum_GD"};

    void build()
    {
        createUseItem(kBoard).addAction(opens<Punurikabe>(*this));
        createCharacter(*this, kShopkeeper, &Candyshop::askForGum);
        player_.place();
        player_.exitTo<MapE>(art::Tomcd1);
    }

    void askForGum()
    {
        getUseItem(kShopkeeper).addAction("single1");
        createDialog(prize_);
    }

    // The order of these members matters: they are initialised as declared, `talk_` takes
    // `player_`, and the dialogues are built from `talk_`.
    Player player_{*this, stance::FarLeft};
    Talk talk_{*this, player_, kShopkeeper, Characters::CANDY};
    Dialogue welcome_ =
        talk_.script({talk_.them("candy1"), talk_.me("zodida189"), talk_.them("candy2"), talk_.me("zodida190")});
    Dialogue prize_ = talk_.script({talk_.me("zodida192"), talk_.them("candy3")});
    Dialogue reminder_ = talk_.script({talk_.them("candy4")});
};

const ClassRegistration<Candyshop, Room> registration("EXP.screens::Candyshop",
                                                      VEL_METHODS(Candyshop, single1, solved, tookGum));

} // namespace qb
