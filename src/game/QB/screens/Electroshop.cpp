/*
 * Links the television to the till by way of the pay phone. The remote switches the set on, Putv
 * tunes it, and solvedB gives the advert; calling its number from Puphone yields the note for the
 * till. Puelectrocash then reports to solvedA, and the board taken from the till leads to the
 * comic shop. Using the remote on the salesman is a side joke that changes no progress.
 */
#include "game/Rooms.h"

namespace qb {

/// The electronics shop. Its television gives the number to call for the code of its till.
class Electroshop : public Room {
public:
    Electroshop() : Room(Asset{"Electroshop_GD"})
    {
        willGet(*this, kTill, {"takeOuija"});
        willGet(*this, kTelevision, {"openB", "zodida94"});
        player_.arrivesFrom<Map>();
        listen(ScreenEvent::CREATE, &Electroshop::build);
    }

    void openB() { createPopup(classOf<Putv>()); }

    void solvedB()
    {
        // Static (2) gives way to Advert (3), and the line added here takes over from the tuning
        // puzzle.
        getUseItem(kTelevision).addAction("zodida94").playAnim(Advert);
        give(*this, art::Inv555, Asset{"Pu555_GD"});
        createSingleDialog("zodida93");
    }

    // Despite its letter this comes after solvedB in play, since Inv5456 is the note that the call
    // in Puphone provides.
    void solvedA() { openContainer(*this, kTill, "takeOuija", {art::Inv5456}); }

    void takeOuija()
    {
        takeFrom(*this, kTill, art::InvOuija, "Electrocash->click");
        createDialog(delivery_);
    }

private:
    static constexpr Asset kTill{"Electrocash_GD"};
    static constexpr Asset kTelevision{"Tvhit_GD"};
    static constexpr Asset kSalesman{"Tvguy_GD"};
    enum TelevisionFrame { Off = 1, Static, Advert };
    enum SalesmanFrame { Still = 1, Zapping };

    void build()
    {
        createUseItem(kTill, Shut).addAction(opens<Puelectrocash>(*this));
        createUseItem(kTelevision, Off).addAction("zodida92").addAction(with(art::InvRemote, &Electroshop::switchOn));
        createUseItem(kSalesman, Still).addAction("zodida95").addAction(with(art::InvRemote, &Electroshop::zap));
        player_.place();
        player_.exitTo<Map>(art::Exitoffice);
    }

    void zap()
    {
        playSound({"TryUseRemote_MP3"});
        // The remote is not consumed here, so it remains for the television. When the animation
        // ends, zapped returns the salesman to idle and speaks the line.
        playActorFromRegisteredReference(zapping_);
    }

    void zapped(Actor& salesman)
    {
        salesman.idle();
        createSingleDialog("zodida96");
    }

    void switchOn()
    {
        consume(art::InvRemote);
        getUseItem(kTelevision).addAction("openB").playAnim(Static);
        HintSystem::progress("InvRemote->Tvhit");
    }

    Player player_{*this, stance::FarLeft};
    // Registered by asset while the room is constructed, before build has created the salesman on
    // CREATE.
    AnimObject zapping_ = registerAnimReference(kSalesman, Zapping, &Electroshop::zapped);
    Dialogue delivery_ = remark(*this, "zodida91", reveal<Comicshop>(*this));
};

const ClassRegistration<Electroshop, Room> registration("QB.screens::Electroshop",
                                                        VEL_METHODS(Electroshop, openB, solvedB, solvedA, takeOuija));

} // namespace qb
