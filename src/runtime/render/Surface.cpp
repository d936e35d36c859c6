/*
 * Makes, measures and resamples rectangles of premultiplied pixels held in cairo image surfaces.
 * Both constructors that take arguments end in one adoption step, which checks for failure, sets
 * the offset that lets drawing use the box's own coordinates, and keeps the pointer and row length
 * that direct pixel access needs. Stretching runs through repeated sampled copies, while cropping
 * and mirroring paint once through a pen; each of them draws into a surface of its own and leaves
 * its source as it was.
 */
#include "runtime/render/Surface.h"

#include "runtime/core/Error.h"
#include "runtime/render/Pen.h"

#include <algorithm>
#include <cmath>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace vel {
namespace {

/// Faulting a backdrop in by small pages takes as long as decoding it.
void preferHugePages([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t size)
{
#ifdef MADV_HUGEPAGE
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    // Moves `memory` up to the next boundary of 2 MiB and takes what it skipped off `size`, or
    // yields null where no whole huge page fits. A buffer of 5 MiB that starts 1 MiB before a
    // boundary leaves 4 MiB, and both of its whole pages are advised.
    if (std::align(kHugePage, kHugePage, memory, size))
        madvise(memory, size / kHugePage * kHugePage, MADV_HUGEPAGE);
#endif
}

} // namespace

Surface::Surface(PixelRect box, bool opaque) : box_(box)
{
    adopt(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, box.width, box.height));
    preferHugePages(pixels_, byteCount());
}

Surface::Surface(const Canvas& canvas) : box_{0, 0, canvas.width, canvas.height}
{
    // Cairo borrows this memory: destroying the surface later frees cairo's object, not the
    // canvas's pixels.
    adopt(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.pixels), CAIRO_FORMAT_ARGB32,
                                              canvas.width, canvas.height, canvas.stride));
}

void Surface::adopt(cairo_surface_t* surface)
{
    // Ownership comes before the check, so that a throw still releases the surface. Cairo reports
    // failure by a surface in an error state rather than by null, hence the status.
    surface_.reset(surface, cairo_surface_destroy);
    if (const cairo_status_t status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS)
        throw Error("No picture of " + std::to_string(box_.width) + " x " + std::to_string(box_.height) +
                    " pixels can be made: " + cairo_status_to_string(status));
    // With a box that starts at x = 10, drawing at 10 lands in column 0 of the memory.
    cairo_surface_set_device_offset(surface, -box_.x, -box_.y);
    // Cairo would go on taking a new surface for blank, whatever is written straight into it.
    cairo_surface_mark_dirty(surface);
    // Cairo gives the stride in bytes, and both formats used here take four bytes a pixel.
    rowLength_ = cairo_image_surface_get_stride(surface) / 4;
    pixels_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
}

std::span<std::uint32_t> Surface::pixels() const { return {pixels_, static_cast<std::size_t>(box_.area())}; }

std::uint32_t& Surface::at(int x, int y) const
{
    // Takes the box's coordinates, not ones counted from 0, and does not check them.
    return pixels_[static_cast<long>(y - box_.y) * rowLength_ + (x - box_.x)];
}

PixelRect Surface::usedBox() const
{
    PixelRect used;
    for (int y = box_.y; y < box_.bottom() && !box_.empty(); ++y) {
        const std::span row(&at(box_.x, y), static_cast<std::size_t>(box_.width));
        const auto first = std::find_if(row.begin(), row.end(), alphaOf);
        if (first == row.end())
            continue;
        // `base()` of the reversed search is one past the last visible pixel: with columns 3 to 7
        // in use, `first` is at 3 and `end` at 8, which gives a width of 5.
        const auto end = std::find_if(row.rbegin(), row.rend(), alphaOf).base();
        used = used.united({box_.x + static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1});
    }
    return used;
}

PixelRect Surface::solidBox() const
{
    // Containment is tested before any pixel is read. That keeps strips beyond the edge from
    // reading outside the memory, and it ends the growth there.
    const auto solid = [this](PixelRect part) {
        if (!box_.contains(part) || part.empty())
            return false;
        for (int y = part.y; y < part.bottom(); ++y) {
            const std::span row(&at(part.x, y), static_cast<std::size_t>(part.width));
            if (!std::ranges::all_of(row, [](std::uint32_t pixel) { return alphaOf(pixel) == 0xFF; }))
                return false;
        }
        return true;
    };
    PixelRect grown{box_.x + box_.width / 2, box_.y + box_.height / 2, 1, 1};
    if (!solid(grown))
        return {};
    // A side at a time, each by a row or a column of its own, so that a disc yields about its inner square.
    const auto stripBeside = [&grown](int side) {
        switch (side) {
        case 0:
            return PixelRect{grown.x, grown.y - 1, grown.width, 1};
        case 1:
            return PixelRect{grown.x, grown.bottom(), grown.width, 1};
        case 2:
            return PixelRect{grown.x - 1, grown.y, 1, grown.height};
        default:
            return PixelRect{grown.right(), grown.y, 1, grown.height};
        }
    };
    // Ends after a whole round in which no side could grow. An opaque box of 4 x 4 starts from the
    // pixel at 2, 2, is 3 x 3 after the first round and 4 x 4 after the second; the third adds
    // nothing.
    for (bool growing = true; growing;) {
        growing = false;
        for (int side = 0; side < 4; ++side) {
            if (const PixelRect strip = stripBeside(side); solid(strip)) {
                grown = grown.united(strip);
                growing = true;
            }
        }
    }
    return grown;
}

Surface Surface::cropped(PixelRect part) const
{
    if (part.empty())
        return {};
    Surface copy(part);
    Pen(copy).paint(*this);
    return copy;
}

Surface Surface::stretched(const Rect& area) const { return resampled(area, CAIRO_EXTEND_NONE); }

// Padding repeats the outermost pixels, so samples at the border do not fade into the transparency
// beyond it, as they do in the overload above.
Surface Surface::stretched(PixelRect area) const { return resampled(area.rect(), CAIRO_EXTEND_PAD); }

Surface Surface::resampled(const Rect& area, cairo_extend_t edges) const
{
    // Cairo's smooth filter convolves every pixel when it shrinks, which takes longer than decoding the picture. Where
    // bilinear sampling alone would skip pixels, each halving averages squares of four exactly, so that the last step
    // shrinks by so little that bilinear sampling is as smooth as that filter.
    constexpr double kMostShrink = 1 / 0.75;
    // This shares the pixels and costs no copy; each pass below then replaces it by a new, smaller
    // surface.
    Surface source = *this;
    Point halvings{1, 1};
    while (true) {
        // Each axis is judged alone. From 100 pixels to 20, the limits are 26.7, 53.3 and 106.7,
        // so it halves twice, to 25, and the last step scales by 20 * 4 / 100 = 0.8. That step
        // never goes below 0.75.
        const Point halve{box_.width > area.width * halvings.x * kMostShrink ? 0.5 : 1,
                          box_.height > area.height * halvings.y * kMostShrink ? 0.5 : 1};
        if (halve == Point{1, 1})
            break;
        // At half the size, a sample falls where four pixels meet and takes a quarter of each.
        source = source.sampled(PixelRect{0, 0, static_cast<int>(std::ceil(source.box_.width * halve.x)),
                                          static_cast<int>(std::ceil(source.box_.height * halve.y))},
                                Matrix::scaling(halve), edges);
        halvings = {halvings.x / halve.x, halvings.y / halve.y};
    }
    // The scale comes from the original width, not from that of the intermediate copy, which is
    // rounded up: 101 pixels halve into a copy of 51 whose picture ends at 50.5.
    return source.sampled(
        PixelRect::around(area),
        {area.width * halvings.x / box_.width, 0, 0, area.height * halvings.y / box_.height, area.x, area.y}, edges);
}

Surface Surface::sampled(PixelRect box, const Matrix& matrix, cairo_extend_t edges) const
{
    Surface copy(box);
    const Pen pen(copy);
    // The transform must come before the source, because cairo ties a pattern to the user space in
    // force when it is set. The extend mode and the filter must come after it, since they belong
    // to the pattern that call creates.
    pen.transform(matrix);
    cairo_set_source_surface(pen, surface(), -box_.x, -box_.y);
    cairo_pattern_set_extend(cairo_get_source(pen), edges);
    cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
    cairo_set_operator(pen, CAIRO_OPERATOR_SOURCE);
    cairo_paint(pen);
    return copy;
}

Surface Surface::mirrored(Point signs) const
{
    // Mirrors about the origin, not about the picture's middle, so the box moves as well: columns
    // 10 to 15 become -15 to -10. A sign of 0 counts as positive.
    const Matrix mirror = Matrix::scaling({signs.x < 0 ? -1.0 : 1.0, signs.y < 0 ? -1.0 : 1.0});
    Surface copy(PixelRect::nearest(mirror.apply(box_.rect())));
    const Pen pen(copy);
    pen.transform(mirror);
    pen.paint(*this, 1, CAIRO_FILTER_NEAREST);
    return copy;
}

std::array<std::uint8_t, 4> straightChannels(std::uint32_t pixel)
{
    const std::uint32_t alpha = alphaOf(pixel);
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: 64 under an alpha of 128 gives (16320
        // + 64) / 128 = 128. The cap holds channels that exceed their alpha, and an alpha of 0
        // must not reach the division.
        const std::uint32_t value = pixel >> shift & 0xFF;
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255U, (value * 255 + alpha / 2) / alpha));
    };
    return {static_cast<std::uint8_t>(alpha), channel(16), channel(8), channel(0)};
}

} // namespace vel
