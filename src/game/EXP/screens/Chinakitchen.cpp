/*
 * Runs a trade in two steps with the chef. wakeChef() takes the coffee, leaves an empty cup in the
 * room and starts Csgivecoffee; useEgg() takes the egg, gives the roll and starts Cseggroll.
 * Coming back from either scene starts the dialogue that goes with it. Methods given to the chef
 * after build() are named by strings, so a renamed useEgg must also change in willGet() and
 * VEL_METHODS.
 */
#include "game/Rooms.h"

namespace qb {

/// The kitchen of the Night Lantern. Given coffee and an egg, its chef makes the egg roll.
class Chinakitchen : public Room {
public:
    Chinakitchen() : Room(Asset{"Chinakitchen_GD"})
    {
        willGet(*this, kFlyer, {"zodida187"});
        willGet(*this, kChef, {"zodida180", with(art::InvEgg, "useEgg"), "nothinghim_zodida"});
        Actor::registerExternalFunc(*this, "tookEmptycup");
        // wakeChef() leaves for the scene at its end, so this talk hangs on the return to the room
        // and not on wakeChef() itself.
        addEnterFunc([this] { createDialog(needsEgg_); }, classOf<Csgivecoffee>());
        addEnterFunc([this] { createDialog(served_); }, classOf<Cseggroll>());
        player_.arrivesFrom<Chinaseating>();
        listen(ScreenEvent::CREATE, &Chinakitchen::build);
    }

    void tookEmptycup() { HintSystem::progress("Emptycuphit->click"); }

    void useEgg()
    {
        handOver(*this, kChef, art::InvEgg, "InvEgg->Chef");
        give(*this, art::InvEggroll);
        switchToOther(classOf<Cseggroll>());
    }

private:
    static constexpr Asset kFlyer{"Ipflyer_GD"};
    static constexpr Asset kChef{"Chef_GD"};
    static constexpr Asset kEmptyCup{"Emptycuphit_GD"};
    // Counts up from 1, so setIdle(Awake) gets 2, and the chef's Talk gets 3 whatever number it
    // passes in.
    enum ChefFrame { Asleep = 1, Awake, Speaking };

    void build()
    {
        createUseItem(kFlyer).addAction(&Chinakitchen::readFlyer);
        createCharacter(*this, kChef, "zodida176").addAction(with(art::InvCoffeecup, &Chinakitchen::wakeChef));
        player_.place();
        player_.exitTo<Chinaseating>(art::Headback);
    }

    void readFlyer()
    {
        getUseItem(kFlyer).addAction("zodida187");
        HintSystem::progress("Ipflyer->click");
        createDialog(flyer_);
    }

    void wakeChef()
    {
        consume(art::InvCoffeecup);
        getUseItem(kChef).addAction("zodida180").addAction(with(art::InvEgg, "useEgg")).setIdle(Awake).idle();
        // Made here and not in build(), so the cup can be picked up only after the chef has had
        // his coffee. Fortune takes InvEmptycoffee next.
        createPickup(*this, kEmptyCup, art::InvEmptycoffee, "tookEmptycup");
        player_.place();
        HintSystem::progress("InvCoffeecup->Chef");
        switchToOther(classOf<Csgivecoffee>());
    }

    Player player_{*this, stance::Right};
    Talk talk_{*this, player_, kChef, Characters::CHEF, [](int) { return Speaking; }};
    Dialogue flyer_ = remark(*this, "zodida187", reveal<Irishpub>(*this, "MapE"));
    Dialogue needsEgg_ = talk_.script({talk_.them("chef2"), talk_.me("zodida179"), talk_.them("chef3")});
    Dialogue served_ = talk_.script({talk_.them("chef5")});
};

const ClassRegistration<Chinakitchen, Room> registration("EXP.screens::Chinakitchen",
                                                         VEL_METHODS(Chinakitchen, tookEmptycup, useEgg));

} // namespace qb
