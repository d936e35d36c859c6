#pragma once

#include "runtime/platform/Network.h"

namespace vel {

/// A PNG or JPEG from a stranger; none when it is anything else, or too large by its header. For any thread.
std::optional<DecodedPicture> decodeImage(const Bytes& file, int maxSide);

} // namespace vel
