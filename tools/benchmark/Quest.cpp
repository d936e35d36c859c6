// What the quest engine costs the real game at 1920 x 1080 without a window: a piece of a picture puzzle that follows
// the pointer, and a saved game that is restored.

#include "framework/PuzzleMinigame/PuzzleGame.h"
#include "framework/QuestV2/InteractiveScreen.h"
#include "framework/QuestV2/PopupScreen.h"
#include "framework/utils/SaveSystem.h"
#include "game/QB/MobileMain.h"
#include "host/headless/HeadlessHost.h"
#include "runtime/render/Compositor.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace vel {
namespace {

using Clock = std::chrono::steady_clock;

/// The first object within `root`, its descendants included, that passes `test`.
DisplayObject* find(DisplayObject& root, const std::function<bool(DisplayObject&)>& test)
{
    if (test(root))
        return &root;
    const auto* container = dynamic_cast<Container*>(&root);
    for (const auto& child : container ? container->children() : std::vector<Ref<DisplayObject>>()) {
        if (DisplayObject* found = find(*child, test))
            return found;
    }
    return nullptr;
}

/// The running game on a desktop display, in English, past its spinner and at the menu.
class Game {
public:
    Game()
    {
        host_.turn([this] { host_.stage().addChild(make<qb::MobileMain>()); });
        host_.advance(kStartUp);
        // The first start asks for a language, on a panel that covers everything.
        tap([](DisplayObject& object) {
            const auto* art = dynamic_cast<GraphicsDesignExtension*>(&object);
            return art && art->graphicsDesignClass() == Asset{"English_GD"};
        });
        tap([](DisplayObject& object) { return object.name() == "confirmbtn"; });
    }

    HeadlessHost& host() { return host_; }

    void load(const std::string& place)
    {
        host_.turn([&place] { Engine::instance().loadScreen(ClassRef::named(place)); });
        host_.advance(1s);
    }

    void open(const std::string& popup)
    {
        host_.turn(
            [&popup] { dynamic_cast<InteractiveScreen&>(*View::currentScreen()).createPopup(ClassRef::named(popup)); });
        host_.advance(1s);
    }

    /// Back to a new game at the menu, as the menu button of the hint panel does.
    void restart()
    {
        host_.turn([] { Engine::instance().endGame(); });
        host_.advance(kStartUp);
    }

private:
    static constexpr Milliseconds kStartUp = 600ms;

    void tap(const std::function<bool(DisplayObject&)>& test)
    {
        DisplayObject* found = find(host_.stage(), test);
        if (!found)
            throw std::runtime_error("The language panel is not as expected");
        host_.tap(*found);
        host_.advance(1s);
    }

    HeadlessHost host_{{.device = DeviceProfile::desktop({1920, 1080})}};
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// From a pointer move to the changed pixels, while a piece of the torn photo is held. A frame has 16 ms.
void draggingAPiece(benchmark::State& state)
{
    Game game;
    game.load("QB.screens::Giftshop");
    game.open("QB.popups::Putornphoto");
    HeadlessHost& host = game.host();
    host.picture();

    auto& piece = *dynamic_cast<PuzzleGame&>(*PopupScreen::popup()).parts().back();
    const std::optional<Point> reached = host.reach(piece);
    if (!reached)
        throw std::runtime_error("The last piece of the photo cannot be reached");
    const Point grip = *reached;
    host.runtime().pointerDown(grip);
    double worst = 0;
    int step = 0;
    int followed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const Clock::time_point start = Clock::now();
        // To and fro across a fifth of the display, so that every move uncovers what the piece lay on.
        const int phase = step++ % 40;
        const double offset = (phase < 20 ? phase : 40 - phase) * 20.0;
        const Point before = piece.position();
        host.runtime().pointerMove(grip + Point{offset, offset / 2});
        host.picture();
        worst = std::max(worst, millisecondsSince(start));
        followed += piece.position() != before ? 1 : 0;
    }
    host.runtime().pointerUp(grip);
    if (followed == 0)
        state.SkipWithError("The piece did not follow the pointer");
    state.counters["worst ms"] = worst;
}

/// A game that has visited some places and left a pop-up open, restored into a fresh one. Only the last place and the
/// pop-up have ever been drawn, so a picture that the restore decodes before anything is drawn is one of a screen that
/// is not shown.
void restoringASave(benchmark::State& state)
{
    Game game;
    for (const char* place : {"QB.screens::Office", "QB.screens::Security1", "QB.screens::Mcdavid1"})
        game.load(place);
    game.load("QB.screens::Giftshop");
    game.open("QB.popups::Putornphoto");
    game.host().turn([] { SaveSystem::save(); });

    int decoded = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        game.restart();
        game.host().picture();
        const int before = Compositor::decodedPictures();
        state.ResumeTiming();
        game.host().turn([] {
            if (!SaveSystem::load())
                throw std::runtime_error("The save could not be read");
        });
        state.PauseTiming();
        decoded = std::max(decoded, Compositor::decodedPictures() - before);
        if (View::currentScreenClass().shortName() != "Giftshop" || !PopupScreen::popup())
            state.SkipWithError("The save did not bring back the gift shop with its puzzle open");
        game.host().picture();
        state.ResumeTiming();
    }
    state.counters["decoded by the restore"] = decoded;
}

BENCHMARK(draggingAPiece)->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK(restoringASave)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace vel
