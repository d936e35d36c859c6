/*
 * Keeps the items a player holds in a strip, newest first, and handles selecting, combining,
 * scrolling and saving them. The static functions work on the inventory built last, through a weak
 * reference. insert wires an item up and layOut places it, while an item's REMOVE event leads to
 * remove, which undoes the wiring and closes the gap. Taps arrive as USE events in select, which
 * marks an item or offers the pair as USE_INV. The strip scrolls either by arrows, which move a
 * window over the items, or by dragging within limits.
 */
#include "framework/QuestV2/Inventory.h"

#include "framework/display/Effect.h"
#include "framework/display/Hover.h"
#include "framework/utils/Utils.h"
#include "runtime/Host.h"
#include "runtime/core/Error.h"

#include <algorithm>

namespace vel {
namespace {

/// A docked strip reaches this many pixels past the display's edge, so that no gap shows.
constexpr double kOverhang = 3;

// The reference is weak, so it does not keep an inventory alive. Tips belong to no inventory: they
// outlast it, and may be bound before the item is held, because showTip looks them up when the
// item is wired.
Weak<Inventory> latest;
std::map<ClassRef, Tip> tips;
bool animated = false;

// For functions that cannot work without an inventory. vertical and the two animation stack
// functions test latest themselves and do nothing, or answer false, when there is none.
Inventory& current()
{
    if (!latest)
        throw Error("There is no inventory");
    return *latest.get();
}

void showTip(InventoryItem& item, bool shown)
{
    const auto tip = tips.find(item.itemClass());
    if (tip != tips.end() && shown)
        Tooltip::bind(item, tip->second);
    else if (tip != tips.end())
        Tooltip::unbind(item);
}

} // namespace

Inventory::Inventory(Layout layout) : GraphicsDesignExtension(layout.graphicsClass), layout_(std::move(layout))
{
    // Must come before the items are inserted, because insert calls getItem, which goes through
    // current().
    latest = this;
    animated = false;
    if (raw())
        Utils::makeDisplayObjectUnresponsive(*raw());
    if (layout_.scroll && (layout_.scroll->leftGraphics || layout_.scroll->rightGraphics)) {
        // Back means towards the newest items. With a positive direction the left art is the back
        // arrow; with a negative one the strip runs the other way and the left art moves forward.
        const bool forwards = layout_.direction > 0;
        backArrow_ = createArrow(forwards ? layout_.scroll->leftGraphics : layout_.scroll->rightGraphics, -1);
        forwardArrow_ = createArrow(forwards ? layout_.scroll->rightGraphics : layout_.scroll->leftGraphics, 1);
        layOut();
    }
    if (host().device().touchScreen)
        gesture_ = make<StripGesture>(*this);
    // Each insertion goes to the front, so the last item of the list ends up in the first slot.
    for (const auto& item : std::exchange(layout_.items, {}))
        insert(item);
}

void Inventory::destroy()
{
    clearSelected();
    // The list is emptied before the loop, so code that runs while an item is taken down already
    // sees an empty inventory.
    for (const auto& item : std::exchange(items_, {})) {
        setRelaying(*item, false);
        item->removeEventListeners(*this);
        item->destroy();
        item->removeFromParent();
    }
    gesture_ = nullptr;
    // A newer inventory may have been built in the meantime, and it stays the current one.
    if (latest.get() == this)
        latest = {};
}

Inventory* Inventory::instance() { return latest.get(); }

bool Inventory::hasItem(ClassRef itemClass, int minAmount)
{
    const InventoryItem* item = getItem(itemClass);
    // A minimum of 0 asks just for presence and ignores the amount. With a minimum of 3, an item
    // holding 2 does not count.
    return item && (minAmount == 0 || item->getAmount() >= minAmount);
}

// Stays true after the item is gone, as remove does not touch taken_.
bool Inventory::tookItem(ClassRef itemClass) { return current().taken_.contains(itemClass); }

InventoryItem* Inventory::getItem(ClassRef itemClass)
{
    const auto& items = current().items_;
    const auto found = std::ranges::find(items, itemClass, &Item::itemClass);
    return found == items.end() ? nullptr : found->get();
}

void Inventory::removeAllItems()
{
    // Ends only if removeSelf leads to remove before it returns, since that is what shortens the
    // list.
    while (!current().items_.empty())
        current().items_.front()->removeSelf();
}

bool Inventory::vertical() { return latest && latest->isVertical(); }

void Inventory::bindTooltip(ClassRef itemClass, Tip tip) { tips[itemClass] = std::move(tip); }

bool Inventory::isAnimated() { return animated; }

void Inventory::setAnimated(bool on) { animated = on; }

void Inventory::pushToAnimStack(InventoryItem& item)
{
    // An item already sliding is not counted twice, as one pop would then leave a stale entry and
    // the strip disabled.
    if (!latest || std::ranges::count(latest->sliding_, Ref(&item)) != 0)
        return;
    latest->sliding_.emplace_back(&item);
    if (latest->sliding_.size() == 1)
        latest->disable();
}

void Inventory::popFromAnimStack(InventoryItem& item)
{
    // With two items sliding, the first pop leaves one entry and the second enables the strip. A
    // pop for an item that was never pushed erases nothing and so enables nothing.
    if (latest && std::erase(latest->sliding_, &item) != 0 && latest->sliding_.empty())
        latest->enable();
}

void Inventory::insert(const Ref<InventoryItem>& item, const std::string& name)
{
    // There is one object for each class. A second one adds its amount to the held item if that is
    // amounted, and is otherwise dropped.
    if (InventoryItem* held = getItem(item->itemClass())) {
        if (held->isAmounted())
            held->alterAmount(item->getAmount());
        return;
    }
    if (isMobile())
        item->setMouseEnabled(false);
    item->enable();
    if (!name.empty())
        item->setName(name);
    items_.insert(items_.begin(), item);
    taken_.insert(item->itemClass());
    item->addEventListener(ItemEvent::REMOVE, *this, &Inventory::remove);
    setRelaying(*item, true);

    if (layout_.effect) {
        const auto effect = make<Effect>(layout_.effect, *item);
        effect->setPosition(slot(0));
        // Until the effect is destroyed the item is in the list but has no parent. It may be
        // removed in that time, so it is put on display just if it is still held.
        effect->addEventListener(EngineEvent::DESTROY, *this, [this, item] {
            if (std::ranges::count(items_, item) != 0)
                addChild(item);
        });
        addChild(effect);
    } else {
        addChild(item);
    }
    // The window goes back to the start, so the new item is in view.
    firstShown_ = 0;
    // One step before the first slot, from where an animated layout slides it in. With a start of
    // 10, blocks of 50 and direction 1, it moves from -40 to 10.
    item->updateLocation(slot(-1));
    layOut();
}

void Inventory::remove(const ItemEvent& event)
{
    auto& item = static_cast<InventoryItem&>(*event.item);
    // Clearing the selection may bind the item's tip again, so it comes before the wiring is
    // undone, which unbinds it.
    if (selected_ == &item)
        clearSelected();
    setRelaying(item, false);
    item.removeEventListeners(*this);
    item.destroy();
    // In animated mode the item stays on display when it leaves the list.
    if (!animated)
        item.removeFromParent();
    std::erase(items_, &item);
    // A scrolled window steps back by one to stay full. With six items, four shown from index 2, a
    // removal leaves five and the window shows indexes 1 to 4.
    layOut(firstShown_ > 0 ? -1 : 0);
}

InventoryItem* Inventory::itemAt(Point position) const
{
    // An item whose effect is still playing has no parent and cannot be hit.
    const auto found =
        std::ranges::find_if(items_, [&](const auto& item) { return item->parent() && item->hitTestPoint(position); });
    return found == items_.end() ? nullptr : found->get();
}

void Inventory::setRelaying(bool on)
{
    for (const auto& item : items_)
        setRelaying(*item, on);
}

void Inventory::setRelaying(InventoryItem& item, bool on)
{
    // Adding and removing share one list of types and handlers, so the two cannot drift apart.
    const auto set = [&](auto type, auto handler) {
        if (on)
            item.addEventListener(type, *this, handler, {.priority = 1});
        else
            item.removeEventListener(type, *this, handler);
    };
    set(ItemEvent::USE, &Inventory::select);
    set(ItemEvent::LOOK, &Inventory::redispatch<ItemEvent>);
    set(ItemEvent::CLICK, &Inventory::redispatch<ItemEvent>);
    set(ScreenEvent::SWITCH_SCREEN, &Inventory::redispatch<ScreenEvent>);
    item.setButtonMode(on);
    showTip(item, on);
}

void Inventory::select(const ItemEvent& event)
{
    const Ref<InventoryItem> tapped = event.postItem;
    // A second tap on the selected item deselects it.
    if (tapped == selected_) {
        clearSelected();
        // Brings its tip back at once.
        tapped->dispatchEvent(PointerEvent::MOVE, {.position = displayRoot().pointer()});
        return;
    }
    // Has to precede the change of selected_, because removeMark gives the tip back to the item
    // selected until now.
    removeMark();
    // postItem is the item selected earlier and item the one just tapped. A handler may remove
    // either of them.
    if (selected_)
        dispatchEvent(ItemEvent::USE_INV, {.itemClass = selected_->itemClass(), .postItem = selected_, .item = tapped});
    selected_ = tapped;
    // The handlers of USE_INV may have taken the item off display, and then there is nothing to
    // mark.
    if (!tapped->stage())
        return;
    Hover::suspend(false);
    mark_ = make<SelectionMark>(*tapped, layout_.selection);
    if (mark_->isDragging())
        showTip(*tapped, false);
}

void Inventory::removeMark()
{
    // mark_ is set only while selected_ is, which makes the dereference below valid. A dragged
    // mark had its item's tip switched off in select.
    if (const Ref<SelectionMark> mark = std::exchange(mark_, nullptr)) {
        mark->remove();
        if (mark->isDragging())
            showTip(*selected_, true);
    }
}

void Inventory::clearSelected()
{
    if (!selected_)
        return;
    removeMark();
    selected_ = nullptr;
    Hover::unsuspend();
}

Point Inventory::slot(int index) const
{
    // The index may be negative. With a start of 300, blocks of 60 and direction -1, slot 2 lies
    // at 180.
    const int steps = index * layout_.direction;
    return layout_.blockStartLoc + Point{layout_.blockSize.x * steps, layout_.blockSize.y * steps};
}

Ref<DisplayObject> Inventory::createArrow(ClassRef art, int step)
{
    auto arrow = art.create<Container>();
    // refreshArrow casts to Clip without a test in this mode, so other art is refused here.
    if (layout_.scroll->behaviour == FRAMES && !dynamic_cast<Clip*>(arrow.get()))
        throw Error("Both scroll objects must be timeline clips to use the FRAMES behaviour");
    arrow->setPosition(isVertical() ? Point{layout_.blockStartLoc.x, 0} : Point{0, layout_.blockStartLoc.y});
    arrow->setButtonMode(true);
    arrow->setMouseChildren(false);
    arrow->addEventListener(PointerEvent::CLICK, *this, [this, step] { layOut(step); });
    Hover::bind(*arrow, InventoryItem::hover(), InventoryItem::hover());
    addChild(arrow);
    return arrow;
}

void Inventory::refreshArrow(DisplayObject& arrow, bool active) const
{
    // An inactive arrow must not be clickable in either mode, because layOut adds the step to
    // firstShown_ without checking the range.
    if (layout_.scroll->behaviour == VISIBILITY) {
        arrow.setVisible(active);
        return;
    }
    auto& clip = static_cast<Clip&>(arrow);
    clip.gotoAndStop(active ? 2 : 1);
    clip.setButtonMode(active);
    clip.setMouseEnabled(active);
}

void Inventory::layOut(int step)
{
    int end = count();
    if (forwardArrow_) {
        firstShown_ += step;
        // With six items, four to a window and a step of 1 from the start, indexes 1 to 4 are
        // shown and both arrows are active.
        end = std::min(count(), firstShown_ + layout_.scroll->itemsNum);
        refreshArrow(*backArrow_, firstShown_ > 0);
        refreshArrow(*forwardArrow_, end < count());
    } else if (layout_.scroll && count() >= layout_.scroll->itemsNum) {
        setPosition(isVertical() ? Point{x(), 0} : Point{dragLimit().x, y()});
    }

    // Items outside the window are hidden and keep their last location.
    for (int index = 0; index < count(); ++index) {
        InventoryItem& item = *items_[static_cast<std::size_t>(index)];
        item.setVisible(index >= firstShown_ && index < end);
        if (item.visible() && animated)
            item.animateTo(slot(index - firstShown_));
        else if (item.visible())
            item.updateLocation(slot(index - firstShown_));
    }
}

Point Inventory::dragLimit() const
{
    // Needs layout_.scroll. With room for four blocks of 50, six items and scale 2, the limit is
    // -200; while the items fit, it is 0.
    const int spare = layout_.scroll->itemsNum - count();
    return {std::min(0.0, spare * layout_.blockSize.x) * scaleX(),
            std::min(0.0, spare * layout_.blockSize.y) * scaleY()};
}

void Inventory::dragBy(Point movement)
{
    if (!layout_.scroll || forwardArrow_)
        return;
    // The position is held between the docked edge and dragLimit. Docked at 0 with a limit of
    // -200, a drag of -100 from -150 stops at -200.
    if (isVertical())
        setY(std::max(std::min(y() + movement.y, docked_.y * scaleY()), dragLimit().y));
    else
        setX(std::max(std::min(x() + movement.x, docked_.x * scaleX()), dragLimit().x));
}

void Inventory::resize()
{
    const Point display = displayRoot().size();
    // Scales the strip so that itemsNum blocks fill the display: 800 pixels, blocks of 50 and four
    // items give a scale of 4.
    if (layout_.scroll)
        setScale((isVertical() ? display.y / layout_.blockSize.y : display.x / layout_.blockSize.x) /
                 layout_.scroll->itemsNum);

    // Measured without whatever is sliding out, which would pull the strip off its edge.
    Rect resting = raw() ? raw()->bounds() : Rect{};
    for (const auto& item : items_)
        resting = resting.united(item->bounds());
    for (const auto& arrow : {backArrow_, forwardArrow_})
        resting = resting.united(arrow ? arrow->bounds() : Rect{});

    // Without left or right docking the strip stays at the origin.
    docked_ = {};
    if (layout_.docking == LEFT)
        docked_.x = -resting.x;
    else if (layout_.docking == RIGHT)
        docked_.x = display.x - (resting.x + resting.width * scaleX()) + kOverhang;
    setPosition(docked_);
}

Value Inventory::getSavedState()
{
    // Oldest first: inserting them in the saved order gives the strip its order back.
    Value held = Value::record();
    for (auto item = items_.rbegin(); item != items_.rend(); ++item)
        held.set((*item)->itemClass().text(), (*item)->getSavedState());
    // Saved apart from the held items, since it also names those already used up. Just the keys
    // are read back.
    Value taken = Value::record();
    for (const ClassRef itemClass : taken_)
        taken.set(itemClass.text(), true);

    Value state = GraphicsDesignExtension::getSavedState();
    state.set("_itemsReference", held);
    state.set("_itemsPickedup", taken);
    return state;
}

void Inventory::loadSavedState(const Value& state)
{
    GraphicsDesignExtension::loadSavedState(state);
    // Animation is off during the clearing, as remove would otherwise leave the old items on
    // display. The setting is back before the saved items are inserted.
    const bool wasAnimated = std::exchange(animated, false);
    removeAllItems();
    animated = wasAnimated;
    taken_.clear();

    for (const auto& [itemClass, saved] : Utils::savedTable(state["_itemsReference"]))
        insert(InventoryItem::recostructFromSave(Utils::savedGraphics(itemClass), saved), saved["name"].asText());
    // insert has already recorded the held items, so this adds those taken earlier and since gone.
    for (const auto& entry : Utils::savedTable(state["_itemsPickedup"]))
        taken_.insert(Utils::savedGraphics(entry.first));
}

} // namespace vel
