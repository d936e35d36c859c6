#pragma once

#include "framework/utils/GraphicsDesignExtension.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Timers.h"

namespace vel {

/// Counts seconds up from 0, or down from a start value, and shows them in its art's field "txt".
class EngineTimer : public GraphicsDesignExtension {
public:
    /// Every second, before the count changes; and when a countdown reaches 0.
    static constexpr EventType<Event> TIMER{"timer"};
    static constexpr EventType<Event> TIMER_COMPLETE{"timerComplete"};

    enum Format { SECONDS, MINUTES, HOURS };

    struct Options {
        Format format = SECONDS;
        bool autoStart = true;
        int startSeconds = 0;
        std::string delimiter = ":";
    };

    /// Without art it only counts.
    EngineTimer(ClassRef graphicsClass, Options options);

    static std::string timeFormat(int seconds, Format format = SECONDS, const std::string& delimiter = ":");

    void start();
    void stop() override { cancelTimer(std::exchange(timer_, {})); }
    void reset();
    /// Never below zero.
    void alter(int seconds);
    /// Stops it for good.
    void destroy();

    int time() const { return seconds_; }
    const std::string& toString() const { return shown_; }

    Value getSavedState() override;
    void loadSavedState(const Value& state) override;

private:
    void tick();

    Options options_;
    Ref<TextField> field_;
    std::string shown_;
    int seconds_ = 0;
    TimerId timer_{};
    bool destroyed_ = false;
};

} // namespace vel
