/*
 * Offers a wrench to pick up and a cabinet that takes two puzzles. Pubridges reports to solvedA,
 * which opens the cabinet; postcard then leads on to Pupostcardpuzzle, and solvedB hands over the
 * mended card.
 */
#include "game/Rooms.h"

namespace qb {

/// The comic shop's storage room, with a wrench, and the stolen postcard behind two puzzles.
class Comicstorage : public Room {
public:
    Comicstorage() : Room(Asset{"Comicstorage_GD"})
    {
        willGet(*this, kCabinet, {"postcard", "openB"});
        player_.arrivesFrom<Comicshop>();
        listen(ScreenEvent::CREATE, &Comicstorage::build);
    }

    void tookWrench()
    {
        HintSystem::progress("Wrenchhit->click");
        createSingleDialog("zodida104");
    }

    void solvedA() { openContainer(*this, kCabinet, "postcard"); }

    void postcard()
    {
        // The puzzle can thus be opened again from the cabinet if it is left unfinished.
        // Pupostcardpuzzle starts itself on its first opening only, so a return does not start it
        // anew.
        getUseItem(kCabinet).addAction("openB");
        createDialog(shredded_);
    }

    void openB() { createPopup(classOf<Pupostcardpuzzle>()); }

    void solvedB()
    {
        // The cabinet stops being a use item before the card is given, so openB is not offered
        // again.
        getUseItem(kCabinet).convertToActor(Emptied);
        give(*this, art::InvPostcard);
        createSingleDialog("zodida50");
    }

private:
    static constexpr Asset kWrench{"Wrenchhit_GD"};
    static constexpr Asset kCabinet{"Scabinet_GD"};

    void build()
    {
        createPickup(*this, kWrench, art::InvWrench, "tookWrench");
        createUseItem(kCabinet, Shut).addAction(opens<Pubridges>(*this));
        player_.place();
        player_.exitTo<Comicshop>(art::Exitmcd1);
    }

    Player player_{*this, stance::Right};
    Dialogue shredded_ = remark(*this, "zodida105", "openB");
};

const ClassRegistration<Comicstorage, Room>
    registration("QB.screens::Comicstorage", VEL_METHODS(Comicstorage, tookWrench, solvedA, postcard, openB, solvedB));

} // namespace qb
