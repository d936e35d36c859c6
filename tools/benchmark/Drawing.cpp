// What drawing costs at 1920 x 1080, without a window.

#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Clip.h"
#include "runtime/render/Compositor.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace vel {
namespace {

using Symbols = std::vector<std::string>;

const Symbols kOffice{"Office_GD", "Cooler_GD", "Drawers_GD", "Callingcards_GD", "Exitoffice_GD", "Zodida_GD"};

/// Shows symbols as a 16:9 display does.
class Screen {
public:
    Screen() { stage_->setSize({kWidth, kHeight}); }

    void show(const Symbols& symbols)
    {
        if (scene_)
            scene_->removeFromParent();
        // The stage's 1280 x 960, of which a 16:9 display shows y 120 to 840.
        scene_ = make<Container>();
        scene_->setScale(1.5);
        scene_->setY(-180);
        for (const std::string& symbol : symbols)
            scene_->addChild(ClassRef::named(symbol).create<DisplayObject>());
        stage_->addChild(scene_);
        paint();
    }

    void nextFrame()
    {
        Clip::advanceAll();
        paint();
    }

private:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    void paint()
    {
        Object::freeReleased();
        compositor_.render(*stage_, {pixels_.data(), kWidth, kHeight, kWidth * 4});
    }

    std::vector<std::uint32_t> pixels_ = std::vector<std::uint32_t>(std::size_t{kWidth} * kHeight);
    Ref<Stage> stage_ = make<Stage>();
    Ref<Container> scene_;
    Compositor compositor_;
};

void reportMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MiB so far"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

/// One frame, of which there are 24 a second: 0.42 ms of CPU is 1% of a core.
void animating(benchmark::State& state, const Symbols& symbols)
{
    Screen screen;
    screen.show(symbols);
    for ([[maybe_unused]] const auto iteration : state)
        screen.nextFrame();
    reportMemory(state);
}

/// From nothing decoded to the first picture.
void firstDrawing(benchmark::State& state, const Symbols& symbols)
{
    for ([[maybe_unused]] const auto iteration : state)
        Screen().show(symbols);
    reportMemory(state);
}

/// Half a second of every symbol in turn, for the memory that a whole game needs.
void everySymbol(benchmark::State& state)
{
    Screen screen;
    for ([[maybe_unused]] const auto iteration : state) {
        for (const ClassRef symbol : ArtLibrary::symbols()) {
            screen.show({symbol.qualifiedName()});
            for (int frame = 0; frame < 12; ++frame)
                screen.nextFrame();
        }
    }
    reportMemory(state);
}

void inMilliseconds(benchmark::internal::Benchmark* run)
{
    run->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(animating, office, kOffice)->Apply(inMilliseconds)->Iterations(1440);
BENCHMARK_CAPTURE(firstDrawing, office, kOffice)->Apply(inMilliseconds)->Iterations(10);
BENCHMARK_CAPTURE(animating, opening, Symbols{"Csopening_GD"})->Apply(inMilliseconds)->Iterations(240);
BENCHMARK_CAPTURE(animating, turningRays, Symbols{"Csburger_GD"})->Apply(inMilliseconds)->Iterations(240);
BENCHMARK(everySymbol)->Apply(inMilliseconds)->Iterations(1);

} // namespace
} // namespace vel
