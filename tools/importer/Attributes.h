#pragma once

#include "importer/Sources.h"
#include "runtime/art/Field.h"

#include <span>

// Readers of attribute values. Each blames its element for a value that makes no sense.
namespace vel::importer {

using FrameRanges = std::vector<Placement::Frames>;

/// The parts of `text` between any of the separators, leaving out the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);
std::vector<double> numbersIn(Element element, std::string_view text);
double number(Element element, const char* attribute, double fallback);
/// A whole number from 1, or 0 without the attribute.
int count(Element element, const char* attribute);

/// One function of a `transform`, such as "rotate" with one or three arguments.
Matrix transformFunction(Element element, std::string_view name, std::span<const double> arguments);
Matrix transformOf(Element element);
std::optional<Rect> rectOf(Element element);
/// Empty for every frame.
FrameRanges framesOf(Element element);
/// ButtonState bits.
std::uint8_t statesOf(Element element);
/// `ancestors`, outermost first, may give it its `fill` and `font-size`.
Drawing::Field fieldOf(Element element, const std::vector<Element>& ancestors);

} // namespace vel::importer
