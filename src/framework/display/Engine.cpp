/*
 * Runs one game at a time inside a root container: init puts a view in place, endGame takes it
 * down, and view() throws outside that span. In between, the view's events switch mouse input for
 * everything under the root. The set of holders decides whether a request has any effect, and
 * resetInput overrides it.
 */
#include "framework/display/Engine.h"

#include "framework/display/Hover.h"
#include "framework/utils/Utils.h"
#include "runtime/Host.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"

namespace vel {
namespace {

const ClassRegistration<Engine> registration("com.velmora.display::Engine");

Weak<Engine> latest;

} // namespace

Engine::Engine() : root_(make<Container>()) { latest = this; }

Engine& Engine::instance()
{
    if (!latest)
        throw Error("No Engine was created");
    return *latest.get();
}

View& Engine::view() const
{
    if (!view_)
        throw Error("View was not created, might need to do '_engine.init();'");
    return *view_;
}

void Engine::init(Ref<View> view)
{
    view_ = std::move(view);
    view_->addEventListener(EngineEvent::END_GAME, *this, &Engine::endGame);
    obeyInputRequests(*view_);
    root_->addChild(view_);
    // Sent last, so that a listener can already call view() or loadScreen.
    dispatchEvent(EngineEvent::INIT, {.initiatingObject = view_.get()});
}

void Engine::loadScreen(ClassRef screenClass, ClassRef graphicsClass)
{
    view().loadScreen(screenClass, {.graphicsClass = graphicsClass});
}

void Engine::endGame()
{
    // Comes first, so that no holder outlives its view and the root accepts input again for the
    // next game.
    resetInput(nullptr, InputLock::None);
    if (view_) {
        // Once this is done, nothing that the view sends while it is destroyed comes back to this
        // engine.
        view_->removeEventListeners(*this);
        view_->destroy();
        root_->removeChild(*view_);
        view_ = nullptr;
    }
    dispatchEvent(EngineEvent::DESTROY);
    // What the game has freed may go back to the system before the next game fills the heap again.
    host().freeMemory();
    if (onEnd_) {
        onEnd_();
        Hover::fixMainCursor();
    }
}

Value Engine::getSavedState() { return Value::record({{"_view", view().getSavedState()}}); }

void Engine::loadSavedState(const Value& state) { view().loadSavedState(state["_view"]); }

void Engine::resize(std::optional<Point> designSize, std::optional<Milliseconds> delay)
{
    Engine& engine = instance();
    // A delayed call comes back here without a delay and then rescales. With no view, a delayed
    // call is dropped, while an immediate one still goes through.
    if (!delay)
        engine.rescale(designSize);
    else if (engine.view_)
        after(*delay, *engine.view_, [designSize] { resize(designSize); });
}

Point Engine::getDimensions() { return Utils::isMobile() ? host().device().screenResolution : displayRoot().size(); }

void Engine::obeyInputRequests(View& view)
{
    view.addEventListener(EngineEvent::DISABLE_ENGINE_VIEW, *this, &Engine::disableEngineView);
    view.addEventListener(EngineEvent::ENABLE_ENGINE_VIEW, *this, &Engine::enableEngineView);
}

void Engine::resetInput(View* holder, InputLock lock)
{
    // A view that held input before this and releases it later finds no entry to erase, so its
    // release changes nothing.
    holders_.clear();
    if (lock != InputLock::None)
        holders_.insert(holder);
    setInput(lock == InputLock::None, lock == InputLock::Dialogue);
}

void Engine::disableEngineView(const EngineEvent& event)
{
    // A second request from the same view is ignored, along with its choice of cursor.
    if (holders_.insert(event.target).second)
        setInput(false, event.useHandCursor);
}

void Engine::enableEngineView(const EngineEvent& event)
{
    // If views A and B both hold input, A's release switches it on while B is still in the set.
    if (holders_.erase(event.target) != 0)
        setInput(true);
}

void Engine::setInput(bool enabled, bool handCursor)
{
    root_->setMouseChildren(enabled);
    root_->setButtonMode(handCursor);
}

} // namespace vel
