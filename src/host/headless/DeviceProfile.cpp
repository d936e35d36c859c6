/*
 * Builds the three stock devices for the headless host, each with a screen as large as its display
 * root. The manufacturer does more than describe: `HeadlessHost::storage` looks for "Android" or
 * "iOS" in it to pick the private folder, and takes the desktop folder otherwise.
 */
#include "host/headless/DeviceProfile.h"

namespace vel {

DeviceProfile DeviceProfile::android(Point size)
{
    return {.facts = {.manufacturer = "Android",
                      .operatingSystem = "Linux",
                      .screenResolution = size,
                      .touchScreen = true,
                      .loadAddress = "app:/main"},
            .size = size,
            .immersiveFullScreen = true};
}

DeviceProfile DeviceProfile::ios(Point size)
{
    return {.facts = {.manufacturer = "iOS",
                      .operatingSystem = "iPhone OS",
                      .screenResolution = size,
                      .touchScreen = true,
                      .loadAddress = "app:/main"},
            .size = size};
}

DeviceProfile DeviceProfile::desktop(Point size)
{
    return {
        .facts = {.manufacturer = "Desktop", .operatingSystem = "Linux", .screenResolution = size, .touchScreen = true},
        .size = size};
}

} // namespace vel
