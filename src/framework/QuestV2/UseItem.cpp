/*
 * Turns the actions given to a scene item into keyed function references, stores them by selection
 * and runs one on use. addAction registers the reference and announces it with UseEvent::CREATE. A
 * tap only dispatches ItemEvent::USE; execute then looks for the action of the selected item, next
 * for that of ALL_ITEMS, and otherwise has the not-work line said. A save holds the references, so
 * after a load the same keys must be registered again before their actions can run. The not-work
 * line and the pointer art are shared by all use items.
 */
#include "framework/QuestV2/UseItem.h"

#include "framework/QuestV2/InteractiveScreen.h"
#include "framework/QuestV2/PopupScreen.h"
#include "framework/QuestV2/items/SingleClickItem.h"
#include "framework/display/Hover.h"
#include "framework/langV2/LangController.h"
#include "framework/utils/Utils.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"

namespace vel {
namespace {

const ClassRegistration<UseItem, Item> registration("com.velmora.QuestV2::UseItem");
const ClassRegistration<SingleClickItem, UseItem> singleRegistration("com.velmora.QuestV2.items::SingleClickItem");

std::vector<DialogPart> notWork;
ClassRef pointerArt;

Function replyFunction(InteractiveScreen& screen, const Reply& reply)
{
    // A game that is restored during the line needs its portrait and its finish before anything has run the action.
    screen.registerDialogReference({.parts = {Dialog::createPart(reply.key, reply.portrait)}, .finish = reply.after});
    const Function before = reply.before.boundTo(screen);
    return Function([&screen, reply, before] {
               before();
               screen.createSingleDialog(reply.key, reply.portrait, reply.after);
           })
        .boundTo(screen);
}

void sayNotWork()
{
    // An open pop-up speaks in place of the screen beneath it. When the one chosen is not an
    // InteractiveScreen, the cast gives null and nothing is said.
    auto* screen =
        dynamic_cast<InteractiveScreen*>(PopupScreen::popup() ? PopupScreen::popup() : View::currentScreen());
    if (screen && !notWork.empty())
        screen->createDialog({.parts = notWork});
}

} // namespace

// Its itemClass stays none, as for a bare tap, so the flag alone keeps the two apart as keys of
// actions_.
const Selection UseItem::ALL_ITEMS = [] {
    Selection any;
    any.anyItem = true;
    return any;
}();

UseItem::UseItem(ClassRef graphicsClass) : Item(graphicsClass) { Hover::bind(*this, pointerArt, pointerArt); }

// Changes its own copy, so one action can be given to several selections.
Action UseItem::invAction(Selection selection, Action action)
{
    action.selection = selection;
    return action;
}

Reply UseItem::dialogAction(std::string key, Ref<Bitmap> portrait, Function before, Callback after)
{
    return {std::move(key), std::move(portrait), std::move(before), std::move(after)};
}

void UseItem::setNotWork(std::vector<DialogPart> parts) { notWork = std::move(parts); }

void UseItem::setHover(ClassRef pointerClass) { pointerArt = pointerClass; }

// Tries the forms of an action in a fixed order: a Reply, a callback that already has a reference,
// a function without a name, a method of the screen, and last a text key. A name that is both a
// method and a text therefore runs the method.
FunctionReference UseItem::registerActionReference(InteractiveScreen& screen, ClassRef itemClass, const Action& action,
                                                   const std::string& customKey)
{
    const bool bare = action.selection == Selection();
    const std::string stem = FunctionReference::createKey(&screen, itemClass, action.selection.text());
    const auto define = [](const std::string& key, const Function& function) {
        return FunctionReference::createFunctionReference(key, function);
    };

    if (const auto* reply = std::get_if<Reply>(&action.run))
        return define(FunctionReference::createKey(stem, reply->key, reply->portrait.get()),
                      replyFunction(screen, *reply));
    const auto& callback = std::get<Callback>(action.run);
    // Already registered under its own key, so neither the stem nor customKey applies.
    if (callback.reference())
        return *callback.reference();
    if (!callback.name())
        return define(customKey.empty() ? stem : customKey, callback.resolve(&screen));

    const std::string& name = *callback.name();
    const std::string key = FunctionReference::createKey(stem, name);
    // customKey replaces the derived key of a named method only when an inventory item is
    // involved; a bare tap keeps stem and name.
    if (const Function method = findMethod(screen, name))
        return define(bare || customKey.empty() ? key : customKey, method);
    // Checked while registering, so a misspelt name fails when the action is added and not at the
    // player's first tap.
    if (!LangController::hasText(name))
        throw Error("Can't find function '" + name + "' inside " + screen.text() +
                    ", make sure function exists and PUBLIC, also couldn't find it inside the language string codes.");
    return define(bare ? key : FunctionReference::createKey(key, "null"), replyFunction(screen, {.key = name}));
}

UseItem& UseItem::addAction(const Action& action, const ActionOptions& options)
{
    if (!screen())
        throw Error("An action can be added only to an item on a screen, and " + itemClass().text() + " is on none");
    // The key is built from the screen, which is why an item without one is refused above.
    actions_[action.selection] = registerActionReference(*screen(), itemClass(), action, options.customKey);
    dispatchEvent(
        UseEvent::CREATE,
        {.screenItemClass = itemClass(), .inventoryItemClass = action.selection.itemClass, .screens = options.screens});
    return *this;
}

UseItem& UseItem::removeAction(Selection selection)
{
    if (actions_.empty())
        throw Error("No useActions were created for item: " + itemClass().text());
    // A removed action counts as not found, so removing it twice throws.
    if (!actionFor(selection))
        throw Error("useAction for item: " + itemClass().text() + " + item: " + selection.text() + " not found");
    // Emptied, not erased: actions_ stays non-empty, so click still dispatches USE for an item
    // whose last action was removed.
    actions_[selection] = FunctionReference();
    return *this;
}

FunctionReference UseItem::actionFor(const Selection& selection) const
{
    const auto found = actions_.find(selection);
    return found == actions_.end() ? FunctionReference() : found->second;
}

// The selected item is the first argument, and the extra screens follow it only for an exact
// match. With a key selected and actions for the bare tap and ALL_ITEMS, the second runs and gets
// the key alone. A bare tap never falls back to ALL_ITEMS.
void UseItem::execute(InventoryItem* selected, const std::vector<Ref<Screen>>& screens)
{
    Arguments arguments;
    if (selected)
        arguments.add(selected);
    // A copy, so the action may replace or remove itself in actions_ while it runs.
    FunctionReference action = actionFor(selected ? selected->itemClass() : ClassRef());
    if (action) {
        for (const auto& extra : screens)
            arguments.add(extra);
    } else if (selected) {
        action = actionFor(ALL_ITEMS);
    }

    if (action)
        FunctionReference::reconstructFunctionReference(action)(arguments);
    else
        sayNotWork();
}

// An item that was never given an action stays silent; not even the not-work line is said.
void UseItem::click()
{
    if (!actions_.empty())
        dispatchEvent(ItemEvent::USE, {.itemClass = itemClass(), .item = this});
}

void UseItem::convertToActor(Frame frame)
{
    dispatchEvent(ItemEvent::REMOVE, {.item = this, .actorFrame = std::move(frame)});
}

// Null while the item has no parent, or one that is not an InteractiveScreen.
InteractiveScreen* UseItem::screen() const { return dynamic_cast<InteractiveScreen*>(parent()); }

Value UseItem::getSavedState()
{
    Value actions = Value::record();
    for (const auto& [selection, action] : actions_)
        actions.set(selection.text(), action.saved());
    Value state = Item::getSavedState();
    state.set("_useFunctions", actions);
    return state;
}

void UseItem::checkActions() const
{
    for (const auto& [selection, action] : actions_) {
        if (!action.isRegistered())
            throw Error("The action of " + itemClass().text() + " for " + selection.text() + " is '" + action.key() +
                        "', which nobody has registered");
    }
}

void UseItem::loadSavedState(const Value& state)
{
    Item::loadSavedState(state);
    // Actions added before the load are dropped, so the saved table alone decides what the item
    // does.
    actions_.clear();
    // Reverses Selection::text: the fixed text of ALL_ITEMS is recognised first, since it names no
    // class.
    for (const auto& [key, action] : Utils::savedTable(state["_useFunctions"]))
        actions_[key == ALL_ITEMS.text() ? ALL_ITEMS : Utils::savedGraphicsOrNone(key)] =
            FunctionReference::fromSaved(action, true);
}

} // namespace vel
