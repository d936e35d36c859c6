#pragma once

#include "runtime/art/ArtFolder.h"

namespace vel::importer {

/// All that decides what a picture looks like.
struct PictureJob {
    /// The content of an `<svg>`.
    std::string svg;
    /// Pixels for each unit.
    double scale = 2;
    /// Nothing outside it is wanted.
    std::optional<Rect> limit;
    /// Only its shape is kept.
    bool hitArea = false;

    std::string digest() const;
};

/// Paints and trims the picture, and writes it and its shape. Any thread may.
void rasterise(const PictureJob& job, const ArtFolder& output);

} // namespace vel::importer
