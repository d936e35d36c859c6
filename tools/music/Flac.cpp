/*
 * Encodes interleaved 16-bit stereo as a FLAC stream. encodeFlac writes the stream header, then
 * cuts the samples into blocks, and each becomes a frame of a header, one subframe per channel and
 * a checksum. A subframe predicts each sample from the two before it and stores the differences in
 * Rice code. All fields pass through BitWriter, highest bit first, so the order of the calls is
 * the layout of the file.
 */
#include "music/Flac.h"

#include <algorithm>
#include <vector>

namespace vel::music {
namespace {

constexpr int kChannels = 2;
constexpr int kBitsPerSample = 16;
constexpr std::size_t kBlock = 4096;
constexpr int kOrder = 2;
/// Rice parameters take four bits, and the largest is an escape.
constexpr int kLargestParameter = 14;

class BitWriter {
public:
    void put(std::uint64_t value, int bits)
    {
        for (int bit = bits - 1; bit >= 0; --bit) {
            current_ = static_cast<std::uint8_t>(current_ << 1 | (value >> bit & 1));
            if (++filled_ == 8)
                flush();
        }
    }
    void putSigned(std::int64_t value, int bits)
    {
        // The mask keeps the low bits of the two's complement: -1 in 16 bits becomes 0xFFFF.
        put(static_cast<std::uint64_t>(value) & ((1ULL << bits) - 1), bits);
    }
    void putUnary(std::uint64_t zeros)
    {
        // Long runs go out 32 zeros at a time, which keeps the shift in put below the width of its
        // value. 35 zeros become 32, then 0001.
        for (; zeros >= 32; zeros -= 32)
            put(0, 32);
        put(1, static_cast<int>(zeros) + 1);
    }
    void align()
    {
        while (filled_ != 0)
            put(0, 1);
    }
    // Holds whole bytes only. Bits still waiting in current_ are missing until align or further
    // bits complete the byte.
    std::string& bytes() { return bytes_; }

private:
    void flush()
    {
        bytes_ += static_cast<char>(current_);
        current_ = 0;
        filled_ = 0;
    }

    std::string bytes_;
    std::uint8_t current_ = 0;
    int filled_ = 0;
};

std::uint8_t crc8(std::string_view bytes)
{
    std::uint8_t crc = 0;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint8_t>(crc & 0x80 ? crc << 1 ^ 0x07 : crc << 1);
    }
    return crc;
}

std::uint16_t crc16(std::string_view bytes)
{
    std::uint16_t crc = 0;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(byte) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>(crc & 0x8000 ? crc << 1 ^ 0x8005 : crc << 1);
    }
    return crc;
}

/// The frame number, in the form that UTF-8 gives a code point.
void putFrameNumber(BitWriter& out, std::uint32_t number)
{
    if (number < 0x80) {
        out.put(number, 8);
        return;
    }
    int continuation = 1;
    // With n continuation bytes there is room for 5n + 6 bits. Number 200 needs one: the lead byte
    // is 0xC0 | 3 = 0xC3, followed by 0x80 | 8 = 0x88.
    while (number >= (1U << (5 * continuation + 6)))
        ++continuation;
    const auto lead = static_cast<std::uint32_t>((0xFF00 >> (continuation + 1)) & 0xFF);
    out.put(lead | number >> (6 * continuation), 8);
    for (int byte = continuation - 1; byte >= 0; --byte)
        out.put(0x80 | (number >> (6 * byte) & 0x3F), 8);
}

std::uint32_t folded(std::int32_t residual)
{
    // Interleaves the signs, so that small differences of either sign give small codes: 0, -1, 1,
    // -2 become 0, 1, 2, 3.
    return static_cast<std::uint32_t>(residual) << 1 ^ static_cast<std::uint32_t>(residual >> 31);
}

void putSubframe(BitWriter& out, const std::vector<std::int32_t>& channel)
{
    const std::size_t count = channel.size();
    // The predictor needs two samples to start from, so a last block this short is stored as it
    // is.
    if (count <= kOrder) {
        out.put(0b0'000001'0, 8);
        for (const std::int32_t sample : channel)
            out.putSigned(sample, kBitsPerSample);
        return;
    }
    std::vector<std::uint32_t> residuals;
    // Continues the line through the two samples before. After 10 and 12 it expects 14, so a 15
    // leaves 1.
    for (std::size_t i = kOrder; i < count; ++i)
        residuals.push_back(folded(channel[i] - 2 * channel[i - 1] + channel[i - 2]));
    int parameter = 0;
    std::uint64_t fewest = ~0ULL;
    for (int k = 0; k <= kLargestParameter; ++k) {
        std::uint64_t bits = 0;
        // The cost of one code: the quotient in zeros, a closing 1 and k low bits. A residual of 9
        // with k = 2 takes 2 + 1 + 2 = 5 bits. On a tie the smaller k stays.
        for (const std::uint32_t residual : residuals)
            bits += (residual >> k) + 1 + static_cast<std::uint64_t>(k);
        if (bits < fewest) {
            fewest = bits;
            parameter = k;
        }
    }
    out.put(0b0'001000'0 | kOrder << 1, 8);
    for (int i = 0; i < kOrder; ++i)
        out.putSigned(channel[static_cast<std::size_t>(i)], kBitsPerSample);
    out.put(0b00, 2); // four-bit Rice parameters
    out.put(0, 4);    // in one partition
    out.put(static_cast<std::uint64_t>(parameter), 4);
    for (const std::uint32_t residual : residuals) {
        out.putUnary(residual >> parameter);
        out.put(residual & ((1U << parameter) - 1), parameter);
    }
}

std::string frame(std::span<const std::int16_t> samples, std::uint32_t number)
{
    const std::size_t count = samples.size() / kChannels;
    BitWriter out;
    out.put(0xFFF8, 16); // in blocks of a fixed size
    // A full block has a code of its own. Other sizes are announced here and written after the
    // frame number, less one.
    out.put(count == kBlock ? 0b1100 : 0b0111, 4);
    out.put(0b0000, 4); // at the rate of the stream
    out.put(0b0001, 4); // two channels, apart
    out.put(0b100, 3);  // 16 bits
    out.put(0, 1);
    putFrameNumber(out, number);
    if (count != kBlock)
        out.put(count - 1, 16);
    // Everything written so far is whole bytes, so the checksum covers the entire header.
    out.put(crc8(out.bytes()), 8);
    for (int channel = 0; channel < kChannels; ++channel) {
        std::vector<std::int32_t> values(count);
        for (std::size_t i = 0; i < count; ++i)
            values[i] = samples[kChannels * i + static_cast<std::size_t>(channel)];
        putSubframe(out, values);
    }
    // The subframes can end in the middle of a byte. Without the padding, the checksum would miss
    // the last bits and start off a byte boundary.
    out.align();
    out.put(crc16(out.bytes()), 16);
    return std::move(out.bytes());
}

} // namespace

std::string encodeFlac(std::span<const std::int16_t> samples, int rate)
{
    const std::uint64_t frames = samples.size() / kChannels;
    BitWriter out;
    out.put(0x664C6143, 32); // "fLaC"
    out.put(1, 1);           // the last block of metadata
    out.put(0, 7);           // stream information
    // The length in bytes of the fields that follow: 144 bits up to the sample count and 128 for
    // the checksum make 272 bits, or 34 bytes.
    out.put(34, 24);
    out.put(kBlock, 16);
    out.put(kBlock, 16);
    out.put(0, 24); // frame sizes unknown
    out.put(0, 24);
    out.put(static_cast<std::uint64_t>(rate), 20);
    out.put(kChannels - 1, 3);
    out.put(kBitsPerSample - 1, 5);
    out.put(frames, 36);
    out.put(0, 64); // no checksum of the samples
    out.put(0, 64);
    std::string file = std::move(out.bytes());
    std::uint32_t number = 0;
    // Frames count from 0, and only the last may be shorter. Empty input gives just the 42 bytes
    // of header.
    for (std::size_t first = 0; first < samples.size(); first += kBlock * kChannels)
        file += frame(samples.subspan(first, std::min(kBlock * kChannels, samples.size() - first)), number++);
    return file;
}

} // namespace vel::music
