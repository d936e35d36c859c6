#pragma once

#include "walkthrough/Visitor.h"

namespace walkthrough {

/// Solves the open pop-up from whatever state it is in. False when it is no puzzle.
bool solveOpenPuzzle(Visitor& visitor);
/// Walks out of the maze that he is in, from its entrance. False when he is in none.
bool walkThroughMaze(Visitor& visitor);

} // namespace walkthrough
