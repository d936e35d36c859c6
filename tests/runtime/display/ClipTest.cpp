/*
 * Plays clips frame by frame and compares frame numbers, child positions and painted colours. A
 * door changes its state only when told to, while the clips inside it run by themselves. A
 * walker's motions depend on its own timeline, whereas loops go on while that timeline is stopped.
 */
#include "runtime/PictureTest.h"
#include "runtime/core/Error.h"

namespace vel {
namespace {

using ClipTest = PictureTest;

TEST_F(ClipTest, StatesChangeOnlyByCodeAndKeepTheChildrenTheyShare)
{
    auto& door = showSymbol<Clip>("Door");
    advanceFrames(2);
    EXPECT_EQ(door.currentFrame(), 1);

    // Set by code, this position must survive the change to "open", as the same knob stays. After
    // the detour to the last state the knob is back at 15.
    child(door, "knob").setX(77);
    door.gotoAndStop("open");
    EXPECT_EQ(child(door, "knob").x(), 77);
    EXPECT_EQ(child<Clip>(door, "anim").totalFrames(), 3);
    // A number past the end leads to the last state, while an unknown label throws.
    door.gotoAndStop(99);
    EXPECT_EQ(child<Clip>(door, "anim").totalFrames(), 4);
    door.gotoAndStop(1);
    EXPECT_EQ(child(door, "knob").x(), 15);
    EXPECT_THROW(door.gotoAndStop("ajar"), Error);
}

TEST_F(ClipTest, TimelinesAdvanceOffDisplayBeforeTheTickAndLoopUnlessOnce)
{
    const auto once = ClassRef::named("Door").create<Clip>();
    const auto looping = ClassRef::named("Door").create<Clip>();
    once->gotoAndStop(2);
    looping->gotoAndStop(3);
    std::vector<int> frames;
    frameTicks().addEventListener(Event::TICK, [&] {
        // Tens show the clip that plays once, units the looping one. Both already stand at 2 in
        // the first tick, so they advance before listeners run. Later the first holds at 3, while
        // the other goes from 4 back to 1.
        frames.push_back(child<Clip>(*once, "anim").currentFrame() * 10 + child<Clip>(*looping, "anim").currentFrame());
    });
    advanceFrames(5);
    EXPECT_THAT(frames, testing::ElementsAre(22, 33, 34, 31, 32));
}

TEST_F(ClipTest, AMotionRunsOnItsTimelineAndHoldsItsEnds)
{
    auto& walker = showSymbol<Clip>("Walker");
    const DisplayObject& body = child(walker, "body");
    // The jumps go backwards too, so a pose must follow from the frame alone. The motion runs from
    // frame 7 to 13 and covers 60, so frame 10 is halfway, at 30; before and after it the ends
    // hold. Alpha changes at once at frame 7.
    for (const auto& [frame, x, alpha] : {std::tuple{13, 60, 0.5}, {1, 0, 1}, {6, 0, 1}, {7, 0, 0.5}, {10, 30, 0.5}}) {
        walker.gotoAndStop(frame);
        EXPECT_EQ(body.position(), (Point{1.0 * x, 10})) << frame;
        EXPECT_EQ(body.alpha(), alpha) << frame;
    }
}

// Twelve frames, each pose held for two of them.
TEST_F(ClipTest, ALoopInStepsHoldsEachPoseForItsStep)
{
    const Container& stepper = showSymbol("Stepper");
    std::vector<double> xs;
    for (int frame = 0; frame < 14; ++frame) {
        // Read before advancing, so the first entry is the starting pose and the last two belong
        // to the second round.
        xs.push_back(stepper.children().front()->x());
        advanceFrames(1);
    }
    // The loop covers 80 in 12 frames; two frames' worth is about 13.33.
    const double step = 80.0 * 2 / 12;
    const std::vector<double> held{0,        0,        step,     step,     2 * step, 2 * step, 3 * step,
                                   3 * step, 4 * step, 4 * step, 5 * step, 5 * step, 0,        0};
    EXPECT_THAT(xs, testing::Pointwise(testing::DoubleNear(1e-9), held));
}

TEST_F(ClipTest, ALoopGoesOnWhileItsTimelineWaitsAndItsFramesAreThatTimelines)
{
    auto& walker = showSymbol<Clip>("Walker");
    walker.stop();
    advanceFrames(8 + 4);
    EXPECT_THAT(colourAt({50, 60}), looksLike(kRed));
    // No frame passes between the two samples, so the jump alone must turn the picture from red to
    // green.
    walker.gotoAndStop(7);
    EXPECT_THAT(colourAt({50, 60}), looksLike(kGreen));
}

// Off the stage a motion is not posed, and it must come back where it would have been.
TEST_F(ClipTest, AMotionComesBackFromOffTheStageWhereItWouldHaveBeen)
{
    auto& shown = showSymbol<Clip>("Walker");
    auto& away = showSymbol<Clip>("Walker");
    // Keeps the clip alive while it has no parent.
    const Ref<Clip> held = &away;
    const auto positions = [](Clip& walker) {
        std::vector<Point> all;
        for (const auto& child : walker.children())
            all.push_back(child->position());
        return all;
    };
    advanceFrames(3);
    away.removeFromParent();
    for (const int frames : {1, 5, 11}) {
        const std::vector<Point> before = positions(shown);
        advanceFrames(frames);
        // If the visible walker had not moved, the comparison below would prove nothing.
        ASSERT_NE(positions(shown), before) << frames;
        stage().addChild(held);
        // Compared before another frame passes: the pose must be right at the moment of return,
        // not one frame later.
        EXPECT_EQ(positions(away), positions(shown)) << frames;
        advanceFrames(2);
        EXPECT_EQ(positions(away), positions(shown)) << frames;
        away.removeFromParent();
    }
}

} // namespace
} // namespace vel
