#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <thread>

namespace vel {

class Runtime;

/// Slow work, each on a thread of its own, whose results go back to the event thread. Going away, it asks every job
/// to stop and drops the results.
class BackgroundJobs {
public:
    /// `wake` is called on a job's thread when there is something to deliver.
    explicit BackgroundJobs(std::function<void()> wake) : wake_(std::move(wake)) {}

    /// `work` must touch nothing of the runtime.
    template <class Result>
    void start(std::function<std::optional<Result>(std::stop_token)> work,
               std::function<void(std::optional<Result>)> done)
    {
        const auto result = std::make_shared<std::optional<Result>>();
        launch([work = std::move(work), result](const std::stop_token& stop) { *result = work(stop); },
               [done = std::move(done), result] { done(std::move(*result)); });
    }

    /// Answers the finished jobs, each in a turn.
    void deliver(Runtime& runtime);
    bool idle() const { return jobs_.empty(); }

private:
    struct Job {
        std::function<void()> done;
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    void launch(std::function<void(std::stop_token)> work, std::function<void()> done);

    std::function<void()> wake_;
    std::list<Job> jobs_;
};

} // namespace vel
