#pragma once

#include "runtime/art/Symbol.h"
#include "runtime/text/TextFormat.h"

namespace vel {

/// A text field as the art sets it up.
struct Drawing::Field {
    TextBlock block;
    bool rich = false;
    bool input = false;
};

} // namespace vel
