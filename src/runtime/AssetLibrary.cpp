/*
 * Loads an asset folder at most once for each process, passing its art to ArtLibrary and its sound
 * clips to Sound.
 */
#include "runtime/AssetLibrary.h"

#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Error.h"
#include "runtime/sound/Sound.h"

#include <set>

namespace vel {

void AssetLibrary::load(const std::filesystem::path& folder)
{
    static std::set<std::filesystem::path> loaded;
    const bool hasArt = is_directory(folder / "art");
    const bool hasAudio = is_directory(folder / "audio");
    if (!hasArt && !hasAudio)
        throw Error("There are no assets in " + folder.string());
    // Canonical paths make two spellings of one folder, or a symbolic link to it, count as the
    // same.
    if (!loaded.insert(canonical(folder)).second)
        return;

    if (hasArt)
        ArtLibrary::load(folder / "art");
    if (hasAudio) {
        using std::filesystem::directory_options;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 folder / "audio", directory_options::follow_directory_symlink)) {
            // The match is exact, so a name ending in ".OGG" is passed over.
            if (entry.path().extension() == ".ogg")
                Sound::define(entry.path());
        }
    }
}

} // namespace vel
