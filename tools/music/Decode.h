#pragma once

#include <filesystem>

namespace vel::music {

/// Writes the samples of a clip as they are played, at the mixer's rate, 16 bits, in stereo, as lossless FLAC. It
/// replaces `flac` in one step. Throws an Error that names the file that failed.
void decodeToFlac(const std::filesystem::path& clip, const std::filesystem::path& flac);

} // namespace vel::music
