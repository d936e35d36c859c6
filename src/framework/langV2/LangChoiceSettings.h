#pragma once

#include "runtime/text/TextField.h"

namespace vel {

inline constexpr std::string_view kDefaultFont = "ReRaraved Regular";

/// A language's table, and how its texts are shown.
struct LangChoiceSettings {
    ClassRef lang;
    bool deviceFont = true;
    /// How many characters the dialogue box aims to put on a line.
    int dialogsSlice = 50;
    TextDirection direction = TextDirection::LeftToRight;
    std::string font{kDefaultFont};

    bool operator==(const LangChoiceSettings&) const = default;
};

} // namespace vel
