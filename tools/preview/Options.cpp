/*
 * Turns the command line into an Options value in one pass from left to right, in which options
 * and symbols may be mixed. Text that cannot be read as its option needs ends the pass with an
 * Error. A repeated option overwrites the earlier value, and so do --phone and --zoom each other,
 * while symbols add up in the order given.
 */
#include "preview/Options.h"

#include "runtime/core/Error.h"

#include <algorithm>
#include <sstream>

namespace vel::preview {
namespace {

/// What a 21:9 display shows of the stage; docs/stage.md.
constexpr Rect kPhoneView{0, 206, 1280, 548};

template <class Number>
std::vector<Number> listIn(std::string text)
{
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<Number> numbers;
    for (Number number{}; in >> number;)
        numbers.push_back(number);
    // A stop before the end of the text means that something there was no number: "1,2" gives 1
    // and 2, but "1,x" stops at the x and throws.
    if (numbers.empty() || !in.eof())
        throw Error("'" + text + "' is not a list of numbers");
    return numbers;
}

Rect viewIn(const std::string& text)
{
    const auto numbers = listIn<double>(text);
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0)
        throw Error("--zoom takes x, y, a width and a height");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Options::Symbol symbolIn(const std::string& text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return {text, {}};
    const std::string frame = text.substr(colon + 1);
    // An empty frame passes as digits too, so "door:" throws in listIn, while "door:3" asks for
    // frame 3 and "door:open" keeps the text.
    const bool isNumber = frame.find_first_not_of("0123456789") == std::string::npos;
    return {text.substr(0, colon), isNumber ? Frame(listIn<int>(frame).front()) : Frame(frame)};
}

} // namespace

Options Options::parse(const std::vector<std::string>& arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        // Moves next past the value it returns, so the loop never takes that value for an option
        // or a symbol.
        const auto value = [&] {
            if (next == arguments.end())
                throw Error(argument + " needs a value");
            return *next++;
        };
        if (argument == "-o")
            options.output = value();
        else if (argument == "--art")
            options.art = value();
        else if (argument == "--phone")
            options.view = kPhoneView;
        else if (argument == "--zoom")
            options.view = viewIn(value());
        else if (argument == "--ticks")
            options.ticks = listIn<int>(value());
        else if (argument == "--text")
            options.text = value();
        else if (argument == "--frames")
            options.everyFrame = true;
        else if (argument == "--clean")
            options.clean = true;
        else if (argument == "--hits")
            options.hits = true;
        else if (argument.starts_with('-'))
            throw Error("There is no option " + argument + "\n" + std::string(kUsage));
        else
            options.symbols.push_back(symbolIn(argument));
    }
    if (options.symbols.empty())
        throw Error(std::string(kUsage));
    return options;
}

} // namespace vel::preview
