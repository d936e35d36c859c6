/*
 * Leads from the shopkeeper's wish for a board to the key of the storage room. The board brings a
 * note and then the toy box; Pumario opens the box, and what is found there starts the seance.
 * After the seance the fax can be taken, which together with Kevin's note serves the till, and the
 * till holds the key. Dialogues drive much of this order: their finish callbacks create the toy
 * box and start the seance, so a change to a script can hold up the steps behind it.
 */
#include "game/Rooms.h"

namespace qb {

/// The comic shop. The password of its till died with Kevin, so it takes a seance.
class Comicshop : public Room {
public:
    Comicshop() : Room(Asset{"Comicshop_GD"})
    {
        willGet(*this, kKeeper, {"nothinghim_zodida"});
        // The toy box does not exist until bringToyBox, yet its later actions are named here by
        // asset, as are those of the fax, which starts as a plain actor.
        willGet(*this, kToyBox, {"openA", "dialog4"});
        willGet(*this, kFax, {"takeFaxpage"});
        willGet(*this, kTill, {"takeCskey"});
        player_.firstArrivesFrom<Map>([this] { createDialog(greeting_); });
        player_.arrivesFrom<Comicstorage>();
        listen(ScreenEvent::CREATE, &Comicshop::build);
    }

    void openA() { createPopup(classOf<Pumario>()); }
    // Follows Pumario, whose code is 9742; solvedB below belongs to the till's popup, Pucomiccash.
    void solvedA() { openContainer(*this, kToyBox, "dialog4", {art::InvMario}); }

    void dialog4()
    {
        HintSystem::progress("Mariobox->click");
        createDialog(pointerFound_);
    }

    void takeFaxpage()
    {
        getUseItem(kFax).removeSelf();
        give(*this, art::InvFaxpage, Asset{"Pufaxpage_GD"});
        HintSystem::progress("Faxhit->click");
    }

    // The two items named are the clues to the till's code, MOON: the signs on Kevin's note and
    // the fax that explains them.
    void solvedB() { openContainer(*this, kTill, "takeCskey", {art::InvDeadnote, art::InvFaxpage}); }

    void takeCskey() { takeAway(*this, kTill, art::InvCskey, "Comicscash->click"); }

    void enter() { player_.walkTo<Comicstorage>(); }

private:
    static constexpr Asset kKevin{"Lsdeadguy_GD"};
    static constexpr Asset kTill{"Comicscash_GD"};
    static constexpr Asset kDoor{"Tocstorage_GD"};
    static constexpr Asset kKeeper{"Comicguy_GD"};
    static constexpr Asset kFax{"Faxhit_GD"};
    static constexpr Asset kToyBox{"Mariobox_GD"};
    enum KevinFrame { WithoutNote = 2 };
    enum FaxFrame { Silent = 1, Printed };

    void build()
    {
        createUseItem(kKevin).addAction(&Comicshop::takeNote);
        createUseItem(kTill, Shut).addAction(opens<Pucomiccash>(*this));
        refuseOtherKeys(createLockedDoor(*this, kDoor, art::InvCskey, "InvCskey->Tocstorage"), art::InvCskey);
        createCharacter(*this, kKeeper, [this] {
            createDialog(wantsBoard_);
        }).addAction(with(art::InvOuija, &Comicshop::deliverBoard));
        // Only scenery for now. It has no action until holdSeance replaces it.
        createActor(kFax, Silent);
        player_.place();
        player_.exitTo<Map>(art::Tomcd1);
    }

    void takeNote()
    {
        // A flag outside this room, set as the note is taken, so that it holds beyond this class.
        ENUM::deadnote = true;
        getUseItem(kKevin).convertToActor(WithoutNote);
        give(*this, art::InvDeadnote, Asset{"Pudeadnote_GD"});
        HintSystem::progress("Lsdeadguy->click");
        createSingleDialog("zodida100");
    }

    void deliverBoard()
    {
        handOver(*this, kKeeper, art::InvOuija, "InvOuija->Comicguy");
        createDialog(delivery_);
    }

    void bringToyBox()
    {
        createUseItem(kToyBox).addAction("openA");
        // Placed again after the new item is created, in the same order as in build.
        player_.place();
    }

    void holdSeance()
    {
        getUseItem(kToyBox).convertToActor(Emptied);
        // The silent fax was created as an actor, so it is removed before a use item is made from
        // the same asset. The pointer is used unchecked, which relies on build having created it.
        getActor(kFax)->removeSelf();
        createUseItem(kFax, Printed).addAction("takeFaxpage");
        player_.place();
        switchToOther(classOf<Csseance>());
    }

    // Members are initialised in this order: the talk needs the player, and the scripts need the
    // talk, so keep them in this sequence.
    Player player_{*this, stance::Desk};
    Talk talk_{*this, player_, kKeeper, Characters::COMIC};
    Dialogue greeting_ = talk_.script({talk_.me("zodida24"), talk_.them("comic1"), talk_.me("zodida98"),
                                       talk_.them("comic2"), talk_.me("zodida99"), talk_.them("comic3")});
    Dialogue wantsBoard_ = talk_.script({talk_.them("comic4"), talk_.me("zodida101"), talk_.them("comic5")});
    // The note is given during the keeper's line, while the toy box appears only when the whole
    // script has finished.
    Dialogue delivery_ = talk_.script(
        {talk_.me("zodida102"), talk_.them("comic6", [this] { give(*this, art::InvMario, Asset{"Pumarionote_GD"}); })},
        &Comicshop::bringToyBox);
    Dialogue pointerFound_ = talk_.script({talk_.me("zodida103"), talk_.them("comic7")}, &Comicshop::holdSeance);
};

const ClassRegistration<Comicshop, Room> registration("QB.screens::Comicshop",
                                                      VEL_METHODS(Comicshop, openA, solvedA, dialog4, takeFaxpage,
                                                                  solvedB, takeCskey, enter));

} // namespace qb
