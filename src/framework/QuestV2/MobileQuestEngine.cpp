/*
 * Reports the raw size with the longer side as its width, and tells portrait from landscape by
 * size and display orientation.
 */
#include "framework/QuestV2/MobileQuestEngine.h"

#include "runtime/Host.h"
#include "runtime/core/ClassRegistration.h"

#include <algorithm>

namespace vel {
namespace {
const ClassRegistration<MobileQuestEngine, QuestEngine> registration("com.velmora.QuestV2::MobileQuestEngine");
}

bool MobileQuestEngine::isPortraitView(std::optional<Point> size)
{
    const Point sides = size.value_or(getDimensions());
    const Orientation orientation = host().display().orientation();
    const bool swapped = orientation == Orientation::Default || orientation == Orientation::UpsideDown;
    // With the default orientation, 800 by 400 is portrait and 400 by 800 is not. Equal sides
    // never are.
    return swapped ? sides.y < sides.x : sides.x < sides.y;
}

Point MobileQuestEngine::getRawSize() const
{
    const Point size = QuestEngine::getRawSize();
    return {std::max(size.x, size.y), std::min(size.x, size.y)};
}

} // namespace vel
