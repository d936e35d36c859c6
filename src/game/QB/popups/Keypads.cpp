#include "framework/QuestV2/helpers/CoderNew.h"
#include "game/Popups.h"

namespace qb {
namespace {
constexpr Asset kPhoneSound{"BtnPuphone_MP3"};
constexpr Asset kTillSound{"BtnPuelectrocashPucomiccash_MP3"};
constexpr Asset kTillOpens{"SolvePuelectrocashPucomiccash_MP3"};
constexpr Asset kArcadeSound{"BtnPuclawPustaffmachine_MP3"};
} // namespace

/// The pay phone. The number from the advert reaches the maker of the till.
class Puphone : public CoderNew {
public:
    Puphone() : CoderNew(Asset{"Puphone_GD"}, keypad({"911", "6874815"}, kPhoneSound, Code::PIN))
    {
        listen(HelperEvent::DONE, &Puphone::dialled);
    }

private:
    enum Number { Police, Tillwell };

    void dialled(const HelperEvent& event)
    {
        if (std::get<int>(event.id) == Police) {
            createSingleDialog("zodida59");
            return;
        }
        removeEventListener(HelperEvent::DONE, *this, &Puphone::dialled);
        createDialog(call_);
    }

    static DialogPart voice(const char* key) { return line(key, Characters::UNKNOWN); }
    void noteCode() { give(*this, art::Inv5456, Asset{"Pu5456_GD"}); }

    Dialogue call_ = registerDialogReference(
        {.parts = {voice("rep1"), aside("zodida60"), voice("rep2"), aside("zodida61"), voice("rep3"),
                   Dialog::createPart("zodida62", Characters::DIALOG_ACTOR_MAIN, &Puphone::noteCode)},
         .finish = [this] { succeed(*this, {"solvedB"}); }});
};
const ClassRegistration<Puphone, CoderNew> puphone("QB.popups::Puphone");

/// The electronics shop's till, still on its factory code.
class Puelectrocash : public CoderNew {
public:
    Puelectrocash()
        : CoderNew(Asset{"Puelectrocash_GD"}, keypad({"6342"}, kTillSound, Code::alphabetOf("0123456789./")))
    {
        succeedWhenDone(*this, {"solvedA", kTillOpens});
    }
};
const ClassRegistration<Puelectrocash, CoderNew> puelectrocash("QB.popups::Puelectrocash");

/// The comic shop's till: the signs on Kevin's note, looked up on the fax.
class Pucomiccash : public CoderNew {
public:
    Pucomiccash() : CoderNew(Asset{"Pucomiccash_GD"}, keypad({"MOON"}, kTillSound, Code::alphabetOf("ACDYRPMXHNOFIPB")))
    {
        succeedWhenDone(*this, {"solvedB", kTillOpens});
    }
};
const ClassRegistration<Pucomiccash, CoderNew> pucomiccash("QB.popups::Pucomiccash");

/// The claw machine, whose keys are up, right, down and left. The Stone Mouth prints the moves.
class Puclaw : public CoderNew {
public:
    Puclaw() : CoderNew(Asset{"Puclaw_GD"}, keypad({"223111"}, kArcadeSound, Code::alphabetOf("0123"), "claw"))
    {
        succeedWhenDone(*this, {.sound = {"SolvePuclaw_MP3"}});
    }
};
const ClassRegistration<Puclaw, CoderNew> puclaw("QB.popups::Puclaw");

/// The staff machine's first lock. Its code is drawn at every start, and written on Puznote.
class PustaffmachineA : public CoderNew {
public:
    PustaffmachineA() : CoderNew(Asset{"PustaffmachineA_GD"}, {.sounds = kArcadeSound})
    {
        succeedWhenDone(*this, {"solvedA"});
    }
};
const ClassRegistration<PustaffmachineA, CoderNew> pustaffmachineA("QB.popups::PustaffmachineA");

/// Its second lock: three digits to be reasoned out from four guesses.
class PustaffmachineB : public CoderNew {
public:
    PustaffmachineB()
        : CoderNew(Asset{"PustaffmachineB_GD"}, keypad({kCode}, kArcadeSound, Code::alphabetOf("12345678")))
    {
        bindTexts(*this, {"header", "inst"});
        listen(HelperEvent::CHANGE, &PustaffmachineB::typed);
        succeedWhenDone(*this, {"solvedB"});
    }

private:
    static constexpr auto kCode = "558";

    void typed(const HelperEvent& event)
    {
        const std::string& attempt = std::get<HelperEvent::Key>(event.id).all;
        if (attempt.size() != std::string_view(kCode).size() || attempt == kCode)
            return;
        delay([this] {
            clear();
            createSingleDialog("zodida34");
        });
    }
};
const ClassRegistration<PustaffmachineB, CoderNew> pustaffmachineB("QB.popups::PustaffmachineB");

/// The security room's telephone, for the police.
class Puphone2 : public CoderNew {
public:
    Puphone2() : CoderNew(Asset{"Puphone2_GD"}, keypad({"911"}, kPhoneSound, Code::PIN))
    {
        succeedWhenDone(*this, {.callback = "solvedB", .reportFirst = true});
    }
};
const ClassRegistration<Puphone2, CoderNew> puphone2("QB.popups::Puphone2");

} // namespace qb
