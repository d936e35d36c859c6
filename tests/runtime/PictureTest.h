#pragma once

#include "runtime/display/Clip.h"
#include "support/HeadlessTest.h"

namespace vel {

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kRed = 0xFF0000;
inline constexpr Colour kGreen = 0x00FF00;
inline constexpr Colour kBlue = 0x0000FF;

/// The largest difference in one of red, green and blue.
inline int distance(Colour a, Colour b)
{
    int largest = 0;
    for (const int shift : {0, 8, 16})
        largest =
            std::max(largest, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    return largest;
}

/// Pictures are stored with a small loss.
MATCHER_P(looksLike, colour, "") { return distance(arg, colour) <= 6; }

/// A test that shows the symbols of fixtures/symbols.svg.
class PictureTest : public HeadlessTest {
protected:
    template <class T = Container>
    T& showSymbol(std::string_view name)
    {
        const Ref<T> object = ClassRef::named(name).create<T>();
        stage().addChild(object);
        return *object;
    }

    template <class T = DisplayObject>
    static T& child(const Container& parent, std::string_view name)
    {
        auto* const found = dynamic_cast<T*>(parent.getChildByName(name));
        if (!found)
            throw std::runtime_error("No such child: " + std::string(name));
        return *found;
    }
};

} // namespace vel
