#pragma once

#include "walkthrough/Visitor.h"

namespace walkthrough {

/// Does one of the things that players do besides playing, whatever the game is in the middle of.
/// It spares only what gives the progress up: a confirmed reset, and the endings' way to the menu. False when it has
/// only played on, since the game was at such a place.
bool wander(Visitor& visitor);

} // namespace walkthrough
