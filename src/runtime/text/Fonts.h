#pragma once

#include <string_view>

namespace vel {

/// The installed fonts that stand for a face.
struct Font {
    /// A list with commas, best first.
    std::string_view families;
    int weight = 700;
    bool condensed = false;
};

bool isKnownFace(std::string_view face);
/// A face that is not known gets the device's.
const Font& fontFor(std::string_view face);
const Font& deviceFont();

/// Tried after a font's own families, for Greek, Cyrillic, Hebrew and Chinese.
inline constexpr std::string_view kFallbackFamilies = "Roboto Condensed,DejaVu Sans,WenQuanYi Micro Hei";

} // namespace vel
