// export-icon ART_FOLDER SYMBOL FILE: writes a symbol as a PNG of its own size, with its transparency.

#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Error.h"
#include "runtime/display/BitmapData.h"

#include <cstdlib>
#include <iostream>

#include <cairo.h>

namespace {

// Cairo's ARGB32 holds each pixel as one 32-bit word with colours already multiplied by alpha, so
// the separate alpha, red, green and blue bytes are converted first.
void writePng(const vel::BitmapData& picture, const std::string& file)
{
    const vel::Bytes straight = picture.getPixels({0, 0, 1.0 * picture.width(), 1.0 * picture.height()});
    std::vector<std::uint32_t> premultiplied;
    for (std::size_t at = 0; at < straight.size(); at += 4) {
        const std::uint32_t alpha = straight[at];
        // Whole-number division rounds down: a channel of 200 at alpha 128 becomes 100.
        const auto channel = [&](int index) { return straight[at + index] * alpha / 255; };
        premultiplied.push_back(alpha << 24 | channel(1) << 16 | channel(2) << 8 | channel(3));
    }
    // The surface draws on the vector's own memory without copying it, so the vector must stay
    // alive and unchanged until the surface is destroyed.
    cairo_surface_t* const surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(premultiplied.data()), CAIRO_FORMAT_ARGB32,
                                            picture.width(), picture.height(), picture.width() * 4);
    // The status is kept so that the surface is released before a failure throws. A surface that
    // could not be created reports its error here too.
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw vel::Error("Cannot write " + file);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc != 4)
            throw vel::Error("Usage: export-icon ART_FOLDER SYMBOL FILE");
        vel::ArtLibrary::load(argv[1]);
        writePng(*vel::BitmapData::of(vel::ClassRef::named(argv[2])), argv[3]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
