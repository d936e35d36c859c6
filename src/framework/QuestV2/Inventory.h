#pragma once

#include "framework/QuestV2/SelectionMark.h"
#include "framework/QuestV2/StripGesture.h"
#include "framework/display/Tooltip.h"
#include "framework/display/events/ScreenEvent.h"

#include <set>

namespace vel {

/// The strip of the items that the player holds, newest first. It sends the engine ItemEvent::LOOK, CLICK and USE_INV,
/// and ScreenEvent::SWITCH_SCREEN. The static queries are about the strip of the running game.
class Inventory : public GraphicsDesignExtension {
public:
    enum Direction { LTR = 1, RTL = -1, TTB = 1, BTT = -1 };
    enum Docking { UNDOCKED, LEFT, RIGHT };
    /// An inactive arrow is hidden, or shows frame 1 in place of frame 2.
    enum ArrowBehaviour { VISIBILITY, FRAMES };

    /// The strip is scaled so that `itemsNum` slots fill the display. Without arrows it is dragged.
    struct ScrollSettings {
        int itemsNum = 0;
        ClassRef rightGraphics;
        ClassRef leftGraphics;
        ArrowBehaviour behaviour = VISIBILITY;
    };
    static ScrollSettings createScrollSettings(int itemsNum) { return {.itemsNum = itemsNum}; }

    struct Layout {
        ClassRef graphicsClass;
        /// The step from one slot to the next. A strip that steps only in y is vertical.
        Point blockSize;
        Point blockStartLoc;
        Direction direction = LTR;
        Docking docking = UNDOCKED;
        SelectionStyle selection = Glow{};
        std::optional<ScrollSettings> scroll;
        /// Played before a new item appears.
        ClassRef effect;
        std::vector<Ref<InventoryItem>> items;
    };

    /// Switches slides off.
    explicit Inventory(Layout layout);
    void destroy();

    /// Null when the running game has none.
    static Inventory* instance();
    static bool hasItem(ClassRef itemClass, int minAmount = 0);
    static bool tookItem(ClassRef itemClass);
    static bool usedItem(ClassRef itemClass) { return tookItem(itemClass) && !hasItem(itemClass); }
    static InventoryItem* getItem(ClassRef itemClass);
    static void removeAllItems();
    static bool vertical();
    /// For every item of that class, in every strip from now on.
    static void bindTooltip(ClassRef itemClass, Tip tip);

    static bool isAnimated();
    static void setAnimated(bool on);
    /// The strip takes no taps while any item slides.
    static void pushToAnimStack(InventoryItem& item);
    static void popFromAnimStack(InventoryItem& item);
    bool isSliding() const { return !sliding_.empty(); }

    /// An item of a class that is held only adds to that one's amount, if it shows one.
    void insert(const Ref<InventoryItem>& item, const std::string& name = {});
    const std::vector<Ref<InventoryItem>>& items() const { return items_; }
    /// The held item drawn at that point of the stage, or null.
    InventoryItem* itemAt(Point position) const;

    InventoryItem* selected() const { return selected_.get(); }
    void clearSelected();
    /// Of the items' taps.
    void disable() { setRelaying(false); }
    void enable() { setRelaying(true); }

    /// Scales and docks the strip.
    void resize();
    bool isVertical() const { return layout_.blockSize.x == 0 && layout_.blockSize.y != 0; }
    /// Whether the device has a touch screen.
    bool isMobile() const { return static_cast<bool>(gesture_); }
    /// There are more items than slots.
    bool overflows() const { return layout_.scroll && count() > layout_.scroll->itemsNum; }
    /// Moves a strip without arrows along itself, in pixels, as far as its items reach.
    void dragBy(Point movement);

    Value getSavedState() override;
    void loadSavedState(const Value& state) override;

private:
    int count() const { return static_cast<int>(items_.size()); }
    Point slot(int index) const;
    /// How far the strip can be dragged back, in pixels.
    Point dragLimit() const;
    Ref<DisplayObject> createArrow(ClassRef art, int step);
    void refreshArrow(DisplayObject& arrow, bool active) const;
    /// `step` moves the window of a strip with arrows.
    void layOut(int step = 0);

    void setRelaying(bool on);
    void setRelaying(InventoryItem& item, bool on);
    void remove(const ItemEvent& event);
    void select(const ItemEvent& event);
    void removeMark();

    Layout layout_;
    std::vector<Ref<InventoryItem>> items_;
    std::set<ClassRef> taken_;
    std::vector<Ref<InventoryItem>> sliding_;
    Ref<InventoryItem> selected_;
    Ref<SelectionMark> mark_;
    Ref<StripGesture> gesture_;
    Ref<DisplayObject> backArrow_;
    Ref<DisplayObject> forwardArrow_;
    int firstShown_ = 0;
    Point docked_;
};

} // namespace vel
