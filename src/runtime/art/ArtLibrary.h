#pragma once

#include "runtime/art/Symbol.h"
#include "runtime/core/ClassRef.h"

#include <filesystem>

namespace vel {

/// The imported art. Each symbol is a class named by its id, whose base is Container, Clip or Button.
class ArtLibrary {
public:
    /// Registers the symbols of a folder that `import-art` wrote, besides those loaded before; loading a folder again
    /// does nothing. Only its index is read now. Throws when that is missing or damaged, or a name is taken.
    static void load(const std::filesystem::path& folder);

    /// Every symbol loaded, by name.
    static std::vector<ClassRef> symbols();
    /// A symbol's structure, which lives as long as the process. Throws when there is no such symbol.
    static const Drawing& drawing(std::string_view symbol);
};

} // namespace vel
