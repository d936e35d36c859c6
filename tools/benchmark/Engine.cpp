// What the engine costs the real game without a window: switching between places it has built, and starting again.

#include "framework/display/Engine.h"
#include "game/QB/MobileMain.h"
#include "host/headless/HeadlessHost.h"
#include "runtime/core/Error.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>

namespace vel {
namespace {

/// Two neighbouring places of part one.
const std::array kPlaces{ClassRef::named("QB.screens::Office"), ClassRef::named("QB.screens::Security1")};

/// The running game, past its spinner and at the menu.
class Game {
public:
    Game()
    {
        host_.turn([this] { host_.stage().addChild(make<qb::MobileMain>()); });
        host_.advance(kStartUp);
    }

    HeadlessHost& host() { return host_; }

    void load(ClassRef place)
    {
        host_.turn([place] { Engine::instance().loadScreen(place); });
        if (View::currentScreenClass() != place)
            throw Error("The game did not go to " + place.qualifiedName());
    }

    /// Back to a new game at the menu, as the menu button of the hint panel does.
    void restart()
    {
        const int ended = host_.memoryRequests();
        host_.turn([] { Engine::instance().endGame(); });
        host_.advance(kStartUp);
        if (host_.memoryRequests() != ended + 1 || View::currentScreenClass().shortName() != "Menu")
            throw Error("The game did not start again at its menu");
    }

private:
    static constexpr Milliseconds kStartUp = 600ms;

    HeadlessHost host_{{.device = DeviceProfile::desktop({1920, 1080})}};
};

/// Resident memory now, not the peak.
double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    // The size of the whole program, and then the part of it that is resident.
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What the program holds of the heap, to the byte.
double heapKiB() { return static_cast<double>(mallinfo2().uordblks) / (1 << 10); }

/// From one place that the view keeps to the other, up to the moment that drawing would begin.
void switchingPlaces(benchmark::State& state)
{
    Game game;
    for (const ClassRef place : kPlaces)
        game.load(place);
    std::size_t next = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        game.load(kPlaces[next]);
        next = 1 - next;
    }
}

/// A game that shows both places and ends, again and again: a hundred games in all. The memory after the tenth and
/// after the last must match. The headless host notes every sound that it is asked to play and keeps the note, which
/// is some 0.6 KiB of heap for the music that each game starts; that note is all the heap that grows here.
void restarting(benchmark::State& state)
{
    Game game;
    const auto playOnce = [&] {
        for (const ClassRef place : kPlaces) {
            game.load(place);
            game.host().picture();
        }
        game.restart();
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        playOnce();
    const double resident = residentMiB();
    const double heap = heapKiB();
    const std::size_t sounds = game.host().audio().records().size();
    for ([[maybe_unused]] const auto iteration : state)
        playOnce();
    state.counters["resident MiB after 10"] = resident;
    state.counters["resident MiB growth since"] = residentMiB() - resident;
    state.counters["heap KiB growth since"] = heapKiB() - heap;
    state.counters["sounds noted since"] = static_cast<double>(game.host().audio().records().size() - sounds);
}

BENCHMARK(switchingPlaces)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(restarting)->Unit(benchmark::kMillisecond)->Iterations(90);

} // namespace
} // namespace vel
