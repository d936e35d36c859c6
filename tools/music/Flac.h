#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vel::music {

/// Lossless FLAC of 16-bit stereo samples, left and right in turn, at that rate: a fixed predictor of the second order
/// and one Rice code for each channel of a block, which keeps about half the size and decodes in a fraction of the
/// time that Vorbis takes.
std::string encodeFlac(std::span<const std::int16_t> samples, int rate);

} // namespace vel::music
