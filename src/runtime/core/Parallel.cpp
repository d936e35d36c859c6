/*
 * Spreads indexed work over threads that each draw the next index from one shared counter until it
 * reaches the count; the calling thread is one of the workers.
 */
#include "runtime/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace vel {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work, unsigned threads)
{
    if (count == 0)
        return;
    // Asking costs a read of a system file.
    static const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t workers = std::min<std::size_t>(count, threads ? std::min(threads, cores) : cores);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    // Declared after the counter and the lambda, so on an exception its futures, which wait for
    // their threads when destroyed, go before what those threads use.
    std::vector<std::future<void>> others;
    for (std::size_t i = 1; i < workers; ++i)
        others.push_back(std::async(std::launch::async, drain));
    drain();
    for (auto& other : others)
        other.get();
}

} // namespace vel
