#pragma once

#include "runtime/art/ArtFolder.h"

#include <ostream>

namespace vel::importer {

struct ImportReport {
    /// Each reads "file:line: cause". A symbol with an error is left out; the others are imported.
    std::set<std::string> errors;
    std::size_t symbols = 0;
    /// The pictures that the output did not hold yet.
    std::size_t painted = 0;
};

/// Brings the output up to date with every SVG file under `source`. Every symbol is taken apart anew, which is quick,
/// and only the pictures whose drawing has changed are painted. Without errors, it also deletes what is no longer used.
ImportReport importAll(const std::filesystem::path& source, const ArtFolder& output, std::ostream* progress = nullptr);

/// Imports only these symbols and what they need, and deletes nothing. It passes over names that no file defines.
ImportReport importSymbols(const std::filesystem::path& source, const ArtFolder& output,
                           const std::set<std::string>& names);

} // namespace vel::importer
