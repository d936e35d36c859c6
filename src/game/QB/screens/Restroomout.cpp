/*
 * Takes the pay phone from dead to working to wrecked. inspectPhone leads to the first popup,
 * solvedA gets the phone working, a quarter opens the second popup, and solvedB ends the call.
 * From then on both ways out are covered: either one goes through leave, a walking animation and
 * wreckPhone before the next screen is shown.
 */
#include "game/Rooms.h"

namespace qb {

/// The corridor outside the restrooms. Its pay phone makes one call, and is wrecked as soon as he turns his back.
class Restroomout : public Room {
public:
    Restroomout() : Room(Asset{"Restroomout_GD"})
    {
        // Gathers the phone's actions from its whole life, from the first popup to the remark on
        // the wreck.
        willGet(*this, kPhone, {"openA", "zodida58", with(art::InvQuarter, "useQuarter"), "openB", "zodida63"});
        willGet(*this, kExit, {"disablePhoneOut"});
        willGet(*this, kDoor, {"disablePhoneIn"});
        player_.arrivesFrom<Map, Restroomin>();
        listen(ScreenEvent::CREATE, &Restroomout::build);
    }

    void enter() { player_.walkTo<Restroomin>(); }
    void openA() { createPopup(classOf<Puphonebox>()); }
    void solvedA()
    {
        // The quarter has no action on the phone before this, so it cannot be spent while the
        // phone is dead.
        getUseItem(kPhone).addAction("zodida58").addAction(with(art::InvQuarter, "useQuarter")).playAnim(Working);
    }

    void useQuarter()
    {
        consume(art::InvQuarter);
        // Set before the popup is shown. If he closes it without finishing the call, a click opens
        // it again without a second quarter.
        getUseItem(kPhone).addAction("openB");
        HintSystem::progress("InvQuarter->Payphonehit");
        playSound(kCoinSound);
        openB();
    }

    void openB() { createPopup(classOf<Puphone>()); }

    /// The call is over. Until he leaves, both ways out are stand-ins that wreck the phone.
    void solvedB()
    {
        consume(art::Inv555);
        getUseItem(kPhone).addAction("zodida58");
        createUseItem(kExit).addAction("disablePhoneOut");
        connectorTo(classOf<Map>()).setVisible(false);
        // The door normally leads to "enter"; this sends the click through leave first.
        getUseItem(kDoor).addAction("disablePhoneIn");
    }

    void disablePhoneOut() { leave(toMap_); }
    void disablePhoneIn() { leave(toRestroom_); }
    void postDisableOut() { wreckPhone(classOf<Map>()); }
    void postDisableIn() { wreckPhone(classOf<Restroomin>()); }

private:
    static constexpr Asset kRocket{"Rockethit_GD"};
    static constexpr Asset kPhone{"Payphonehit_GD"};
    static constexpr Asset kDoor{"Torestroomin_GD"};
    static constexpr Asset kExit{"Restmall_GD"};
    enum PhoneFrame { Dead = 1, Working, Wrecked };

    void build()
    {
        createUseItem(kRocket).addAction("zodida56");
        createUseItem(kPhone, Dead).addAction(&Restroomout::inspectPhone);
        refuseOtherKeys(createLockedDoor(*this, kDoor, art::InvRkey, "InvRkey->Torestroomin"), art::InvRkey);
        player_.place();
        player_.exitTo<Map>(kExit);
    }

    void inspectPhone()
    {
        getUseItem(kPhone).addAction("openA");
        createDialog(deadPhone_);
    }

    void leave(const AnimObject& walk)
    {
        getUseItem(kExit).removeSelf();
        connectorTo(classOf<Map>()).setVisible(true);
        getUseItem(kDoor).addAction("enter");
        playActorFromRegisteredReference(walk);
    }

    void wreckPhone(ClassRef nextScreen)
    {
        // He was left on his exit frame by the walk, so he is put back to rest before the screen
        // changes.
        player_.actor().idle();
        getUseItem(kPhone).addAction("zodida63").playAnim(Wrecked);
        switchToOther(nextScreen);
    }

    Player player_{*this, stance::Doorway};
    Dialogue deadPhone_ = remark(*this, "zodida57", "openA");
    // Both animations play the same exit frame of the player and differ only in the callback:
    // postDisableOut goes on to Map, postDisableIn to Restroomin.
    AnimObject toMap_ = registerAnimReference(ENUM::mainActorClass, stance::Doorway.exit, "postDisableOut");
    AnimObject toRestroom_ = registerAnimReference(ENUM::mainActorClass, stance::Doorway.exit, "postDisableIn");
};

// The two postDisable methods are listed because the animations above call them by name.
const ClassRegistration<Restroomout, Room> registration("QB.screens::Restroomout",
                                                        VEL_METHODS(Restroomout, openA, solvedA, useQuarter, openB,
                                                                    solvedB, disablePhoneOut, disablePhoneIn,
                                                                    postDisableOut, postDisableIn, enter));

} // namespace qb
