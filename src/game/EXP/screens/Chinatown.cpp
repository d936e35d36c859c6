/*
 * Leads from a first talk with the owner to his key. order() starts the talk and gives him answers
 * to the beans and to the coffee; useCoffeecup() then plays proof_, whose last line gives InvCkey
 * for the door in Chinaseating. A player who already holds the coffee may show it first, and then
 * both talks run in turn.
 */
#include "game/Rooms.h"

namespace qb {

/// The street outside the Night Lantern. Its owner gives his kitchen key for the sight of a real coffee.
class Chinatown : public Room {
public:
    Chinatown() : Room(Asset{"Chinatown_GD"})
    {
        willGet(*this, kAdvert, {"zodida164"});
        willGet(*this, kOwner,
                {"zodida168", with(art::InvCoffeeb, "dialog2"), with(art::InvCoffeecup, "useCoffeecup"),
                 "nothinghim_zodida"});
        player_.arrivesFrom<MapE, Chinaseating>();
        listen(ScreenEvent::CREATE, &Chinatown::build);
    }

    void dialog2() { createDialog(onlyBeans_); }

    /// He only looks: the coffee is for the chef.
    void useCoffeecup()
    {
        talk_.dontTalk();
        // The cup is not consumed, so its action has to go; otherwise showing it again would give
        // a second key.
        getUseItem(kOwner).addAction("nothinghim_zodida").removeAction(art::InvCoffeecup);
        HintSystem::progress("InvCoffeecup->Chinaguy");
        createDialog(proof_);
    }

private:
    static constexpr Asset kAdvert{"Spaad_GD"};
    static constexpr Asset kOwner{"Chinaguy_GD"};

    void build()
    {
        createUseItem(kAdvert).addAction(&Chinatown::readAdvert);
        createCharacter(*this, kOwner, &Chinatown::order).addAction(with(art::InvCoffeecup, [this] {
            createDialog(orderAndShow_);
        }));
        player_.place();
        player_.exitTo<MapE>(art::Exitshopleft);
        player_.exitTo<Chinaseating>(art::Tomcd1);
    }

    void readAdvert()
    {
        getUseItem(kAdvert).addAction("zodida164");
        HintSystem::progress("Spaad->click");
        createDialog(advert_);
    }

    void order()
    {
        getUseItem(kOwner)
            .addAction("zodida168")
            .addAction(with(art::InvCoffeeb, "dialog2"))
            .addAction(with(art::InvCoffeecup, "useCoffeecup"));
        createDialog(order_);
    }

    Player player_{*this, stance::Right};
    Talk talk_{*this, player_, kOwner, Characters::CHINA};
    // The end of this remark reveals Spaenterance on MapE, where that place starts hidden.
    Dialogue advert_ = remark(*this, "zodida164", reveal<Spaenterance>(*this, "MapE"));
    Dialogue order_ = talk_.script({talk_.me("zodida165"), talk_.them("china1"), talk_.me("zodida166"),
                                    talk_.them("china2"), talk_.me("zodida167")});
    // Plays order_ and then calls useCoffeecup by name. Members are initialised in the order of
    // their declaration, so this one has to stay below order_, just as talk_ stays below player_.
    Dialogue orderAndShow_ = talk_.leadingTo(order_, "useCoffeecup");
    Dialogue onlyBeans_ =
        talk_.script({talk_.me("zodida169"), talk_.them("china3"), talk_.me("zodida170"), talk_.them("china4")});
    Dialogue proof_ =
        talk_.script({talk_.me("zodida171"), talk_.them("china5", [this] { give(*this, art::InvCkey); })});
};

const ClassRegistration<Chinatown, Room> registration("EXP.screens::Chinatown",
                                                      VEL_METHODS(Chinatown, dialog2, useCoffeecup));

} // namespace qb
