#pragma once

#include "framework/display/NavScreen.h"

namespace vel {

/// The map of a quest. The inventory strip is hidden while it is shown.
class MapScreen : public NavScreen {
public:
    MapScreen(ClassRef graphicsClass, const std::vector<ScreenConnector::Plan>& hotSpots, ClassRef hoverPointer = {});
};

} // namespace vel
