#pragma once

#include <cstddef>
#include <functional>

namespace vel {

/// Calls `work` once for each index below `count`, on up to `threads` threads (0 for one per core), lowest first.
/// Returns when all are done, and then throws the first error. No Object may be touched in `work`.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work, unsigned threads = 0);

} // namespace vel
