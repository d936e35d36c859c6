#pragma once

#include "importer/Rasteriser.h"
#include "importer/Sources.h"

namespace vel::importer {

/// A symbol whose pictures are named, but not yet painted.
struct BuiltSymbol {
    struct Picture {
        PictureJob job;
        /// Its first shape.
        Element origin;
    };

    Drawing drawing;
    /// By digest.
    std::map<std::string, Picture> pictures;
    /// The symbols of which it holds live instances.
    std::vector<Element> instances;
};

/// Splits a symbol into live elements and the runs of still drawing between them; see docs/art-format.md.
BuiltSymbol buildSymbol(Sources& sources, Element symbol);

} // namespace vel::importer
