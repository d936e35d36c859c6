/*
 * Runs Ombrix on a simulated network that serves one XML document and one picture. The document
 * arrives when time is advanced, if only by 0 ms, so a test decides what happens before it is
 * there and what after. Taps are judged by the addresses they open, downloads by the list of
 * requests.
 */
#include "framework/utils/Ombrix.h"

#include "framework/utils/VersionController.h"
#include "runtime/display/Rectangle.h"
#include "support/HeadlessTest.h"

namespace vel {
namespace {

using testing::ElementsAre;

constexpr const char* kFeed = "https://feed.invalid/android";
constexpr const char* kPicture = "https://feed.invalid/picture";
constexpr const char* kSponsor = "https://sponsor.invalid";

class OmbrixTest : public HeadlessTest {
protected:
    OmbrixTest()
    {
        VersionController::init(stage(), 1);
        VersionController::setSponsorLinks(kSponsor);
        simulatedNetwork().servePicture(kPicture, {1, 1, {0xFFFF0000}});
        simulatedNetwork().serve(kFeed, R"(<?xml version="1.0"?>
            <games>
                <img>https://feed.invalid/picture</img>
                <link> market://details?id=a&amp;b </link>
                <evil><![CDATA[file:///bin/sh]]></evil>
            </games>)");
    }

    static void init() { Ombrix::init(kFeed, "https://feed.invalid/ios", "https://feed.invalid/amazon", {"img"}); }

    Container& offer(const std::string& name)
    {
        auto& image = show<Container>();
        image.setName(name);
        // Rectangles 50 wide at steps of 100 do not overlap, so a tap meets the button it is meant
        // for.
        image.addChild(make<Rectangle>(Rect{100.0 * stage().numChildren(), 0, 50, 50}, 0));
        return image;
    }
};

TEST_F(OmbrixTest, AListenerGetsItsPictureBeforeThePrecacheTakesIt)
{
    auto& banner = show<Container>();
    auto& later = show<Container>();
    init();
    Ombrix::addEventListener(Event::COMPLETE, [&] { Ombrix::loadImage(&banner, "img", {8, 72}); });
    advance(0ms);
    // The listener has already taken the picture. This later call finds none and asks for no
    // second download, hence the single request for kPicture.
    Ombrix::loadImage(&later, "img");

    EXPECT_EQ(banner.bounds(), (Rect{8, 72, 1, 1}));
    EXPECT_EQ(later.numChildren(), 0);
    EXPECT_THAT(simulatedNetwork().requests(), ElementsAre(kFeed, kPicture));
}

TEST_F(OmbrixTest, ASecondStartLeavesTheEarlierListenersDeaf)
{
    int earlier = 0;
    int later = 0;
    Ombrix::addEventListener(Event::COMPLETE, [&] { ++earlier; });
    init();
    // This listener belongs to the first start and the one above to none; the second init() drops
    // both, so `earlier` stays 0.
    Ombrix::addEventListener(Event::COMPLETE, [&] { ++earlier; });
    init();
    Ombrix::addEventListener(Event::COMPLETE, [&] { ++later; });
    advance(0ms);
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(later, 1);
}

TEST_F(OmbrixTest, IosFetchesItsOwnDocumentAndNeverRetries)
{
    setDevice(DeviceProfile::ios());
    init();
    // Nothing is served at the iOS address. A retry within the minute would appear as a second
    // request.
    advance(60s);
    EXPECT_THAT(simulatedNetwork().requests(), ElementsAre("https://feed.invalid/ios"));
    EXPECT_EQ(Ombrix::getValue("link"), std::nullopt);
}

TEST_F(OmbrixTest, AButtonReadsTheDocumentWhenTappedAndElseOpensTheSponsor)
{
    init();
    Container& link = Ombrix::createLinkButton(stage(), offer("a"), "link");
    // Tapped before the document is there, the button opens the sponsor; the same button opens the
    // link afterwards, since the value is looked up at each tap.
    tap(link);
    advance(0ms);
    tap(link);
    // The image name is used again with another key, which makes another button: the earlier one
    // would open the market address.
    tap(Ombrix::createLinkButton(stage(), offer("a"), "absent"));
    tap(Ombrix::createLinkButton(stage(), offer("a"), "evil"));
    EXPECT_THAT(openedAddresses(), ElementsAre(kSponsor, "market://details?id=a&b", kSponsor, kSponsor));
}

TEST_F(OmbrixTest, OnlyTheFirstImageOfANameIsWrappedForAKey)
{
    const Container& first = Ombrix::createLinkButton(stage(), offer("a"), "link");
    Container& twin = offer("a");
    // Name and key are both known, so the earlier button comes back and the twin stays unwrapped
    // on the stage.
    EXPECT_EQ(&Ombrix::createLinkButton(stage(), twin, "link"), &first);
    EXPECT_EQ(twin.parent(), &stage());
    EXPECT_NE(&Ombrix::createLinkButton(stage(), offer("b"), "link"), &first);
}

} // namespace
} // namespace vel
