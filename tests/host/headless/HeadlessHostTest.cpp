/*
 * Tests the headless host that other tests build on: its clock and frames, its handling of errors,
 * taps, storage faults and seeded chance. Time moves when a test calls advance, which runs the
 * turns that fall due and throws their errors unless recordErrors was called.
 */
#include "runtime/core/Error.h"
#include "runtime/display/Rectangle.h"
#include "support/HeadlessTest.h"

namespace vel {
namespace {

using testing::ElementsAre;

class HeadlessHostTest : public HeadlessTest {
protected:
    Container& showBox(Rect area, Colour colour)
    {
        auto& box = show<Container>();
        box.addChild(make<Rectangle>(area, colour));
        return box;
    }
};

TEST_F(HeadlessHostTest, EverySecondHoldsExactlyTwentyFourFrames)
{
    int ticks = 0;
    frameTicks().addEventListener(Event::TICK, [&] { ++ticks; });
    // A frame lasts 1000 / 24 ms, which is no whole number. Rounded to 42 ms, 600 s would hold
    // 14,285 frames instead of 14,400.
    for (int second = 1; second <= 600; ++second) {
        advance(1s);
        ASSERT_EQ(ticks, second * 24);
    }
}

TEST_F(HeadlessHostTest, AnErrorInATurnReachesTheTest)
{
    after(1ms, [] { throw std::range_error("first"); });
    after(2ms, [] { throw Error("second"); });
    // The first error ends this advance, so the second turn is still waiting for the next one.
    EXPECT_THROW(advance(1s), std::range_error);
    recordErrors();
    advance(1s);
    EXPECT_THAT(takeErrors(), ElementsAre("second"));
}

TEST_F(HeadlessHostTest, TapsWhatShowsOfAnObjectAndRefusesOneThatIsCovered)
{
    Container& box = showBox({0, 0, 100, 100}, 0xFF0000);
    int clicks = 0;
    box.addEventListener(PointerEvent::CLICK, [&] { ++clicks; });
    // Leaves a red strip from x = 90 to 100, where the tap must land.
    showBox({0, 0, 90, 100}, 0x00FF00);
    tap(box);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(colourAt({95, 50}), 0xFF0000U);

    showBox({90, 0, 10, 100}, 0x0000FF);
    EXPECT_THROW(tap(box), Error);
    EXPECT_EQ(colourAt({95, 50}), 0x0000FFU);
}

TEST_F(HeadlessHostTest, StorageFailsAtTheChosenOperationAndTearsTheWrite)
{
    const Bytes content{1, 2, 3, 4};
    storage().failAt(2);
    storage().write("a", content);
    EXPECT_THROW(storage().write("b", content), Error);
    // The second operation fails after writing half of its four bytes.
    EXPECT_EQ(storage().read("b"), (Bytes{1, 2}));

    storage().failFrom(1);
    EXPECT_THROW(storage().rename("b", "a"), Error);
    EXPECT_THROW(storage().write("a", {}), Error);
    storage().mend();
    // Neither the failed rename nor the failed write changed this file.
    EXPECT_EQ(storage().read("a"), content);
}

TEST(HeadlessChance, RepeatsFromItsSeed)
{
    const auto draw = [](std::uint32_t seed) { return HeadlessHost({.seed = seed}).random(); };
    const double first = draw(7);
    EXPECT_EQ(draw(7), first);
    EXPECT_NE(draw(8), first);
}

} // namespace
} // namespace vel
