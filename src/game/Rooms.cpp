/*
 * Implements the helpers that rooms are written with: the player's arrivals, conversations in
 * which the speaker moves, and the changes of state that things go through. Player and Talk are
 * members of a room, and their callbacks keep a pointer to them, so they must stay in place as
 * long as the room's dialogues and animations. Most changes of state follow one pattern: use up an
 * item, swap the tap action, report the hint step.
 */
#include "game/Rooms.h"

#include "framework/display/Hud.h"
#include "framework/utils/VelSoundController.h"
#include "runtime/core/Error.h"

namespace qb {
namespace {

// Runs first, then second. The second may be empty, as for a line without a gift; calling an empty
// std::function would throw, hence the test.
Callback both(std::function<void()> first, std::function<void()> second)
{
    return [first = std::move(first), second = std::move(second)] {
        first();
        if (second)
            second();
    };
}

} // namespace

Actor& Player::actor() const
{
    Actor* const figure = room_.getActor(ENUM::mainActorClass);
    if (!figure)
        throw Error(room_.type().text() + " has no player's figure");
    return *figure;
}

void Player::addFirstArrival(ClassRef from, const Function& then) const
{
    const auto arrived = [this, from, then = then.boundTo(room_)] {
        // This callback stands where Actor::IDLE does in an ordinary walk, so the figure has to be
        // brought to rest by hand. Registering the plain walk for the same screen then makes later
        // arrivals skip the callback.
        actor().idle();
        room_.addEnterAnim(walk(stance_.enter), from);
        then();
    };
    room_.addEnterAnim(Actor::createAnimObject(ENUM::mainActorClass, stance_.enter, arrived), from);
}

Talk::Talk(Room& room, const Player& player, ClassRef partner, Portrait portrait, std::function<int(int)> talkingFrame)
    : room_(room), player_(player), partner_(partner), portrait_(portrait), talkingFrame_(std::move(talkingFrame))
{}

DialogPart Talk::me(std::string key, std::function<void()> gift) const
{
    return Dialog::createPart(std::move(key), Characters::DIALOG_ACTOR_MAIN,
                              both([this] { mainActorTalk(); }, std::move(gift)));
}

DialogPart Talk::them(std::string key, std::function<void()> gift) const
{
    return Dialog::createPart(std::move(key), portrait_, both([this] { actorTalk(); }, std::move(gift)));
}

DialogPart Talk::still(std::string key, Portrait portrait) const
{
    return Dialog::createPart(std::move(key), portrait, [this] { dontTalk(); });
}

Dialogue Talk::script(std::vector<DialogPart> parts, const Function& then) const
{
    // Both figures rest before `then` runs, so an animation that `then` starts is not cut short.
    return room_.registerDialogReference(
        {.parts = std::move(parts), .finish = both([this] { dontTalk(); }, then.boundTo(room_))});
}

Dialogue Talk::leadingTo(const Dialogue& script, const char* method) const
{
    // Only the lines are taken over. The script's finish, which rests both figures, is replaced,
    // so the method has to call dontTalk itself where they should rest.
    return room_.registerDialogReference({.parts = script.parts, .finish = method});
}

void Talk::dontTalk() const
{
    player_.actor().idle();
    // A room may have no partner, or one who is gone, and then only the player rests. The player's
    // own figure is required: actor() throws without it.
    if (Actor* partner = room_.getActor(partner_))
        partner->idle();
}

void Talk::mainActorTalk() const
{
    dontTalk();
    player_.talk();
}

void Talk::actorTalk() const
{
    // Resting first also makes currentFrame() give the resting frame, from which talkingFrame_
    // picks the talking one.
    dontTalk();
    if (Actor* partner = room_.getActor(partner_))
        partner->playAnim(talkingFrame_(partner->currentFrame()));
}

DialogPart line(std::string key, Portrait speaker) { return Dialog::createPart(std::move(key), speaker); }

DialogPart aside(std::string key) { return line(std::move(key), Characters::DIALOG_ACTOR_MAIN); }

Dialogue remark(Room& room, std::string key, Callback then)
{
    return room.registerDialogReference({.parts = {aside(std::move(key))}, .finish = std::move(then)});
}

void willGet(Room& room, ClassRef thing, std::initializer_list<Action> actions)
{
    for (const Action& action : actions)
        room.registerActionReference(thing, action);
}

UseItem& createCharacter(Room& room, ClassRef character, const Action& tap, const char* refusal)
{
    return room.createUseItem(character, Idle).addAction(tap).addAction(withAnything(refusal));
}

void handOver(Room& room, ClassRef character, Asset item, const char* step, const char* reply)
{
    consume(item);
    room.getUseItem(character).addAction(reply);
    HintSystem::progress(step);
}

void createPickup(Room& room, ClassRef thing, Asset item, const char* completion)
{
    room.createPickupItem(
        thing, {.item = InventoryItem::useItem(item), .preAnim = Actor::invokeExternalFuncNew(room, completion)});
}

// Before the key is used, a tap gets the line zodida12. The callback keeps the room by reference
// and `step` as a bare pointer, so pass a string literal or something else that outlives the door.
UseItem& createLockedDoor(Room& room, ClassRef door, Asset key, const char* step)
{
    willGet(room, door, {"enter"});
    return room.createUseItem(door, Shut).addAction("zodida12").addAction(with(key, [&room, door, key, step] {
        consume(key);
        room.getUseItem(door).addAction("enter").playAnim(Open);
        HintSystem::progress(step);
        playSound({"UseKey_MP3"});
    }));
}

void refuseOtherKeys(UseItem& door, Asset rightKey)
{
    for (const Asset key : {art::InvKkey, art::InvIcekey, art::InvCskey, art::InvRkey}) {
        // The right key is passed over to keep its own action. With InvKkey as the right one, the
        // other three get the reply.
        if (key.name != rightKey.name)
            door.addAction(with(key, "zodida33"));
    }
}

void openContainer(Room& room, ClassRef container, const char* take, std::initializer_list<Asset> clues)
{
    // A clue that the player doesn't hold is passed over by consume, so a puzzle solved without it
    // still opens the container.
    for (const Asset clue : clues)
        consume(clue);
    room.getUseItem(container).addAction(take).playAnim(Open);
}

void openSlowly(Room& room, ClassRef container, const char* take)
{
    enum { Opening = 2, Opened };
    // The resting frame is changed before the animation starts, so that its closing IDLE lands on
    // frame 3.
    room.getUseItem(container).addAction(take).setIdle(Opened).playAnim(Opening, Actor::IDLE);
}

void takeFrom(Room& room, ClassRef container, Asset item, const char* step, Frame emptied)
{
    room.getUseItem(container).convertToActor(std::move(emptied));
    give(room, item);
    HintSystem::progress(step);
}

void takeAway(Room& room, ClassRef thing, Asset item, const char* step)
{
    room.getUseItem(thing).removeSelf();
    give(room, item);
    HintSystem::progress(step);
}

void give(Room& room, Asset item)
{
    if (!Inventory::hasItem(item))
        room.injectItem(InventoryItem::useItem(item));
}

void give(Room& room, Asset item, ClassRef opened)
{
    if (!Inventory::hasItem(item))
        room.injectItem(InventoryItem::lookItem(item, opened));
}

void consume(Asset item)
{
    if (InventoryItem* held = Inventory::getItem(item))
        held->removeSelf();
}

void playSound(Asset sound) { VelSoundController::playSound(sound); }

void beginPart(Room& room)
{
    room.showInventory();
    HintSystem::enable();
    Hud::show();
}

} // namespace qb
