#include "framework/QuestV2/SelectionMark.h"

#include "framework/utils/Utils.h"
#include "runtime/time/Timers.h"

namespace vel {
namespace {

constexpr double kHaloScale = 1.15;
constexpr ColourTransform kSolidGreen{.red = 0, .green = 0, .blue = 0, .greenOffset = 255};

} // namespace

SelectionMark::SelectionMark(InventoryItem& item, const SelectionStyle& style) : item_(&item)
{
    if (DisplayObject* handle = item.getInner("obj", {.optional = true})) {
        item.parent()->addChild(item_);
        drag_ = make<DraggableItem>(*handle);
        drag_->drag();
    } else if (const auto* art = std::get_if<ClassRef>(&style)) {
        placeUnder(art->create<DisplayObject>(), {});
    } else {
        item.setGlow(std::get<Glow>(style));
        if (!Utils::isMobile())
            return;
        // A thin glow is lost under a finger, so phones get a larger green copy as well.
        const auto halo = item.itemClass().create<DisplayObject>();
        halo->setColourTransform(kSolidGreen);
        halo->setGlow(item.glow());
        halo->setScale(kHaloScale);
        placeUnder(halo, {(item.width() - halo->width()) / 2, (item.height() - halo->height()) / 2});
    }
}

void SelectionMark::placeUnder(const Ref<DisplayObject>& shade, Point offset)
{
    shade_ = shade;
    offset_ = offset;
    Utils::makeDisplayObjectUnresponsive(*shade);
    item_->parent()->addChildAt(shade, item_->parent()->getChildIndex(*item_));
    follow();
    // After the tweens of the same tick, so that it never lags behind a sliding item.
    frameTicks().addEventListener(Event::TICK, *this, &SelectionMark::follow, {.priority = -1});
}

void SelectionMark::remove()
{
    frameTicks().removeEventListeners(*this);
    item_->setGlow({});
    if (drag_)
        drag_->drop(true);
    if (shade_)
        shade_->removeFromParent();
}

} // namespace vel
