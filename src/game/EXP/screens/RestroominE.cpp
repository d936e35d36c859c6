/*
 * Trades toilet paper for the plank in a fixed chain. passPaper() spends InvTp and starts thanks_,
 * whose finish calls slidePlank(); that creates the plank, and takePlank() collects it for the
 * crack in Evilgumball.
 */
#include "game/Rooms.h"

namespace qb {

/// The restroom again. The voice in the stall trades a plank for toilet paper.
class RestroominE : public Room {
public:
    RestroominE() : Room(Asset{"Restroomin_GD"})
    {
        willGet(*this, kPlank, {"takePlank"});
        player_.firstArrivesFrom<MapE>([this] { createSingleDialog("restroom1", Characters::UNKNOWN); });
        listen(ScreenEvent::CREATE, &RestroominE::build);
    }

    void takePlank() { takeAway(*this, kPlank, art::InvPlank, "Plankhit->click"); }

private:
    static constexpr Asset kStall{"Stalldoor_GD"};
    static constexpr Asset kPlank{"Plankhit_GD"};
    // Sliding is 1 and Lying is 2: slidePlank() creates the plank at 2 and then plays 1.
    enum PlankFrame { Sliding = 1, Lying };

    void build()
    {
        createUseItem(kStall, Shut)
            .addAction([this] { createDialog(noPaper_); })
            .addAction(with(art::InvTp, &RestroominE::passPaper));
        player_.place();
        player_.exitTo<MapE>(art::Tomcd2);
    }

    void passPaper()
    {
        consume(art::InvTp);
        // Still at Shut, the door looks the same, but as an actor it takes no more paper and no
        // longer starts noPaper_.
        getUseItem(kStall).convertToActor(Shut);
        HintSystem::progress("InvTp->Stalldoor");
        createDialog(thanks_);
    }

    void slidePlank()
    {
        // The plank is not made in build(), so it can't be taken before the talk has ended.
        createUseItem(kPlank, Lying).addAction("takePlank").playAnim(Sliding, Actor::IDLE);
        playSound({"UseTp_MP3"});
    }

    Player player_{*this, stance::Stalls};
    Talk talk_{*this, player_};
    Dialogue noPaper_ = talk_.script({talk_.me("zodida184"), talk_.them("restroom2")});
    Dialogue thanks_ =
        talk_.script({talk_.me("zodida185"), talk_.them("restroom3"), talk_.me("zodida186")}, &RestroominE::slidePlank);
};

const ClassRegistration<RestroominE, Room> registration("EXP.screens::RestroominE",
                                                        VEL_METHODS(RestroominE, takePlank));

} // namespace qb
