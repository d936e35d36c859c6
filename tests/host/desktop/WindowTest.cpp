/*
 * Checks how displayArea bounds and centres the shown area.
 */
#include "host/desktop/Window.h"

#include <gtest/gtest.h>

namespace vel {

TEST(Window, ShowsTheLargestCentredAreaBetweenFourToThreeAndTwentyOneToNine)
{
    EXPECT_EQ(displayArea(1920, 1080), (PixelRect{0, 0, 1920, 1080}));
    EXPECT_EQ(displayArea(800, 1000), (PixelRect{0, 200, 800, 600}));
    // 1080 * 21 / 9 = 2520, leaving (3840 - 2520) / 2 = 660 at either side.
    EXPECT_EQ(displayArea(3840, 1080), (PixelRect{660, 0, 2520, 1080}));
    EXPECT_EQ(displayArea(1, 1), (PixelRect{0, 0, 1, 1}));
}

} // namespace vel
