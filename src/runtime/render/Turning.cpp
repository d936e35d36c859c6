/*
 * Draws a turned picture by walking the target's pixels and looking up, through the inverse
 * placement, where each one falls in the source. Positions advance along a row by fixed-point
 * additions, and a sampler blends the four source pixels around each. The blend stays in a widened
 * form until it has been weighed by the overall alpha, and is then laid over the target as
 * premultiplied colour.
 */
#include "runtime/render/Turning.h"

#include <cmath>

namespace vel {
namespace {

/// Positions in the source have this many bits after the point; weights have 8.
constexpr int kFractionBits = 24;

/// A pixel with room between its channels, so that one multiplication weighs all four.
using Wide = std::uint64_t;
// Each channel gets 16 bits. The largest product, 255 * 256 = 65280, still fits, so nothing
// carries into the next channel.
constexpr Wide kChannels = 0x00FF00FF00FF00FF;

// Turns 0xAARRGGBB into 0x00AA00GG00RR00BB; `narrowed` folds it back.
Wide widened(std::uint32_t pixel) { return (pixel | Wide{pixel} << 24) & kChannels; }

std::uint32_t narrowed(Wide pixel) { return static_cast<std::uint32_t>(pixel | pixel >> 24); }

/// `weight` runs from 0 to 256.
Wide mixed(Wide from, Wide to, Wide weight) { return (from * (256 - weight) + to * weight) >> 8 & kChannels; }

std::int64_t fixed(double value) { return std::llround(std::ldexp(value, kFractionBits)); }

// Holds a bare pointer into the source, which must outlive it, and takes the width as the row
// length, so the rows must lie without gaps.
class Sampler {
public:
    explicit Sampler(const Surface& source)
        : pixels_(source.pixels().data()), width_(source.box().width), height_(source.box().height)
    {}

    /// At a position counted from the centre of the first pixel.
    Wide at(std::int64_t u, std::int64_t v) const
    {
        // The shift rounds down for negative positions too: -0.25 falls between pixels -1 and 0,
        // with a weight of 192 of 256 on pixel 0.
        const std::int64_t x = u >> kFractionBits;
        const std::int64_t y = v >> kFractionBits;
        std::array<std::uint32_t, 4> around{};
        if (x >= 0 && y >= 0 && x + 1 < width_ && y + 1 < height_) {
            const std::uint32_t* const first = pixels_ + y * width_ + x;
            around = {first[0], first[1], first[width_], first[width_ + 1]};
        } else {
            // Neighbours outside the source count as transparent, which fades the picture's border
            // over about a pixel.
            around = {pixel(x, y), pixel(x + 1, y), pixel(x, y + 1), pixel(x + 1, y + 1)};
        }
        // Four equal pixels mix to themselves whatever the weights, so flat areas skip the
        // multiplications.
        if (((around[0] ^ around[1]) | (around[0] ^ around[2]) | (around[0] ^ around[3])) == 0)
            return widened(around[0]);
        const auto across = static_cast<Wide>(u >> (kFractionBits - 8) & 0xFF);
        const auto down = static_cast<Wide>(v >> (kFractionBits - 8) & 0xFF);
        return mixed(mixed(widened(around[0]), widened(around[1]), across),
                     mixed(widened(around[2]), widened(around[3]), across), down);
    }

private:
    std::uint32_t pixel(std::int64_t x, std::int64_t y) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_ ? pixels_[y * width_ + x] : 0;
    }

    const std::uint32_t* pixels_;
    std::int64_t width_;
    std::int64_t height_;
};

} // namespace

void paintTurned(const Surface& source, const Matrix& placement, double alpha, const Surface& target, PixelRect part)
{
    const Sampler sampler(source);
    // The halves make up for pixel centres: with a placement that changes nothing, a target centre
    // of 7.5 becomes position 7, its weights are 0 and the pixel is copied unchanged.
    const Matrix back = Matrix::translation({-source.box().x - 0.5, -source.box().y - 0.5}) * placement.inverted();
    const std::int64_t stepU = fixed(back.a);
    const std::int64_t stepV = fixed(back.b);
    const auto weight = static_cast<Wide>(std::lround(alpha * 256));
    for (int y = part.y; y < part.bottom(); ++y) {
        // Each row starts afresh from floating point, so the rounding of the steps adds up over
        // one row only.
        const Point start = back.apply(Point{part.x + 0.5, y + 0.5});
        std::int64_t u = fixed(start.x);
        std::int64_t v = fixed(start.y);
        std::uint32_t* const row = &target.at(part.x, y);
        for (int x = 0; x < part.width; ++x, u += stepU, v += stepV) {
            const Wide sample = sampler.at(u, v);
            if (sample == 0)
                continue;
            const std::uint32_t over = narrowed(mixed(0, sample, weight));
            // The target keeps 256 - alpha parts of 256. Under an alpha of 255 that rounds down to
            // 0, and for premultiplied pixels no channel of the sum passes 255.
            row[x] = over + narrowed(mixed(widened(row[x]), 0, alphaOf(over)));
        }
    }
}

} // namespace vel
