/*
 * Runs a room with two item chains and a door that opens through a pop-up. Using the SD card makes
 * the printer appear, and its ticket brings a remark that reveals Theateroutside on the map. Using
 * the cable lets the phone open Puphone2, while solvedB leaves for Csend. solvedA turns a tap on
 * the door from the pop-up into a walk to Security2. Methods handed out after build go by name, so
 * each of them stands both in willGet and in the registration.
 */
#include "framework/display/Hud.h"
#include "game/Rooms.h"

namespace qb {

/// The security room. Calling the police from its telephone ends part one.
class Security1 : public Room {
public:
    Security1() : Room(Asset{"Security1_GD"})
    {
        // These three are attached only later, by readCard, solvedA and connectPhone, so their
        // names are registered before any of those can run.
        willGet(*this, kPrinter, {"takeTicket"});
        willGet(*this, kDoor, {"enter"});
        willGet(*this, kPhone, {"openB"});
        player_.arrivesFrom<Icestaff, MGairducts, Security2>();
        listen(ScreenEvent::CREATE, &Security1::build);
    }

    void takeTicket()
    {
        takeAway(*this, kPrinter, art::InvTicket, "Printer->click");
        createDialog(ticket_);
    }

    void solvedA() { openContainer(*this, kDoor, "enter", {art::InvMngrnote}); }
    void enter() { player_.walkTo<Security2>(); }
    void openB() { createPopup(classOf<Puphone2>()); }

    void solvedB()
    {
        // Undoes what beginPart switches on, so the cut-scene plays without HUD or hints.
        Hud::hide();
        HintSystem::disable();
        switchToOther(classOf<Csend>());
    }

private:
    static constexpr Asset kSlot{"Sdslot_GD"};
    static constexpr Asset kPhone{"Phonehit_GD"};
    static constexpr Asset kDoor{"Securitydoor_GD"};
    static constexpr Asset kPrinter{"Printer_GD"};
    static constexpr Asset kVent{"Ventout_GD"};
    enum SlotFrame { Loaded = 2 };
    enum PrinterFrame { Printing = 1, Printed };
    enum PhoneFrame { Cordless = 1, Connected };

    void build()
    {
        createUseItem(kSlot).addAction("zodida40").addAction(with(art::InvSdcard, &Security1::readCard));
        createUseItem(kPhone, Cordless).addAction("zodida41").addAction(with(art::InvCable, &Security1::connectPhone));
        createUseItem(kDoor, Shut).addAction(opens<Pusdoor>(*this));
        player_.place();
        player_.exitTo<Icestaff>(kVent);
    }

    void readCard()
    {
        consume(art::InvSdcard);
        getUseItem(kSlot).convertToActor(Loaded);
        createUseItem(kPrinter, Printed).addAction("takeTicket").playAnim(Printing, Actor::IDLE);
        // The printer was made after the player's figure, so he is placed again to stand in front
        // of it.
        player_.place();
        HintSystem::progress("InvSdcard->Sdslot");
        playSound({"UseSdcard_MP3"});
    }

    void connectPhone()
    {
        consume(art::InvCable);
        getUseItem(kPhone).addAction("openB").playAnim(Connected);
        HintSystem::progress("InvCable->Phonehit");
    }

    Player player_{*this, stance::Left};
    Dialogue ticket_ = remark(*this, "zodida121", reveal<Theateroutside>(*this));
};

const ClassRegistration<Security1, Room>
    registration("QB.screens::Security1", VEL_METHODS(Security1, takeTicket, solvedA, enter, openB, solvedB));

} // namespace qb
