#pragma once

#include "framework/QuestV2/QuestEngine.h"

namespace vel {

/// The quest engine of a device that can be turned: it lays out for landscape however the device is held.
class MobileQuestEngine : public QuestEngine {
public:
    /// Of that size, or of the device's; an upright or upside-down display counts with its sides swapped.
    static bool isPortraitView(std::optional<Point> size = {});

protected:
    Point getRawSize() const override;
};

} // namespace vel
