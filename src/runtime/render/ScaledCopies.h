#pragma once

#include "runtime/render/DisplayList.h"

#include <array>
#include <map>

namespace vel {

/// The artworks as they were last drawn, each scaled once. Those unused for longest go when memory runs short.
///
/// Turning resamples every pixel, which costs many times what a copy by whole pixels does, and a turn that loops, such
/// as a wheel's, comes back to the same few. So turns that come back are kept too, within the same budget, in the room
/// that scaled copies unused for a while give up.
class ScaledCopies {
public:
    /// Makes the copies that these sprites lack, on several cores. They stay until the next call even if they exceed
    /// the budget.
    void prepare(const std::vector<const Sprite*>& sprites, std::size_t byteBudget);
    /// The copy for a sprite of the last `prepare`, to be put in place by its placement.
    const Surface& of(const Sprite& sprite) const { return copies_.at(keyOf(sprite)).image; }
    /// For a turned sprite of the last `prepare`: its copy, turned and to be moved by `wholeShift` alone; or null where
    /// there was no room for one.
    const Surface* turnedOf(const Sprite& sprite) const;
    /// Where nothing shows through a sprite, in the target's pixels, as far as its copy or its kept turn says: the
    /// middle of a large picture that is not wholly opaque, or about the inner square of a wheel. Often empty.
    PixelRect solidOf(const Sprite& sprite) const;

    static bool isTurned(const Sprite& sprite) { return sprite.placement.b != 0 || sprite.placement.c != 0; }
    static Point wholeShift(const Sprite& sprite);

private:
    using Key = std::tuple<const Artwork*, double, double>;
    /// Also the rest of the placement, its turn and the fraction of a pixel of its shift, in millionths: turns that
    /// repeat do not always repeat their last digits.
    using TurnedKey = std::tuple<const Artwork*, double, double, std::array<std::int64_t, 6>>;

    struct Copy {
        /// Once this has expired, its address may be another artwork's.
        std::weak_ptr<const Artwork> artwork;
        Surface image;
        std::size_t byteCount = 0;
        std::uint64_t lastUse = 0;
        /// Where nothing shows through it, if that is worth knowing.
        PixelRect solid;
    };

    static Key keyOf(const Sprite& sprite) { return {sprite.artwork.get(), sprite.scale.x, sprite.scale.y}; }
    static TurnedKey turnedKeyOf(const Sprite& sprite);
    void makeRoom(std::size_t byteBudget);
    void prepareTurned(const std::vector<const Sprite*>& sprites, std::size_t byteBudget);
    /// Of the copies of both kinds last used in that round or later.
    std::size_t byteCount(std::uint64_t usedIn = 0) const;
    /// Drops the copy of either kind unused for longest, if it was last used before that round.
    bool dropOldest(std::uint64_t before);

    std::map<Key, Copy> copies_;
    std::map<TurnedKey, Copy> turned_;
    /// Turns seen once lately, with the round in which they were.
    std::map<TurnedKey, std::uint64_t> seen_;
    std::uint64_t round_ = 0;
};

} // namespace vel
