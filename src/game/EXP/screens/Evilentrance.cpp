/*
 * Takes the elevator through three stages: at first a click brings only notYet_, after pay() it
 * opens Puelevator, and after solved() it leads to Basement through enter(). The first change
 * needs InvEggroll, which the chef in Chinakitchen makes. open, solved and enter are called by
 * name, so they have to stay in VEL_METHODS.
 */
#include "game/Rooms.h"

namespace qb {

/// The gate of the old quarter. The curio dealer's price for the way down to his safe is an egg roll.
class Evilentrance : public Room {
public:
    Evilentrance() : Room(Asset{"Evilentrance_GD"})
    {
        willGet(*this, kDealer, {"nothinghim_zodida"});
        willGet(*this, kElevator, {"open", "enter"});
        // Only the first arrival from the map starts the haggling; the ways back from the alley
        // and the basement are plain arrivals.
        player_.firstArrivesFrom<MapE>(&Evilentrance::meetDealer);
        player_.arrivesFrom<Evilgumball, Basement>();
        listen(ScreenEvent::CREATE, &Evilentrance::build);
    }

    void open() { createPopup(classOf<Puelevator>()); }
    void solved() { openSlowly(*this, kElevator, "enter"); }
    void enter() { player_.walkTo<Basement>(); }

private:
    static constexpr Asset kElevator{"Elevator_GD"};
    static constexpr Asset kDealer{"Oldchinese_GD"};

    void build()
    {
        createUseItem(kElevator, Shut).addAction([this] { createDialog(notYet_); });
        createCharacter(*this, kDealer, "zodida135").addAction(with(art::InvEggroll, &Evilentrance::pay));
        player_.place();
        player_.exitTo<MapE>(art::Exitoffice);
        player_.exitTo<Evilgumball>(art::Tomcd1);
    }

    void meetDealer()
    {
        HintSystem::progress("Oldchinese->click");
        createDialog(haggling_);
    }

    void pay()
    {
        handOver(*this, kDealer, art::InvEggroll, "InvEggroll->Oldchinese");
        // Takes the place of the notYet_ action from build(), so the next click opens the puzzle.
        getUseItem(kElevator).addAction("open");
        createDialog(paid_);
    }

    Player player_{*this, stance::Doorway};
    Talk talk_{*this, player_, kDealer, Characters::CHINESE};
    // The finish of this talk reveals Chinatown, the street that leads to the kitchen and so to
    // the egg roll.
    Dialogue haggling_ =
        talk_.script({talk_.me("zodida133"), talk_.them("chinese1"), talk_.me("zodida134"), talk_.them("chinese2")},
                     reveal<Chinatown>(*this, "MapE"));
    Dialogue notYet_ = talk_.script({talk_.them("chinese4")});
    Dialogue paid_ = talk_.script({talk_.them("chinese3")});
};

const ClassRegistration<Evilentrance, Room> registration("EXP.screens::Evilentrance",
                                                         VEL_METHODS(Evilentrance, open, solved, enter));

} // namespace qb
