/*
 * Tests the symbols that the art library offers as classes: their base class, bounds, hit areas,
 * names and look. Each picture test puts a symbol on the stage with showSymbol, then asks the
 * object about itself or samples the drawn colour at a point. The last test instead loads broken
 * folders directly.
 */
#include "runtime/art/ArtLibrary.h"

#include "runtime/PictureTest.h"
#include "runtime/core/Error.h"
#include "runtime/display/Button.h"
#include "support/TemporaryFolder.h"

#include <fstream>

namespace vel {
namespace {

using ArtLibraryTest = PictureTest;

TEST_F(ArtLibraryTest, ASymbolIsAClassWhoseBaseFollowsItsStructure)
{
    const std::map<std::string, ClassRef> bases{{"Disc", classOf<Container>()},
                                                {"Spinner", classOf<Container>()},
                                                {"Door", classOf<Clip>()},
                                                {"Walker", classOf<Clip>()},
                                                {"Push", classOf<Button>()}};
    for (const auto& [name, base] : bases) {
        EXPECT_TRUE(ClassRef::named(name).base() == base) << name;
        EXPECT_EQ(showSymbol(name).text(), "[object " + name + "]");
    }
}

TEST_F(ArtLibraryTest, MeasuringAndHittingDecodeNothing)
{
    // The counter belongs to the class and not to this test, so it is compared with its value from
    // before.
    const int decoded = Compositor::decodedPictures();
    EXPECT_EQ(showSymbol("Backdrop").bounds(), (Rect{0, 0, 200, 100}));
    const Container& disc = showSymbol("Disc");
    EXPECT_EQ(disc.bounds(), (Rect{0, 0, 40, 40}));
    // In a circle of radius 20 about (20, 20), this point is 18 from the centre and inside. The
    // point (2, 2) is about 25 away, outside the circle though within the bounds.
    EXPECT_TRUE(disc.hitTestPoint({20, 38}));
    EXPECT_FALSE(disc.hitTestPoint({2, 2}));
    EXPECT_EQ(Compositor::decodedPictures(), decoded);
}

TEST_F(ArtLibraryTest, AHaloIsDrawnWholeButTakesNoTapsAndAHitAreaTheReverse)
{
    const Container& lamp = showSymbol("Lamp");
    // Something is painted here that takes no hit, while at (330, 30) a hit is taken where nothing
    // is painted.
    EXPECT_NE(colourAt({52, 100}), kBlack);
    EXPECT_FALSE(lamp.hitTestPoint({52, 100}));
    EXPECT_EQ(colourAt({330, 30}), kBlack);
    EXPECT_TRUE(lamp.hitTestPoint({330, 30}));
}

TEST_F(ArtLibraryTest, PlainAndFrameGroupsHideNoNamesAndPassOnTheirLook)
{
    auto& door = showSymbol<Clip>("Door");
    // The knob is found from the door itself, so a group between them does not hide its name.
    EXPECT_EQ(child(door, "knob").position(), (Point{15, 30}));
    EXPECT_THAT(colourAt({25, 40}), looksLike(kGreen));
    for (const int frame : {1, 2, 3}) {
        door.gotoAndStop(frame);
        // The sign exists on frame 2 alone, so it must appear on entering that frame and be gone
        // again on the next.
        EXPECT_EQ(door.getChildByName("sign") != nullptr, frame == 2) << frame;
    }
}

TEST_F(ArtLibraryTest, AnInstanceIsHeldOnItsFrameAndABakedOneIsOnlyPaint)
{
    const Container& hall = showSymbol("Hall");
    EXPECT_EQ(hall.numChildren(), 2);
    // The instance stands on frame 3 without any call to gotoAndStop here.
    EXPECT_EQ(child<Clip>(hall, "held").currentFrame(), 3);
    EXPECT_EQ(child(hall, "held").text(), "[object Door]");
    EXPECT_THAT(colourAt({110, 70}), looksLike(kRed));
}

TEST_F(ArtLibraryTest, AMissingOrDamagedFolderIsAnError)
{
    const TemporaryFolder folder;
    // The folder exists but is empty, so there is no index to read yet.
    EXPECT_THROW(ArtLibrary::load(folder.path()), Error);
    // The stream is a temporary that closes at the end of this statement, so the cut-off JSON is
    // on disk before the next load.
    std::ofstream(folder.path() / "index.json") << R"({"version": 1, "symb)";
    EXPECT_THROW(ArtLibrary::load(folder.path()), Error);
}

} // namespace
} // namespace vel
