/*
 * Makes a symbol into a clickable link to another screen. The constructor applies the options and
 * then arms the hot-spot if it is enabled; pause and resume take off and put back its listeners
 * and pointer art, while addListeners and destroy change its visibility too. A click only sends a
 * SWITCH_SCREEN request, and whoever receives it does the switching. The saved state records the
 * present look rather than the options it was made with.
 */
#include "framework/display/ScreenConnector.h"

#include "framework/display/Hover.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VelMath.h"
#include "framework/utils/VelSoundController.h"
#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<ScreenConnector, GraphicsDesignExtension> registration("com.velmora.display::ScreenConnector");
}

ScreenConnector::ScreenConnector(ClassRef symbol, ClassRef target, ConnectorOptions options)
    : GraphicsDesignExtension(symbol), target_(target), options_(std::move(options))
{
    setPosition(options_.position);
    if (options_.size.x != 0)
        setWidth(options_.size.x);
    if (options_.size.y != 0)
        setHeight(options_.size.y);
    applyScale();
    setAlpha(options_.alpha);
    // A given frame is shown, an empty one stops a clip where it is, and with no option at all a
    // clip is left as it was.
    if (options_.frame && *options_.frame)
        showFrame(*options_.frame);
    else if (options_.frame && isClip())
        GraphicsDesignExtension::stop();
    // Hidden first: addListeners shows it again only if it is enabled.
    setVisible(false);
    setMouseChildren(false);
    addListeners();
}

void ScreenConnector::applyScale()
{
    if (options_.scale == Point{})
        return;
    const Rect art = raw()->children().empty() ? Rect{} : raw()->children().front()->bounds();
    // Art 40 wide is centred if its left edge is at -20. A symbol without children yields an empty
    // rectangle, which counts as centred and does not move.
    const bool centred = art.x == -VelMath::half(art.width) && art.y == -VelMath::half(art.height);
    if (options_.scale.x != 0) {
        // The scale comes before the move, which uses the new width. Art that spans 0 to 40 spans
        // -40 to 0 at a scale of -1, and moving it by 40 covers the old area again.
        setScaleX(options_.scale.x);
        setX(x() + (centred ? 0 : width()));
    }
    if (options_.scale.y != 0) {
        setScaleY(options_.scale.y);
        setY(y() + (centred ? 0 : height()));
    }
}

void ScreenConnector::addListeners()
{
    if (!options_.enabled)
        return;
    setButtonMode(true);
    setVisible(true);
    resume();
}

void ScreenConnector::destroy()
{
    setButtonMode(false);
    setVisible(false);
    pause();
}

// A pending OUT listener is left in place, so a hot-spot paused under the pointer still returns to
// its first frame.
void ScreenConnector::pause()
{
    removeEventListener(PointerEvent::CLICK, *this, &ScreenConnector::click);
    removeEventListener(PointerEvent::OVER, *this, &ScreenConnector::rollOver);
    Hover::unbind(*this);
}

void ScreenConnector::resume()
{
    listen(PointerEvent::CLICK, &ScreenConnector::click);
    // Rollover needs a frame option, even an empty one, and a clip of exactly two frames.
    if (options_.frame && isClip() && totalFrames() == 2)
        listen(PointerEvent::OVER, &ScreenConnector::rollOver);
    // Without pointer art this binds nothing.
    Hover::bind(*this, options_.hover, options_.hover);
}

ScreenConnector& ScreenConnector::enable()
{
    options_.enabled = true;
    return *this;
}

ScreenConnector& ScreenConnector::disable()
{
    options_.enabled = false;
    return *this;
}

ScreenConnector& ScreenConnector::setScreen(ClassRef target)
{
    target_ = target;
    return *this;
}

void ScreenConnector::click()
{
    if (options_.clickSound)
        VelSoundController::playSound(options_.clickSound);
    ScreenEvent request{.screen = target_};
    request.preAnim = options_.preAnim;
    dispatchEvent(ScreenEvent::SWITCH_SCREEN, request);
}

void ScreenConnector::rollOver(const PointerEvent& event)
{
    const bool over = event.type == PointerEvent::OVER;
    showFrame(over ? 2 : 1);
    // Handles both directions: OVER shows frame 2 and waits for one OUT, which comes back here and
    // shows frame 1 without a sound.
    if (over)
        listen(PointerEvent::OUT, &ScreenConnector::rollOver, {.once = true});
    if (over && options_.hoverSound)
        VelSoundController::playSound(options_.hoverSound);
}

Value ScreenConnector::getSavedState()
{
    const Value sounds = Value::record({{"click", Utils::classTextOrNone(options_.clickSound)},
                                        {"hover", Utils::classTextOrNone(options_.hoverSound)}});
    Value params = Value::record({{"_sounds", options_.clickSound || options_.hoverSound ? sounds : Value()},
                                  {"size", Point{width(), height()}},
                                  {"scale", Point{scaleX(), scaleY()}},
                                  {"alpha", alpha()},
                                  {"visible", visible()},
                                  {"hover", Utils::classTextOrNone(options_.hover)}});
    if (isClip())
        params.set("frame", currentFrame());

    Value state = GraphicsDesignExtension::getSavedState();
    state.set("_loc", position());
    state.set("_connecteeScreen", Utils::classNameOrNone(target_));
    state.set("_enabled", options_.enabled);
    state.set("_preAnim", cloneKeepClass(options_.preAnim));
    // Records only that a frame option was given; the frame now showing is stored separately, and
    // for clips alone.
    state.set("_rollover", options_.frame.has_value());
    state.set("params", params);
    return state;
}

void ScreenConnector::loadSavedState(const Value& state)
{
    GraphicsDesignExtension::loadSavedState(state);
    // Of the saved parameters only the opacity is applied here; a state without it leaves the
    // present one.
    if (const Value opacity = state["params"]["alpha"]; !opacity.isNull())
        setAlpha(opacity.asNumber());
}

} // namespace vel
