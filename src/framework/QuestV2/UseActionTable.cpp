/*
 * Stores, for a pair of item classes, either the screens that belong to a use or the combination
 * of two inventory items. Both kinds share one two-level map, and `find` returns a row if it has
 * the kind asked for. Uses are looked up in one order, combinations in either. Saving writes class
 * names, and loading resolves them again and refills the table through the same `add` methods.
 */
#include "framework/QuestV2/UseActionTable.h"

#include "framework/utils/Utils.h"
#include "runtime/core/Error.h"

namespace vel {

template <class Kind>
const Kind* UseActionTable::find(ClassRef first, ClassRef second) const
{
    if (empty())
        throw Error("_useItemsActions is not defined, need to create item actions using createItemActions");
    const auto rows = rows_.find(first);
    // A row of the other kind gives null, just like a missing one, so a use cannot pass for a
    // combination.
    return rows != rows_.end() && rows->second.contains(second) ? std::get_if<Kind>(&rows->second.at(second)) : nullptr;
}

void UseActionTable::addUse(ClassRef thing, ClassRef inventoryItem, Screens screens)
{
    rows_[thing][inventoryItem] = std::move(screens);
}

void UseActionTable::addCombination(ClassRef first, ClassRef second, Ref<InventoryItem> result,
                                    const Callback& function)
{
    const std::string stem = FunctionReference::createKey("InvAction", first, second);
    // Has to come before the row is built, which moves `result` away.
    FunctionReference reference =
        function.registered(nullptr, stem, result ? result->itemClass().text() : "noResultItem");
    rows_[first][second] = Combination{std::move(result), std::move(reference)};
}

UseActionTable::Screens UseActionTable::screensFor(ClassRef thing, ClassRef inventoryItem) const
{
    const auto* screens = find<Screens>(thing, inventoryItem);
    // A thing without rows is an error, but one that lacks a row for this very item gives an empty
    // list.
    if (!rows_.contains(thing))
        throw Error("An item action is required for screenItemClass: " + thing.text());
    return screens ? *screens : Screens();
}

const UseActionTable::Combination* UseActionTable::combinationOf(ClassRef selected, ClassRef tapped) const
{
    const auto* combination = find<Combination>(selected, tapped);
    // A row added as (A, B) also serves when B is selected and A tapped: the first lookup misses,
    // the second finds it.
    return combination ? combination : find<Combination>(tapped, selected);
}

Value UseActionTable::getSavedState() const
{
    // The shape tells the kinds apart on loading: a list is a use, a record a combination.
    const auto savedRow = [](const Row& row) -> Value {
        if (const auto* combination = std::get_if<Combination>(&row)) {
            const auto& item = combination->item;
            return Value::record({{"item", item ? item->getSavedState() : Value()},
                                  {"itemClass", Utils::classTextOrNone(item ? item->itemClass() : ClassRef())},
                                  {"func", combination->func.saved()}});
        }
        Value::List names;
        for (const auto& screen : std::get<Screens>(row))
            names.emplace_back(screen->type().qualifiedName());
        return names;
    };
    Value state = Value::record();
    for (const auto& [first, rows] : rows_) {
        Value saved = Value::record();
        for (const auto& [second, row] : rows)
            saved.set(second.text(), savedRow(row));
        state.set(first.text(), saved);
    }
    return state;
}

void UseActionTable::loadSavedState(const Value& state, View& view)
{
    clear();
    for (const auto& [firstName, rows] : Utils::savedTable(state)) {
        const ClassRef first = Utils::savedGraphics(firstName);
        for (const auto& [secondName, row] : Utils::savedTable(rows)) {
            // May be none: the row for a use with nothing selected is stored under the empty
            // class.
            const ClassRef second = Utils::savedGraphicsOrNone(secondName);
            if (row.isList()) {
                Screens screens;
                for (const Value& name : row.asList())
                    screens.emplace_back(&view.getScreen(Utils::savedClass(name, classOf<Screen>())));
                addUse(first, second, std::move(screens));
            } else {
                const auto result =
                    row["item"].isNull()
                        ? nullptr
                        : InventoryItem::recostructFromSave(Utils::savedGraphics(row["itemClass"]), row["item"]);
                addCombination(first, second, result, FunctionReference::fromSaved(row["func"]));
            }
        }
    }
}

} // namespace vel
