/*
 * Moves the owner through four stages: wrapped, freed, photo mended, postcard returned. build sets
 * up the first, and cutLoose, solved and usePostcard each change what he responds to, then start
 * the dialogue for that stage. The rewards hang on lines inside the dialogues, so InvRkey and
 * InvSdcard are given as their line is reached and not by the methods themselves.
 */
#include "game/Rooms.h"

namespace qb {

/// The gift shop. Its owner needs cutting loose, a photo mended and a postcard found.
class Giftshop : public Room {
public:
    Giftshop() : Room(Asset{"Giftshop_GD"})
    {
        // Lists actions that he gains after build, such as "open" from cutLoose and "zodida53"
        // from solved. What build itself adds to him is not in the list.
        willGet(*this, kOwner, {"open", "zodida53", with(art::InvPostcard, "usePostcard"), "nothinghim_zodida"});
        player_.arrivesFrom<Map>();
        listen(ScreenEvent::CREATE, &Giftshop::build);
    }

    void open() { createPopup(classOf<Putornphoto>()); }

    void solved()
    {
        // Neither build nor cutLoose adds a postcard action, so the postcard gets one only once
        // the photo is mended.
        getUseItem(kOwner)
            .addAction("zodida53")
            .addAction(with(art::InvPostcard, "usePostcard"))
            .setIdle(Beaming)
            .idle();
        createDialog(photoMended_);
    }

    void usePostcard()
    {
        handOver(*this, kOwner, art::InvPostcard, "InvPostcard->Gifty");
        createDialog(postcardBack_);
    }

private:
    static constexpr Asset kOwner{"Gifty_GD"};
    static constexpr Asset kExit{"Shopexit_GD"};

    /// He talks on the frame after the one that he rests on.
    enum OwnerFrame { Wrapped = 1, Freed = 3, HoldingScraps = 5, Beaming = 6 };

    void build()
    {
        createCharacter(*this, kOwner, [this] {
            createDialog(gagged_);
        }).addAction(with(art::InvKnife, &Giftshop::cutLoose));
        player_.place();
        player_.exitTo<Map>(kExit);
    }

    void cutLoose()
    {
        consume(art::InvKnife);
        getUseItem(kOwner).addAction("open").setIdle(Freed).idle();
        HintSystem::progress("InvKnife->Gifty");
        playSound({"UseKnife_MP3"});
        createDialog(freed_);
    }

    // Members are initialised in the order of their declaration. talk_ takes player_ and the
    // dialogues are built from talk_, so this order has to stay.
    Player player_{*this, stance::Gifts};
    // With Freed (3) as the resting frame he talks on 4, and with Beaming (6) on 7.
    Talk talk_{*this, player_, kOwner, Characters::GIFTY, [](int resting) { return resting + 1; }};
    Dialogue gagged_ = talk_.script({talk_.me("zodida45"), talk_.them("gifty1"), talk_.me("zodida46")});
    Dialogue freed_ = talk_.script({talk_.them("gifty2"), talk_.me("zodida47")},
                                   [this] { getUseItem(kOwner).playAnim(HoldingScraps); });
    Dialogue photoMended_ =
        talk_.script({talk_.me("zodida48"), talk_.them("gifty3"), talk_.me("zodida49"), talk_.them("gifty4"),
                      talk_.me("zodida17", [this] { give(*this, art::InvRkey); })},
                     [this] { mapReveal({classOf<Restroomout>()}, backFromMap_); });
    // photoMended_ is declared earlier but reads this member only when its closing callback runs,
    // by which time the room is fully constructed. Coming back from the map then leads into the
    // postcard request.
    FunctionReference backFromMap_ = registerRevealReference([this] { createDialog(wantsPostcard_); });
    Dialogue wantsPostcard_ = talk_.script({talk_.me("zodida51"), talk_.them("gifty5"), talk_.me("zodida52")});
    Dialogue postcardBack_ = talk_.script(
        {talk_.me("zodida54"), talk_.them("gifty6"), talk_.me("zodida55", [this] { give(*this, art::InvSdcard); })});
};

// These methods are reached through strings, such as "open" in cutLoose, so a rename has to change
// both. cutLoose is bound by pointer and needs no entry.
const ClassRegistration<Giftshop, Room> registration("QB.screens::Giftshop",
                                                     VEL_METHODS(Giftshop, open, solved, usePostcard));

} // namespace qb
