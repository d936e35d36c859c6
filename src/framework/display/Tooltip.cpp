/*
 * Keeps at most one current tip for the whole process, made when the pointer moves over a bound
 * object and removed when it leaves. `init` sets the shared layer, art and voice prefix and has to
 * come before `bind`, which stores one tip for an object and listens to its MOVE and OUT.
 * `pointerMoved` builds a Tooltip from the stored tip, and that tip then follows the pointer
 * through its own stage listener until `removeCurrent` destroys it.
 */
#include "framework/display/Tooltip.h"

#include "framework/display/Hover.h"
#include "framework/langV2/LangController.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VelMath.h"
#include "framework/utils/Voice.h"
#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"

namespace vel {
namespace {

constexpr double kMargins = 5;
constexpr double kGap = 10;
/// How far below the pointer a tip goes that has no room above it.
constexpr double kDrop = 50;

struct Binding {
    Weak<DisplayObject> object;
    Tip tip;
};

Weak<Container> tipLayer;
ClassRef defaultArt;
bool allRaw = false;
std::optional<std::string> clipPrefix;
std::map<const EventDispatcher*, Binding> bindings;
Ref<Tooltip> current;
Voice voice;

void removeCurrent()
{
    // `current` is emptied before the teardown, so a call that comes back in here finds nothing
    // left to remove.
    if (const Ref<Tooltip> tip = std::exchange(current, nullptr)) {
        tip->destroy();
        tip->removeFromParent();
    }
}

/// An object that is freed under the pointer never hears it leave.
void dropOrphan()
{
    if (current && !current->initiator())
        removeCurrent();
}

void pointerMoved(const PointerEvent& event)
{
    const auto found = bindings.find(event.currentTarget);
    // MOVE repeats while the pointer stays over one object; a tip that already belongs to it is
    // kept, and `follow` alone moves it.
    if (found == bindings.end() || !tipLayer || (current && current->initiator() == event.currentTarget))
        return;
    removeCurrent();
    current = make<Tooltip>(found->second.tip, *found->second.object.get());
    tipLayer->addChild(current);
    displayRoot().addEventListener(PointerEvent::OVER, &dropOrphan);
}

} // namespace

Tooltip::Tooltip(const Tip& tip, DisplayObject& initiator)
    : GraphicsDesignExtension(tip.graphicsOverride ? tip.graphicsOverride : defaultArt), field_(inner("txt")),
      initiator_(&initiator)
{
    Utils::makeDisplayObjectUnresponsive(*this);
    field_.fitToText();
    field_->setEmbedFonts(LangController::embedFonts());
    if (tip.rawTxt || allRaw) {
        field_->setText(tip.txt);
        Hover::fixMainCursor();
    } else {
        key_ = tip.txt;
        if (tip.dub && clipPrefix && !LangController::isMute())
            voice.speak(ClassRef::named(*clipPrefix + key_ + "_MP3"));
        LangController::bind(*this, &Tooltip::updateLang);
    }

    DisplayObject& background = inner("bgcenter");
    const Point text{field_->width(), field_->height()};
    background.setPosition({});
    // The margin is the total for an axis, not for a side: a text of 100 by 20 gets a background
    // of 105 by 25.
    background.setWidth(text.x + kMargins);
    background.setHeight(text.y + kMargins);
    field_->setPosition({VelMath::half(text.x + kMargins) - VelMath::half(text.x),
                         VelMath::half(text.y + kMargins) - VelMath::half(text.y)});

    follow();
    displayRoot().addEventListener(PointerEvent::MOVE, *this, &Tooltip::follow);
}

void Tooltip::updateLang()
{
    field_->setText(LangController::getString(key_));
    Hover::fixMainCursor();
}

void Tooltip::follow()
{
    // For a tip of 80 by 30 on a stage 800 wide and the pointer at (760, 20), this gives (770,
    // -15). The right edge of 850 is too far, so x becomes 680; y is too high, so it becomes 65.
    Point at = displayRoot().pointer() + Point{kGap, -height() - kMargins};
    if (at.x + width() > displayRoot().size().x)
        at.x -= width() + kGap;
    if (at.y - height() < 0)
        at.y += height() + kDrop;
    setPosition(at);
}

void Tooltip::destroy()
{
    LangController::unbind(*this, &Tooltip::updateLang);
    displayRoot().removeEventListeners(*this);
}

void Tooltip::init(Container& container, ClassRef tipArt, bool rawText, std::optional<std::string> voicePrefix)
{
    tipLayer = &container;
    defaultArt = tipArt;
    allRaw = rawText;
    clipPrefix = std::move(voicePrefix);
}

void Tooltip::bind(DisplayObject& object, Tip tip)
{
    if (!tipLayer || !defaultArt)
        throw Error("Tooltip engine was not initialized properly.");
    // The keys are bare addresses, so entries of freed objects are swept out at each new binding.
    std::erase_if(bindings, [](const auto& entry) { return entry.second.object.expired(); });
    bindings[&object] = {&object, std::move(tip)};
    object.addEventListener(PointerEvent::MOVE, &pointerMoved);
    object.addEventListener(PointerEvent::OUT, &removeCurrent);
}

void Tooltip::unbind(DisplayObject& object)
{
    object.removeEventListener(PointerEvent::MOVE, &pointerMoved);
    object.removeEventListener(PointerEvent::OUT, &removeCurrent);
    bindings.erase(&object);
    // With the OUT listener gone, the pointer's leaving would no longer take this tip down, so it
    // goes now.
    if (current && current->initiator() == &object)
        removeCurrent();
}

void Tooltip::stopDub() { voice.stop(); }

} // namespace vel
