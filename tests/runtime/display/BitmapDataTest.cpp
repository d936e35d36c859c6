/*
 * Reads pixels both directly from bitmap data and from the painted stage, so that a change to the
 * data must also reach the screen. Coordinates outside a picture are cut to it.
 */
#include "runtime/PictureTest.h"
#include "runtime/display/Bitmap.h"

namespace vel {
namespace {

using BitmapDataTest = PictureTest;
using testing::ElementsAre;

TEST_F(BitmapDataTest, OnlyWhatIsDrawnTakesMemory)
{
    const auto portrait = BitmapData::of(ClassRef::named("Portrait"));
    EXPECT_EQ(portrait->width(), 1080);
    // One portrait may take at most 246,723 bytes, as 17 of them must stay below 4 MiB.
    EXPECT_LT(17 * portrait->byteCount(), 4U << 20);
    EXPECT_THAT(portrait->getPixels({500, 20, 1, 1}), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(portrait->getPixels({20, 20, 1, 1}).front(), 255);
    // The area runs over two edges: 10 of its 50 columns and 5 of its 30 rows remain, at 4 bytes a
    // pixel.
    EXPECT_EQ(portrait->getPixels({1070, 100, 50, 30}).size(), 10U * 5 * 4);
}

TEST_F(BitmapDataTest, CopyingReplacesPixelsAndShowsAtOnce)
{
    Container& halves = showSymbol("Halves");
    halves.setPosition({300, 300});
    const auto source = BitmapData::of(halves);
    const auto target = make<BitmapData>(60, 20, kBlue);
    show<Bitmap>(target);
    EXPECT_EQ(colourAt({15, 10}), kBlue);

    // Takes the green half from column 20 on and lays it at column 10. The 100 columns asked for
    // are cut to the source; otherwise column 35 would not stay blue.
    target->copyPixels(*source, {20, 0, 100, 100}, {10, 0});
    // A new bitmap without a colour is transparent, and copying replaces rather than blends, so
    // the black behind shows at 55.
    target->copyPixels(*make<BitmapData>(10, 20), {0, 0, 10, 20}, {50, 0});
    EXPECT_THAT(target->getPixels({9, 10, 1, 1}), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(colourAt({15, 10}), looksLike(kGreen));
    EXPECT_EQ(colourAt({35, 10}), kBlue);
    EXPECT_EQ(colourAt({55, 10}), kBlack);
    target->dispose();
    EXPECT_EQ(colourAt({15, 10}), kBlack);
}

TEST_F(BitmapDataTest, TilesMeetWithoutASeamAtAnyScale)
{
    auto& board = show<Container>();
    // A tile becomes 34.25 pixels wide, so inner edges fall within pixels, where blending each
    // tile alone would let the background through. Eight tiles span 274 pixels.
    board.setScale(1.37);
    for (int i = 0; i < 8; ++i) {
        board.addChild(make<Bitmap>(make<BitmapData>(25, 25, kGreen)));
        board.children().back()->setX(25 * i);
    }
    for (int x = 0; x < 274; ++x)
        ASSERT_EQ(colourAt({1.0 * x, 10}), kGreen) << x;
}

} // namespace
} // namespace vel
