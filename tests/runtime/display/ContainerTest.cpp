/*
 * Checks the tree of display objects: moving a child between parents, the events sent on reaching
 * the stage, and the size worked out from the children. A child leaves its old parent when it is
 * added to a new one.
 */
#include "runtime/core/Error.h"
#include "runtime/display/Rectangle.h"
#include "support/HeadlessTest.h"

namespace vel {
namespace {

using ContainerTest = HeadlessTest;

TEST_F(ContainerTest, AChildHasOneParentAndHearsOnceOfItsArrivalOnStage)
{
    const auto outer = make<Container>();
    const auto inner = make<Container>();
    int arrivals = 0;
    inner->addEventListener(Event::ADDED_TO_STAGE, [&] { ++arrivals; });
    outer->addChild(inner);
    // Outer already holds inner, so this would close a circle.
    EXPECT_THROW(inner->addChild(outer), Error);
    stage().addChild(outer);
    // Moves inner from one place on the stage to another, which is not a second arrival.
    stage().addChildAt(inner, 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(outer->numChildren(), 0);
    // Adding a child again moves it to the top: inner goes from index 0 to 1, behind outer.
    stage().addChild(stage().children().front());
    EXPECT_EQ(stage().getChildIndex(*inner), 1);
}

TEST_F(ContainerTest, AChildThatAListenerTakesAwayDoesNotHearOfTheStage)
{
    const auto outer = make<Container>();
    const auto inner = make<Container>();
    outer->addChild(inner);
    // Runs before inner is told, so the news must not go out to a list of children fixed
    // beforehand.
    outer->addEventListener(Event::ADDED_TO_STAGE, [&] { inner->removeFromParent(); });
    inner->addEventListener(Event::ADDED_TO_STAGE, [] { ADD_FAILURE(); });
    stage().addChild(outer);
}

TEST_F(ContainerTest, SizeIsTheBoundsOfTheChildrenAndSettingItScales)
{
    auto& box = show<Container>();
    box.addChild(make<Rectangle>(Rect{-10, 0, 20, 10}, 0U));
    box.addChild(make<Rectangle>(Rect{30, 0, 10, 20}, 0U));
    box.setScaleX(-1);
    // The children span -10 to 40, a width of 50, so 100 needs a factor of 2. The mirroring stays,
    // giving -2, and the bounds run from 40 * -2 = -80 to -10 * -2 = 20.
    box.setWidth(100);
    EXPECT_EQ(box.scaleX(), -2);
    EXPECT_EQ(box.bounds(), (Rect{-80, 0, 100, 20}));
    box.setRotation(90);
    // After a quarter turn the former width of 100 is the height.
    EXPECT_NEAR(box.height(), 100, 1e-9);
    EXPECT_NEAR(box.rotation(), 90, 1e-9);
}

} // namespace
} // namespace vel
