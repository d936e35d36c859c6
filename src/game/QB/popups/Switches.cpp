#include "framework/QuestV2/helpers/OrderPuzzleNew.h"
#include "game/Popups.h"

namespace qb {

/// The television's two knobs, to be set as on the test card in the shop.
class Putv : public OrderPuzzleNew {
public:
    Putv() : OrderPuzzleNew(Asset{"Putv_GD"}, {.solutions = {{7, 9}}, .sound = Asset{"BtnPutv_MP3"}, .prefix = "knob"})
    {
        succeedWhenDone(*this, {"solvedB"});
    }
};
const ClassRegistration<Putv, OrderPuzzleNew> putv("QB.popups::Putv");

/// The pay phone's service box, to be lit like the alien on the rocket ride.
class Puphonebox : public OrderPuzzleNew {
public:
    Puphonebox() : OrderPuzzleNew(Asset{"Puphonebox_GD"}, {.solutions = {alien()}, .sound = Asset{"BtnPuphonebox_MP3"}})
    {
        succeedWhenDone(*this, {"solvedA", {"SolvePuphonebox_MP3"}});
    }

private:
    static std::vector<int> alien()
    {
        return {2, 1, 2, 1, 2, //
                2, 2, 1, 2, 2, //
                1, 2, 1, 2, 1, //
                1, 1, 2, 1, 1, //
                1, 2, 1, 2, 1};
    }
};
const ClassRegistration<Puphonebox, OrderPuzzleNew> puphonebox("QB.popups::Puphonebox");

/// The storage cabinet: islands to be joined. Frame 1 is no bridge, 2 a single one and 3 a double.
class Pubridges : public OrderPuzzleNew {
public:
    Pubridges()
        : OrderPuzzleNew(Asset{"Pubridges_GD"}, {.solutions = {{3, 2, 2, 2, 2, 3, 3, 1, 3, 3, 2}},
                                                 .sound = Asset{"BtnPubridges_MP3"},
                                                 .prefix = "bridge"})
    {
        onFirstOpening(*this, [this] {
            createDialog({.parts = {aside("zodida106"), aside("zodida107"), aside("zodida97")}});
        });
        succeedWhenDone(*this, {"solvedA", {"SolvePubridges_MP3"}});
    }
};
const ClassRegistration<Pubridges, OrderPuzzleNew> pubridges("QB.popups::Pubridges");

/// The booth's cabinet: reels of three lengths that must add up to the programme.
class Pupcabinet : public OrderPuzzleNew {
public:
    Pupcabinet()
        : OrderPuzzleNew(Asset{"Pupcabinet_GD"},
                         {.solutions = {{5, 4, 5}}, .sound = Asset{"BtnPupcabinet_MP3"}, .prefix = "add"})
    {
        listen(HelperEvent::CHANGE, &Pupcabinet::showTotal);
        succeedWhenDone(*this, {.sound = {"SolvePupcabinet_MP3"}});
    }

private:
    void showTotal()
    {
        constexpr std::array kMinutes{32, 18, 17};
        int total = 0;
        for (std::size_t reel = 0; reel < kMinutes.size(); ++reel)
            total += (frames()[reel] - 1) * kMinutes[reel];
        inner<TextField>("txt").setText(std::to_string(total));
    }
};
const ClassRegistration<Pupcabinet, OrderPuzzleNew> pupcabinet("QB.popups::Pupcabinet");

/// The security room's door: the letters that are ringed on the manager's note.
class Pusdoor : public OrderPuzzleNew {
public:
    Pusdoor()
        : OrderPuzzleNew(Asset{"Pusdoor_GD"},
                         {.solutions = {{3, 5, 1, 2, 4, 1}}, .sound = Asset{"BtnPusdoor_MP3"}, .prefix = "letter"})
    {
        succeedWhenDone(*this, {"solvedA", {"SolvePusdoor_MP3"}});
    }
};
const ClassRegistration<Pusdoor, OrderPuzzleNew> pusdoor("QB.popups::Pusdoor");

} // namespace qb
