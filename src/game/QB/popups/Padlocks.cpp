#include "framework/QuestV2/helpers/Padlock.h"
#include "game/Popups.h"

namespace qb {
namespace {
constexpr Asset kWheelSound{"BtnPuicecreamPumarioPusuitcase_MP3"};
}

/// The office's drawer. The code is the date on the photo of the opening day.
class Puofficedrawer : public Padlock {
public:
    Puofficedrawer() : Padlock(Asset{"Puofficedrawer_GD"}, wheels("0496", kDialSound))
    {
        succeedWhenDone(*this, {.sound = {"SolvePuofficedrawer_MP3"}});
    }
};
const ClassRegistration<Puofficedrawer, Padlock> puofficedrawer("QB.popups::Puofficedrawer");

/// The ice machine: as many cones and lollies as the parlour displays.
class Puicecream : public Padlock {
public:
    Puicecream() : Padlock(Asset{"Puicecream_GD"}, wheels("24", kWheelSound))
    {
        complainWhenWrong(*this);
        succeedWhenDone(*this, {.sound = {"SolvePuicecream_MP3"}});
    }
};
const ClassRegistration<Puicecream, Padlock> puicecream("QB.popups::Puicecream");

/// The suitcase in the restroom. The code is in the steam on the mirror.
class Pusuitcase : public Padlock {
public:
    Pusuitcase() : Padlock(Asset{"Pusuitcase_GD"}, wheels("5749", kWheelSound))
    {
        complainWhenWrong(*this);
        succeedWhenDone(*this, {.sound = {"SolvePusuitcase_MP3"}});
    }
};
const ClassRegistration<Pusuitcase, Padlock> pusuitcase("QB.popups::Pusuitcase");

/// The toy box: as many blocks as each toy on the keeper's note is made of.
class Pumario : public Padlock {
public:
    Pumario() : Padlock(Asset{"Pumario_GD"}, wheels("9742", kWheelSound))
    {
        succeedWhenDone(*this, {"solvedA", {"SolvePumario_MP3"}});
    }
};
const ClassRegistration<Pumario, Padlock> pumario("QB.popups::Pumario");

/// The cabinet on the stairs: the stars on each step, read upwards.
class Pustairs : public Padlock {
public:
    Pustairs() : Padlock(Asset{"Pustairs_GD"}, wheels("3142241323", kRatchetSound, Code::alphabetOf("1234")))
    {
        succeedWhenDone(*this, {.sound = {"SolvePustairs_MP3"}});
    }
};
const ClassRegistration<Pustairs, Padlock> pustairs("QB.popups::Pustairs");

} // namespace qb
