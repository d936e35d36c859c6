#pragma once

#include <filesystem>

namespace vel {

/// Makes pictures and sounds known as classes.
class AssetLibrary {
public:
    /// Registers the imported art of `folder`/art and every clip under `folder`/audio; one of the two may be absent.
    /// Loading a folder again does nothing. Throws when it holds neither, or the art is damaged.
    static void load(const std::filesystem::path& folder);
};

} // namespace vel
