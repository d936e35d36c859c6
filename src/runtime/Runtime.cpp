/*
 * Runs the game as a series of turns: input, application events, timers and frames all pass
 * through `turn`, which contains errors and frees released objects. A host waits until nextDue and
 * then calls runNext, which does one piece of work at a time. A single static pointer lets other
 * code reach the current Runtime and its host.
 */
#include "runtime/Runtime.h"

#include "runtime/core/Error.h"
#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace vel {
namespace {
Runtime* running = nullptr;
}

Host& host() { return Runtime::current().host(); }

Runtime::Runtime(Host& host, Point displaySize)
    : host_(host), stage_(make<Stage>()), ticks_(make<EventDispatcher>()), pointer_(*stage_), nextFrame_(kFramePeriod)
{
    stage_->setSize(displaySize);
    running = this;
}

Runtime::~Runtime()
{
    // All this goes before `running` is cleared, so that code run by the destruction can still
    // call current().
    timers_ = {};
    stage_ = nullptr;
    ticks_ = nullptr;
    Object::freeReleased();
    running = nullptr;
}

Runtime& Runtime::current()
{
    if (!running)
        throw Error("No Runtime is running");
    return *running;
}

void Runtime::turn(const std::function<void()>& work)
{
    // An error in a nested turn passes up to the outermost one, which also does the freeing.
    if (inTurn_) {
        work();
        return;
    }
    std::exception_ptr failure;
    inTurn_ = true;
    try {
        work();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // Cleared before freeing and reporting, so even if the host throws, the next call starts a
    // proper turn.
    inTurn_ = false;
    Object::freeReleased();
    // Reported last, since a host may throw it on.
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        host_.reportError(error);
    }
}

Milliseconds Runtime::nextDue() const { return std::min(timers_.nextDue().value_or(nextFrame_), nextFrame_); }

// A timer wins a tie, and the frame stays due for the next call. With a period of about 41.7 ms, a
// frame due at 100 that runs at 110 puts the next at 141.7; one that runs at 200 puts it at 241.7.
bool Runtime::runNext()
{
    const Milliseconds now = host_.now();
    const Milliseconds due = nextDue();
    if (due > now)
        return false;
    if (timers_.nextDue() == due) {
        turn([&] { timers_.fireNext(now); });
    } else {
        // A late frame delays the next ones; none is skipped, and none comes in a burst.
        nextFrame_ = (now - due < kFramePeriod ? due : now) + kFramePeriod;
        turn([this] { runFrame(); });
    }
    return true;
}

void Runtime::runFrame()
{
    // The pointer is refreshed last, so that it is judged against what the clips and tick
    // listeners have left on the stage.
    Clip::advanceAll();
    ticks_->dispatchEvent(Event::TICK);
    pointer_.refresh();
}

void Runtime::pointerMove(Point position)
{
    turn([&] { pointer_.move(position); });
}

void Runtime::pointerDown(Point position)
{
    turn([&] { pointer_.press(position); });
}

void Runtime::pointerUp(Point position)
{
    turn([&] { pointer_.release(position); });
}

void Runtime::pointerLeave()
{
    turn([&] { pointer_.leave(); });
}

void Runtime::typeText(const std::string& text)
{
    turn([&] {
        // A field can keep the focus after leaving the stage; it then gets no text.
        if (TextField* field = stage_->focus(); field && field->stage())
            field->typeText(text);
    });
}

void Runtime::resize(Point displaySize)
{
    turn([&] {
        stage_->setSize(displaySize);
        stage_->dispatchEvent(Event::RESIZE);
    });
}

void Runtime::activate()
{
    turn([&] { stage_->dispatchEvent(Event::ACTIVATE); });
}

void Runtime::deactivate()
{
    turn([&] { stage_->dispatchEvent(Event::DEACTIVATE); });
}

} // namespace vel
