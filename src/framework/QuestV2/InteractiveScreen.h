#pragma once

#include "framework/QuestV2/DialogHost.h"
#include "framework/QuestV2/LookItem.h"
#include "framework/QuestV2/PickupItem.h"
#include "framework/QuestV2/PopupMirror.h"
#include "framework/QuestV2/UseItem.h"
#include "framework/QuestV2/events/InventoryEvent.h"
#include "framework/display/GameScreen.h"

namespace vel {

struct ItemOptions {
    std::string name;
    Point location;
    /// Given, the item's class is a subclass of its kind, and is constructed with this art.
    ClassRef graphicsClass;
};

/// A place or a pop-up of a quest: a game screen with things to tap and a dialogue box.
///
/// It builds its things on ScreenEvent::CREATE. Whatever it attaches later in play (an action, a dialogue, the
/// completion of an animation, the finish of a reveal) it registers in its constructor, for a restored game to find.
class InteractiveScreen : public GameScreen {
public:
    explicit InteractiveScreen(ClassRef graphicsClass, Frame frame = 1);

    // Things, one for each class.
    /// Given a frame to rest on, it is an actor of the screen as well, and its animations switch input off.
    UseItem& createUseItem(ClassRef itemClass, Frame restingFrame = {}, const ItemOptions& options = {});
    PickupItem& createPickupItem(ClassRef itemClass, Pickup pickup, const ItemOptions& options = {});
    LookItem& createLookItem(ClassRef itemClass, PopupRequest popup, Point location = {});
    Item* getItem(ClassRef itemClass) const;
    /// Throws when there is no such use item.
    UseItem& getUseItem(ClassRef itemClass) const;
    bool itemExists(ClassRef itemClass) const { return items_.contains(itemClass); }
    /// True also after the item has been removed.
    bool itemCreated(ClassRef itemClass) const { return created_.contains(itemClass); }
    const std::map<ClassRef, Ref<Item>>& items() const { return items_; }
    void removeItem(Item& item);
    void toggleVisibility(bool shown, const std::vector<ClassRef>& itemClasses) const;
    /// For the constructor: registers an action that a thing will be given later.
    Action registerActionReference(ClassRef itemClass, Action action);

    // Requests to the quest engine.
    void injectItem(Ref<InventoryItem> item, std::string name = {}, bool withSound = true);
    void createPopup(PopupRequest popup) { bubbleEvent({ItemEvent::LOOK, {.popup = popup}}); }
    void createPopup(ClassRef popupClass) { createPopup(PopupRequest{.popupClass = popupClass}); }
    /// Opens the pop-up and calls a method that it publishes.
    void invokePopup(ClassRef popupClass, std::string_view method, const Arguments& arguments = {});
    /// For a pop-up: closes itself.
    void closePopup() { bubbleEvent(ScreenEvent::CLOSE_POPUP); }
    void hideInventory() { bubbleEvent(InventoryEvent::HIDE_INVENTORY); }
    void showInventory() { bubbleEvent(InventoryEvent::SHOW_INVENTORY); }
    void removeInventory() { bubbleEvent(InventoryEvent::REMOVE_INVENTORY); }
    void disableInventory() { bubbleEvent(InventoryEvent::DISABLE_INVENTORY); }
    void enableInventory() { bubbleEvent(InventoryEvent::ENABLE_INVENTORY); }

    // Dialogue.
    Dialog& createDialog(Dialogue dialogue) { return dialogue_->open(std::move(dialogue)); }
    /// One line; without a portrait, the player's.
    Dialog& createSingleDialog(const std::string& key, Ref<Bitmap> portrait = {}, Callback finish = {});
    /// For the constructor: registers the functions of a dialogue, and gives it back to be shown later.
    Dialogue registerDialogReference(Dialogue dialogue) const { return dialogue_->registered(std::move(dialogue)); }
    /// The same for one line of the player's.
    Dialogue registerDialogReference(const std::string& key, Callback finish) const;
    Dialog& createDialogFromRegisteredReference(const Dialogue& registered) { return createDialog(registered); }
    /// Closes the box without its finish function.
    void removeDialog() { dialogue_->close(); }
    Dialog* dialog() const { return dialogue_->box(); }
    bool dialogAppeared(const Value& dialogCode) const { return dialogue_->appeared(dialogCode); }

    /// Goes to the map of that name in the places' package, lets it fade them in, comes back without an enter
    /// animation, and then runs `finish`.
    void mapReveal(const std::vector<ClassRef>& places, const Callback& finish = {},
                   const std::string& mapName = "Map");
    /// For the constructor: registers such a finish.
    FunctionReference registerRevealReference(const Callback& finish);

    // Mirrors, which show the state of a pop-up on one of the screen's actors.
    void mirrorOverItem(Actor& actor, ClassRef popupClass);
    void updateMirror(ClassRef popupClass, const MirrorData& data);
    /// Unless it is forgotten, later updates for that pop-up are accepted and ignored.
    void removeMirror(ClassRef popupClass, bool forget = true);

    /// Holds an event that carries an animation back until that has been played.
    void bubbleEvent(AnyEvent event) override;
    void addListeners() override;
    void removeListeners() override;
    void destroy(bool silent = false) override;
    InputLock inputLock() const override;
    Value getSavedState() override;

protected:
    void restoreContent(const Value& state) override;

private:
    void finishCreation() { creationFinished_ = true; }
    void addItem(Item& item, const ItemOptions& options);
    void listenTo(Item& item);
    template <class E>
    void relay(const E& event)
    {
        bubbleEvent(event);
    }
    void itemLeaves(const ItemEvent& event);
    void postAnim(const ActorEvent& event);
    void restoreItem(ClassRef graphicsClass, const Value& saved);
    void awaitReturnFromMap(FunctionReference finish);
    void returnedFromMap(const ScreenEvent& event);
    Ref<PopupMirror>& mirrorOf(ClassRef popupClass);

    std::map<ClassRef, Ref<Item>> items_;
    std::set<ClassRef> created_;
    std::map<ClassRef, Ref<PopupMirror>> mirrors_;
    Ref<DialogHost> dialogue_;
    /// While the player is away on the map for a reveal: its finish, which may be the reference to nothing.
    std::optional<FunctionReference> revealFinish_;
    bool creationFinished_ = false;
};

} // namespace vel
