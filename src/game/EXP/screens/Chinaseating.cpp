/*
 * Puts a mug, a locked kitchen door and the champion in the room. The champion's path runs from
 * challenge() through the wager to open() and its domino pop-up, then to solved() and the prize.
 * "solved" is the name that Success calls by default, so it has to stay in VEL_METHODS.
 */
#include "game/Rooms.h"

namespace qb {

/// The dining room of the Night Lantern, with a mug, and coffee beans to be won at dominoes.
class Chinaseating : public Room {
public:
    Chinaseating() : Room(Asset{"Chinaseating_GD"})
    {
        willGet(*this, kChampion, {"open", "nothinghim_zodida"});
        player_.arrivesFrom<Chinatown, Chinakitchen>();
        listen(ScreenEvent::CREATE, &Chinaseating::build);
    }

    void tookMug()
    {
        HintSystem::progress("Mughit->click");
        createSingleDialog("zodida172");
    }

    void open() { createPopup(classOf<Pudomino>()); }

    void solved()
    {
        getUseItem(kChampion).addAction("nothinghim_zodida");
        createDialog(prize_);
    }

    void enter() { player_.walkTo<Chinakitchen>(); }

private:
    static constexpr Asset kMug{"Mughit_GD"};
    static constexpr Asset kDoor{"Tockitchen_GD"};
    static constexpr Asset kChampion{"Chinasit_GD"};

    void build()
    {
        createPickup(*this, kMug, art::InvMug, "tookMug");
        // InvCkey comes from the owner in Chinatown, with the last line of his talk about the
        // coffee.
        createLockedDoor(*this, kDoor, art::InvCkey, "InvCkey->Tockitchen");
        createCharacter(*this, kChampion, &Chinaseating::challenge);
        player_.place();
        player_.exitTo<Chinatown>(art::Tomcd2);
    }

    // Sets "open" before the wager starts, so a player who leaves the pop-up unsolved can click
    // the champion and return to it without hearing the wager again.
    void challenge()
    {
        getUseItem(kChampion).addAction("open");
        createDialog(wager_);
    }

    Player player_{*this, stance::Right};
    Talk talk_{*this, player_, kChampion, Characters::SIT};
    Dialogue wager_ = talk_.script(
        {talk_.them("sit1"), talk_.me("zodida173"), talk_.them("sit2"), talk_.me("zodida174")}, &Chinaseating::open);
    // The beans come with the second line, not in solved() itself. By then the champion has his
    // last text, so a click no longer opens the puzzle.
    Dialogue prize_ =
        talk_.script({talk_.them("sit4"), talk_.me("zodida175", [this] { give(*this, art::InvCoffeeb); })});
};

const ClassRegistration<Chinaseating, Room> registration("EXP.screens::Chinaseating",
                                                         VEL_METHODS(Chinaseating, tookMug, open, solved, enter));

} // namespace qb
