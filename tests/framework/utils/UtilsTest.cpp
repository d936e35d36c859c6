/*
 * Checks the conversions of Utils and VelMath against fixed values, then how
 * GraphicsDesignExtension reports missing art and follows the pointer. Failing calls are listed
 * next to the text expected of their error.
 */
#include "framework/utils/Utils.h"

#include "framework/FrameworkTest.h"
#include "framework/display/Screen.h"
#include "framework/utils/VelMath.h"

namespace vel {
namespace {

using UtilsTest = FrameworkTest;

TEST_F(UtilsTest, ClassesComeBackFromTheirTextsOnlyAsTheExpectedKind)
{
    EXPECT_EQ(Utils::stringToClass("[class Room_GD]"), art::Room);
    EXPECT_EQ(Utils::stringToClass("Test.langs::English"), english());
    // The separator stays on the result, "::" or ".", and a class without a package gives an empty
    // text.
    EXPECT_EQ(Utils::getPackage(english()), "Test.langs::");
    EXPECT_EQ(Utils::getMainPackage(english()), "Test.");
    EXPECT_EQ(Utils::getMainPackage(art::Room), "");
    // Naming an existing class is not enough: `View` and `English` are refused where graphics or a
    // screen are expected.
    expectErrors({
        {[] { Utils::stringToClass("[class English]"); }, "English"},
        {[] { Utils::savedGraphics("com.velmora.display::View"); }, "graphics class"},
        {[] { Utils::savedGraphics("Container"); }, "graphics class"},
        {[] { Utils::savedScreenOrPicture("Test.langs::English"); }, "kind of Screen"},
    });
}

TEST_F(UtilsTest, ADomainLosesOnlyItsFirstLabel)
{
    // With three labels or more the first goes and the port stays; two labels are kept whole and
    // lowercased. A text without a host name comes back as it is, a file address as its scheme.
    for (const auto& [address, domain] : {std::pair{"file:///games/a", "file:///"},
                                          {"nowhere", "nowhere"},
                                          {"http://Example.org/a", "example.org"},
                                          {"http://a.b.example.org:80/", "b.example.org:80"}})
        EXPECT_EQ(Utils::getDomain(address), domain);
    // The flag keeps the first label.
    EXPECT_EQ(Utils::getDomain("http://www.example.org/", true), "www.example.org");
}

TEST_F(UtilsTest, ASimulatorIsNoPhone)
{
    DeviceProfile device = DeviceProfile::ios();
    setDevice(device);
    EXPECT_TRUE(Utils::isMobile());
    // The profile differs from the phone above in this text alone.
    device.facts.operatingSystem += " x86_64";
    setDevice(device);
    EXPECT_FALSE(Utils::isMobile());
}

TEST_F(UtilsTest, ChanceReachesBothEndsAndAnglesWrap)
{
    std::set<int> drawn;
    // With four equally likely values, the chance that 100 draws miss one is about 4 x 0.75^100,
    // roughly one in 10^12.
    for (int i = 0; i < 100; ++i)
        drawn.insert(VelMath::randomRange(-1, 2));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
    std::vector list{1, 2, 3, 4, 5};
    EXPECT_THAT(VelMath::randomizeArray(list), testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    // The shuffle moves the elements out of its argument; a caller who needs the list must keep a
    // copy.
    EXPECT_THAT(list, IsEmpty());

    // Rotations lie from -180 to 180, degrees from 0 up to below 360: 190 - 360 = -170, and -550 +
    // 720 = 170. At -180 the two differ, since the rotation keeps its sign.
    for (const auto& [angle, rotation, degrees] :
         {std::tuple{180, 180, 180}, {190, -170, 190}, {-180, -180, 180}, {720, 0, 0}, {-550, 170, 170}}) {
        EXPECT_EQ(VelMath::degrees2rotation(angle), rotation);
        EXPECT_EQ(VelMath::rotation2degrees(angle), degrees);
    }
    // Halfway between -20 and -10 the larger value is taken.
    EXPECT_EQ(VelMath::roundToNearest(-15, 10), -10);
}

TEST_F(UtilsTest, AWrapperSaysWhatItsArtLacks)
{
    const auto panel = make<GraphicsDesignExtension>(art::Panel);
    EXPECT_FALSE(panel->getInner("absent", {.optional = true}));
    expectErrors({
        {[] { make<Screen>()->getInner("a"); }, "[class Screen] has no graphicsDesign"},
        {[&] { panel->getInner("absent"); }, "'absent' was not found inside '[object Panel_GD]'"},
        {[&] { panel->inner<Clip>("hellotxt"); }, "'hellotxt'"},
        {[&] { panel->play(); }, "is of type [class Container], 'play' is function/property of"},
    });
}

TEST_F(UtilsTest, ARolloverFollowsThePointerUntilItIsRemoved)
{
    auto& panel = show<GraphicsDesignExtension>(art::Panel);
    Clip& button = panel.innerButton<Clip>("closebtn");
    // Notes the frame at the time of the call: 2 when the pointer enters, 1 when it leaves. The
    // hover after removeHover() adds no entry.
    panel.createHover(button, [&] { note(std::to_string(button.currentFrame())); });
    hoverOver(button);
    runtime().pointerMove({});
    panel.removeHover(button);
    hoverOver(button);
    EXPECT_EQ(takeLog(), "2; 1");
}

} // namespace
} // namespace vel
