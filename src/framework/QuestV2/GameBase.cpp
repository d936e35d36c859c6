/*
 * Leads a game through its stages, each started by the DESTROY event of the object shown before
 * it. Splash and intro come once, then the engine is created; from there restart(), the menu and
 * play() repeat for each game with the same engine. A stage whose part is not given is skipped.
 */
#include "framework/QuestV2/GameBase.h"

#include "runtime/Host.h"
#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<GameBase, Container> registration("com.velmora.QuestV2::GameBase");
}

GameBase::GameBase(Parts parts) : parts_(std::move(parts))
{
    // Put off by a turn, so that the creator can first add the object to the stage. If it has not
    // by then, boot() waits for that, once.
    after(0ms, *this, [this] {
        if (stage())
            boot();
        else
            listen(Event::ADDED_TO_STAGE, &GameBase::boot, {.once = true});
    });
}

void GameBase::boot()
{
    host().display().setContextMenu(true, true);
    if (parts_.splash)
        present(std::exchange(parts_.splash, nullptr), &GameBase::showIntro);
    else
        showIntro();
}

// The listener is attached before the object is added, so an early DESTROY is not missed. A null
// `next` only removes the object, as for the settings, which leave the menu under them in place.
void GameBase::present(const Ref<DisplayObject>& object, void (GameBase::*next)())
{
    const auto finished = [this, next](const Event& event) {
        removeChild(static_cast<DisplayObject&>(*event.target));
        if (next)
            (this->*next)();
    };
    object->addEventListener(EngineEvent::DESTROY, *this, finished, {.once = true});
    addChild(object);
}

void GameBase::showIntro()
{
    if (parts_.introClass)
        present(parts_.introClass.create<DisplayObject>(), &GameBase::createEngine);
    else
        createEngine();
}

void GameBase::createEngine()
{
    engine_ = parts_.engineClass.create<QuestEngine>();
    dispatchEvent(EngineEvent::INIT, {.initiatingObject = engine_.get()});
    // Held weakly, since the game owns the engine and a strong reference back would keep both
    // alive.
    engine_->setEndGame([game = Weak<GameBase>(this)] {
        if (game)
            game->restart();
    });
    addChild(&engine_->engineView());
    restart();
}

void GameBase::restart()
{
    // The old HUD is cut off from the engine before the engine is set up anew with a fresh view.
    // On the first game there is none.
    if (const Ref<Hud> old = std::exchange(hud_, nullptr)) {
        old->removeEventListeners(*engine_);
        old->removeFromParent();
        old->destroy();
    }
    engine_->init(make<QuestView>());
    dispatchEvent(EngineEvent::END_GAME, {.initiatingObject = engine_.get()});
    if (!parts_.menuClass) {
        play();
        return;
    }
    const auto menu = parts_.menuClass.create<DisplayObject>();
    menu->addEventListener(EngineEvent::OPEN_SETTINGS, *this,
                           [this] { present(parts_.settingsClass.create<DisplayObject>(), nullptr); });
    present(menu, &GameBase::play);
}

void GameBase::play()
{
    dispatchEvent(EngineEvent::START, {.initiatingObject = engine_.get()});
    if (!parts_.hudClass || hud_)
        return;
    hud_ = parts_.hudClass.create<Hud>();
    hud_->addEventListener(EngineEvent::END_GAME, *engine_, &Engine::endGame);
    addChild(hud_);
}

} // namespace vel
