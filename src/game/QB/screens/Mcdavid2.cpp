/*
 * Follows one guest through two servings. The burger leads through useBurger, serving_ and dine to
 * the Csburger cut-scene, with the remote left in the room; the chocolate then leads to dessert_,
 * which ends by giving InvSd. The kitchen door is a separate lock, opened with InvKkey.
 */
#include "game/Rooms.h"

namespace qb {

/// The dining room. Its last guest tips a remote control for a burger, and a screwdriver for dessert.
class Mcdavid2 : public Room {
public:
    Mcdavid2() : Room(Asset{"Mcdavid2_GD"})
    {
        willGet(*this, kGuest,
                {with(art::InvBurger, "useBurger"), "single3", with(art::InvChocolate, "useChocolate"),
                 "nothinghim_zodida"});
        // The remote's pickup is made in dine and not in build, so its callback name is registered
        // with the room.
        Actor::registerExternalFunc(*this, "tookRemote");
        // Has him ask for dessert on coming back from the cut-scene that dine switches to.
        addEnterFunc(&Mcdavid2::single3, classOf<Csburger>());
        player_.arrivesFrom<Mcdavid1, Kitchen>();
        listen(ScreenEvent::CREATE, &Mcdavid2::build);
    }

    void enter() { player_.walkTo<Kitchen>(); }

    void useBurger()
    {
        consume(art::InvBurger);
        talk_.dontTalk();
        // From here on the guest answers with his wish for dessert and accepts chocolate, which
        // has no action of its own before the burger.
        getUseItem(kGuest).addAction("single3").addAction(with(art::InvChocolate, "useChocolate"));
        HintSystem::progress("InvBurger->Fatguy");
        createDialog(serving_);
    }

    void single3() { createDialog(wantsDessert_); }

    void tookRemote()
    {
        HintSystem::progress("Remotehit->click");
        createDialog(remote_);
    }

    void useChocolate()
    {
        handOver(*this, kGuest, art::InvChocolate, "InvChocolate->Fatguy");
        createDialog(dessert_);
    }

private:
    static constexpr Asset kDoor{"Kitchendoor_GD"};
    static constexpr Asset kGuest{"Fatguy_GD"};
    static constexpr Asset kRemote{"Remotehit_GD"};

    void build()
    {
        refuseOtherKeys(createLockedDoor(*this, kDoor, art::InvKkey, "InvKkey->Kitchendoor"), art::InvKkey);
        // Covers a burger offered before any talk: the greeting is played first and then leads to
        // "useBurger". After greet has run, the burger goes to "useBurger" directly, so he is not
        // greeted twice.
        createCharacter(*this, kGuest, &Mcdavid2::greet).addAction(with(art::InvBurger, [this] {
            createDialog(greetAndServe_);
        }));
        player_.place();
        player_.exitTo<Mcdavid1>(art::Tomcd1);
    }

    void greet()
    {
        getUseItem(kGuest).addAction(with(art::InvBurger, "useBurger"));
        createDialog(greeting_);
    }

    void dine()
    {
        // The remote is put in place before the switch, so it is already there when the cut-scene
        // is over.
        createPickup(*this, kRemote, art::InvRemote, "tookRemote");
        player_.place();
        switchToOther(classOf<Csburger>());
    }

    Player player_{*this, stance::Doorway};
    Talk talk_{*this, player_, kGuest, Characters::FAT};
    Dialogue greeting_ = talk_.script({talk_.me("zodida14"), talk_.them("fat1")});
    // Built from greeting_, so it has to be declared after it.
    Dialogue greetAndServe_ = talk_.leadingTo(greeting_, "useBurger");
    Dialogue serving_ = talk_.script({talk_.me("zodida15")}, &Mcdavid2::dine);
    Dialogue wantsDessert_ = talk_.script({talk_.them("fat5")});
    Dialogue remote_ = remark(*this, "zodida13", reveal<Electroshop>(*this));
    Dialogue dessert_ = talk_.script({talk_.me("zodida16"), talk_.them("fat7"), talk_.me("zodida17")},
                                     [this] { give(*this, art::InvSd); });
};

const ClassRegistration<Mcdavid2, Room>
    registration("QB.screens::Mcdavid2", VEL_METHODS(Mcdavid2, useBurger, single3, tookRemote, useChocolate, enter));

} // namespace qb
