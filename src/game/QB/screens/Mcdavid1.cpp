/*
 * Plays out a trade with the clerk over some boxes. The first click on them leads through
 * askAboutBoxes and deal_ to the Pufridge popup, and solved then removes the boxes, gives InvKkey
 * and has the clerk say thanks. That key opens the kitchen door in Mcdavid2.
 */
#include "game/Rooms.h"

namespace qb {

/// The counter of The Last Bite. The clerk trades the kitchen key for a packed freezer.
class Mcdavid1 : public Room {
public:
    Mcdavid1() : Room(Asset{"Mcdavid1_GD"})
    {
        willGet(*this, kBoxes, {"open"});
        player_.arrivesFrom<Map, Mcdavid2>();
        listen(ScreenEvent::CREATE, &Mcdavid1::build);
    }

    void open() { createPopup(classOf<Pufridge>()); }

    void solved()
    {
        // With the boxes gone there is nothing left to click that opens the popup, so the key is
        // not earned twice.
        getUseItem(kBoxes).removeSelf();
        give(*this, art::InvKkey);
        createDialog(thanks_);
    }

private:
    static constexpr Asset kDavid{"David_GD"};
    static constexpr Asset kBoxes{"Boxeshit_GD"};

    void build()
    {
        createCharacter(*this, kDavid, [this] { createDialog(questions_); });
        createUseItem(kBoxes).addAction(&Mcdavid1::askAboutBoxes);
        player_.place();
        player_.exitTo<Map>(art::Exitmcd1);
        player_.exitTo<Mcdavid2>(art::Tomcd2);
    }

    void askAboutBoxes()
    {
        // Added before the talk, which itself ends by calling open. If the popup is left unsolved,
        // a later click on the boxes can go straight to it.
        getUseItem(kBoxes).addAction("open");
        createDialog(deal_);
    }

    Player player_{*this, stance::Counter};
    Talk talk_{*this, player_, kDavid, Characters::DAVID};
    Dialogue questions_ = talk_.script(
        {talk_.me("zodida7"), talk_.them("david1"), talk_.me("zodida8"), talk_.them("david2"), talk_.me("zodida9")});
    Dialogue deal_ = talk_.script({talk_.me("zodida10"), talk_.them("david3"), talk_.me("zodida11")}, &Mcdavid1::open);
    Dialogue thanks_ = talk_.script({talk_.them("david4")});
};

const ClassRegistration<Mcdavid1, Room> registration("QB.screens::Mcdavid1", VEL_METHODS(Mcdavid1, open, solved));

} // namespace qb
