#include "runtime/text/Fonts.h"

#include <map>

namespace vel {
namespace {

const std::map<std::string_view, Font>& faces()
{
    static const std::map<std::string_view, Font> table{
        {"ReRaraved Regular", {.families = "Roboto Condensed", .condensed = true}},
        {"Vadozez", {.families = "DejaVu Sans", .condensed = true}},
        {"Heading", {.families = "Open Sans", .weight = 800}},
        {"Display", {.families = "JetBrains Mono", .weight = 800}},
        {"Hand", {.families = "Comic Neue"}},
    };
    return table;
}

} // namespace

bool isKnownFace(std::string_view face) { return faces().contains(face); }

const Font& fontFor(std::string_view face) { return isKnownFace(face) ? faces().at(face) : deviceFont(); }

const Font& deviceFont() { return faces().at("ReRaraved Regular"); }

} // namespace vel
