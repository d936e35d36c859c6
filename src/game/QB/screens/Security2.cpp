/*
 * Offers a token to pick up, a door that only gets a remark, and a talk with the character. The
 * pickup calls tookGoldentoken by name, which is why that method is published.
 */
#include "game/Rooms.h"

namespace qb {

/// The monitor room, where Clive sits.
class Security2 : public Room {
public:
    Security2() : Room(Asset{"Security2_GD"})
    {
        player_.arrivesFrom<Security1>();
        listen(ScreenEvent::CREATE, &Security2::build);
    }

    void tookGoldentoken()
    {
        HintSystem::progress("Goldtokenhit->click");
        createSingleDialog("zodida32");
    }

private:
    static constexpr Asset kToken{"Goldtokenhit_GD"};
    static constexpr Asset kCardDoor{"Exitsc2_GD"};
    static constexpr Asset kClive{"Murderer_GD"};
    static constexpr Asset kExit{"Exitsecurity2_GD"};

    void build()
    {
        createPickup(*this, kToken, art::InvGtoken, "tookGoldentoken");
        createUseItem(kCardDoor).addAction("zodida42");
        createCharacter(
            *this, kClive, [this] { createDialog(confession_); }, "zodida123");
        player_.place();
        player_.exitTo<Security1>(kExit);
    }

    // Order matters: talk_ keeps a reference to player_, and confession_ is built from talk_.
    Player player_{*this, stance::FarLeft};
    Talk talk_{*this, player_, kClive, Characters::MURDERER};
    // Registered without a finish function: the closing still line already puts both figures at
    // rest, which a script would otherwise do at its end.
    Dialogue confession_ =
        registerDialogReference({.parts = {aside("zodida43"), talk_.them("murderer1"), talk_.still("zodida44")}});
};

const ClassRegistration<Security2, Room> registration("QB.screens::Security2", VEL_METHODS(Security2, tookGoldentoken));

} // namespace qb
