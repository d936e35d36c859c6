/*
 * Keeps the entrance closed until the usher has the ticket. Until then a tap on the entrance plays
 * halted_, and the usher's first tap plays the long refusal, later ones a short line. showTicket
 * uses the ticket up, gives the entrance its enter action and plays admitted_.
 */
#include "game/Rooms.h"

namespace qb {

/// The front of the cinema, which the usher lets nobody into without a ticket.
class Theateroutside : public Room {
public:
    Theateroutside() : Room(Asset{"Theateroutside_GD"})
    {
        // The first name is the usher's reply after askForTicket, the second the default reply of
        // handOver after showTicket. Passing handOver another reply means registering that one
        // here instead.
        willGet(*this, kUsher, {"zodida112", "nothinghim_zodida"});
        willGet(*this, kEntrance, {"enter"});
        player_.arrivesFrom<Map, Theaterlobby>();
        listen(ScreenEvent::CREATE, &Theateroutside::build);
    }

    void enter() { player_.walkTo<Theaterlobby>(); }

private:
    static constexpr Asset kClerk{"Cinemadead_GD"};
    static constexpr Asset kUsher{"Cinemaguy_GD"};
    static constexpr Asset kExit{"Exitglobeout_GD"};
    static constexpr Asset kEntrance = art::Tomcd2;

    void build()
    {
        createUseItem(kEntrance).addAction([this] { createDialog(halted_); });
        createUseItem(kClerk).addAction("zodida109");
        createCharacter(*this, kUsher, &Theateroutside::askForTicket)
            .addAction(with(art::InvTicket, &Theateroutside::showTicket));
        player_.place();
        player_.exitTo<Map>(kExit);
    }

    void askForTicket()
    {
        // Replaces the tap that led here, so the full conversation plays once and later taps get
        // the short reply.
        getUseItem(kUsher).addAction("zodida112");
        createDialog(noTickets_);
    }

    void showTicket()
    {
        handOver(*this, kUsher, art::InvTicket, "InvTicket->Cinemaguy");
        getUseItem(kEntrance).addAction("enter");
        createDialog(admitted_);
    }

    Player player_{*this, stance::Counter};
    Talk talk_{*this, player_, kUsher, Characters::CINEMA};
    Dialogue halted_ = talk_.script({talk_.them("cinema1"), talk_.me("zodida108"), talk_.them("cinema2")});
    Dialogue noTickets_ =
        talk_.script({talk_.me("zodida110"), talk_.them("cinema3"), talk_.me("zodida111"), talk_.them("cinema4")});
    Dialogue admitted_ = talk_.script({talk_.me("zodida113"), talk_.them("cinema5")});
};

const ClassRegistration<Theateroutside, Room> registration("QB.screens::Theateroutside",
                                                           VEL_METHODS(Theateroutside, enter));

} // namespace qb
