#pragma once

#include "framework/QuestV2/QuestEngine.h"
#include "framework/display/Hud.h"
#include "framework/display/Splash.h"

namespace vel {

/// The root object of a game. A turn after it is on display it shows the splash and the intro, creates the engine,
/// and starts a game; it starts another whenever one ends.
///
/// It sends itself EngineEvent::INIT once, and END_GAME and then START for every game, each carrying the engine.
class GameBase : public Container {
public:
    /// All are optional. A menu, a settings panel, the splash and the intro send DESTROY when they are finished.
    struct Parts {
        /// Shown before each game; it may send OPEN_SETTINGS.
        ClassRef menuClass;
        ClassRef settingsClass;
        ClassRef hudClass;
        Ref<Splash> splash;
        ClassRef introClass;
        ClassRef engineClass = classOf<QuestEngine>();
    };

    explicit GameBase(Parts parts);
    void resetGame() { engine_->endGame(); }

private:
    void boot();
    /// Shows an object until it is finished, and then goes on.
    void present(const Ref<DisplayObject>& object, void (GameBase::*next)());
    void showIntro();
    void createEngine();
    void restart();
    void play();

    Parts parts_;
    Ref<QuestEngine> engine_;
    Ref<Hud> hud_;
};

} // namespace vel
