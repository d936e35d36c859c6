#include "framework/QuestV2/helpers/CoderNew.h"
#include "framework/QuestV2/helpers/Padlock.h"
#include "game/Popups.h"

namespace qb {

/// The hot tub's password: the towels, candles and pebbles of the reception.
class PuspacontrolA : public CoderNew {
public:
    PuspacontrolA() : CoderNew(Asset{"PuspacontrolA_GD"}, keypad({"735"}, {"BtnPuspacontrol_MP3"}, Code::PIN_BASE))
    {
        onFirstOpening(*this, [this] { createSingleDialog("zodida153"); });
        succeedWhenDone(*this, {"solvedA"});
    }
};
const ClassRegistration<PuspacontrolA, CoderNew> puspacontrolA("EXP.popups::PuspacontrolA");

/// The question that follows it, which Zodida answers for the player.
class PuspacontrolB : public InteractiveScreen {
public:
    PuspacontrolB() : InteractiveScreen(Asset{"PuspacontrolB_GD"})
    {
        bindTexts(*this, {"instPuspacontrolB", "yes", "no"});
        onFirstOpening(*this, [this] { createDialog(answer_); });
    }

private:
    void confirm()
    {
        closePopup();
        invokeCurrentScreen("postPuspacontrol");
    }

    Dialogue answer_ = remark(*this, "zodida154", &PuspacontrolB::confirm);
};
const ClassRegistration<PuspacontrolB, InteractiveScreen> puspacontrolB("EXP.popups::PuspacontrolB");

/// The pub's safe: how many of each pennant on the note there are in the bunting.
class Pubsafe : public Padlock {
public:
    Pubsafe() : Padlock(Asset{"Pubsafe_GD"}, wheels("979", kDialSound)) { succeedWhenDone(*this); }
};
const ClassRegistration<Pubsafe, Padlock> pubsafe("EXP.popups::Pubsafe");

/// The basement's safe. The code is seen reversed in the mirror.
class Pugreensafe : public CoderNew {
public:
    Pugreensafe() : CoderNew(Asset{"Pugreensafe_GD"}, keypad({"242"}, kDialSound, Code::PIN_BASE))
    {
        succeedWhenDone(*this);
    }
};
const ClassRegistration<Pugreensafe, CoderNew> pugreensafe("EXP.popups::Pugreensafe");

} // namespace qb
