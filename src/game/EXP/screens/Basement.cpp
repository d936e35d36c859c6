/*
 * Builds a room whose safe gives up a vacuum cleaner. The safe starts Shut and opens the
 * Pugreensafe popup; `solved` then turns it into an open container, from which `takeVacuum` takes
 * the item.
 */
#include "game/Rooms.h"

namespace qb {

/// The dealer's basement, with Clive's vacuum cleaner in the safe and its code in the mirror.
class Basement : public Room {
public:
    Basement() : Room(Asset{"Basement_GD"})
    {
        willGet(*this, kSafe, {"takeVacuum"});
        player_.firstArrivesFrom<Evilentrance>([this] { switchToOther(classOf<Csmirrortalk>()); });
        listen(ScreenEvent::CREATE, &Basement::build);
    }

    void solved() { openContainer(*this, kSafe, "takeVacuum"); }

    void takeVacuum()
    {
        takeFrom(*this, kSafe, art::InvVacuum, "Bsafehit->click");
        createSingleDialog("zodida137");
    }

private:
    static constexpr Asset kMirror{"Bmirrorhit_GD"};
    static constexpr Asset kSafe{"Bsafehit_GD"};
    static constexpr Asset kElevator{"Elevatorup_GD"};

    void build()
    {
        createUseItem(kMirror).addAction("zodida136");
        createUseItem(kSafe, Shut).addAction(opens<Pugreensafe>(*this));
        player_.place();
        player_.exitTo<Evilentrance>(kElevator);
    }

    Player player_{*this, stance::Right};
};

// Both methods are registered for use by name, as with "takeVacuum" in `openContainer`, so
// renaming one means changing such strings too.
const ClassRegistration<Basement, Room> registration("EXP.screens::Basement",
                                                     VEL_METHODS(Basement, solved, takeVacuum));

} // namespace qb
