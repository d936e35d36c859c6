#pragma once

#include "framework/QuestV2/HintSystem.h"
#include "walkthrough/Visitor.h"

// The steps of the game. Their order and places are those of the hints, so a hint that cannot be followed fails the
// walkthrough. A step is done when the game has reported it to its hints, so a step that the game forgets to report,
// and whose hint would stay on, fails it too, and so does one that it reports while nothing that a player sees changes.
//
// A report counts the steps before it as done as well. Where a puzzle is solved before its time, those have not been
// played, and what they give may still be needed: they count as done only once the game reports them themselves.
namespace walkthrough {

/// Those of the part that is being played.
std::span<const HintStep> stepsOfThisPart();
bool isDone(const HintStep& step);
/// Those that are not done, while all before them are.
std::vector<const HintStep*> stepsOpen();
/// Throws when it is not done afterwards, or when nothing shows that it is.
void take(Visitor& visitor, const HintStep& step);

} // namespace walkthrough
