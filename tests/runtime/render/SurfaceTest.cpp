/*
 * Checks surfaces by their pixels: a pattern is drawn or written, the operation runs, and the
 * result is read back pixel by pixel. The helpers hand over finished images, so a test that reads
 * them needs no further cairo calls, whereas a stretched copy is flushed first. The last test
 * needs no surface and checks the arithmetic of rectangles alone.
 */
#include "runtime/render/Surface.h"

#include <algorithm>
#include <cmath>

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
    // The pixels were written behind cairo's back, so it has to be told before the image serves as
    // a source.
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
        // The margin of two pixels keeps the partly covered edge out. At a scale of 0.12 a pixel
        // inside spans about 8.3 stripes, so it should come out opaque and near the middle grey of
        // 128.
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

/// An antialiased disc, or a ring, in the middle of a square of 100.
Surface disc(double inner)
{
    Surface image(PixelRect{0, 0, 100, 100});
    cairo_t* const pen = cairo_create(image.surface());
    cairo_arc(pen, 50, 50, 40, 0, 2 * M_PI);
    // The inner circle runs the other way round, so under cairo's default winding rule the two
    // cancel inside it and leave a hole.
    if (inner > 0)
        cairo_arc_negative(pen, 50, 50, inner, 2 * M_PI, 0);
    cairo_fill(pen);
    cairo_destroy(pen);
    cairo_surface_flush(image.surface());
    return image;
}

TEST(Surface, TheSolidBoxOfADiscIsAboutItsInnerSquare)
{
    const Surface image = disc(0);
    const PixelRect solid = image.solidBox();
    // The inner square of a radius of 40 is 56.6 a side.
    EXPECT_GE(solid.width, 52);
    EXPECT_GE(solid.height, 52);
    for (int y = solid.y; y < solid.bottom(); ++y) {
        for (int x = solid.x; x < solid.right(); ++x)
            ASSERT_EQ(alphaOf(image.at(x, y)), 0xFFU) << x << ", " << y;
    }
    // A ring has plenty of opaque pixels, yet its middle is clear, and then the box is expected to
    // be empty.
    EXPECT_TRUE(disc(10).solidBox().empty());
    EXPECT_TRUE(Surface(PixelRect{0, 0, 0, 0}).solidBox().empty());
}

TEST(PixelRect, WhatIsLeftOutsideAHoleCoversEachPixelOnce)
{
    const PixelRect rect{10, 20, 30, 40};
    // In turn the hole lies inside, over the top left corner, over the bottom right one, right
    // across, over the whole, far away, and inside but empty.
    for (const PixelRect hole :
         {PixelRect{15, 25, 10, 10}, PixelRect{0, 0, 20, 30}, PixelRect{30, 50, 50, 50}, PixelRect{0, 30, 100, 5},
          PixelRect{5, 15, 40, 50}, PixelRect{100, 100, 5, 5}, PixelRect{20, 30, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << hole.x << ", " << hole.y << ", " << hole.width << " x " << hole.height);
        const std::vector<PixelRect> left = rect.without(hole);
        // A hole in the middle leaves the most: one piece on each of its four sides.
        EXPECT_LE(left.size(), 4U);
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 120; ++x) {
                const PixelRect pixel{x, y, 1, 1};
                const auto covering = std::ranges::count_if(
                    left, [&](const PixelRect& piece) { return !piece.empty() && piece.contains(pixel); });
                ASSERT_EQ(covering, rect.contains(pixel) && !hole.contains(pixel) ? 1 : 0) << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace vel
