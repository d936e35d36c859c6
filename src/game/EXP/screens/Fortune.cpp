/*
 * Trades in two steps, each opening the next. The empty cup from Chinakitchen brings the Csfortune
 * scene, and then the gum brings egg_, whose last line gives the InvEgg that the chef needs.
 * Methods named by strings, such as "useGum", have to match willGet() and VEL_METHODS.
 */
#include "game/Rooms.h"

namespace qb {

/// The fortune teller's. Her hen's egg costs a used coffee cup and a piece of gum.
class Fortune : public Room {
public:
    Fortune() : Room(Asset{"Fortune_GD"})
    {
        willGet(*this, kTeller,
                {"zodida148", with(art::InvEmptycoffee, "useEmptycoffee"), "zodida149", with(art::InvGum, "useGum"),
                 "nothingher_zodida"});
        player_.arrivesFrom<Evilgumball>();
        listen(ScreenEvent::CREATE, &Fortune::build);
    }

    // Reached from the teller after greet(), or at the end of greetAndRead_ when the cup is
    // offered before she has been spoken to. Either way greeting_ comes first.
    void useEmptycoffee()
    {
        consume(art::InvEmptycoffee);
        talk_.dontTalk();
        // The gum counts only from here on: neither build() nor greet() gives the teller an action
        // for it.
        getUseItem(kTeller).addAction("zodida149").addAction(with(art::InvGum, "useGum"));
        HintSystem::progress("InvEmptycoffee->Fortuneteller");
        switchToOther(classOf<Csfortune>());
    }

    void useGum()
    {
        handOver(*this, kTeller, art::InvGum, "InvGum->Fortuneteller", "nothingher_zodida");
        createDialog(egg_);
    }

private:
    static constexpr Asset kTeller{"Fortuneteller_GD"};

    void build()
    {
        createCharacter(*this, kTeller, &Fortune::greet, "shedwant_zodida").addAction(with(art::InvEmptycoffee, [this] {
            createDialog(greetAndRead_);
        }));
        player_.place();
        player_.exitTo<Evilgumball>(art::Exitarcade1);
    }

    void greet()
    {
        getUseItem(kTeller).addAction("zodida148").addAction(with(art::InvEmptycoffee, "useEmptycoffee"));
        createDialog(greeting_);
    }

    Player player_{*this, stance::FarLeft};
    Talk talk_{*this, player_, kTeller, Characters::FORTUNE};
    Dialogue greeting_ = talk_.script({talk_.me("zodida146"), talk_.them("fortune1"), talk_.me("zodida147")});
    // Built from greeting_, so it has to stay declared below it.
    Dialogue greetAndRead_ = talk_.leadingTo(greeting_, "useEmptycoffee");
    Dialogue egg_ = talk_.script({talk_.them("fortune5"), talk_.me("zodida150", [this] { give(*this, art::InvEgg); })});
};

const ClassRegistration<Fortune, Room> registration("EXP.screens::Fortune",
                                                    VEL_METHODS(Fortune, useEmptycoffee, useGum));

} // namespace qb
