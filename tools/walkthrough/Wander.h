#pragma once

#include "walkthrough/Visitor.h"

namespace walkthrough {

/// Does one of the things that players do besides playing, whatever the game is in the middle of: on the menu, the
/// endings and the panels too. It spares only what gives the progress up: the reset's confirmation, the endings' way
/// to the menu, which deletes the save, and a new game (it cancels the question that the other part asks). False when
/// it held back from a tap for that reason, and so did nothing.
bool wander(Visitor& visitor);

} // namespace walkthrough
