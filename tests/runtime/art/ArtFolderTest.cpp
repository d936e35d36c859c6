/*
 * Writes a symbol with ArtFolder, reads it back and compares it, then damages the stored files to
 * see how reading fails. The function everything builds the sample and also writes its picture,
 * because a symbol refers to a picture whose shape is kept in a file of its own. Reading goes
 * through a fresh ArtFolder on the same path, so the results come from disk and not from the
 * object that wrote them.
 */
#include "runtime/art/ArtFolder.h"

#include "runtime/art/Field.h"
#include "runtime/core/Error.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace vel {
namespace {

/// A symbol with something of every kind that the art stores.
Drawing everything(const ArtFolder& folder)
{
    // The values differ from the defaults and from one another, so that a field lost or swapped on
    // the way shows up. The edge at 70000 would not fit in 16 bits.
    const PictureShape shape{.area = {-1.5, 2, 30, 40.25},
                             .pixelCount = 1200,
                             .opaque = true,
                             .mask = {.columns = 3, .rows = 2, .edges = {1, 4, 70000}}};
    folder.writePicture("d1", shape, "RIFF");
    Drawing::Field field;
    field.block.text = "Tap me";
    field.block.format = {.font = "Sans", .size = 14.5, .colour = 0xFF8000, .align = TextAlign::Right};
    field.block.size = {200, 40};
    field.block.wordWrap = true;
    field.block.rows = 2;
    field.block.outlineColour = 0x123456;
    field.block.outlineWidth = 1.25;
    field.input = true;

    Drawing clip{.kind = Drawing::Kind::Timeline,
                 .frameCount = 12,
                 .labels = {{"open", 5}, {"shut", 1}},
                 .plays = true,
                 .once = true};
    clip.children.push_back(
        {.drawing = std::make_shared<Drawing>(Drawing{
             .kind = Drawing::Kind::Picture,
             .picture = std::make_shared<Drawing::Picture>(folder.picturesFolder() / "d1.webp", PictureShape{})}),
         .name = "look",
         .frames = {{1, 4}, {9, 12}},
         .pose = {{0.5, 0, 0, -2, 10.125, -3}, 0.75},
         .tracks = {
             {.poses = {{{1, 0, 0, 1, 0, 0}, 1}, {{0.1, 0.2, 0.3, 0.4, 1e-9, -1e9}, 0}}, .delay = -3, .loops = true}}});
    clip.children.push_back({.drawing = std::make_shared<Drawing>(Drawing{
                                 .kind = Drawing::Kind::Field, .field = std::make_shared<Drawing::Field>(field)}),
                             .name = "label"});
    // This child names another symbol instead of holding a drawing. Nothing by that name is
    // written, so reading must not try to resolve it.
    clip.children.push_back({.symbol = "Other_GD", .show = 3, .name = "door", .states = ButtonDown | ButtonHit});
    clip.rect = Rect{0, 0, 1280, 960};
    return clip;
}

class ArtFolderTest : public testing::Test {
protected:
    std::filesystem::path symbolFile() const { return folder.root() / "symbols" / "Thing.cbor"; }

    // Must precede folder, whose initialiser takes its path.
    TemporaryFolder temporary;
    ArtFolder folder{temporary.path()};
};

TEST_F(ArtFolderTest, ASymbolComesBackAsItWasWritten)
{
    folder.writeSymbol("Thing", everything(folder));
    const Drawing read = ArtFolder(temporary.path()).readSymbol("Thing");

    EXPECT_EQ(read.kind, Drawing::Kind::Timeline);
    EXPECT_EQ(read.frameCount, 12);
    EXPECT_EQ(read.labels, (decltype(read.labels){{"open", 5}, {"shut", 1}}));
    // follows was left unset, which shows that the flags are not mixed up; rich does the same for
    // the field below.
    EXPECT_TRUE(read.plays && read.once && !read.follows);
    EXPECT_EQ(read.rect, (Rect{0, 0, 1280, 960}));
    ASSERT_EQ(read.children.size(), 3U);

    const Placement& look = read.children[0];
    EXPECT_EQ(look.name, "look");
    EXPECT_EQ(look.frames, (std::vector<Placement::Frames>{{1, 4}, {9, 12}}));
    EXPECT_EQ(look.pose.matrix, (Matrix{0.5, 0, 0, -2, 10.125, -3}));
    EXPECT_EQ(look.pose.alpha, 0.75);
    ASSERT_EQ(look.tracks.size(), 1U);
    EXPECT_EQ(look.tracks[0].delay, -3);
    EXPECT_TRUE(look.tracks[0].loops);
    ASSERT_EQ(look.tracks[0].poses.size(), 2U);
    EXPECT_EQ(look.tracks[0].poses[1].matrix, (Matrix{0.1, 0.2, 0.3, 0.4, 1e-9, -1e9}));
    EXPECT_EQ(look.tracks[0].poses[1].alpha, 0);
    const PictureShape& shape = look.drawing->picture->shape();
    EXPECT_EQ(look.drawing->picture->file().filename(), "d1.webp");
    EXPECT_EQ(shape.area, (Rect{-1.5, 2, 30, 40.25}));
    EXPECT_EQ(shape.pixelCount, 1200);
    EXPECT_TRUE(shape.opaque);
    EXPECT_EQ(shape.mask.columns, 3);
    EXPECT_EQ(shape.mask.rows, 2);
    // The comparison is exact, as are those of the fractions above, so the format must keep full
    // precision.
    EXPECT_EQ(shape.mask.edges, (std::vector<std::uint32_t>{1, 4, 70000}));

    const Drawing::Field& field = *read.children[1].drawing->field;
    EXPECT_EQ(field.block.text, "Tap me");
    EXPECT_EQ(field.block.format,
              (TextFormat{.font = "Sans", .size = 14.5, .colour = 0xFF8000, .align = TextAlign::Right}));
    EXPECT_EQ(field.block.size, (Point{200, 40}));
    EXPECT_TRUE(field.block.wordWrap);
    EXPECT_EQ(field.block.rows, 2);
    EXPECT_EQ(field.block.outlineColour, 0x123456U);
    EXPECT_EQ(field.block.outlineWidth, 1.25);
    EXPECT_TRUE(field.input && !field.rich);

    const Placement& door = read.children[2];
    EXPECT_EQ(door.symbol, "Other_GD");
    EXPECT_EQ(door.show, 3);
    EXPECT_EQ(door.states, ButtonDown | ButtonHit);
    EXPECT_FALSE(door.drawing);
}

// A place that is built only to take its saved state measures few of its pictures.
TEST_F(ArtFolderTest, APictureReadsItsShapeWhenItIsFirstMeasured)
{
    folder.writeSymbol("Thing", everything(folder));
    const std::filesystem::path shapeFile = folder.picturesFolder() / "d1.cbor";
    // Damages the shape but not the symbol, so readSymbol still succeeds and the error must come
    // from area().
    std::ofstream(shapeFile, std::ios::trunc) << "damaged";
    const Drawing read = ArtFolder(temporary.path()).readSymbol("Thing");
    const Drawing::Picture& picture = *read.children.at(0).drawing->picture;
    try {
        picture.area();
        // Reached if area() returned, since a throw goes straight to the handler.
        ADD_FAILURE() << "a damaged shape was measured";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find(shapeFile.string()), std::string::npos) << error.what();
    }
}

// Each cut, and every flipped bit, either reads or is an Error that names a file of the folder: never a crash, a hang
// or a request for all the memory there is.
TEST_F(ArtFolderTest, ADamagedSymbolIsAnErrorThatNamesItsFile)
{
    folder.writeSymbol("Thing", everything(folder));
    std::ifstream in(symbolFile(), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    // Tells whether the content could be read. An Error must mention the folder's path; an
    // exception of another type escapes and fails the test.
    const auto attempt = [this](const std::string& content) {
        std::ofstream(symbolFile(), std::ios::binary | std::ios::trunc) << content;
        try {
            ArtFolder(temporary.path()).readSymbol("Thing");
            return true;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(temporary.path().string()), std::string::npos) << error.what();
            return false;
        }
    };
    // Takes in the empty file, at length 0, and stops one byte short of the whole.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(attempt(whole.substr(0, length))) << length;
    // A single byte too many must be refused as well.
    EXPECT_FALSE(attempt(whole + '\0'));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // In the byte that starts a CBOR item the top three bits are the type and the lower five
        // the value or length. Bits 5 and 7 thus turn one type into another, while bit 0 alters a
        // value or a count.
        for (const int bit : {0, 5, 7}) {
            std::string flipped = whole;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            // The result is ignored because both are allowed: a flipped bit inside a text still
            // reads, as a different text.
            attempt(flipped);
        }
    }
    // Shows that the undamaged content still reads, so the failures above came from the damage and
    // not from writing the file this way.
    EXPECT_TRUE(attempt(whole));
}

} // namespace
} // namespace vel
