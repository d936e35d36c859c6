#include "host/headless/DeviceProfile.h"

namespace vel {

DeviceProfile DeviceProfile::android(Point size)
{
    return {.facts = {"Android", "Linux", size, true, "app:/main"}, .size = size, .immersiveFullScreen = true};
}

DeviceProfile DeviceProfile::ios(Point size)
{
    return {.facts = {"iOS", "iPhone OS", size, true, "app:/main"}, .size = size};
}

DeviceProfile DeviceProfile::desktop(Point size) { return {.facts = {"Desktop", "Linux", size, true}, .size = size}; }

} // namespace vel
