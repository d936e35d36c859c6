#include "runtime/render/ScaledCopies.h"

#include "runtime/core/Parallel.h"
#include "runtime/render/Turning.h"

#include <algorithm>
#include <cmath>

namespace vel {
namespace {

/// The backdrop, decoded first, sets the pace as long as the rest of a place shares the other threads; more would only
/// hold more originals at once.
constexpr unsigned kThreads = 8;
/// A turned copy unused for this many rounds, two seconds of a lasting turn, may give way to a new one.
constexpr std::uint64_t kStaleRounds = 48;
/// A turn seen once is remembered for this many rounds, ten seconds of a lasting turn: a lantern that sways to and fro
/// in three seconds comes back to the same turns only after 72.
constexpr std::uint64_t kRememberedRounds = 240;
/// A picture at least this large may hide enough beneath it to be worth a look at its pixels, which costs a tenth of
/// painting it.
constexpr long kSolidWorth = 256 * 256;

Point magnitude(Point scale) { return {std::abs(scale.x), std::abs(scale.y)}; }

Surface rendered(const Sprite& sprite)
{
    const Point scale = magnitude(sprite.scale);
    const Surface image = sprite.artwork->render(scale);
    return scale == sprite.scale ? image : image.mirrored(sprite.scale);
}

void render(const Sprite& sprite, Surface& image, PixelRect& solid)
{
    image = rendered(sprite);
    if (!sprite.artwork->opaque() && image.box().area() >= kSolidWorth)
        solid = image.solidBox();
}

/// The placement of a turned copy, once moved back by whole pixels.
Matrix fractionOf(const Sprite& sprite)
{
    Matrix placement = sprite.placement;
    placement.tx -= std::floor(placement.tx);
    placement.ty -= std::floor(placement.ty);
    return placement;
}

} // namespace

Point ScaledCopies::wholeShift(const Sprite& sprite)
{
    return {std::floor(sprite.placement.tx), std::floor(sprite.placement.ty)};
}

ScaledCopies::TurnedKey ScaledCopies::turnedKeyOf(const Sprite& sprite)
{
    const Matrix turn = fractionOf(sprite);
    const auto millionths = [](double value) { return std::llround(value * 1e6); };
    return {sprite.artwork.get(),
            sprite.scale.x,
            sprite.scale.y,
            {millionths(turn.a), millionths(turn.b), millionths(turn.c), millionths(turn.d), millionths(turn.tx),
             millionths(turn.ty)}};
}

const Surface* ScaledCopies::turnedOf(const Sprite& sprite) const
{
    const auto found = turned_.find(turnedKeyOf(sprite));
    return found == turned_.end() ? nullptr : &found->second.image;
}

PixelRect ScaledCopies::solidOf(const Sprite& sprite) const
{
    const Matrix& placement = sprite.placement;
    if (isTurned(sprite)) {
        const auto found = turned_.find(turnedKeyOf(sprite));
        const Point shift = wholeShift(sprite);
        return found == turned_.end() ? PixelRect{}
                                      : found->second.solid.moved(static_cast<int>(shift.x), static_cast<int>(shift.y));
    }
    const bool moved = placement == Matrix::translation({std::round(placement.tx), std::round(placement.ty)});
    const auto found = copies_.find(keyOf(sprite));
    return !moved || found == copies_.end()
               ? PixelRect{}
               : found->second.solid.moved(static_cast<int>(placement.tx), static_cast<int>(placement.ty));
}

void ScaledCopies::prepare(const std::vector<const Sprite*>& sprites, std::size_t byteBudget)
{
    ++round_;
    const auto expired = [](const auto& entry) { return entry.second.artwork.expired(); };
    std::erase_if(copies_, expired);
    std::erase_if(turned_, expired);

    std::vector<std::pair<const Sprite*, Copy*>> missing;
    for (const Sprite* sprite : sprites) {
        if (isTurned(*sprite)) {
            if (const auto turned = turned_.find(turnedKeyOf(*sprite)); turned != turned_.end())
                turned->second.lastUse = round_;
        }
        Copy& copy = copies_[keyOf(*sprite)];
        if (std::exchange(copy.lastUse, round_) == round_ || copy.image)
            continue;
        copy.artwork = sprite->artwork;
        copy.byteCount = static_cast<std::size_t>(sprite->artwork->boxAt(magnitude(sprite->scale)).area()) * 4;
        missing.emplace_back(sprite, &copy);
    }
    if (!missing.empty())
        makeRoom(byteBudget);

    std::erase_if(missing, [](const auto& job) {
        if (!job.first->artwork->threadSafe())
            render(*job.first, job.second->image, job.second->solid);
        return static_cast<bool>(job.second->image);
    });
    std::ranges::sort(missing, std::greater(), [](const auto& job) { return job.second->byteCount; });
    inParallel(
        missing.size(),
        [&](std::size_t i) { render(*missing[i].first, missing[i].second->image, missing[i].second->solid); },
        kThreads);
    prepareTurned(sprites, byteBudget);
}

// A turn is kept from the second time it is seen, so that one that never comes back costs no more than before. Where
// there is no room for it, it is painted straight from the scaled copy, rather than pushing out a copy that a loop will
// soon need again.
void ScaledCopies::prepareTurned(const std::vector<const Sprite*>& sprites, std::size_t byteBudget)
{
    std::erase_if(seen_, [this](const auto& entry) { return entry.second + kRememberedRounds <= round_; });
    std::size_t total = byteCount();
    for (const Sprite* sprite : sprites) {
        if (!isTurned(*sprite))
            continue;
        const TurnedKey key = turnedKeyOf(*sprite);
        if (turned_.contains(key) || seen_.emplace(key, round_).second)
            continue;
        const Surface& source = of(*sprite);
        const Matrix placement = fractionOf(*sprite);
        const PixelRect box = PixelRect::around(placement.apply(source.box().grown(1).rect()));
        const auto needed = static_cast<std::size_t>(box.area()) * 4;
        while (total + needed > byteBudget && round_ > kStaleRounds && dropOldest(round_ - kStaleRounds))
            total = byteCount();
        if (total + needed > byteBudget)
            continue;
        Surface image(box);
        paintTurned(source, placement, 1, image, box);
        image = image.cropped(image.usedBox());
        total += image.byteCount();
        turned_[key] = {.artwork = sprite->artwork,
                        .image = image,
                        .byteCount = image.byteCount(),
                        .lastUse = round_,
                        .solid = image.solidBox()};
        seen_.erase(key);
    }
}

std::size_t ScaledCopies::byteCount(std::uint64_t usedIn) const
{
    std::size_t total = 0;
    const auto add = [&](const auto& copies) {
        for (const auto& [key, copy] : copies)
            total += copy.lastUse >= usedIn ? copy.byteCount : 0;
    };
    add(copies_);
    add(turned_);
    return total;
}

bool ScaledCopies::dropOldest(std::uint64_t before)
{
    const auto byLastUse = [](const auto& entry) { return entry.second.lastUse; };
    const auto scaled = std::ranges::min_element(copies_, {}, byLastUse);
    const auto turned = std::ranges::min_element(turned_, {}, byLastUse);
    if (turned != turned_.end() && (scaled == copies_.end() || turned->second.lastUse <= scaled->second.lastUse)) {
        if (turned->second.lastUse >= before)
            return false;
        turned_.erase(turned);
        return true;
    }
    if (scaled == copies_.end() || scaled->second.lastUse >= before)
        return false;
    copies_.erase(scaled);
    return true;
}

void ScaledCopies::makeRoom(std::size_t byteBudget)
{
    const std::size_t inUse = byteCount(round_);
    // A scene that fills the budget by itself must still keep the other poses of its animations.
    while (byteCount() > std::max(byteBudget, inUse + byteBudget / 4) && dropOldest(round_)) {
    }
}

} // namespace vel
