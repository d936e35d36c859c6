/*
 * Starts the game with three strands: calling cards that give the first leads, drawers that hold
 * InvWhammer, and a cooler that fills a paper cup. Reading the cards is what opens the way out,
 * since followLeads removes the item covering the exit and reveals the first two places on the
 * map. The drawers go through a popup, solved and takeWhammer.
 */
#include "game/Rooms.h"

namespace qb {

/// The detective's office, where the game begins.
class Office : public Room {
public:
    Office() : Room(Asset{"Office_GD"})
    {
        willGet(*this, kCards, {"zodida3"});
        willGet(*this, kDrawers, {"takeWhammer"});
        player_.arrivesFrom<Map>();
        listen(ScreenEvent::CREATE, &Office::build);
    }

    // The string has to match both the method in the registration and the entry in willGet.
    void solved() { openContainer(*this, kDrawers, "takeWhammer"); }

    void takeWhammer()
    {
        takeFrom(*this, kDrawers, art::InvWhammer, "Drawers->click");
        createSingleDialog("zodida6");
    }

private:
    static constexpr Asset kBoard{"Boardhit_GD"};
    static constexpr Asset kCooler{"Cooler_GD"};
    static constexpr Asset kDrawers{"Drawers_GD"};
    static constexpr Asset kCards{"Callingcards_GD"};
    enum CoolerFrame { Resting = 1, Pouring };

    void build()
    {
        createLookItem(kBoard, {classOf<Puboard>()});
        createUseItem(kCooler).addAction("zodida4").addAction(with(art::InvPapercup, &Office::fillCup));
        createUseItem(kDrawers, Shut).addAction(opens<Puofficedrawer>(*this));
        createUseItem(kCards).addAction(&Office::readCards);
        player_.place();
        player_.exitTo<Map>(art::Exitoffice);
        // Lies over the exit until he has a lead.
        createUseItem(art::Exitoffice).addAction("zodida1");
        beginPart(*this);
    }

    void readCards()
    {
        // Later clicks repeat the same line on its own. leads_ also speaks "zodida3" but ends in
        // followLeads, which removes the cover from the exit and is meant to run once.
        getUseItem(kCards).addAction("zodida3");
        HintSystem::progress("Callingcards->click");
        createDialog(leads_);
    }

    void followLeads()
    {
        // Uncovers the real exit made in build, before the map is shown with its new places.
        getUseItem(art::Exitoffice).removeSelf();
        mapReveal({classOf<Mcdavid1>(), classOf<Icecream1>()});
    }

    void fillCup()
    {
        consume(art::InvPapercup);
        // The cooler becomes an actor at rest before pouring_ plays on it, so the cup is used up
        // and the water is still to come. cupFilled gives it when the animation ends.
        getUseItem(kCooler).convertToActor(Resting);
        HintSystem::progress("InvPapercup->Cooler");
        playSound({"UsePapercup_MP3"});
        playActorFromRegisteredReference(pouring_);
    }

    void cupFilled(Actor& cooler)
    {
        // Returns the cooler to rest, as the animation would otherwise leave it on the Pouring
        // frame.
        cooler.idle();
        give(*this, art::InvWarmwater);
        createSingleDialog("zodida5");
    }

    Player player_{*this, stance::Desk};
    Dialogue leads_ = remark(*this, "zodida3", &Office::followLeads);
    AnimObject pouring_ = registerAnimReference(kCooler, Pouring, &Office::cupFilled);
};

const ClassRegistration<Office, Room> registration("QB.screens::Office", VEL_METHODS(Office, solved, takeWhammer));

} // namespace qb
