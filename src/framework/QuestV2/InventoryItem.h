#pragma once

#include "framework/QuestV2/Item.h"
#include "runtime/text/TextField.h"

namespace vel {

/// How many of an item there are, as the field "txt" of its art shows it.
struct Amount {
    int count = 1;
    std::string prefix;
    std::string suffix;
};

/// An item of the inventory strip. Its four kinds differ only in what a tap does.
class InventoryItem : public Item {
public:
    explicit InventoryItem(ClassRef graphicsClass, Amount amount = {});

    /// Selected, and then used on a thing or on another item.
    static Ref<InventoryItem> useItem(ClassRef graphicsClass, Amount amount = {});
    static Ref<InventoryItem> lookItem(ClassRef graphicsClass, PopupRequest popup);
    static Ref<InventoryItem> lookItem(ClassRef graphicsClass, ClassRef lookClass);
    /// Calls the function with the current screen. Whoever makes one must do so before a save is restored, too.
    static Ref<InventoryItem> clickItem(ClassRef graphicsClass, Function function, Amount amount = {});
    static Ref<InventoryItem> navItem(ClassRef graphicsClass, ClassRef navClass);
    static Ref<InventoryItem> recostructFromSave(ClassRef graphicsClass, const Value& state);

    /// Pointer art for the items made from now on, and for the strip's arrows.
    static void setHover(ClassRef pointerClass);
    static ClassRef hover();

    /// The other three throw for art that shows no amount.
    bool isAmounted() const { return static_cast<bool>(amountField_); }
    int getAmount() const;
    void alterAmount(int delta = 1);
    /// The item removes itself when none is left.
    void removeAmount(int count = 1);

    /// Slides along the strip to that slot.
    void animateTo(Point slot);
    /// The strip forgets it at once; with slides on it is still seen sliding out.
    void removeSelf() override;

    Value getSavedState() override;

private:
    TextField& amountField() const;

    Ref<TextField> amountField_;
    std::string prefix_;
    std::string suffix_;
};

} // namespace vel
