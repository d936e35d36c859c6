/*
 * Reads the text of an element's attributes into numbers, matrices, colours, frame ranges and text
 * fields. split and numbersIn do the basic cutting and parsing, and the readers of single
 * attributes build on them. Malformed text ends in fail on the element, which must not return:
 * several functions have no value to give after it. A missing attribute mostly yields a fallback
 * or an empty result, while one that is present but malformed is an error.
 */
#include "importer/Attributes.h"

#include "runtime/text/Fonts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <pango/pango.h>

namespace vel::importer {
namespace {

// The comma counts as a blank, so "1,2" and "1 2" read alike.
constexpr std::string_view kBlanks = " \t\r\n,";
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

std::string inQuotes(std::string_view text) { return "'" + std::string(text) + "'"; }

// The whole text must be digits in range, so "12px", "+5", "0" and an empty text all fail.
int wholeNumber(Element element, std::string_view text)
{
    constexpr int kMost = 100'000;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMost)
        element.fail(inQuotes(text) + " is not a whole number from 1 to " + std::to_string(kMost));
    return value;
}

template <class Value>
Value oneOf(Element element, std::string_view word, const std::map<std::string_view, Value>& choices)
{
    if (const auto found = choices.find(word); found != choices.end())
        return found->second;
    std::string known;
    for (const auto& [choice, value] : choices)
        known += " " + std::string(choice);
    element.fail(inQuotes(word) + " is not one of:" + known);
}

// Pango gives 16 bits for each channel, of which the upper 8 are kept: "#f80" becomes 0xFF8800.
// The copy into a string supplies the closing zero that Pango needs and a view may lack.
Colour colourIn(Element element, std::string_view text)
{
    PangoColor colour;
    if (!pango_color_parse(&colour, std::string(text).c_str()))
        element.fail(inQuotes(text) + " is not a colour");
    return static_cast<Colour>((colour.red >> 8) << 16 | (colour.green >> 8) << 8 | colour.blue >> 8);
}

} // namespace

// Returns no empty parts: "a;;b" gives two. The parts are views into `text`, which must outlive
// them.
std::vector<std::string_view> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> parts;
    for (std::size_t begin = text.find_first_not_of(separators); begin != std::string_view::npos;) {
        // After the last part `end` is npos: substr then stops at the end of the text, and the
        // next search finds nothing, which ends the loop.
        const std::size_t end = text.find_first_of(separators, begin);
        parts.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return parts;
}

// Blank text gives an empty list, so callers that need a certain number of values check the size
// themselves.
std::vector<double> numbersIn(Element element, std::string_view text)
{
    std::vector<double> numbers;
    for (const std::string_view word : split(text, kBlanks)) {
        const char* const end = word.data() + word.size();
        // One word can hold several numbers without a blank between them: "10-5" gives 10 and -5.
        // Each turn continues where the last number ended.
        for (const char* next = word.data(); next != end;) {
            // from_chars takes no leading plus, so it is skipped here. It does accept "inf" and
            // "nan", which the check for finite values refuses.
            const auto result = std::from_chars(*next == '+' ? next + 1 : next, end, numbers.emplace_back());
            if (result.ec != std::errc() || !std::isfinite(numbers.back()))
                element.fail(inQuotes(word) + " is not a number");
            next = result.ptr;
        }
    }
    return numbers;
}

// The fallback stands in only for a missing attribute. "12px" gives 12, but an empty text or two
// numbers fail.
double number(Element element, const char* attribute, double fallback)
{
    if (!element.has(attribute))
        return fallback;
    std::string_view text = element.text(attribute);
    if (text.ends_with("px"))
        text.remove_suffix(2);
    const std::vector<double> numbers = numbersIn(element, text);
    if (numbers.size() != 1)
        element.fail(std::string(attribute) + " takes one number");
    return numbers.front();
}

// 0 means that the attribute is missing; it cannot be written, as wholeNumber starts at 1.
int count(Element element, const char* attribute)
{
    return element.has(attribute) ? wholeNumber(element, element.text(attribute)) : 0;
}

Matrix transformFunction(Element element, std::string_view name, std::span<const double> arguments)
{
    const std::size_t given = arguments.size();
    if (name == "translate" && (given == 1 || given == 2))
        return Matrix::translation({arguments[0], given == 2 ? arguments[1] : 0});
    // With one number, front and back are the same, so both axes scale alike.
    if (name == "scale" && (given == 1 || given == 2))
        return Matrix::scaling({arguments.front(), arguments.back()});
    if (name == "rotate" && (given == 1 || given == 3)) {
        const double cos = std::cos(arguments[0] * kRadiansPerDegree);
        const double sin = std::sin(arguments[0] * kRadiansPerDegree);
        const Point pivot = given == 3 ? Point{arguments[1], arguments[2]} : Point{};
        // Moves the pivot to the origin, turns, and moves back: 90 degrees about (10, 0) takes
        // (20, 0) to (10, 10).
        return Matrix{cos, sin, -sin, cos, pivot.x, pivot.y} * Matrix::translation(Point{} - pivot);
    }
    // Only the skewing field is set; the others keep the defaults of the identity matrix.
    if (name == "skewX" && given == 1)
        return {.c = std::tan(arguments[0] * kRadiansPerDegree)};
    if (name == "skewY" && given == 1)
        return {.b = std::tan(arguments[0] * kRadiansPerDegree)};
    if (name == "matrix" && given == 6)
        return {arguments[0], arguments[1], arguments[2], arguments[3], arguments[4], arguments[5]};
    element.fail(inQuotes(name) + " with " + std::to_string(given) + " numbers is not a transform");
}

// Multiplies from left to right, so the last function written applies to a point first:
// "translate(5) scale(2)" takes x = 1 to 2 and then to 7. A missing transform leaves the identity.
Matrix transformOf(Element element)
{
    Matrix matrix;
    for (const std::string_view call : split(element.text("transform"), ")")) {
        const std::size_t bracket = call.find('(');
        const std::vector<std::string_view> name = split(call.substr(0, bracket), kBlanks);
        // Skips blanks or commas left after the last closing bracket.
        if (name.empty() && bracket == std::string_view::npos)
            continue;
        // Must come before the arguments are read: without a bracket, bracket + 1 wraps to 0 and
        // the name itself would be parsed as numbers.
        if (name.size() != 1 || bracket == std::string_view::npos)
            element.fail(inQuotes(call) + " is not a transform");
        matrix = matrix * transformFunction(element, name.front(), numbersIn(element, call.substr(bracket + 1)));
    }
    return matrix;
}

// No attribute gives no rectangle, but one without a positive width and height is an error.
std::optional<Rect> rectOf(Element element)
{
    if (!element.has("data-rect"))
        return {};
    const std::vector<double> numbers = numbersIn(element, element.text("data-rect"));
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0)
        element.fail("data-rect takes x, y, a width and a height");
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Ranges include both ends and count from 1: "3-5 8" gives 3 to 5 and 8 to 8.
FrameRanges framesOf(Element element)
{
    FrameRanges frames;
    for (const std::string_view range : split(element.text("data-frame"), kBlanks)) {
        const std::size_t dash = range.find('-');
        const int first = wholeNumber(element, range.substr(0, dash));
        const int last = dash == std::string_view::npos ? first : wholeNumber(element, range.substr(dash + 1));
        if (last < first)
            element.fail("the frames " + inQuotes(range) + " run backwards");
        frames.push_back({first, last});
    }
    // An empty result stands for a missing attribute, so one that is present but blank must not
    // pass for it.
    if (frames.empty() && element.has("data-frame"))
        element.fail("data-frame names no frame");
    return frames;
}

// Each word sets its bit, so "up over" gives both, repeats change nothing and no words give 0.
std::uint8_t statesOf(Element element)
{
    std::uint8_t states = 0;
    for (const std::string_view word : split(element.text("data-state"), kBlanks))
        states |= oneOf<ButtonState>(
            element, word, {{"up", ButtonUp}, {"over", ButtonOver}, {"down", ButtonDown}, {"hit", ButtonHit}});
    return states;
}

Drawing::Field fieldOf(Element element, const std::vector<Element>& ancestors)
{
    // Finds who supplies an inherited attribute: the element itself, or else the last ancestor
    // that has it. The ancestors must therefore run from the outermost inwards for the nearest to
    // win. If nobody has it, the element is returned and the caller's fallback applies.
    const auto giverOf = [&](const char* attribute) {
        const auto found =
            std::find_if(ancestors.rbegin(), ancestors.rend(), [&](Element other) { return other.has(attribute); });
        return element.has(attribute) || found == ancestors.rend() ? element : *found;
    };
    Drawing::Field field{.rich = oneOf<bool>(element, element.text("data-field"), {{"classic", false}, {"rich", true}}),
                         .input = element.has("data-input")};
    TextBlock& block = field.block;
    block.text = element.text("data-text");
    block.size = {number(element, "width", 0), number(element, "height", 0)};
    if (block.size.x <= 0 || block.size.y <= 0)
        element.fail("a text field needs a width and a height");
    block.rows = count(element, "data-rows");
    // Lines wrap only in a field that takes no input and sets no number of rows; count gives 0
    // rows when data-rows is missing.
    block.wordWrap = !field.input && block.rows == 0;
    // The block's own default size is the fallback if neither the element nor an ancestor sets
    // one.
    block.format.size = number(giverOf("font-size"), "font-size", block.format.size.value());
    block.format.colour = colourIn(element, giverOf("fill").text("fill", "#000"));
    block.format.align =
        oneOf<TextAlign>(element, element.text("data-align", "center"),
                         {{"left", TextAlign::Left}, {"center", TextAlign::Centre}, {"right", TextAlign::Right}});
    if (element.has("data-font")) {
        // An unknown face stops the import here; without the attribute the format keeps its
        // default font.
        if (!isKnownFace(element.text("data-font")))
            element.fail("there is no face " + inQuotes(element.text("data-font")));
        block.format.font = element.text("data-font");
    }
    if (element.has("data-outline")) {
        // Takes the colour first, as in "#000 2". The width's front() exists, because split gives
        // no empty word and numbersIn reads at least one number from any other or fails.
        const std::vector<std::string_view> outline = split(element.text("data-outline"), kBlanks);
        if (outline.size() != 2)
            element.fail("data-outline takes a colour and a width");
        block.outlineColour = colourIn(element, outline[0]);
        block.outlineWidth = numbersIn(element, outline[1]).front();
    }
    return field;
}

} // namespace vel::importer
