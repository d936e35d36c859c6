#include "runtime/render/Surface.h"

#include <gtest/gtest.h>

namespace vel {
namespace {

/// Opaque columns one pixel wide, black and white in turn.
Surface stripes(int side)
{
    Surface image(PixelRect{0, 0, side, side});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.at(x, y) = x % 2 == 0 ? 0xFF000000 : 0xFFFFFFFF;
    }
    cairo_surface_mark_dirty(image.surface());
    return image;
}

// Sampling alone would land on one colour or the other, and stripes would become bands.
TEST(Surface, AShrunkCopyAveragesWhatEachPixelCovers)
{
    for (const double scale : {0.5, 0.3, 0.12}) {
        SCOPED_TRACE(scale);
        const Rect area{10.4, 5.7, 200 * scale, 200 * scale};
        const Surface copy = stripes(200).stretched(area);
        cairo_surface_flush(copy.surface());
        for (int y = static_cast<int>(area.y) + 2; y < static_cast<int>(area.bottom()) - 2; ++y) {
            for (int x = static_cast<int>(area.x) + 2; x < static_cast<int>(area.right()) - 2; ++x) {
                const std::uint32_t pixel = copy.at(x, y);
                ASSERT_EQ(alphaOf(pixel), 0xFFU) << x << ", " << y;
                ASSERT_NEAR(static_cast<int>(pixel & 0xFF), 128, 24) << x << ", " << y;
            }
        }
        // The area covers 0.6 x 0.3 of its first pixel.
        EXPECT_NEAR(static_cast<int>(alphaOf(copy.at(10, 5))), 46, 12);
    }
}

} // namespace
} // namespace vel
