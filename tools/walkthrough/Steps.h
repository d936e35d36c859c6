#pragma once

#include "framework/QuestV2/HintSystem.h"
#include "walkthrough/Visitor.h"

// The steps of the game. Their order and places are those of the hints, so a hint that cannot be followed fails the
// walkthrough. Whether one is done is judged from rooms, things and inventory, never from the hint system.
namespace walkthrough {

/// Those of the part that is being played.
std::span<const HintStep> stepsOfThisPart();
bool isDone(const HintStep& step);
/// Those that are not done, while all before them are.
std::vector<const HintStep*> stepsOpen();
/// Throws when it is not done afterwards.
void take(Visitor& visitor, const HintStep& step);

} // namespace walkthrough
