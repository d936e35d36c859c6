/*
 * Takes the tub through three frames: Tepid (1) in build(), Boiling (2) in postPuspacontrol() and
 * Coffee (3) in useCoffeeb(). Each stage gives the tub new actions, and useMug() ends the chain by
 * trading InvMug for InvCoffeecup.
 */
#include "game/Rooms.h"

namespace qb {

/// The spa's hot tub, in which the only real coffee of the quarter is brewed.
class Spaht : public Room {
public:
    Spaht() : Room(Asset{"Spaht_GD"})
    {
        willGet(*this, kTub,
                {"zodida158", with(art::InvCoffeeb, "useCoffeeb"), "zodida161", with(art::InvMug, "useMug")});
        player_.arrivesFrom<Spaenterance>();
        listen(ScreenEvent::CREATE, &Spaht::build);
    }

    // The controls are two pop-ups in a row. The panel becomes an actor, so PuspacontrolA can't be
    // opened from it again, and PuspacontrolB follows at once.
    void solvedA()
    {
        getUseItem(kPanel).convertToActor();
        createPopup(classOf<PuspacontrolB>());
    }

    void postPuspacontrol()
    {
        getUseItem(kTub).addAction("zodida158").addAction(with(art::InvCoffeeb, "useCoffeeb")).playAnim(Boiling);
        createSingleDialog("zodida155");
    }

    void useCoffeeb()
    {
        consume(art::InvCoffeeb);
        getUseItem(kTub).addAction("zodida161").addAction(with(art::InvMug, "useMug")).playAnim(Coffee);
        HintSystem::progress("InvCoffeeb->Hottubhit");
        switchToOther(classOf<Cscoffee>());
    }

    void useMug()
    {
        consume(art::InvMug);
        takeFrom(*this, kTub, art::InvCoffeecup, "InvMug->Hottubhit", Coffee);
        createSingleDialog("zodida162");
    }

private:
    static constexpr Asset kPanel{"Spacontrol_GD"};
    static constexpr Asset kTub{"Hottubhit_GD"};
    enum TubFrame { Tepid = 1, Boiling, Coffee };

    void build()
    {
        createUseItem(kPanel).addAction(opens<PuspacontrolA>(*this));
        // At this stage both items bring only a text and are kept. The beans' text gives way to
        // useCoffeeb in postPuspacontrol(), and the mug's to useMug in useCoffeeb().
        createUseItem(kTub, Tepid)
            .addAction("zodida156")
            .addAction(with(art::InvMug, "zodida163"))
            .addAction(with(art::InvCoffeeb, "zodida157"));
        player_.place();
        player_.exitTo<Spaenterance>(art::Tomcd1);
    }

    Player player_{*this, stance::Tub};
};

const ClassRegistration<Spaht, Room> registration("EXP.screens::Spaht",
                                                  VEL_METHODS(Spaht, solvedA, postPuspacontrol, useCoffeeb, useMug));

} // namespace qb
