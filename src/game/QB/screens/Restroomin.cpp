/*
 * Keeps four small strands side by side: the mirror, the suitcase, the man and the drier. Two of
 * them run through animations registered with the room, whose end callbacks finish the step:
 * flushed for the man and blown for the drier. The popcorn takes a detour through the CsHanddrier
 * cut-scene and is given on the way back.
 */
#include "game/Rooms.h"

namespace qb {

/// The restroom: a code in the mirror, a coin in a suitcase, a man in a toilet, and a drier that pops corn.
class Restroomin : public Room {
public:
    Restroomin() : Room(Asset{"Restroomin_GD"})
    {
        willGet(*this, kMirror, {"code"});
        willGet(*this, kSuitcase, {"takeQuarter"});
        willGet(*this, kStuckMan, {"single1"});
        // popCorn gives nothing itself. The popcorn is handed over here, when the room is entered
        // from the cut-scene.
        addEnterFunc([this] { give(*this, art::InvPopcorn); }, classOf<CsHanddrier>());
        player_.arrivesFrom<Restroomout>();
        listen(ScreenEvent::CREATE, &Restroomin::build);
    }

    void code() { createSingleDialog("zodida65"); }
    void solved() { openContainer(*this, kSuitcase, "takeQuarter"); }

    void takeQuarter()
    {
        takeFrom(*this, kSuitcase, art::InvQuarter, "Suitcase->click");
        createSingleDialog("zodida64");
    }

    void single1() { createDialog(farewell_); }

private:
    static constexpr Asset kMirror{"Mirrorhit_GD"};
    static constexpr Asset kDrier{"Handdrier_GD"};
    static constexpr Asset kStuckMan{"Toiletguy_GD"};
    static constexpr Asset kSuitcase{"Suitcase_GD"};
    enum DrierFrame { Quiet = 1, Blowing };
    enum StuckManFrame { Flushed = 2, Gone };

    void build()
    {
        createUseItem(kMirror, Shut).addAction(&Restroomin::steamMirror);
        // The drier answers in three ways: a bare click blows air, loose kernels only bring a
        // remark, and the full pot makes popcorn.
        createUseItem(kDrier, Quiet)
            .addAction([this] { playActorFromRegisteredReference(blowing_); })
            .addAction(with(art::InvKernel, "zodida67"))
            .addAction(with(art::InvFullpot, &Restroomin::popCorn));
        createCharacter(*this, kStuckMan, [this] { createDialog(rescue_); });
        player_.exitTo<Restroomout>(art::Tomcd2);
        createUseItem(kSuitcase, Shut).addAction(opens<Pusuitcase>(*this));
        player_.place();
    }

    void steamMirror()
    {
        // Clicking the mirror opens it and makes "code" the next action, so later clicks read the
        // code.
        openSlowly(*this, kMirror, "code");
        HintSystem::progress("Mirrorhit->click");
        playSound({"ClickMirror_MP3"});
    }

    // Called when rescue_ ends. It sets the shared flag ENUM::toilet and the short farewell as the
    // man's next talk before flushing_ starts; flushed then moves him from frame 2 to frame 3.
    void flush()
    {
        ENUM::toilet = true;
        getUseItem(kStuckMan).addAction("single1");
        playSound({"ClickToiletguy_MP3"});
        playActorFromRegisteredReference(flushing_);
    }

    void flushed(Actor& man)
    {
        man.playAnim(Gone);
        createSingleDialog("zodida73");
    }

    void blown(Actor& drier)
    {
        // Without this the drier would stay on its Blowing frame.
        drier.idle();
        createSingleDialog("zodida66");
    }

    void popCorn()
    {
        consume(art::InvFullpot);
        // The drier becomes an actor on its Quiet frame, so its three actions end here, and this
        // is done before the cut-scene takes over.
        getUseItem(kDrier).convertToActor(Quiet);
        HintSystem::progress("InvFullpot->Handdrier");
        switchToOther(classOf<CsHanddrier>());
    }

    Player player_{*this, stance::Stalls};
    Talk talk_{*this, player_};
    // Ends in flush, so the man is flushed only after both lines have been spoken.
    Dialogue rescue_ = talk_.script({talk_.me("zodida71"), talk_.still("zodida72")}, &Restroomin::flush);
    Dialogue farewell_ = talk_.script({talk_.me("zodida74")});
    AnimObject flushing_ = registerAnimReference(kStuckMan, Flushed, &Restroomin::flushed);
    AnimObject blowing_ = registerAnimReference(kDrier, Blowing, &Restroomin::blown);
};

const ClassRegistration<Restroomin, Room> registration("QB.screens::Restroomin",
                                                       VEL_METHODS(Restroomin, code, solved, takeQuarter, single1));

} // namespace qb
