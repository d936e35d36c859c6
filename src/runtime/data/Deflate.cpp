/*
 * Wraps zlib for raw streams held wholly in memory. Both directions set up a z_stream over the
 * input, start it, and only then hand it to a guard, so that the matching end function runs on
 * every way out, exceptions included. Compression fills one buffer that is large enough from the
 * start, while inflation, whose size is unknown beforehand, goes piece by piece.
 */
#include "runtime/data/Deflate.h"

#include "runtime/core/Error.h"

#include <array>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace vel::Deflate {
namespace {

// Checked after each piece and before it is kept, so the result never grows past this.
constexpr std::size_t kMaxInflated = std::size_t{16} << 20;
// A negative window size asks zlib for a raw stream.
constexpr int kRawWindow = -MAX_WBITS;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream streamOver(std::span<const std::uint8_t> bytes)
{
    z_stream stream{};
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

} // namespace

Bytes compress(std::span<const std::uint8_t> bytes)
{
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("DEFLATE could not start");
    const StreamGuard guard(&stream, deflateEnd);

    // The bound depends on the settings given to deflateInit2, so it must be asked for afterwards.
    // With that much room, a single Z_FINISH call completes the stream.
    Bytes out(deflateBound(&stream, bytes.size()));
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw Error("DEFLATE could not finish");
    out.resize(stream.total_out);
    return out;
}

Bytes inflate(std::span<const std::uint8_t> bytes)
{
    z_stream stream = streamOver(bytes);
    if (inflateInit2(&stream, kRawWindow) != Z_OK)
        throw Error("DEFLATE could not start");
    const StreamGuard guard(&stream, inflateEnd);

    Bytes out;
    std::array<std::uint8_t, 16384> piece{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = piece.data();
        stream.avail_out = piece.size();
        status = ::inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR means that no progress was possible: the output piece is empty at each call,
        // so the input has run out before the end of the stream.
        if (status != Z_OK && status != Z_STREAM_END)
            throw Error(status == Z_BUF_ERROR ? "The DEFLATE data is cut short" : "The DEFLATE data is broken");
        if (stream.total_out > kMaxInflated)
            throw Error("The DEFLATE data is too large");
        out.insert(out.end(), piece.data(), stream.next_out);
    }
    return out;
}

} // namespace vel::Deflate
