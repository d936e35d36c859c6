#pragma once

#include "runtime/data/Bytes.h"

#include <functional>
#include <optional>
#include <string>

namespace vel {

/// A picture in memory, row by row: 0xAARRGGBB, premultiplied.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Downloads. Each call returns at once and answers later, with nothing on any failure. Whatever is under way when the
/// application quits is dropped unanswered, and must not hold it up.
class Network {
public:
    using OnFetched = std::function<void(std::optional<Bytes>)>;
    using OnDecoded = std::function<void(std::optional<DecodedPicture>)>;

    virtual ~Network() = default;

    /// GET over HTTP or HTTPS only, redirects included, with certificates checked. A status outside 200 to 299 and a
    /// body beyond `maxBytes` are failures.
    virtual void fetch(const std::string& address, std::size_t maxBytes, OnFetched done) = 0;
    /// PNG or JPEG. A picture wider or higher than `maxSide` is refused before its pixels are allocated.
    virtual void decodePicture(Bytes file, int maxSide, OnDecoded done) = 0;
};

} // namespace vel
