#include "runtime/art/Picture.h"

#include "runtime/art/ArtFolder.h"
#include "runtime/core/Error.h"
#include "runtime/render/Surface.h"

#include <atomic>
#include <bit>
#include <mutex>
#include <webp/decode.h>

namespace vel {
namespace {

/// Above this a picture is scaled while it is decoded: that is faster and never holds the original, but cannot place
/// it between pixels.
constexpr long kLargePixelCount = 1'000'000;

std::atomic<int> decoded = 0;

/// Stretched over `box`, or at its own size without one.
Surface decode(const std::filesystem::path& file, std::optional<PixelRect> box, bool opaque)
{
    const std::string content = readWholeFile(file);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(content.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(bytes, content.size(), &config.input) != VP8_STATUS_OK)
        throw Error(file.string() + " is damaged");

    const PixelRect whole{0, 0, config.input.width, config.input.height};
    Surface image(box.value_or(whole), opaque);
    config.options.use_threads = whole.area() > kLargePixelCount;
    config.options.scaled_width = image.box().width;
    config.options.scaled_height = image.box().height;
    config.options.use_scaling = image.box().width != whole.width || image.box().height != whole.height;
    config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(image.pixels().data()), image.box().width * 4,
                            image.byteCount()};
    if (WebPDecode(bytes, content.size(), &config) != VP8_STATUS_OK)
        throw Error(file.string() + " is damaged");
    ++decoded;
    return image;
}

} // namespace

void Drawing::Picture::readShape() const
{
    // Shapes are read seldom, and from any thread.
    static std::mutex reading;
    const std::scoped_lock lock(reading);
    if (read_.load(std::memory_order_relaxed))
        return;
    shape_ = readShape_();
    read_.store(true, std::memory_order_release);
}

bool Drawing::Picture::fillsWholePixels() const { return shape().opaque || shape().pixelCount > kLargePixelCount; }

Surface Drawing::Picture::render(Point scale) const
{
    if (fillsWholePixels())
        return decode(file_, boxAt(scale), shape().opaque);
    return decode(file_, {}, false).stretched(Matrix::scaling(scale).apply(shape().area));
}

int Drawing::Picture::decodeCount() { return decoded; }

} // namespace vel
