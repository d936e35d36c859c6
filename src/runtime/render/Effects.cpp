/*
 * Recolours pixels and lays a soft halo under a picture, both in place on a Surface. Pixels are
 * stored premultiplied, so the colour transform works on straight channels and premultiplied packs
 * the result again. applyGlow takes just the alpha of the image, blurs it, tints it and paints it
 * beneath. The blur cannot leave the image, so the caller must first leave a margin of reachOf
 * pixels around the shape.
 */
#include "runtime/render/Effects.h"

#include "runtime/render/Pen.h"

#include <algorithm>
#include <cmath>

namespace vel {
namespace {

/// From straight channels, which may lie outside 0 to 255.
std::uint32_t premultiplied(double alpha, double red, double green, double blue)
{
    const double share = std::clamp(alpha, 0.0, 255.0) / 255;
    const auto channel = [share](double value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0) * share));
    };
    return channel(255) << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

/// A box blur along the rows, which become the columns of the result.
std::vector<float> blurredAndTurned(const std::vector<float>& values, std::size_t width, std::size_t radius)
{
    const std::size_t height = values.size() / width;
    std::vector<float> result(values.size());
    for (std::size_t y = 0; y < height; ++y) {
        const float* const row = &values[y * width];
        float sum = 0;
        // A running sum over 2 * radius + 1 values, with zeros beyond both ends. With radius 1,
        // ahead = 2 adds row[2] and writes the mean of row[0] to row[2] at column 1; ahead = 3
        // drops row[0].
        for (std::size_t ahead = 0; ahead < width + radius; ++ahead) {
            sum += (ahead < width ? row[ahead] : 0) - (ahead > 2 * radius ? row[ahead - 2 * radius - 1] : 0);
            if (ahead >= radius)
                result[(ahead - radius) * height + y] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return result;
}

} // namespace

void applyColourTransform(const Surface& image, const ColourTransform& transform)
{
    for (std::uint32_t& pixel : image.pixels()) {
        if (alphaOf(pixel) == 0)
            continue;
        const auto [alpha, red, green, blue] = straightChannels(pixel);
        pixel = premultiplied(
            alpha * transform.alpha + transform.alphaOffset, red * transform.red + transform.redOffset,
            green * transform.green + transform.greenOffset, blue * transform.blue + transform.blueOffset);
    }
}

// Each of the two blur passes spreads by the radius, hence the factor 2: a blur of 10 gives a
// radius of 4 and a reach of 8. applyGlow halves this to get its radius back.
int reachOf(const Glow& glow) { return 2 * static_cast<int>(std::clamp(std::ceil(glow.blur / 3), 1.0, 100.0)); }

void applyGlow(const Surface& image, const Glow& glow)
{
    const auto width = static_cast<std::size_t>(image.box().width);
    const auto height = static_cast<std::size_t>(image.box().height);
    const auto radius = static_cast<std::size_t>(reachOf(glow) / 2);
    std::vector<float> cover(width * height);
    std::ranges::transform(image.pixels(), cover.begin(),
                           [](auto pixel) { return static_cast<float>(alphaOf(pixel)); });
    // Twice, which rounds the corners that one box would leave square.
    for (int pass = 0; pass < 2; ++pass)
        cover = blurredAndTurned(blurredAndTurned(cover, width, radius), height, radius);

    const Surface halo(image.box());
    std::ranges::transform(cover, halo.pixels().begin(), [&](float value) {
        // The strengthened cover is capped before the glow's alpha applies, so a strong glow at
        // alpha 0.5 stays at half.
        return premultiplied(std::min(value * glow.strength, 255.0) * glow.alpha, glow.colour >> 16 & 0xFF,
                             glow.colour >> 8 & 0xFF, glow.colour & 0xFF);
    });
    const Pen pen(image);
    cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OVER);
    pen.paint(halo);
}

} // namespace vel
