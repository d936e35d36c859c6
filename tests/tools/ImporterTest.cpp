/*
 * Writes small SVG files into a source folder, imports them into a second folder and checks the
 * report, the index and the pictures that come out. A test often runs the importer several times
 * over the same two folders, since what the earlier run left decides what the next one has to
 * paint. The last test runs the built program instead, for its exit status.
 */
#include "importer/Importer.h"

#include "support/TemporaryFolder.h"

#include <fstream>
#include <gmock/gmock.h>

namespace vel::importer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

constexpr const char* kSquare = R"(<rect width="10" height="10"/>)";

std::string symbol(const std::string& name, const std::string& content)
{
    return "<g id='" + name + "' data-symbol=''>" + content + "</g>";
}

class ImporterTest : public testing::Test {
protected:
    /// The content begins on line 2.
    void write(const std::string& file, const std::string& content, const std::string& prologue = "")
    {
        std::ofstream(source.path() / file) << prologue << "<svg xmlns='http://www.w3.org/2000/svg'>\n"
                                            << content << "</svg>";
    }

    ImportReport run() { return importAll(source.path(), output); }
    long pictureFiles() const
    {
        // A default iterator marks the end of a folder, so this counts its entries.
        return std::distance(std::filesystem::directory_iterator(output.picturesFolder()), {});
    }
    PictureShape shapeOf(const std::string& name, std::size_t child = 0)
    {
        // The drawing has to outlive the loop below, which walks through it by plain pointers.
        // From the chosen child it follows the first child down until it meets a picture.
        const Drawing whole = output.readSymbol(name);
        const Drawing* drawing = whole.children.at(child).drawing.get();
        while (!drawing->picture)
            drawing = drawing->children.at(0).drawing.get();
        return drawing->picture->shape();
    }

    TemporaryFolder source;
    TemporaryFolder destination;
    // Built from the path of destination, which therefore has to be declared before it.
    ArtFolder output{destination.path()};
};

TEST_F(ImporterTest, OnlyWhatAChangeReachesIsPaintedAgainAndStaleFilesGo)
{
    std::ofstream(source.path() / "look.css") << "rect { fill: red }";
    write("kit.svg", "<circle id='part' r='5'/>");
    write("a.svg", symbol("A", "<use href='kit.svg#part'/>"));
    write("b.svg", symbol("B", kSquare), "<?xml-stylesheet href='look.css'?>");
    EXPECT_EQ(run().painted, 2U);
    EXPECT_EQ(run().painted, 0U);

    write("kit.svg", "<circle id='part' r='8'/>");
    // A reaches the changed circle through its use element; B does not, and keeps its picture.
    EXPECT_EQ(run().painted, 1U);
    EXPECT_EQ(shapeOf("A").area, (Rect{-8, -8, 16, 16}));
    std::ofstream(source.path() / "look.css") << "rect { fill: blue }";
    // Now the other way round: the style sheet belongs to b.svg alone.
    EXPECT_EQ(run().painted, 1U);

    std::filesystem::remove(source.path() / "a.svg");
    run();
    EXPECT_THAT(output.readIndex(), ElementsAre(Key("B")));
    // Both files belong to what is left, B; those of A are gone.
    EXPECT_EQ(pictureFiles(), 2);
}

TEST_F(ImporterTest, EqualDrawingsShareAPictureWhereverTheyStand)
{
    // The drawings differ in the id of the clip and in their placement, one of them mirrored.
    // Neither may count when pictures are compared, so one painting serves both.
    const auto placed = [](const std::string& id, const std::string& transform) {
        return "<clipPath id='" + id + "'><circle r='9'/></clipPath><g transform='" + transform +
               "'><g data-name='it'><rect width='10' height='10' clip-path='url(#" + id + ")'/></g></g>";
    };
    write("a.svg", symbol("A", placed("one", "translate(5 5)")));
    write("b.svg", symbol("B", placed("other", "translate(70) scale(-1 1)")));
    EXPECT_EQ(run().painted, 1U);
}

TEST_F(ImporterTest, PicturesFollowTheScaleAndClipAroundThemAndKnowWhenTheyAreOpaque)
{
    write("a.svg", symbol("Large", "<g transform='scale(3)'><rect data-name='it' width='10' height='10'/></g>") +
                       symbol("Clipped", "<clipPath id='c'><circle r='10'/></clipPath><g clip-path='url(#c)'>"
                                         "<rect data-name='it' transform='translate(4)' width='99' height='2'/></g>"));
    run();
    // Ten units at a scale of 3 are 30, painted at two pixels to the unit.
    EXPECT_EQ(shapeOf("Large").pixelCount, 60 * 60);
    EXPECT_TRUE(shapeOf("Large").opaque);
    // The area is in the rectangle's own coordinates. The circle ends at x = 10 and the rectangle
    // starts at 4, which leaves 6 of its 99. At y = 2 the circle reaches only about 9.8, so a
    // corner is cut and the picture is not opaque.
    EXPECT_EQ(shapeOf("Clipped").area, (Rect{0, 0, 6, 2}));
    EXPECT_FALSE(shapeOf("Clipped").opaque);
}

TEST_F(ImporterTest, AnErrorNamesFileLineAndCauseAndSparesTheOtherFiles)
{
    const std::map<std::string, std::string> causes{
        {"<g></rect>", "mismatch"},
        {"<use href='#nothing'/>", "there is no '#nothing'"},
        {"<rect width='1' height='1' fill='url(gone.svg#paint)'/>", "gone.svg"},
        {"<g id='loop'><use href='#loop'/></g>", "leads back to itself"},
        {"<use href='#Bad'/>", "an instance of itself"},
        {"<g data-frame='3-1'/>", "run backwards"},
        {"<g data-nmae='x'/>", "data-nmae means nothing"},
        {"<g transform='rotate(1 2)'/>", "not a transform"},
        {"<g data-state='up'/>", "data-button"},
        {"<g><animate attributeName='fill' values='1;2' dur='1s'/></g>", "only a transform or the opacity"},
        {"<g><animate attributeName='opacity' values='1;0' keyTimes='0' dur='1s'/></g>", "keyTimes"},
        {"<rect data-field='rich' width='9' height='9' data-font='Gothic'/>", "no face 'Gothic'"},
        {"<rect width='1' width='2'/>", "cannot be painted"}};
    write("a.svg", symbol("Good", kSquare));
    for (const auto& [content, cause] : causes) {
        write("bad.svg", symbol("Bad", content));
        // Exactly one error is expected, at the line of the content. The good symbol of the other
        // file must stay in the index.
        EXPECT_THAT(run().errors, ElementsAre(testing::AllOf(HasSubstr("bad.svg:2: "), HasSubstr(cause))));
        EXPECT_THAT(output.readIndex(), ElementsAre(Key("Good"))) << content;
    }
    // The name is taken by a.svg, so the error falls on the second file and points back to the
    // first.
    write("bad.svg", symbol("Good", ""));
    EXPECT_THAT(run().errors, ElementsAre(testing::ContainsRegex("bad.svg:2: .* already defined at .*a.svg:2")));
}

TEST_F(ImporterTest, NamedSymbolsBringTheirInstancesAndNothingElse)
{
    write("a.svg", symbol("A", "<use href='b.svg#B'/>"));
    write("b.svg", symbol("B", kSquare) + symbol("Faulty", "<use href='#nothing'/>"));
    write("broken.svg", "<g>");
    // Faulty shares a file with B, and broken.svg is not well formed, but nothing asked for leads
    // to them, so neither is reported. The unknown name adds no error either.
    EXPECT_THAT(importSymbols(source.path(), output, {"A", "Unknown"}).errors, ElementsAre());
    EXPECT_THAT(output.readIndex(), ElementsAre(Key("A"), Key("B")));
}

TEST_F(ImporterTest, TheProgramFailsWhenAFileIsBroken)
{
    // The quotes keep a path with spaces in one piece for the shell.
    const std::string command = "'" BUILD_DIR "/import-art' '" + source.path().string() + "' '" +
                                destination.path().string() + "' >/dev/null 2>&1";
    write("a.svg", symbol("A", kSquare));
    EXPECT_EQ(std::system(command.c_str()), 0);
    write("b.svg", "<g>");
    // One broken file is enough for a failing status, although a.svg can still be imported.
    EXPECT_NE(std::system(command.c_str()), 0);
}

} // namespace
} // namespace vel::importer
