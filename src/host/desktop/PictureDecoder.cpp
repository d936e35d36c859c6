/*
 * Turns the bytes of a PNG or JPEG into premultiplied 32-bit ARGB pixels. The first bytes pick the
 * format, the header gives the longer side, and a picture over the limit is turned away before a
 * decoder sees it. Only then do SDL_image and SDL decode, convert and premultiply it, one picture
 * at a time.
 */
#include "host/desktop/PictureDecoder.h"

#include "host/desktop/Sdl.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <SDL_image.h>

namespace vel {
namespace {

using namespace std::string_view_literals;

// The signature, then the length (13) and name of the IHDR chunk, so that width and height follow
// directly. The sv suffix keeps the zero bytes, at which a plain C string would end.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"sv;
constexpr std::string_view kJpegStart = "\xFF\xD8"sv;
constexpr std::string_view kJpegScan = "\xFF\xDA"sv;
/// Each scan is a pass over all pixels, and a small file can hold many thousands.
constexpr int kMaxJpegScans = 64;

std::uint32_t bigEndian(std::string_view bytes)
{
    std::uint32_t number = 0;
    for (const char byte : bytes)
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

std::optional<std::uint32_t> longerSideOfPng(std::string_view file)
{
    if (file.size() < kPngStart.size() + 8)
        return {};
    return std::max(bigEndian(file.substr(kPngStart.size(), 4)), bigEndian(file.substr(kPngStart.size() + 4, 4)));
}

std::optional<std::uint32_t> longerSideOfJpeg(std::string_view file)
{
    int scans = 0;
    // Counts the marker's bytes wherever they stand in the file, without parsing it. 64 pass, 65
    // do not.
    for (auto at = file.find(kJpegScan); at != std::string_view::npos; at = file.find(kJpegScan, at + 1))
        ++scans;
    if (scans > kMaxJpegScans)
        return {};

    // Only tables, comments and application data may precede the frame header. Each is a marker and a length.
    for (std::size_t at = kJpegStart.size(); at + 9 <= file.size(); at += 2 + bigEndian(file.substr(at + 2, 2))) {
        const std::uint32_t marker = bigEndian(file.substr(at, 2));
        // After the marker come two bytes of length and one of precision, then height at 5 and
        // width at 7: hence the 9 bytes that the loop asks for. A length counts itself but not its
        // marker, so a table of length 67 moves `at` on by 69.
        if (marker >= 0xFFC0 && marker <= 0xFFC2)
            return std::max(bigEndian(file.substr(at + 5, 2)), bigEndian(file.substr(at + 7, 2)));
        if (marker != 0xFFC4 && marker != 0xFFDB && marker != 0xFFDD && marker != 0xFFFE && marker >> 4 != 0xFFE)
            break;
    }
    return {};
}

} // namespace

std::optional<DecodedPicture> decodeImage(const Bytes& file, int maxSide)
{
    const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    const bool png = bytes.starts_with(kPngStart);
    if (!png && !bytes.starts_with(kJpegStart))
        return {};
    const auto side = png ? longerSideOfPng(bytes) : longerSideOfJpeg(bytes);
    if (!side || std::cmp_greater(*side, maxSide))
        return {};

    // SDL2_image starts its decoders on first use, without a lock.
    static std::mutex decoder;
    const std::scoped_lock lock(decoder);
    const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
    const SdlSurface decoded(png ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()));
    const SdlSurface straight(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!straight)
        return {};
    DecodedPicture image{straight->w, straight->h};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // Rows of the surface may be padded, so its own pitch is passed; the result is packed at 4
    // bytes a pixel.
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
    return image;
}

} // namespace vel
