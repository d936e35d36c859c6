/*
 * Checks that repainting only what changed looks the same as painting everything. A compositor
 * remembers the last picture and gives back the areas it painted, so Window keeps its pixels from
 * one render to the next; a new Window serves as the full repaint to compare with. Other tests use
 * a Painter directly, to choose the byte budget for kept pictures or to look into the display
 * list. Colours are compared with a small tolerance where edges are smoothed.
 */
#include "runtime/PictureTest.h"
#include "runtime/display/Rectangle.h"
#include "runtime/render/Painter.h"

namespace vel {
namespace {

using testing::ElementsAre;

// Pixels and compositor belong together: what a render leaves unpainted must still be there from
// the renders before it.
struct Window {
    static constexpr int kSide = 200;

    std::vector<PixelRect> render(Stage& stage)
    {
        stage.setSize({kSide, kSide});
        // The last number is the length of a row in bytes, four for each pixel.
        return compositor.render(stage, {pixels.data(), kSide, kSide, kSide * 4});
    }

    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSide * kSide);
    Compositor compositor;
};

using CompositorTest = PictureTest;

TEST_F(CompositorTest, OnlyWhatChangedIsPainted)
{
    Window window;
    showSymbol("Backdrop");
    Container& disc = showSymbol("Disc");
    EXPECT_THAT(window.render(stage()), ElementsAre(PixelRect{0, 0, 200, 200}));
    // Nothing changed, so nothing may be painted.
    EXPECT_THAT(window.render(stage()), ElementsAre());
    disc.setX(100);
    // Both the place that the disc left and the one it took must be painted, in either order.
    EXPECT_THAT(window.render(stage()),
                testing::UnorderedElementsAre(PixelRect{0, 0, 40, 40}, PixelRect{100, 0, 40, 40}));
    window.compositor.invalidate();
    EXPECT_THAT(window.render(stage()), ElementsAre(PixelRect{0, 0, 200, 200}));
}

TEST_F(CompositorTest, RepaintingTheChangesEqualsPaintingAfresh)
{
    std::vector<Container*> objects;
    for (const char* name : {"Backdrop", "Disc", "Halves", "Walker", "Spinner", "Form", "Hall"})
        objects.push_back(&showSymbol(name));
    Container& group = show<Container>();
    // Turns a random fraction into an index below count; anyOf(2) serves as a toss between 0 and
    // 1.
    const auto anyOf = [&](std::size_t count) { return static_cast<std::size_t>(random() * 1.0 * count); };
    const std::vector<std::function<void(Container&)>> changes{
        [&](Container& it) {
            it.setPosition({random() * 200 - 30, random() * 200 - 30});
        },
        [&](Container& it) { it.setScaleX(anyOf(2) ? 1.3 : -0.7); },
        [&](Container& it) { it.setRotation(anyOf(2) ? 0 : 30); },
        [&](Container& it) { it.setAlpha(anyOf(2) ? 1 : 0.5); },
        [&](Container& it) { it.setVisible(anyOf(4) > 0); },
        [&](Container& it) { it.setGlow(anyOf(2) ? std::optional(Glow{}) : std::nullopt); },
        [&](Container& it) { it.setColourTransform(ColourTransform{.redOffset = anyOf(2) * 99.0}); },
        [&](Container& it) { it.setCacheAsBitmap(!it.cacheAsBitmap()); },
        [&](Container& it) {
            it.setRect(anyOf(2) ? std::optional(Rect{5, 5, 90, 70}) : std::nullopt);
        },
        [&](Container& it) { (&it == &group || anyOf(2) ? stage() : group).addChild(&it); }};
    objects.push_back(&group);

    Window kept;
    for (int step = 0; step < 300; ++step) {
        changes[anyOf(changes.size())](*objects[anyOf(objects.size())]);
        // Every second change gets a frame after it, so changes with and without movement of the
        // clips are mixed.
        advanceFrames(step % 2);
        kept.render(stage());
        // Without a past, this window has to paint everything.
        Window fresh;
        fresh.render(stage());
        // Cairo smooths a slanting edge a little differently from one clip to another.
        const auto alike = [](Colour a, Colour b) { return distance(a, b) <= 20; };
        ASSERT_TRUE(std::ranges::equal(kept.pixels, fresh.pixels, alike)) << step;
    }
}

TEST_F(CompositorTest, APictureIsDecodedOnceHoweverItMovesAndNeverWhileCovered)
{
    // The counter belongs to the class and already includes earlier tests, so only the difference
    // counts.
    const int before = Compositor::decodedPictures();
    showSymbol("Halves");
    // Shown later, the backdrop lies over Halves.
    showSymbol("Backdrop");
    showSymbol("Spinner");
    for (int frame = 0; frame < 24; ++frame) {
        picture();
        advanceFrames(1);
    }
    EXPECT_EQ(Compositor::decodedPictures() - before, 2);
}

TEST_F(CompositorTest, BeyondTheBudgetTheCopyUnusedForLongestGoes)
{
    Container& disc = showSymbol("Disc");
    const Surface target(PixelRect{0, 0, 50, 50});
    Painter painter;
    std::vector<int> decodes;
    for (const double scale : {1.0, 1.01, 1.0, 1.02, 1.0, 1.01}) {
        const int before = Compositor::decodedPictures();
        DisplayList list = flatten(disc, Matrix::scaling({scale, scale}), target.box());
        // Room for two copies of 41 pixels a side, 13,448 bytes. With 1.0 and 1.01 kept, 1.02
        // pushes out 1.01, because 1.0 was used since. The fifth paint therefore decodes nothing,
        // while the sixth has to decode 1.01 again. Dropping the oldest copy instead would have
        // made the fifth decode.
        painter.paint(list, target, {target.box()}, std::size_t{2} * 41 * 41 * 4);
        decodes.push_back(Compositor::decodedPictures() - before);
    }
    EXPECT_THAT(decodes, ElementsAre(1, 1, 0, 1, 0, 1));
}

TEST_F(CompositorTest, ATurnKeptForNextTimeLooksAsOnePaintedStraight)
{
    Container& halves = showSymbol("Halves");
    halves.setPosition({60.3, 40.7});
    halves.setRotation(30);
    halves.setAlpha(0.6);
    const PixelRect box{0, 0, 120, 120};
    // Without a budget nothing is kept, and each time the turn is resampled into the target.
    const auto painted = [&](std::size_t byteBudget) {
        // One painter for both rounds, as it holds what is kept, but a new target each time, so
        // that nothing painted earlier shows.
        Painter painter;
        for (int time = 0; time < 2; ++time) {
            const Surface target(box);
            DisplayList list = flatten(stage(), {}, box);
            painter.paint(list, target, {box}, byteBudget);
            // The second round is the one compared, because a turn is first kept when it is seen
            // again.
            if (time == 1)
                return std::vector<std::uint32_t>(target.pixels().begin(), target.pixels().end());
        }
        return std::vector<std::uint32_t>{};
    };
    const std::vector<std::uint32_t> straight = painted(0);
    const auto alike = [](std::uint32_t a, std::uint32_t b) {
        // Alpha is compared separately, as the target is a bare surface that stays transparent
        // where nothing is painted.
        return distance(a, b) <= 2 && std::abs(static_cast<int>(alphaOf(a)) - static_cast<int>(alphaOf(b))) <= 2;
    };
    EXPECT_TRUE(std::ranges::equal(straight, painted(std::size_t{1} << 24), alike));
    // Two blank pictures would be equal too, so something must have been painted.
    EXPECT_NE(std::ranges::count(straight, 0U), std::ssize(straight));
}

// Turned, the disc's square would take 55 pixels a side; its pixels stay within its own 40 and the edge around them.
// So too when the turns come back only after three seconds, as a lantern's sway does.
TEST_F(CompositorTest, AKeptTurnRepaintsOnlyWhereItHasPixels)
{
    for (const int turns : {2, 72}) {
        SCOPED_TRACE(turns);
        Window window;
        const Ref<Container> wheel = make<Container>();
        const Ref<Container> disc = ClassRef::named("Disc").create<Container>();
        wheel->addChild(disc);
        // Puts the middle of the 40 pixel disc on the wheel's origin, so turning leaves it in
        // place, between 80 and 120 on the stage.
        disc->setPosition({-20, -20});
        wheel->setPosition({100, 100});
        stage().addChild(wheel);
        window.render(stage());
        // A turn is kept from the second time that it is seen, and its box is narrowed from the next.
        const auto angle = [turns](int turn) { return 30 + 30.0 * turn / (turns - 1); };
        for (int time = 0; time < 3; ++time) {
            for (int turn = 0; turn < turns; ++turn) {
                wheel->setRotation(angle(turn));
                window.render(stage());
            }
        }
        // The last turn was 60 degrees, so this is a real change, back to one that has been seen
        // three times.
        wheel->setRotation(angle(0));
        const std::vector<PixelRect> changed = window.render(stage());
        ASSERT_FALSE(changed.empty());
        // 78 to 122 is the disc's own square with two pixels of edge around it. The full box of a
        // turned square, about 55 a side, would go beyond that.
        for (const PixelRect& rect : changed)
            EXPECT_TRUE((PixelRect{78, 78, 44, 44}.contains(rect)))
                << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
        // The wheel of this round must not be on the stage in the next.
        stage().removeChild(*wheel);
    }
}

// What lies under a wheel's solid middle, or under the middle of a large disc, is not painted again; it must not show
// through the edges of what comes next.
TEST_F(CompositorTest, WhatHidesItsMiddleStillRepaintsAsOnePaintedAfresh)
{
    showSymbol("Backdrop");
    Container& large = showSymbol("Disc");
    // Grows to 280 pixels a side and reaches over the window's edges, covering much of the
    // backdrop.
    large.setScaleX(7);
    large.setScaleY(7);
    large.setPosition({-60, 30});
    Container& walker = showSymbol("Halves");
    const Ref<Container> wheel = make<Container>();
    const Ref<Container> disc = ClassRef::named("Disc").create<Container>();
    wheel->addChild(disc);
    disc->setPosition({-20, -20});
    wheel->setPosition({70.4, 45.6});
    wheel->setScaleX(2.2);
    wheel->setScaleY(2.2);
    stage().addChild(wheel);
    Window kept;
    // The turns come round three times, so that the later rounds use kept copies with narrowed
    // boxes.
    for (int time = 0; time < 3; ++time) {
        for (const double angle : {10, 40, 75, 110}) {
            SCOPED_TRACE(testing::Message() << time << ": " << angle);
            wheel->setRotation(angle);
            // Moves between the large disc and the wheel, so that areas under and beside the wheel
            // change at each step.
            walker.setPosition({angle, 200 - angle});
            kept.render(stage());
            Window fresh;
            fresh.render(stage());
            const auto alike = [](Colour a, Colour b) { return distance(a, b) <= 20; };
            ASSERT_TRUE(std::ranges::equal(kept.pixels, fresh.pixels, alike));
        }
    }
    // Else the comparison above would prove nothing.
    Painter painter;
    const PixelRect box{0, 0, Window::kSide, Window::kSide};
    const Surface target(box);
    for (int time = 0; time < 3; ++time) {
        DisplayList list = flatten(stage(), {}, box);
        painter.tighten(list);
        // Tightening relies on what earlier paints have kept, so the solid areas are checked only
        // in the third round. From back to front the four items are the backdrop, the large disc,
        // the halves and the wheel's disc.
        if (time == 2) {
            ASSERT_EQ(list.size(), 4U);
            EXPECT_GE(list[1].solid.area(), 100L * 100);
            EXPECT_GE(list.back().solid.area(), 40L * 40);
        }
        painter.paint(list, target, {box}, std::size_t{1} << 24);
    }
}

TEST_F(CompositorTest, EffectsApplyToAGroupAsAWhole)
{
    auto& group = show<Container>();
    group.addChild(make<Rectangle>(Rect{20, 20, 40, 40}, kRed));
    group.addChild(make<Rectangle>(Rect{20, 20, 20, 40}, kGreen));
    group.setAlpha(0.5);
    // Green covers red here. The group is blended as one picture, giving half green on black;
    // fading each child by itself would let some red through.
    EXPECT_THAT(colourAt({30, 30}), looksLike(0x008000U));
    group.setAlpha(1);
    group.setColourTransform(ColourTransform{.green = 0.5, .blueOffset = 255});
    // Green is halved to 0x80, and the offset lifts blue from 0 to 0xFF.
    EXPECT_THAT(colourAt({30, 30}), looksLike(0x0080FFU));
    group.setColourTransform({});
    group.setGlow(Glow{});
    // One pixel outside the group the glow shows in its default yellow. The inside keeps its
    // colour, and ten pixels away nothing is left of it.
    EXPECT_THAT(colourAt({19, 40}), looksLike(0xFFFF00U));
    EXPECT_EQ(colourAt({30, 30}), kGreen);
    EXPECT_EQ(colourAt({10, 40}), kBlack);
}

TEST_F(CompositorTest, MirrorsAndClipsLieWhereTheirMatrixSays)
{
    Container& halves = showSymbol("Halves");
    halves.setPosition({100, 50});
    halves.setRect(Rect{0, 0, 30, 20});
    halves.setScaleX(-2);
    // Mirrored and doubled, stage x is 100 - 2 * local x. So 90 is local 5, in the red half; 45 is
    // 22.5 past the green edge's start at 20 or more, namely 27.5; and 35 is 32.5, beyond the clip
    // at 30.
    EXPECT_THAT(colourAt({90, 60}), looksLike(kRed));
    EXPECT_THAT(colourAt({45, 60}), looksLike(kGreen));
    EXPECT_EQ(colourAt({35, 60}), kBlack);

    halves.setScaleX(1);
    halves.setRotation(45);
    // The clip turns with the picture: local 26 is still inside it and 34 is not, although the
    // picture itself goes on to 40.
    EXPECT_THAT(colourAt(halves.localToGlobal({26, 10})), looksLike(kGreen));
    EXPECT_EQ(colourAt(halves.localToGlobal({34, 10})), kBlack);
}

} // namespace
} // namespace vel
