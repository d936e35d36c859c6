#pragma once

#include "runtime/Host.h"
#include "runtime/display/PointerRouter.h"

namespace vel {

/// The event loop, without the waiting: a host feeds it input, and calls `runNext` whenever `nextDue` has come.
/// There is one for each process. Everything runs in turns; an error ends only its own turn.
class Runtime {
public:
    static constexpr Milliseconds kFramePeriod{1000.0 / 24};

    Runtime(Host& host, Point displaySize);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();

    Host& host() const { return host_; }
    Stage& stage() const { return *stage_; }
    Timers& timers() { return timers_; }
    EventDispatcher& ticks() const { return *ticks_; }

    /// Runs `work`, reports its error to the host, and frees what it released. Inside a turn it just runs `work`.
    void turn(const std::function<void()>& work);
    /// When the next timer or frame is due.
    Milliseconds nextDue() const;
    /// Runs that timer or frame as one turn; false when its time has not come.
    bool runNext();

    // Input and application events, each a turn. Positions are on the display root.
    void pointerMove(Point position);
    void pointerDown(Point position);
    void pointerUp(Point position);
    void pointerLeave();
    /// UTF-8 text, "\n" for the enter key or "\b" for backspace.
    void typeText(const std::string& text);
    void resize(Point displaySize);
    void activate();
    void deactivate();

    bool wantsHandCursor() const { return pointer_.wantsHandCursor(); }

private:
    void runFrame();

    Host& host_;
    Ref<Stage> stage_;
    Ref<EventDispatcher> ticks_;
    PointerRouter pointer_;
    Timers timers_;
    Milliseconds nextFrame_;
    bool inTurn_ = false;
};

} // namespace vel
