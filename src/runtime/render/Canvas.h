#pragma once

#include <cstdint>
#include <filesystem>

namespace vel {

/// Pixels that somebody else owns: 0xAARRGGBB in native byte order, row by row from the top.
struct Canvas {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    /// Bytes from one row to the next; a multiple of 4.
    int stride = 0;

    bool operator==(const Canvas&) const = default;
};

/// Writes an opaque PNG. Throws when the file cannot be written.
void savePng(const Canvas& canvas, const std::filesystem::path& file);

} // namespace vel
