/*
 * Trades popcorn for a note. The first arrival from the lobby plays the demand; after that a tap
 * repeats the reminder, and items other than popcorn are refused. servePopcorn uses the popcorn up
 * and plays secret_, whose finish runs takeNote.
 */
#include "game/Rooms.h"

namespace qb {

/// The cinema's hall. For popcorn, the manager remembers the password of the security room's door.
class Theaterinside : public Room {
public:
    Theaterinside() : Room(Asset{"Theaterinside_GD"})
    {
        willGet(*this, kManager, {"zodida118"});
        player_.firstArrivesFrom<Theaterlobby>([this] { createDialog(demand_); });
        listen(ScreenEvent::CREATE, &Theaterinside::build);
    }

private:
    static constexpr Asset kManager{"Manager_GD"};
    enum ManagerFrame { Eating = 3 };

    void build()
    {
        createUseItem(kManager, Idle)
            .addAction([this] { createDialog(reminder_); })
            .addAction(withAnything([this] { createDialog(refusal_); }))
            .addAction(with(art::InvPopcorn, &Theaterinside::servePopcorn));
        player_.place();
        player_.exitTo<Theaterlobby>(art::Tomcd1);
    }

    void servePopcorn()
    {
        consume(art::InvPopcorn);
        HintSystem::progress("InvPopcorn->Manager");
        createDialog(secret_);
    }

    void takeNote()
    {
        give(*this, art::InvMngrnote, Asset{"Pumngrnote_GD"});
        // The script's finish rests both figures before it calls this method, so the eating frame
        // set here is not overwritten by the idle one.
        getUseItem(kManager).addAction("zodida118").playAnim(Eating);
    }

    Player player_{*this, stance::Aisle};
    Talk talk_{*this, player_, kManager, Characters::MANAGER};
    // The last part is a bare line, which moves nobody: the manager keeps the talking frame that
    // manager2 gave him until the script ends.
    Dialogue demand_ = talk_.script(
        {talk_.them("manager1"), talk_.me("zodida116"), talk_.them("manager2"), line("manager3", Characters::MANAGER)});
    Dialogue reminder_ = talk_.script({talk_.them("manager4")});
    Dialogue refusal_ = talk_.script({talk_.them("manager7")});
    Dialogue secret_ =
        talk_.script({talk_.them("manager5"), talk_.me("zodida117"), talk_.them("manager6")}, &Theaterinside::takeNote);
};

const ClassRegistration<Theaterinside, Room> registration("QB.screens::Theaterinside");

} // namespace qb
