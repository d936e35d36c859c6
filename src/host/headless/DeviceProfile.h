#pragma once

#include "runtime/Host.h"

namespace vel {

/// A device to simulate. Start from one of the three, and change what matters.
struct DeviceProfile {
    static constexpr Point kStageSize{1280, 960};

    DeviceFacts facts;
    /// Of the display root.
    Point size = kStageSize;
    bool nativeAlerts = true;
    bool networkInformation = true;
    bool immersiveFullScreen = false;

    static DeviceProfile android(Point size = kStageSize);
    static DeviceProfile ios(Point size = kStageSize);
    /// As the desktop host reports itself, touch screen included.
    static DeviceProfile desktop(Point size = kStageSize);
};

} // namespace vel
