/*
 * Drives timers and tweens by the host's clock and checks the order, the count and the end of
 * their callbacks. A timer or tween belongs to an object on the stage or stands alone, and several
 * tests remove the owner to see its callbacks stop.
 */
#include "runtime/time/Tweener.h"
#include "support/HeadlessTest.h"

namespace vel {
namespace {

using TimersTest = HeadlessTest;
using TweenerTest = HeadlessTest;

TEST_F(TimersTest, TimersFireByTimeThenInTheOrderTheyWereMade)
{
    std::string fired;
    after(20ms, [&] { fired += 'd'; });
    after(10ms, [&] {
        // Due at once, but made after the timer of b, so it fires after that one: a, b, c.
        after(0ms, [&] { fired += 'c'; });
        fired += 'a';
    });
    after(10ms, [&] { fired += 'b'; });
    cancelTimer(after(10ms, [&] { fired += 'x'; }));
    advance(19ms);
    EXPECT_EQ(fired, "abc");
    advance(1ms);
    EXPECT_EQ(fired, "abcd");
}

TEST_F(TimersTest, ARepeatingTimerEndsWithItsOwnerOrWhenItCancelsItself)
{
    int owned = 0;
    int cancelling = 0;
    auto& owner = show<Container>();
    every(10ms, owner, [&] { ++owned; });
    // Declared ahead of the call because the callback reads it by reference. It has its value by
    // the first firing, 10 ms later.
    TimerId id{};
    id = every(10ms, stage(), [&] {
        if (++cancelling == 2)
            cancelTimer(id);
    });
    after(35ms, [&] { owner.removeFromParent(); });
    advance(100ms);
    // Fired at 10, 20 and 30 ms; the owner left at 35.
    EXPECT_EQ(owned, 3);
    EXPECT_EQ(cancelling, 2);
}

TEST_F(TimersTest, AnErrorEndsOnlyItsOwnTurn)
{
    recordErrors();
    bool ran = false;
    after(0ms, [] { throw std::runtime_error("first"); });
    after(0ms, [&] { ran = true; });
    advance(0ms);
    // Taking the error also clears it, or the fixture would fail the test at its end.
    EXPECT_THAT(takeErrors(), testing::ElementsAre("first"));
    EXPECT_TRUE(ran);
}

TEST_F(TweenerTest, ATweenEasesToItsEndAndReplacesOnlyOneOfTheSameProperty)
{
    auto& box = show<Container>();
    std::string ended;
    // Would end after 100 ms, but the next tween takes over its property, so its callback must not
    // run. The tween of Y goes on beside them.
    Tweener::start(box, {.to = -50, .duration = 100ms, .onEnd = [&] { ended += "replaced"; }});
    Tweener::start(box, {.to = 100, .duration = 1s, .onEnd = [&] { ended += "x"; }});
    Tweener::start(box, {.property = Tween::Property::Y, .to = 100, .duration = 1s, .ease = Ease::BackOut});
    advanceFrames(12);
    EXPECT_NEAR(box.x(), 75, 0.01);
    // BackOut overshoots its goal before it settles there.
    EXPECT_GT(box.y(), 100);
    advanceFrames(14);
    EXPECT_EQ(box.position(), (Point{100, 100}));
    EXPECT_EQ(ended, "x");
}

TEST_F(TweenerTest, ATweenDiesWithItsObject)
{
    auto& box = show<Container>();
    Tweener::start(box, {.to = 1, .duration = 100ms, .onEnd = [] { ADD_FAILURE(); }});
    turn([&] { box.removeFromParent(); });
    advance(1s);
    // With no tween left, the listener for ticks must be gone as well.
    EXPECT_FALSE(frameTicks().hasEventListener(Event::TICK.name));
}

} // namespace
} // namespace vel
