/*
 * Runs each job on its own thread and hands its result back on the thread that calls deliver.
 */
#include "host/desktop/BackgroundJobs.h"

#include "runtime/Runtime.h"

namespace vel {

void BackgroundJobs::launch(std::function<void(std::stop_token)> work, std::function<void()> done)
{
    Job& job = jobs_.emplace_back();
    job.done = std::move(done);
    job.thread = std::jthread([this, &job, work = std::move(work)](const std::stop_token& stop) {
        work(stop);
        // Set before waking, so that deliver finds the job finished.
        job.finished = true;
        wake_();
    });
}

void BackgroundJobs::deliver(Runtime& runtime)
{
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        if (!job->finished) {
            ++job;
            continue;
        }
        const std::function<void()> done = std::move(job->done);
        // Erasing joins the thread, which may still be inside wake_, so wake_ must not wait for
        // this thread.
        job = jobs_.erase(job);
        runtime.turn(done);
    }
}

} // namespace vel
