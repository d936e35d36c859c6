/*
 * Holds what a run of the preview was asked for, with defaults that make a bare symbol name
 * enough: tick 0, a view of 1280 by 960 and preview.png.
 */
#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/display/Frame.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace vel::preview {

inline constexpr std::string_view kUsage =
    "Usage: preview [--phone | --zoom X,Y,W,H] [--ticks N,N,... | --frames] [--clean] [--hits] [--text TEXT]\n"
    "               [--art SOURCE_DIR] [-o FILE.png] SYMBOL[:FRAME]...\n";

/// The command line; see docs/art-format.md.
struct Options {
    struct Symbol {
        std::string name;
        Frame frame;
    };

    /// Bottom to top.
    std::vector<Symbol> symbols;
    // Without a value, the run imports from ART_SOURCE_FOLDER.
    std::optional<std::filesystem::path> art;
    std::filesystem::path output = "preview.png";
    Rect view{0, 0, 1280, 960};
    // With everyFrame, only the first entry counts, and it applies to each cell.
    std::vector<int> ticks{0};
    bool everyFrame = false;
    bool clean = false;
    bool hits = false;
    std::optional<std::string> text;

    /// Throws for arguments that make no sense.
    static Options parse(const std::vector<std::string>& arguments);
};

} // namespace vel::preview
