#pragma once

#include "runtime/time/Timers.h"

#include <filesystem>

namespace vel {

/// How long an Ogg Vorbis or Ogg Opus file plays, from its first and last pages alone; 0 for any other file.
Milliseconds oggLength(const std::filesystem::path& file);

} // namespace vel
