// The entry of the drawing, engine and quest benchmarks: each needs the game's assets loaded first.

#include "runtime/AssetLibrary.h"

#include <benchmark/benchmark.h>
#include <iostream>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    try {
        vel::AssetLibrary::load(ASSETS_DIR);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
