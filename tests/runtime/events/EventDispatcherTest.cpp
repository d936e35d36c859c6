/*
 * Checks who hears an event, in what order and how often, above all when listeners are added,
 * removed or triggered during a dispatch. Function listeners write letters to one string, and a
 * method listener counts in a number that outlives its owner.
 */
#include "runtime/events/EventDispatcher.h"

#include <gmock/gmock.h>

namespace vel {
namespace {

class Counter : public Object {
public:
    explicit Counter(int& count) : count_(count) {}
    void add() { ++count_; }

private:
    // Refers to the fixture's number, so the count can still be read after the Counter is freed.
    int& count_;
};

class EventDispatcherTest : public testing::Test {
protected:
    void arm(char letter, ListenOptions options = {})
    {
        source->addEventListener(
            Event::COMPLETE, [this, letter] { heard += letter; }, options);
    }
    void send() { source->dispatchEvent(Event::COMPLETE); }

    Ref<EventDispatcher> source = make<EventDispatcher>();
    std::string heard;
    int count = 0;
    Ref<Counter> counter = make<Counter>(count);
};

TEST_F(EventDispatcherTest, ListenersRunByPriorityThenInOrderOfArmingUntilOneStops)
{
    arm('z', {.priority = -2});
    arm('b');
    arm('a', {.priority = 5, .once = true});
    arm('c');
    // Stops each dispatch after priority 0, so z at -2 is not reached. The first round gives
    // "abc"; a is then spent, and the second gives "bc".
    source->addEventListener(Event::COMPLETE, [](Event& event) { event.stop(); }, {.priority = -1});
    send();
    send();
    EXPECT_EQ(heard, "abcbc");
}

TEST_F(EventDispatcherTest, ADispatchReachesThoseWhoWerePresentWhenItBegan)
{
    source->addEventListener(Event::COMPLETE, [&] {
        // The removal comes while the first dispatch is under way, so add still gets that one
        // call; this is the single count. The newly armed n waits for the second dispatch, in
        // which another n is armed but not yet heard.
        source->removeEventListener(Event::COMPLETE, *counter, &Counter::add);
        arm('n');
    });
    source->addEventListener(Event::COMPLETE, *counter, &Counter::add);
    send();
    EXPECT_EQ(heard, "");
    send();
    EXPECT_EQ(heard, "n");
    EXPECT_EQ(count, 1);
}

TEST_F(EventDispatcherTest, AOnceListenerRunsOnceEvenWhenTheEventIsSentAgainFromInside)
{
    // The listener must be spent before it runs, or this call would go on without end. The inner
    // dispatch also uses up a, which the outer one, still holding it in its list, must then pass
    // over.
    source->addEventListener(Event::COMPLETE, [&] { send(); }, {.once = true});
    arm('a', {.once = true});
    send();
    EXPECT_EQ(heard, "a");
}

TEST_F(EventDispatcherTest, AMethodIsArmedOnlyOnceAndGoesWithItsOwner)
{
    source->addEventListener(Event::COMPLETE, *counter, &Counter::add);
    source->addEventListener(Event::COMPLETE, *counter, &Counter::add);
    send();
    counter = nullptr;
    // Letting go of the last reference is not enough; the owner is freed only here, and its
    // listener goes with it.
    Object::freeReleased();
    send();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(source->hasEventListener(Event::COMPLETE.name));
}

} // namespace
} // namespace vel
