#pragma once

#include "runtime/display/DisplayObject.h"

namespace vel {

enum class TextAlign { Left, Centre, Right };
enum class TextDirection { LeftToRight, RightToLeft };

/// A change of look; what is left out stays as it is.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<Colour> colour;
    std::optional<TextAlign> align;

    bool operator==(const TextFormat&) const = default;
};

/// The look of some characters of a text.
struct TextSpan {
    int begin = 0;
    int end = 0;
    TextFormat format;
};

/// A text, and all that decides how it is laid out.
struct TextBlock {
    std::string text;
    /// With every field set.
    TextFormat format{.font = "ReRaraved Regular", .size = 16, .colour = 0, .align = TextAlign::Left};
    /// Later ones win.
    std::vector<TextSpan> spans;
    Point size{100, 100};
    TextDirection direction = TextDirection::LeftToRight;
    bool wordWrap = false;
    bool embedFonts = true;
    /// Above 0, the box is that many rows of equal height, with one line of the text in each.
    int rows = 0;
    Colour outlineColour = 0;
    double outlineWidth = 0;
};

} // namespace vel
