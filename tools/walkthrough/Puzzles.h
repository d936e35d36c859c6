#pragma once

#include "walkthrough/Visitor.h"

namespace walkthrough {

/// Solves the open pop-up from whatever state it is in. False when it is no puzzle.
bool solveOpenPuzzle(Visitor& visitor);
/// From their entrance.
void crawlThroughDucts(Visitor& visitor);

} // namespace walkthrough
