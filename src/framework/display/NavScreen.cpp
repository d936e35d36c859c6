/*
 * Builds a map's hot-spots and runs the reveal of new places. A reveal goes from revealPart
 * through a fade on each tick and a pause to finishReveal, which switches to another screen. The
 * list of places being revealed is the shared state: while it is empty no reveal is running, and
 * each later step checks that first. Saving and restoring carry a running reveal across.
 */
#include "framework/display/NavScreen.h"

#include "framework/display/Hover.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VelSoundController.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "runtime/time/Timers.h"

namespace vel {
namespace {

const ClassRegistration<NavScreen, GameScreen> registration("com.velmora.display::NavScreen");

// From fully transparent a fade takes 34 ticks: 33 steps reach 0.99 and the next is capped at 1.
constexpr double kRevealStep = 0.03;
constexpr Milliseconds kRevealPause = 900ms;

} // namespace

NavScreen::NavScreen(ClassRef graphicsClass, const std::vector<ScreenConnector::Plan>& hotSpots, ClassRef hoverPointer)
    : GameScreen(graphicsClass)
{
    for (const auto& plan : hotSpots)
        Hover::bind(createScreenConnectorNew(plan.symbol, plan.target, plan.options), hoverPointer, hoverPointer);
    // Ends a running reveal together with the screen's content.
    listen(EngineEvent::DESTROY, &NavScreen::abandonReveal);
}

void NavScreen::revealPart(std::vector<ClassRef> places, ClassRef wayBack)
{
    // Checked before anything changes, since the later steps take the first place as the leader.
    if (places.empty())
        throw Error("A reveal needs at least one place");
    // Enabling only sets a flag for the next arming, so the hot-spot is made visible here as well.
    for (const ClassRef place : places)
        connectorTo(place).enable().setVisible(true);
    setMouseChildren(false);
    revealing_ = std::move(places);
    wayBack_ = wayBack;
    dispatchEvent(NavEvent::REVEAL_START, {.connector = getConnector(revealing_.front())});
    if (revealSound_)
        VelSoundController::playSound(revealSound_);
    frameTicks().addEventListener(Event::TICK, *this, &NavScreen::fade);
}

void NavScreen::fade()
{
    if (revealing_.empty())
        return;
    for (const ClassRef place : revealing_)
        connectorTo(place).setAlpha(std::min(1.0, connectorTo(place).alpha() + kRevealStep));
    ScreenConnector& leader = connectorTo(revealing_.front());
    // Only the leader counts. If it starts at 0.5, the fade ends after 17 ticks, and a place that
    // started at 0 stops at about 0.51.
    if (leader.alpha() < 1)
        return;
    frameTicks().removeEventListener(Event::TICK, *this, &NavScreen::fade);
    dispatchEvent(NavEvent::REVEAL_END, {.connector = &leader});
    after(kRevealPause, *this, &NavScreen::finishReveal);
}

void NavScreen::finishReveal()
{
    // The reveal may have been abandoned during the pause.
    if (revealing_.empty())
        return;
    // Sent before the list is cleared, because the event needs its first place.
    dispatchEvent(NavEvent::REVEAL_FINISH, {.connector = getConnector(revealing_.front())});
    abandonReveal();
    switchToOther(wayBack_);
}

void NavScreen::abandonReveal()
{
    frameTicks().removeEventListener(Event::TICK, *this, &NavScreen::fade);
    setMouseChildren(true);
    revealing_.clear();
}

void NavScreen::disableConnectors()
{
    for (const auto& entry : connectors())
        entry.second->pause();
}

void NavScreen::enableConnectors()
{
    for (const auto& entry : connectors())
        entry.second->resume();
}

Value NavScreen::getSavedState()
{
    std::vector<double> opacities;
    Value::List places;
    for (const ClassRef place : revealing_) {
        opacities.push_back(connectorTo(place).alpha());
        // Opaque only while the base class takes its state. A place at 0.3 is saved as 1 and then
        // set back to 0.3, so the running fade goes on undisturbed.
        connectorTo(place).setAlpha(1);
        places.emplace_back(place.qualifiedName());
    }
    Value state = GameScreen::getSavedState();
    for (std::size_t i = 0; i < revealing_.size(); ++i)
        connectorTo(revealing_[i]).setAlpha(opacities[i]);

    if (!places.empty())
        state.set("_reveal", Value::record({{"places", places}, {"wayBack", Utils::classNameOrNone(wayBack_)}}));
    return state;
}

void NavScreen::restoreContent(const Value& state)
{
    // The base class goes first, because revealPart looks up the hot-spots of the saved places.
    GameScreen::restoreContent(state);
    const Value reveal = state["_reveal"];
    if (reveal.isNull())
        return;
    std::vector<ClassRef> places;
    for (const Value& name : reveal["places"].asList())
        places.push_back(Utils::savedScreenOrPicture(name));
    // Starts the reveal over, with its start event and sound. A leader already at 1 ends the fade
    // on the first tick, and the pause and the switch follow.
    revealPart(std::move(places), Utils::savedScreenOrPicture(reveal["wayBack"]));
}

} // namespace vel
