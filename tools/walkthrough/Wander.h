#pragma once

#include "walkthrough/Visitor.h"

namespace walkthrough {

/// Does one of the things that players do besides playing, whatever the game is in the middle of.
/// It spares only what gives the progress up: a confirmed reset, and the endings' way to the menu.
void wander(Visitor& visitor);

} // namespace walkthrough
