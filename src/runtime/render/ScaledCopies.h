#pragma once

#include "runtime/render/DisplayList.h"

#include <map>

namespace vel {

/// The artworks as they were last drawn, each scaled once. Those unused for longest go when memory runs short.
class ScaledCopies {
public:
    /// Makes the copies that these sprites lack, on several cores. They stay until the next call even if they exceed
    /// the budget.
    void prepare(const std::vector<const Sprite*>& sprites, std::size_t byteBudget);
    /// The copy for a sprite of the last `prepare`.
    const Surface& of(const Sprite& sprite) const { return copies_.at(keyOf(sprite)).image; }

private:
    using Key = std::tuple<const Artwork*, double, double>;

    struct Copy {
        /// Once this has expired, its address may be another artwork's.
        std::weak_ptr<const Artwork> artwork;
        Surface image;
        std::size_t byteCount = 0;
        std::uint64_t lastUse = 0;
    };

    static Key keyOf(const Sprite& sprite) { return {sprite.artwork.get(), sprite.scale.x, sprite.scale.y}; }
    void makeRoom(std::size_t byteBudget);

    std::map<Key, Copy> copies_;
    std::uint64_t round_ = 0;
};

} // namespace vel
