/*
 * Creates one asset from a library class, adds it as a child, and passes timeline calls and child
 * lookups on to it. Timeline calls go through timeline(), which throws unless the asset is a Clip;
 * lookups go through getInner(), whose result inner() narrows to a type. Hovering uses one
 * listener, rollOver(), and one callback, both for single inner clips and for the object as a
 * whole.
 */
#include "framework/utils/GraphicsDesignExtension.h"

#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "runtime/display/Button.h"

namespace vel {
namespace {
const ClassRegistration<GraphicsDesignExtension, Container> registration("com.velmora.utils::GraphicsDesignExtension");
}

GraphicsDesignExtension::GraphicsDesignExtension(ClassRef graphicsClass) : graphicsClass_(graphicsClass)
{
    if (graphicsClass) {
        asset_ = graphicsClass.create<Container>();
        addChild(asset_);
    }
}

Value GraphicsDesignExtension::getSavedState()
{
    // The index exists only under a parent; without one the record stays empty.
    return parent() ? Value::record({{"zIndex", parent()->getChildIndex(*this)}}) : Value::record();
}

void GraphicsDesignExtension::loadSavedState(const Value& state)
{
    if (state["zIndex"].isTruthy())
        zIndex_ = state["zIndex"].asInt();
}

bool GraphicsDesignExtension::isClip() const { return graphicsClass_ && graphicsClass_.base() == classOf<Clip>(); }

Clip& GraphicsDesignExtension::timeline(std::string_view operation) const
{
    // The cast gives null for a missing asset as well as for one that is no Clip, so both end in
    // the same error.
    auto* clip = dynamic_cast<Clip*>(raw());
    if (!clip) {
        const ClassRef kind = graphicsClass_ ? graphicsClass_.base() : classOf<Container>();
        throw Error(type().text() + " is of type " + kind.text() + ", '" + std::string(operation) +
                    "' is function/property of " + classOf<Clip>().text());
    }
    return *clip;
}

DisplayObject* GraphicsDesignExtension::getInner(std::string_view name, InnerOptions options) const
{
    if (!asset_)
        throw Error(type().text() + " has no graphicsDesign");
    DisplayObject* const child = asset_->getChildByName(name);
    if (!child && !options.optional)
        throw Error("'" + std::string(name) + "' was not found inside '" + asset_->text() +
                    "', the art may need to be published again");
    // Without a buttonMode the child is left as it is, and a child that is no container ignores
    // the option. A Button keeps its own mouseChildren setting.
    if (auto* container = dynamic_cast<Container*>(child); container && options.buttonMode) {
        container->setButtonMode(*options.buttonMode);
        if (!dynamic_cast<Button*>(container))
            container->setMouseChildren(!*options.buttonMode);
    }
    return child;
}

void GraphicsDesignExtension::refuseInner(std::string_view name, ClassRef kind) const
{
    // getInner() has already returned by now, so asset_ is set. A missing child asked for as
    // optional ends here too, because inner() has to return a reference.
    throw Error("'" + std::string(name) + "' inside '" + asset_->text() + "' must be a " + kind.shortName());
}

void GraphicsDesignExtension::createHover(Clip& clip, std::function<void()> onChange)
{
    clip.gotoAndStop(1);
    // The object has a single callback slot. The earlier callback is run a last time before the
    // new one replaces it, and an empty onChange replaces it too.
    if (onHoverChange_)
        onHoverChange_();
    onHoverChange_ = std::move(onChange);
    for (const auto type : {PointerEvent::OVER, PointerEvent::OUT})
        clip.addEventListener(type, *this, &GraphicsDesignExtension::rollOver);
}

void GraphicsDesignExtension::removeHover(Clip& clip)
{
    // The callback stays, since other clips may still be using it.
    for (const auto type : {PointerEvent::OVER, PointerEvent::OUT})
        clip.removeEventListener(type, *this, &GraphicsDesignExtension::rollOver);
}

void GraphicsDesignExtension::createOwnHover(std::function<void()> onChange)
{
    // Throws when the asset has no timeline, before a callback or listener has been set.
    showFrame(1);
    onHoverChange_ = std::move(onChange);
    for (const auto type : {PointerEvent::OVER, PointerEvent::OUT})
        listen(type, &GraphicsDesignExtension::rollOver);
}

void GraphicsDesignExtension::rollOver(const PointerEvent& event)
{
    // The target is this object only for listeners added by createOwnHover(). Otherwise it is the
    // clip given to createHover(), which makes the static cast valid.
    Clip& clip = event.currentTarget == this ? timeline("showFrame") : static_cast<Clip&>(*event.currentTarget);
    clip.gotoAndStop(event.type == PointerEvent::OVER ? 2 : 1);
    if (onHoverChange_)
        onHoverChange_();
}

void GraphicsDesignExtension::setMouseEnabled(bool enabled)
{
    Container::setMouseEnabled(enabled);
    if (asset_)
        asset_->setMouseEnabled(enabled);
}

} // namespace vel
