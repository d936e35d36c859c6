/*
 * Writes a canvas through a Cairo surface that borrows its pixels, so they must stay valid until
 * the surface is destroyed. The RGB24 format ignores the top byte, which makes the picture opaque.
 */
#include "runtime/render/Canvas.h"

#include "runtime/core/Error.h"

#include <cairo.h>

namespace vel {

void savePng(const Canvas& canvas, const std::filesystem::path& file)
{
    cairo_surface_t* const surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.pixels), CAIRO_FORMAT_RGB24,
                                            canvas.width, canvas.height, canvas.stride);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.string().c_str());
    // Destroyed before the check, so that the throw leaks nothing.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error(file.string() + " cannot be written: " + cairo_status_to_string(status));
}

} // namespace vel
