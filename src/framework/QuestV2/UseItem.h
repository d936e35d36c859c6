#pragma once

#include "framework/QuestV2/DialogPart.h"
#include "framework/QuestV2/Item.h"
#include "framework/QuestV2/events/UseEvent.h"
#include "framework/display/Screen.h"

#include <map>

namespace vel {

class InteractiveScreen;

/// What the player has selected when tapping a thing: nothing, an item of one class, or UseItem::ALL_ITEMS.
struct Selection {
    Selection() = default;
    Selection(ClassRef item) : itemClass(item) {}
    Selection(Asset item) : itemClass(item) {}

    ClassRef itemClass;
    bool anyItem = false;

    // NOLINTNEXTLINE(modernize-use-nullptr): the analyser takes the defaulted comparison for a literal 0.
    auto operator<=>(const Selection&) const = default;
    /// As saves and function keys have it.
    std::string text() const { return anyItem ? "function Function() {}" : itemClass.text(); }
};

/// A one-line reply with a chosen portrait.
struct Reply {
    std::string key;
    Ref<Bitmap> portrait;
    Function before;
    Callback after;
};

/// What a thing does for one selection. A text is the name of a method that the screen publishes, or else a text key
/// that the player says. A method that is for an item may take that item.
struct Action {
    template <class Given>
    requires std::constructible_from<Callback, Given> Action(Given given) : run(Callback(std::move(given))) {}
    Action(Reply reply) : run(std::move(reply)) {}
    /// Only its function is used.
    Action(const AnimObject& record) : run(record.func) {}

    std::variant<Callback, Reply> run;
    Selection selection;
};

struct ActionOptions {
    /// In place of the function key that would be derived.
    std::string customKey;
    /// Their instances are handed to the action after the inventory item.
    std::vector<ClassRef> screens;
};

/// A thing in a scene that runs an action when it is tapped, bare or with an inventory item selected.
class UseItem : public Item {
public:
    explicit UseItem(ClassRef graphicsClass);

    /// Stands for every inventory item that has no action of its own.
    static const Selection ALL_ITEMS;
    /// The same action, for an inventory item instead of the bare tap.
    static Action invAction(Selection selection, Action action);
    static Reply dialogAction(std::string key, Ref<Bitmap> portrait = {}, Function before = {}, Callback after = {});
    /// What is said where there is no action.
    static void setNotWork(std::vector<DialogPart> parts);
    /// Pointer art for the use items made from now on.
    static void setHover(ClassRef pointerClass);

    /// Replaces the action for the same selection. The item must be on its screen.
    UseItem& addAction(const Action& action, const ActionOptions& options = {});
    UseItem& removeAction(Selection selection = {});
    /// Registers the function key that `addAction` would, for an item of that class on that screen.
    static FunctionReference registerActionReference(InteractiveScreen& screen, ClassRef itemClass,
                                                     const Action& action, const std::string& customKey = {});

    /// For the quest engine: runs the action for the selected item, or for none.
    void execute(InventoryItem* selected, const std::vector<Ref<Screen>>& screens);
    /// The screen replaces the item with a plain actor on that frame, which takes no taps.
    void convertToActor(Frame frame = 1);
    InteractiveScreen* screen() const;

    Value getSavedState() override;
    /// Its actions are resolved only when they run: see `checkActions`.
    void loadSavedState(const Value& state) override;
    /// Throws for an action whose function nobody has registered. A restored game asks once its screens have made
    /// their things again, since a screen that makes things in play registers their actions only as it makes them.
    void checkActions() const;

protected:
    void click() override;

private:
    FunctionReference actionFor(const Selection& selection) const;

    /// A removed action stays as the reference to nothing.
    std::map<Selection, FunctionReference> actions_;
};

} // namespace vel
