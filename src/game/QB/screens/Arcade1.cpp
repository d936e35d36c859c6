/*
 * Trades a gold token for the fortune machine's note. The room sets up its items on CREATE;
 * tellFortune spends the token and starts the opening, and takeZoltarnote hands over the note,
 * which opens as Puznote and shows the code drawn for PustaffmachineA. Methods that are named by
 * string are also listed in VEL_METHODS, so a rename has to touch both.
 */
#include "game/Rooms.h"

namespace qb {

/// The front of the arcade. For a gold token its fortune machine tells the staff machine's code.
class Arcade1 : public Room {
public:
    Arcade1() : Room(Asset{"Arcade1_GD"})
    {
        // Names the action that the machine gains after build; those that build adds itself are
        // not listed.
        willGet(*this, kFortuneMachine, {"takeZoltarnote"});
        player_.arrivesFrom<Map, Arcade2>();
        listen(ScreenEvent::CREATE, &Arcade1::build);
    }

    void takeZoltarnote()
    {
        getUseItem(kFortuneMachine).convertToActor(Spent);
        give(*this, art::InvZoltarnote, classOf<Puznote>());
        HintSystem::progress("Zoktarmachine->click");
        createSingleDialog("zodida122");
    }

private:
    static constexpr Asset kTokenMachine{"Tokenmachine_GD"};
    static constexpr Asset kFortuneMachine{"Zoktarmachine_GD"};
    enum MachineFrame { Waiting = 1, Spent = 4 };

    void build()
    {
        createUseItem(kTokenMachine).addAction("zodida75");
        createUseItem(kFortuneMachine, Waiting)
            .addAction("zodida76")
            .addAction(with(art::InvStoken, "zodida77"))
            .addAction(with(art::InvGtoken, &Arcade1::tellFortune));
        player_.place();
        player_.exitTo<Map>(art::Exitarcade1);
        player_.exitTo<Arcade2>(art::Tomcd1);
    }

    void tellFortune()
    {
        consume(art::InvGtoken);
        // The note is not given yet: takeZoltarnote is passed on by name, to follow the opening.
        openSlowly(*this, kFortuneMachine, "takeZoltarnote");
        HintSystem::progress("InvGtoken->Zoktarmachine");
        playSound(kCoinSound);
    }

    Player player_{*this, stance::Doorway};
};

const ClassRegistration<Arcade1, Room> registration("QB.screens::Arcade1", VEL_METHODS(Arcade1, takeZoltarnote));

} // namespace qb
