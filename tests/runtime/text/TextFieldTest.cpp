/*
 * Lays out text in the fields of the symbol Form and checks it in two ways: by what the field
 * reports, such as its ink, lines and fitted size, and by the colour of pixels on the stage. The
 * expected numbers come from the art, so a change to that symbol changes them too. Typing goes
 * through the runtime as it would from a keyboard, and reaches the entry once a tap has given it
 * the focus.
 */
#include "runtime/text/TextField.h"

#include "runtime/PictureTest.h"

namespace vel {
namespace {

class TextFieldTest : public PictureTest {
protected:
    static bool holdsItsInk(const TextField& field)
    {
        const Rect ink = field.inkBounds();
        return !ink.empty() && ink.x >= 0 && ink.y >= 0 && ink.right() <= field.width() &&
               ink.bottom() <= field.height();
    }

    // The form comes first because the two references below are looked up in it, and members are
    // initialised in the order of their declaration.
    Container& form = showSymbol("Form");
    RichTextField& label = child<RichTextField>(form, "label");
    TextField& entry = child<TextField>(form, "entry");
};

TEST_F(TextFieldTest, TheArtSetsItsPlaceTextAndLook)
{
    EXPECT_EQ(label.bounds(), (Rect{11, 7, 120, 60}));
    EXPECT_EQ(label.fittedSize(), 20);
    EXPECT_NEAR(label.inkBounds().right(), 117, 2);
    EXPECT_NEAR(label.inkBounds().centre().y, 30, 2);

    label.setDefaultTextFormat({.size = 40});
    // A full block has ink at its centre, so the pixel there shows the colour of the text.
    label.setText("█");
    const Point middle = label.localToGlobal(label.inkBounds().centre());
    EXPECT_EQ(colourAt(middle), 0xFFFFFFU);
    label.setTextFormat({.colour = kRed}, 0, 1);
    EXPECT_EQ(colourAt(middle), kRed);
}

TEST_F(TextFieldTest, TextShrinksToFitAndBreaksOnlyBetweenWords)
{
    // One long word has no place to break, so the size has to give way: below 10 from the 20 of
    // the art.
    label.setText("Donaudampfschifffahrtsgesellschaft");
    EXPECT_EQ(label.numLines(), 1);
    EXPECT_LT(label.fittedSize(), 10);
    EXPECT_TRUE(holdsItsInk(label));

    label.setText("one two three four five six seven eight nine ten eleven");
    EXPECT_GT(label.numLines(), 2);
    EXPECT_THAT(label.fittedSize(), testing::AllOf(testing::Gt(12), testing::Lt(20)));
    EXPECT_TRUE(holdsItsInk(label));
}

TEST_F(TextFieldTest, EveryFaceIsItsOwnFontAndShowsEveryScript)
{
    std::map<double, std::string> widths;
    constexpr std::array kFaces{"ReRaraved Regular",
                                "Vadozez",
                                "Archivo Narrow",
                                "Archivo Narrow Medium",
                                "Open Sans",
                                "Open Sans Semibold",
                                "VT323",
                                "Heading",
                                "Display",
                                "Hand"};
    for (const char* face : kFaces) {
        label.setDefaultTextFormat({.font = face});
        label.setText("Příliš Ğş Ελλάδα Їжак שלום 你好");
        EXPECT_EQ(label.missingGlyphs(), 0) << face;
        label.setText("Width");
        // The width is the key, and emplace keeps the entry that is there. Two faces drawn with
        // the same font would share a width and leave fewer entries than faces.
        widths.emplace(label.inkBounds().width, face);
    }
    EXPECT_EQ(widths.size(), kFaces.size());
    label.setEmbedFonts(false);
    // Without embedded fonts the text is expected to be exactly as wide as in this face, though
    // the last one set was another.
    EXPECT_EQ(widths[label.inkBounds().width], "ReRaraved Regular");
    // A private use character, for which the fonts are expected to have no glyph.
    label.setText("\U0010FFF0");
    EXPECT_EQ(label.missingGlyphs(), 1);
}

TEST_F(TextFieldTest, ARightToLeftParagraphEndsOnTheLeft)
{
    label.setText("שלום█");
    const auto colourAtLeftEnd = [&] {
        // The range counts characters, not bytes: the four Hebrew letters are 0 to 3 and the block
        // is 4, although it starts at byte 8 in UTF-8.
        label.setTextFormat({.colour = kRed}, 4, 5);
        return colourAt(label.localToGlobal({label.inkBounds().x + 4, label.inkBounds().centre().y}));
    };
    EXPECT_NE(colourAtLeftEnd(), kRed);
    label.setDirection(TextDirection::RightToLeft);
    EXPECT_EQ(colourAtLeftEnd(), kRed);
}

TEST_F(TextFieldTest, AutoSizeFitsTheBoxAndHoldsOneSide)
{
    label.setWordWrap(false);
    label.setAutoSize(AutoSize::Right);
    const double oneLine = label.height();
    label.setText("A line much longer than the box\nand another");
    EXPECT_GT(label.width(), 200);
    EXPECT_GT(label.height(), 1.7 * oneLine);
    // The box of the art runs from 11 to 131. Its right side stays, so the left one moves out as
    // the text grows.
    EXPECT_EQ(label.bounds().right(), 131);
    EXPECT_EQ(label.fittedSize(), 20);
}

TEST_F(TextFieldTest, EachLineHasARowOfItsOwn)
{
    auto& rows = child<TextField>(form, "rows");
    rows.setText("\n\n8");
    // The two empty lines count as rows, so the digit stands in the third.
    EXPECT_NEAR(rows.inkBounds().centre().y, 75, 2);
}

TEST_F(TextFieldTest, TypingHonoursTheFocusTheLimitTheSelectionAndListeners)
{
    entry.setMaxChars(3);
    entry.addEventListener(TextEvent::TEXT_INPUT, [](TextEvent& event) { event.prevented = event.text == "x"; });
    runtime().typeText("a");
    EXPECT_EQ(colourAt({3, 120}), kBlack);
    tap(entry);
    EXPECT_EQ(colourAt({3, 120}), 0xFFFFFFU) << "the caret";

    // é goes in, the listener prevents x, the line break adds nothing, ßcd is cut to ßc by the
    // limit of three, and the last backspace takes the c.
    for (const char* typed : {"\b", "é", "x", "\n", "ßcd", "\b"})
        runtime().typeText(typed);
    EXPECT_EQ(entry.getText(), "éß");
    entry.setSelection(0, 1);
    // The selected é goes before the limit is applied. Otherwise there would be room for one of
    // the two digits.
    runtime().typeText("12");
    EXPECT_EQ(entry.getText(), "12ß");
}

} // namespace
} // namespace vel
