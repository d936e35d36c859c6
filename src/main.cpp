/*
 * Starts the desktop game: it finds and loads the assets, creates the host, puts the game's root
 * object on the stage in a turn and runs the loop. A standard exception that gets this far is
 * printed and gives a failing exit code.
 */
#include "game/QB/MobileMain.h"
#include "host/desktop/DesktopHost.h"
#include "runtime/AssetLibrary.h"
#include "runtime/core/Error.h"

#include <cstdlib>
#include <iostream>

namespace {

/// Beside the program in a build folder, or where `cmake --install` put them.
std::filesystem::path assetFolder()
{
    // Taken from the running program, so the working directory does not matter.
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    for (const char* folder : {"assets", INSTALLED_ASSETS}) {
        // Joining an absolute INSTALLED_ASSETS discards `here`, so it may be absolute or relative.
        if (is_directory(here / folder / "art") && is_directory(here / folder / "audio"))
            return here / folder;
    }
    throw vel::Error("The game's art and sound are missing from " + (here / "assets").string());
}

} // namespace

int main()
{
    try {
        vel::AssetLibrary::load(assetFolder());
        vel::DesktopHost desktop({.id = "quellbrook", .title = "Quellbrook Hunt", .icon = {"AppIcon_GD"}});
        vel::Runtime& runtime = desktop.runtime();
        runtime.turn([&] { runtime.stage().addChild(vel::make<qb::MobileMain>()); });
        desktop.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "quellbrook: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
