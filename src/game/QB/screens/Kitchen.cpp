/*
 * Combines three plain pickups with the rescue of the cook. The hammer breaks the glass, which
 * adds the "change" action; change presses the button and plays flight_, and the end of that
 * animation calls cookGone, which swaps the cook for a burger to pick up. Talking to him is a
 * separate strand that the rescue does not depend on.
 */
#include "game/Rooms.h"

namespace qb {

/// The kitchen, with the cook caught in his machine and its stop button behind glass.
class Kitchen : public Room {
public:
    Kitchen() : Room(Asset{"Kitchen_GD"})
    {
        willGet(*this, kCook, {"single1"});
        willGet(*this, kGlass, {"change"});
        // The burger's pickup is made in cookGone and not in build, so its callback name is
        // registered here, with the room. The three pickups that build makes have no such line.
        Actor::registerExternalFunc(*this, "tookBurger");
        player_.arrivesFrom<Mcdavid2>();
        listen(ScreenEvent::CREATE, &Kitchen::build);
    }

    void soy() { took("Soyhit->click", "zodida18"); }
    void knife() { took("Knifehit->click", "zodida19"); }
    void papercup() { took("Papercuphit->click", "zodida20"); }
    void single1() { createDialog(reminder_); }

    void change()
    {
        // The glass stops being a use item before the flight starts, so the press comes first and
        // the cook's removal last.
        getUseItem(kGlass).convertToActor(Pressed);
        HintSystem::progress("Breakglass->click");
        playActorFromRegisteredReference(flight_);
        playSound({"ClickBreakglass_MP3"});
    }

    void tookBurger() { took("Burgerhit->click", "zodida23"); }

private:
    static constexpr Asset kSoy{"Soyhit_GD"};
    static constexpr Asset kKnife{"Knifehit_GD"};
    static constexpr Asset kCup{"Papercuphit_GD"};
    static constexpr Asset kGlass{"Breakglass_GD"};
    static constexpr Asset kCook{"Burgerguy_GD"};
    static constexpr Asset kBurger{"Burgerhit_GD"};
    enum GlassFrame { Whole = 1, Broken, Pressed };
    enum CookFrame { Flung = 3 };

    void build()
    {
        createPickup(*this, kSoy, art::InvSoy, "soy");
        createPickup(*this, kKnife, art::InvKnife, "knife");
        createPickup(*this, kCup, art::InvPapercup, "papercup");
        createUseItem(kGlass, Whole).addAction("zodida21").addAction(with(art::InvWhammer, &Kitchen::breakGlass));
        createCharacter(*this, kCook, &Kitchen::greet);
        player_.place();
        player_.exitTo<Mcdavid2>(art::Headback);
    }

    // Shared by the four pickup callbacks. It gives no item; it only records the hint step and
    // speaks the remark.
    void took(const char* step, const char* line)
    {
        HintSystem::progress(step);
        createSingleDialog(line);
    }

    void greet()
    {
        // Added before the full greeting is played, so the next talk is the short reminder_.
        getUseItem(kCook).addAction("single1");
        createDialog(greeting_);
    }

    void breakGlass()
    {
        consume(art::InvWhammer);
        // Until this runs the glass has no "change" action, so the button cannot be pressed
        // through whole glass.
        getUseItem(kGlass).addAction("change").playAnim(Broken);
        HintSystem::progress("InvWhammer->Breakglass");
        playSound({"UseWhammer_MP3"});
    }

    // Runs when flight_ ends, with the cook's actor as its argument. He is removed first, then the
    // burger pickup is made, and the player is placed again after it, just as build places him
    // after its items.
    void cookGone(Actor& cook)
    {
        cook.removeSelf();
        createPickup(*this, kBurger, art::InvBurger, "tookBurger");
        player_.place();
        createSingleDialog("zodida22");
    }

    Player player_{*this, stance::Left};
    Talk talk_{*this, player_, kCook, Characters::BURGER};
    Dialogue greeting_ = talk_.script({talk_.me("zodida24"), talk_.them("burger1"), line("burger2", Characters::BURGER),
                                       talk_.me("zodida25"), talk_.them("burger3")});
    Dialogue reminder_ = talk_.script({talk_.them("burger4")});
    // Registered while the room is constructed, so the reference exists before change can play it.
    // Frame 3 of the cook is the flight.
    AnimObject flight_ = registerAnimReference(kCook, Flung, &Kitchen::cookGone);
};

const ClassRegistration<Kitchen, Room> registration("QB.screens::Kitchen", VEL_METHODS(Kitchen, soy, knife, papercup,
                                                                                       single1, change, tookBurger));

} // namespace qb
