#pragma once

#include "framework/QuestV2/HintSystem.h"
#include "framework/QuestV2/InteractiveScreen.h"
#include "framework/QuestV2/Inventory.h"
#include "game/Art.h"
#include "game/QB/Characters.h"
#include "game/QB/ENUM.h"
#include "runtime/core/ClassRegistration.h"

// What every room is written with. docs/adding-a-room.md walks through one.

namespace qb {

using Room = InteractiveScreen;

/// The frames of the player's figure at one of the standing places of docs/stage.md.
struct Stance {
    int idle = 0;
    int talk = 0;
    int enter = 0;
    int exit = 0;
};

namespace stance {
constexpr Stance Desk{.idle = 1, .talk = 35, .enter = 2, .exit = 3};
constexpr Stance Counter{.idle = 4, .talk = 5, .enter = 6, .exit = 7};
constexpr Stance Doorway{.idle = 8, .talk = 9, .enter = 10, .exit = 11};
constexpr Stance Left{.idle = 12, .talk = 13, .enter = 14, .exit = 15};
constexpr Stance FarLeft{.idle = 16, .talk = 46, .enter = 17, .exit = 18};
constexpr Stance Lockers{.idle = 19, .enter = 20, .exit = 21};
constexpr Stance Gifts{.idle = 22, .talk = 23, .enter = 24, .exit = 25};
constexpr Stance Stalls{.idle = 26, .talk = 51, .enter = 27, .exit = 28};
constexpr Stance Middle{.idle = 29, .enter = 30, .exit = 31};
constexpr Stance Workshop{.idle = 32, .enter = 33, .exit = 34};
constexpr Stance Right{.idle = 36, .talk = 50, .enter = 37, .exit = 38};
constexpr Stance Aisle{.idle = 39, .talk = 40, .enter = 41, .exit = 42};
constexpr Stance Projector{.idle = 43, .enter = 44, .exit = 45};
constexpr Stance Tub{.idle = 47, .enter = 48, .exit = 49};
} // namespace stance

/// The states of a door, and of whatever holds an item.
enum Lid { Shut = 1, Open, Emptied };
/// The first two states of a character.
enum Manner { Idle = 1, Talking };

inline constexpr Asset kCoinSound{"UseQuarterStokenGtokenGumcoin_MP3"};

// --- The player

/// The player's figure in one room, and how it comes and goes.
class Player {
public:
    Player(Room& room, Stance stance) : room_(room), stance_(stance) {}

    /// For the constructor: he walks in when he comes from one of these screens.
    template <class... Screens>
    void arrivesFrom() const
    {
        (room_.addEnterAnim(walk(stance_.enter), classOf<Screens>()), ...);
    }

    /// The same, and the first time he has walked in, `then` runs.
    template <class Screen>
    void firstArrivesFrom(const Function& then) const
    {
        addFirstArrival(classOf<Screen>(), then);
    }

    /// Puts him in front of all that has been made so far.
    void place() const { room_.bumpDepth(room_.createActor(ENUM::mainActorClass, stance_.idle)); }
    /// Throws when a damaged save has left the room without him.
    Actor& actor() const;
    void talk() const { actor().playAnim(stance_.talk); }

    template <class Screen>
    void exitTo(ClassRef arrow) const
    {
        room_.createScreenConnectorNew(arrow, classOf<Screen>(), {.preAnim = walk(stance_.exit)});
    }

    template <class Screen>
    void walkTo() const
    {
        room_.switchToOther(classOf<Screen>(), {.preAnim = walk(stance_.exit)});
    }

private:
    static AnimObject walk(int frame) { return Actor::createAnimObject(ENUM::mainActorClass, frame, Actor::IDLE); }
    void addFirstArrival(ClassRef from, const Function& then) const;

    Room& room_;
    Stance stance_;
};

/// The player's conversations with the one character of a room: whoever speaks moves.
class Talk {
public:
    /// Without a partner, only the player moves. `talkingFrame` gives the partner's frame from the one he rests on.
    Talk(
        Room& room, const Player& player, ClassRef partner = {}, Portrait portrait = Characters::UNKNOWN,
        std::function<int(int restingFrame)> talkingFrame = [](int) { return Talking; });

    /// A line of the player's, and of the partner's. `gift` changes hands as it is shown.
    DialogPart me(std::string key, std::function<void()> gift = {}) const;
    DialogPart them(std::string key, std::function<void()> gift = {}) const;
    /// A line during which both stand still.
    DialogPart still(std::string key, Portrait portrait = Characters::DIALOG_ACTOR_MAIN) const;

    /// For the constructor: a dialogue after which both stand still, and `then` runs.
    Dialogue script(std::vector<DialogPart> parts, const Function& then = {}) const;
    /// The same lines, finished by a published method instead: for an item that is offered before any talk.
    Dialogue leadingTo(const Dialogue& script, const char* method) const;

    /// Both rest, as at the end of a script: for an item's use that leads on without a line.
    void dontTalk() const;

private:
    void mainActorTalk() const;
    void actorTalk() const;

    Room& room_;
    const Player& player_;
    ClassRef partner_;
    Portrait portrait_;
    std::function<int(int)> talkingFrame_;
};

/// A line that leaves the figures as they are.
DialogPart line(std::string key, Portrait speaker);
/// The same for a line of the player's.
DialogPart aside(std::string key);
/// For the constructor: one such line, with something to follow it.
Dialogue remark(Room& room, std::string key, Callback then);

// --- Things

/// For the constructor: every action that the thing is given after the room has been built.
void willGet(Room& room, ClassRef thing, std::initializer_list<Action> actions);
/// An action for an inventory item, and for any that has none of its own.
inline Action with(Asset item, Action action) { return UseItem::invAction(item, std::move(action)); }
inline Action withAnything(Action action) { return UseItem::invAction(UseItem::ALL_ITEMS, std::move(action)); }

/// An action that opens a pop-up.
template <class Popup>
Action opens(Room& room)
{
    return [&room] { room.createPopup(classOf<Popup>()); };
}

/// A character who wants no item but those that he is given actions for.
UseItem& createCharacter(Room& room, ClassRef character, const Action& tap, const char* refusal = "hedwant_zodida");
/// The character is given the item that he was after: it is used up, the step is reported, and from then on a tap
/// gets `reply`, which the constructor gives him with `willGet`.
void handOver(Room& room, ClassRef character, Asset item, const char* step, const char* reply = "nothinghim_zodida");
/// A thing that enters the inventory when it is tapped, after the published method `completion` has run.
void createPickup(Room& room, ClassRef thing, Asset item, const char* completion);
/// A door that `key` opens; from then on a tap runs the room's published method "enter".
UseItem& createLockedDoor(Room& room, ClassRef door, Asset key, const char* step);
/// The other keys of the mall get their own reply at that door.
void refuseOtherKeys(UseItem& door, Asset rightKey);
/// A pop-up has opened the container: the clues are used up, and a tap now runs the published method `take`.
void openContainer(Room& room, ClassRef container, const char* take, std::initializer_list<Asset> clues = {});
/// The same for one that plays frame 2 as it opens, and then rests on frame 3.
void openSlowly(Room& room, ClassRef container, const char* take);
/// Takes an item out of a container, which stays as a picture on that frame.
void takeFrom(Room& room, ClassRef container, Asset item, const char* step, Frame emptied = Emptied);
/// Takes an item with the thing that holds it, which goes.
void takeAway(Room& room, ClassRef thing, Asset item, const char* step);

// --- The inventory and the rest

/// Does nothing when he holds one already.
void give(Room& room, Asset item);
/// An item that opens a picture or a pop-up when it is tapped.
void give(Room& room, Asset item, ClassRef opened);
/// Does nothing when he holds none.
void consume(Asset item);
void playSound(Asset sound);
/// For the first room of a part: shows the strip and the HUD, and turns hints on.
void beginPart(Room& room);
/// A finish function that shows the places on the map of their part.
template <class... Places>
Function reveal(Room& room, const char* mapName = "Map")
{
    return [&room, mapName] { room.mapReveal({classOf<Places>()...}, {}, mapName); };
}

} // namespace qb
