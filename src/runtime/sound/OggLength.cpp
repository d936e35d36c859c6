/*
 * Works out how long a clip plays by dividing the sample count on its last Ogg page by the sample
 * rate of its codec. It reads a few bytes at the head, for the stream's serial number and the
 * codec, and a bounded tail that it searches backwards, so long files cost no more than short
 * ones.
 */
#include "runtime/sound/OggLength.h"

#include <algorithm>
#include <fstream>

namespace vel {
namespace {

using namespace std::string_view_literals;

// The literal's suffix keeps the zero byte, the page's version, so five bytes must match.
constexpr std::string_view kPageStart = "OggS\0"sv;
constexpr std::size_t kGranuleOffset = 6;
constexpr std::size_t kGranuleSize = 8;
constexpr std::size_t kSerialOffset = 14;
constexpr std::size_t kSerialSize = 4;
constexpr std::size_t kPageHeaderSize = 27;
// A header of 27 bytes, 255 segment lengths and 255 segments of 255 bytes: 27 + 255 + 65025.
constexpr std::streamoff kLargestPage = 65307;
/// The first page holds one segment: the codec's identification.
constexpr std::size_t kIdentificationOffset = kPageHeaderSize + 1;
// Reaches just past the Vorbis rate, 12 + 4; the Opus field ends earlier, at 12.
constexpr std::size_t kIdentificationSize = 16;
/// Within the identification: Vorbis gives its sample rate, and Opus the samples to skip at the start.
constexpr std::size_t kVorbisRateOffset = 12;
constexpr std::size_t kVorbisRateSize = 4;
constexpr std::size_t kOpusPreSkipOffset = 10;
constexpr std::size_t kOpusPreSkipSize = 2;
constexpr double kOpusRate = 48000;

std::string readAt(std::ifstream& in, std::streamoff offset, std::streamoff count)
{
    std::string bytes(count, '\0');
    in.seekg(offset).read(bytes.data(), count);
    return bytes;
}

double littleEndian(std::string_view bytes)
{
    double number = 0;
    // Runs from the last byte, the highest, down: 0x44 0xAC gives 172 * 256 + 68 = 44100. The cast
    // keeps bytes above 0x7F from counting as negative.
    for (std::size_t index = bytes.size(); index-- > 0;)
        number = number * 256 + static_cast<std::uint8_t>(bytes[index]);
    return number;
}

/// The sample count of the last page. The serial number tells a page from sound that happens to read "OggS".
double lastGranule(std::string_view tail, std::string_view serial)
{
    // Starts at the last place where a whole header fits, so the fields read below lie within the
    // tail. The tail must hold at least one header, which the caller's size check ensures.
    for (std::size_t page = tail.size() - kPageHeaderSize + 1; page-- > 0;) {
        if (tail.substr(page).starts_with(kPageStart) && tail.substr(page + kSerialOffset).starts_with(serial))
            return littleEndian(tail.substr(page + kGranuleOffset, kGranuleSize));
    }
    return 0;
}

} // namespace

Milliseconds oggLength(const std::filesystem::path& file)
{
    constexpr std::streamoff kHeadSize = kIdentificationOffset + kIdentificationSize;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so this is its size, or -1 if opening failed, which the next
    // test also turns away.
    const std::streamoff size = in.tellg();
    if (size < kHeadSize)
        return {};
    const std::string head = readAt(in, 0, kHeadSize);
    const std::streamoff tailSize = std::min(size, kLargestPage);
    double samples = lastGranule(readAt(in, size - tailSize, tailSize), head.substr(kSerialOffset, kSerialSize));

    const std::string identification = head.substr(kIdentificationOffset);
    double rate = 0;
    if (identification.starts_with("\1vorbis")) {
        rate = littleEndian(identification.substr(kVorbisRateOffset, kVorbisRateSize));
    } else if (identification.starts_with("OpusHead")) {
        rate = kOpusRate;
        // An Opus count includes the samples to skip: 48312 with 312 to skip leaves 48000, or 1000
        // ms.
        samples -= littleEndian(identification.substr(kOpusPreSkipOffset, kOpusPreSkipSize));
    }
    return Milliseconds(rate > 0 && samples > 0 ? 1000 * samples / rate : 0);
}

} // namespace vel
