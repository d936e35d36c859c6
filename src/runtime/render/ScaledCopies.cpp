#include "runtime/render/ScaledCopies.h"

#include "runtime/core/Parallel.h"

#include <algorithm>
#include <cmath>

namespace vel {
namespace {

/// A backdrop sets the pace; more threads would only hold more originals at once.
constexpr unsigned kThreads = 4;

Point magnitude(Point scale) { return {std::abs(scale.x), std::abs(scale.y)}; }

Surface rendered(const Sprite& sprite)
{
    const Point scale = magnitude(sprite.scale);
    const Surface image = sprite.artwork->render(scale);
    return scale == sprite.scale ? image : image.mirrored(sprite.scale);
}

} // namespace

void ScaledCopies::prepare(const std::vector<const Sprite*>& sprites, std::size_t byteBudget)
{
    ++round_;
    std::erase_if(copies_, [](const auto& entry) { return entry.second.artwork.expired(); });

    std::vector<std::pair<const Sprite*, Copy*>> missing;
    for (const Sprite* sprite : sprites) {
        Copy& copy = copies_[keyOf(*sprite)];
        if (std::exchange(copy.lastUse, round_) == round_ || copy.image)
            continue;
        copy.artwork = sprite->artwork;
        copy.byteCount = static_cast<std::size_t>(sprite->artwork->boxAt(magnitude(sprite->scale)).area()) * 4;
        missing.emplace_back(sprite, &copy);
    }
    if (missing.empty())
        return;
    makeRoom(byteBudget);

    std::erase_if(missing, [](const auto& job) {
        if (!job.first->artwork->threadSafe())
            job.second->image = rendered(*job.first);
        return static_cast<bool>(job.second->image);
    });
    std::ranges::sort(missing, std::greater(), [](const auto& job) { return job.second->byteCount; });
    inParallel(
        missing.size(), [&](std::size_t i) { missing[i].second->image = rendered(*missing[i].first); }, kThreads);
}

void ScaledCopies::makeRoom(std::size_t byteBudget)
{
    std::size_t total = 0;
    std::size_t inUse = 0;
    for (const auto& [key, copy] : copies_) {
        total += copy.byteCount;
        inUse += copy.lastUse == round_ ? copy.byteCount : 0;
    }
    // A scene that fills the budget by itself must still keep the other poses of its animations.
    while (total > std::max(byteBudget, inUse + byteBudget / 4)) {
        const auto oldest =
            std::ranges::min_element(copies_, {}, [](const auto& entry) { return entry.second.lastUse; });
        total -= oldest->second.byteCount;
        copies_.erase(oldest);
    }
}

} // namespace vel
