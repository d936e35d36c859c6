#include "framework/display/Hud.h"
#include "game/Rooms.h"

namespace qb {

/// The security room again, where part two begins and ends.
class Security1E : public Room {
public:
    Security1E() : Room(Asset{"Security1_GD"})
    {
        player_.arrivesFrom<MapE>();
        listen(ScreenEvent::CREATE, &Security1E::build);
    }

private:
    static constexpr Asset kDoor{"Securitydoor_GD"};
    static constexpr Asset kPhone{"Phonehit_GD"};
    static constexpr Asset kVent{"Ventout_GD"};
    // Still connected, but drawn at rest: here nothing answers it, so it must not look as if it rang.
    enum PhoneFrame { Quiet = 3 };

    void build()
    {
        createUseItem(kDoor, Open)
            .addAction(&Security1E::faceClive)
            .addAction(with(art::InvVacuum, &Security1E::faceClive));
        createActor(kPhone, Quiet);
        player_.place();
        player_.exitTo<MapE>(kVent);
        beginPart(*this);
        // A restore builds the room again, and must not repeat this.
        if (!std::exchange(ENUM::evil, true))
            mapReveal({classOf<Evilentrance>()}, {}, "MapE");
    }

    void faceClive()
    {
        if (!Inventory::hasItem(art::InvVacuum)) {
            createSingleDialog("zodida132");
            return;
        }
        Hud::hide();
        HintSystem::progress("Securitydoor->click");
        switchToOther(classOf<Csexpend>());
    }

    Player player_{*this, stance::Left};
};

const ClassRegistration<Security1E, Room> registration("EXP.screens::Security1E");

} // namespace qb
