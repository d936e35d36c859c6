/*
 * Handles two uses of items that don't wait for each other. The plank from RestroominE bridges the
 * crack and frees the way to Fortune; the coin from Spaenterance goes into the gum machine, and
 * the talk after it reveals Candyshop on MapE.
 */
#include "game/Rooms.h"

namespace qb {

/// The alley, with an empty gum machine, and a crack in front of the fortune teller's door.
class Evilgumball : public Room {
public:
    Evilgumball() : Room(Asset{"Evilgumball_GD"})
    {
        willGet(*this, kPassage, {"enter"});
        player_.arrivesFrom<Evilentrance, Fortune>();
        listen(ScreenEvent::CREATE, &Evilgumball::build);
    }

    void enter() { player_.walkTo<Fortune>(); }

private:
    static constexpr Asset kPassage{"Tofortune_GD"};
    static constexpr Asset kCrack{"Crack_GD"};
    static constexpr Asset kGumMachine{"Gummachine_GD"};
    // Passed to changeState(), so it is a state of the room itself and not of the crack or the
    // passage.
    enum AlleyFrame { Bridged = 2 };

    void build()
    {
        createUseItem(kPassage).addAction("zodida138");
        createUseItem(kCrack).addAction("zodida139").addAction(with(art::InvPlank, &Evilgumball::layPlank));
        createUseItem(kGumMachine).addAction("zodida142").addAction(with(art::InvGumcoin, &Evilgumball::insertCoin));
        player_.place();
        player_.exitTo<Evilentrance>(art::Tomcd2);
    }

    void insertCoin()
    {
        consume(art::InvGumcoin);
        // As an actor the machine no longer answers clicks or takes another coin.
        getUseItem(kGumMachine).convertToActor();
        HintSystem::progress("InvGumcoin->Gummachine");
        playSound(kCoinSound);
        createDialog(robbed_);
    }

    void layPlank()
    {
        consume(art::InvPlank);
        changeState(Bridged);
        getUseItem(kCrack).removeAction();
        // Until now the passage had only a text. The crack and the passage are both changed before
        // Csplank starts, so the room is ready when the player comes back.
        getUseItem(kPassage).addAction("enter");
        HintSystem::progress("InvPlank->Crack");
        switchToOther(classOf<Csplank>());
    }

    Player player_{*this, stance::Desk};
    Dialogue robbed_ = registerDialogReference({.parts = {aside("zodida143"), aside("zodida144"), aside("zodida145")},
                                                .finish = reveal<Candyshop>(*this, "MapE")});
};

const ClassRegistration<Evilgumball, Room> registration("EXP.screens::Evilgumball", VEL_METHODS(Evilgumball, enter));

} // namespace qb
