#pragma once

#include "framework/QuestV2/InventoryItem.h"
#include "framework/display/View.h"

namespace vel {

/// The quest engine's record of which things have actions, and of which inventory items combine.
class UseActionTable {
public:
    using Screens = std::vector<Ref<Screen>>;
    struct Combination {
        /// Takes the place of the two; null when both stay.
        Ref<InventoryItem> item;
        /// Called with the current screen.
        FunctionReference func;
    };

    /// `inventoryItem` is none for a bare tap and for any item.
    void addUse(ClassRef thing, ClassRef inventoryItem, Screens screens);
    void addCombination(ClassRef first, ClassRef second, Ref<InventoryItem> result, const Callback& function);

    /// The extra screens of that use. Throws for a thing that has no row at all.
    Screens screensFor(ClassRef thing, ClassRef inventoryItem) const;
    /// In either order; null when the two do not combine.
    const Combination* combinationOf(ClassRef selected, ClassRef tapped) const;

    bool empty() const { return rows_.empty(); }
    void clear() { rows_.clear(); }
    Value getSavedState() const;
    /// Replaces every row. The extra screens are taken from `view`.
    void loadSavedState(const Value& state, View& view);

private:
    using Row = std::variant<Screens, Combination>;
    template <class Kind>
    const Kind* find(ClassRef first, ClassRef second) const;

    std::map<ClassRef, std::map<ClassRef, Row>> rows_;
};

} // namespace vel
