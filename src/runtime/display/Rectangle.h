/*
 * Holds an area in local units and a colour, both fixed at construction; bounds and hit tests are
 * answered from that area.
 */
#pragma once

#include "runtime/display/DisplayObject.h"

namespace vel {

/// A filled rectangle.
class Rectangle : public DisplayObject {
public:
    Rectangle(Rect area, Colour colour) : area_(area), colour_(colour) {}

    Colour colour() const { return colour_; }
    Rect localBounds() const override { return area_; }
    bool covers(Point local) const override { return area_.contains(local); }

private:
    Rect area_;
    Colour colour_;
};

} // namespace vel
