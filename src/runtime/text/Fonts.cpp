/*
 * Maps the face names used by texts to installed families, weight and width through one fixed
 * table, with a default entry for names it lacks.
 */
#include "runtime/text/Fonts.h"

#include <map>

namespace vel {
namespace {

// The table is built on the first call, so it also serves callers that run during static
// initialisation. Entries without a weight take the struct's 700.
const std::map<std::string_view, Font>& faces()
{
    // The faces that the texts are set in keep their names, whatever stands for them here.
    static const std::map<std::string_view, Font> table{
        {"ReRaraved Regular", {.families = "Roboto Condensed", .condensed = true}},
        {"Vadozez", {.families = "DejaVu Sans", .condensed = true}},
        {"Archivo Narrow", {.families = "Roboto Condensed", .weight = 400, .condensed = true}},
        {"Archivo Narrow Medium", {.families = "Roboto Condensed", .weight = 500, .condensed = true}},
        {"Open Sans", {.families = "Open Sans", .weight = 400}},
        {"Open Sans Semibold", {.families = "Open Sans", .weight = 600}},
        {"VT323", {.families = "JetBrains Mono", .weight = 400}},
        {"Heading", {.families = "Open Sans", .weight = 800}},
        {"Display", {.families = "JetBrains Mono", .weight = 800}},
        {"Hand", {.families = "Comic Neue"}},
    };
    return table;
}

} // namespace

bool isKnownFace(std::string_view face) { return faces().contains(face); }

// Names must match exactly, case included. The reference points into the table and stays valid.
const Font& fontFor(std::string_view face) { return isKnownFace(face) ? faces().at(face) : deviceFont(); }

// `at` throws if this key is missing, so it must stay in step with the table.
const Font& deviceFont() { return faces().at("ReRaraved Regular"); }

} // namespace vel
