/*
 * Builds the items of the inventory strip, anew through the factories or from saved state, and
 * keeps an item's count in its text field alone: a change is read from the text, worked out and
 * written back between prefix and suffix. removeAmount goes through alterAmount and, at zero,
 * through removeSelf, which tells the item's owner first and then slides the item out if slides
 * are on. A slide is pushed on the strip's animation stack when it starts and popped when it ends.
 * recostructFromSave reads back fields that the getSavedState methods of the four kinds write.
 */
#include "framework/QuestV2/InventoryItem.h"

#include "framework/QuestV2/Inventory.h"
#include "framework/QuestV2/InventoryItemKinds.h"
#include "framework/QuestV2/LookItem.h"
#include "framework/display/Hover.h"
#include "framework/utils/Utils.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "runtime/time/Tweener.h"

#include <charconv>

namespace vel {
namespace {

const ClassRegistration<InventoryItem, Item> registration("com.velmora.QuestV2::InventoryItem");

constexpr Milliseconds kSlide = 500ms;
constexpr Milliseconds kSlideOut = 210ms;

ClassRef pointerArt;

// An empty text is saved as null, which savedAmount turns back into an empty text.
Value textOrNone(const std::string& text) { return text.empty() ? Value() : Value(text); }

// State without "amount", as an item saves it whose art has no amount field, counts as 1, so the
// constructor doesn't touch the missing field.
Amount savedAmount(const Value& state)
{
    const auto text = [&](const char* field) { return state[field].isNull() ? "" : state[field].asText(); };
    return {state["amount"].isNull() ? 1 : state["amount"].asInt(), text("prefix"), text("suffix")};
}

} // namespace

InventoryItem::InventoryItem(ClassRef graphicsClass, Amount amount)
    : Item(graphicsClass), amountField_(dynamic_cast<TextField*>(getInner("txt", {.optional = true}))),
      prefix_(std::move(amount.prefix)), suffix_(std::move(amount.suffix))
{
    // A count of 1 leaves the art's text as it is. For a blank field and a count of 3, getAmount
    // reads 1, 2 is added and 3 is written. Art without the field throws here.
    if (amount.count > 1)
        alterAmount(amount.count - 1);
    Hover::bind(*this, pointerArt, pointerArt);
}

Ref<InventoryItem> InventoryItem::useItem(ClassRef graphicsClass, Amount amount)
{
    return make<InvUseItem>(graphicsClass, std::move(amount));
}

Ref<InventoryItem> InventoryItem::lookItem(ClassRef graphicsClass, PopupRequest popup)
{
    return make<InvLookItem>(graphicsClass, popup);
}

Ref<InventoryItem> InventoryItem::lookItem(ClassRef graphicsClass, ClassRef lookClass)
{
    return lookItem(graphicsClass, PopupRequest{.popupClass = lookClass});
}

Ref<InventoryItem> InventoryItem::clickItem(ClassRef graphicsClass, Function function, Amount amount)
{
    const std::string key = FunctionReference::createKey("clickItem", graphicsClass);
    return make<InvClickItem>(graphicsClass, FunctionReference::createFunctionReference(key, std::move(function)),
                              std::move(amount));
}

Ref<InventoryItem> InventoryItem::navItem(ClassRef graphicsClass, ClassRef navClass)
{
    return make<InvNavItem>(graphicsClass, navClass);
}

Ref<InventoryItem> InventoryItem::recostructFromSave(ClassRef graphicsClass, const Value& state)
{
    const ClassRef kind = Utils::stringToClass(state["itemType"].asText());
    if (kind == classOf<InvUseItem>())
        return useItem(graphicsClass, savedAmount(state));
    if (kind == classOf<InvLookItem>())
        return lookItem(graphicsClass, LookItem::savedPopup(state));
    if (kind == classOf<InvNavItem>())
        return navItem(graphicsClass, Utils::savedScreenOrPicture(state["navClass"]));
    // Checked before "func" is read, since of the four kinds only the click item saves that field.
    if (kind != classOf<InvClickItem>())
        state["itemType"].refuse("a kind of inventory item");
    if (state["func"].isNull())
        state["func"].refuse("a function reference");
    const Function function =
        FunctionReference::reconstructFunctionReference(FunctionReference::fromSaved(state["func"]));
    return clickItem(graphicsClass, function, savedAmount(state));
}

void InventoryItem::setHover(ClassRef pointerClass) { pointerArt = pointerClass; }

ClassRef InventoryItem::hover() { return pointerArt; }

TextField& InventoryItem::amountField() const
{
    if (!amountField_)
        throw Error("This inventory item (" + itemClass().text() +
                    ") is a duplicate of an already taken inventory item and it does not have a text field to show "
                    "the item's quantity inside the inventory.");
    return *amountField_;
}

// Cuts off prefix and suffix and parses the rest: with prefix "x" and suffix " left", "x3 left"
// gives 3. A rest that is empty, doesn't start with a number or overflows int counts as 1. A
// number with other characters behind it, such as "3a", counts as 0.
int InventoryItem::getAmount() const
{
    std::string_view text = amountField().getText();
    // The bound is for a text shorter than the prefix, as remove_prefix past the end is undefined.
    text.remove_prefix(std::min(prefix_.size(), text.size()));
    // A text that lacks the suffix is cut to nothing, and so counts as 1.
    if (!suffix_.empty())
        text = text.substr(0, text.find(suffix_) == std::string_view::npos ? 0 : text.find(suffix_));
    int amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (error != std::errc())
        return 1;
    return end == text.data() + text.size() ? amount : 0;
}

// The sum is made in 64 bits so that it can't overflow, and is held at 0 from below: 2 with a
// delta of -5 is written as 0.
void InventoryItem::alterAmount(int delta)
{
    amountField().setText(prefix_ + std::to_string(std::max<std::int64_t>(0, std::int64_t{getAmount()} + delta)) +
                          suffix_);
    Hover::fixMainCursor();
}

// Taking 2 of 3 leaves 1 and the item stays; taking 3 or 5 of 3 leaves 0 and removes it.
void InventoryItem::removeAmount(int count)
{
    alterAmount(-count);
    if (getAmount() == 0)
        removeSelf();
}

// Moves only the coordinate along the strip, so the other one must be right beforehand. The pop at
// the end has to match the push, or the strip would stay closed to taps.
void InventoryItem::animateTo(Point slot)
{
    const bool vertical = Inventory::vertical();
    Inventory::pushToAnimStack(*this);
    Tweener::start(*this, {.property = vertical ? Tween::Property::Y : Tween::Property::X,
                           .to = vertical ? slot.y : slot.x,
                           .duration = kSlide,
                           .ease = Ease::BackOut,
                           .onEnd = [this] { Inventory::popFromAnimStack(*this); }});
}

void InventoryItem::removeSelf()
{
    Item::removeSelf();
    // The parent is looked at after the event, whose handlers may already have taken the item off
    // the display; then there is nothing to slide.
    if (!Inventory::isAnimated() || !parent())
        return;
    const bool vertical = Inventory::vertical();
    Inventory::pushToAnimStack(*this);
    Tweener::start(*this, {.property = vertical ? Tween::Property::X : Tween::Property::Y,
                           .to = vertical ? x() + height() : y() + width(),
                           .duration = kSlideOut,
                           .onEnd = [this] {
                               Inventory::popFromAnimStack(*this);
                               removeFromParent();
                           }});
}

Value InventoryItem::getSavedState()
{
    Value state = Item::getSavedState();
    state.set("prefix", textOrNone(prefix_));
    state.set("suffix", textOrNone(suffix_));
    state.set("name", name());
    // getAmount throws for art without the field.
    if (isAmounted())
        state.set("amount", getAmount());
    return state;
}

} // namespace vel
