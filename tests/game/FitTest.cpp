/*
 * Runs the game on two display shapes and looks for text that cannot be read and controls that
 * cannot be reached. A test brings up a line or a card, the fixture repeats its checks in each
 * language, and faultsOf() returns the faults as words, with an empty list when there are none.
 * Positions are compared in stage coordinates. The labels met on the way are struck off unseen_,
 * which at the end of the walk through the cards must hold just the spare ones. The Hebrew test
 * measures drawn pixels instead, to learn where single characters stand.
 */
#include "framework/PuzzleMinigame/PuzzleGame.h"
#include "framework/QuestV2/InteractiveCutScene.h"
#include "framework/QuestV2/PopupScreen.h"
#include "framework/QuestV2/QuestEngine.h"
#include "framework/display/Hud.h"
#include "framework/langV2/LangController.h"
#include "game/GameTest.h"
#include "game/QB/Characters.h"
#include "game/QB/LangSwitchButton.h"
#include "runtime/display/Button.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// In design units, of which the display is 1280 wide.
constexpr double kSmallestLetters = 20;

// Edges that touch count as inside.
bool encloses(Rect outer, Rect inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

Rect onStage(const DisplayObject& object) { return object.worldMatrix().apply(object.localBounds()); }

/// Around the pixels of that colour, or without one around all that are drawn.
Rect drawnArea(const BitmapData& data, std::optional<Colour> colour = {})
{
    const Bytes pixels = data.getPixels({0, 0, 1.0 * data.width(), 1.0 * data.height()});
    Rect area;
    auto pixel = pixels.begin();
    for (double y = 0; y < data.height(); ++y) {
        for (double x = 0; x < data.width(); ++x, pixel += 4) {
            // Each pixel is four bytes, alpha first, so FF FF 00 00 reads as the colour 0xFF0000.
            // Pixels at or below an alpha of 128 are left out, which keeps faint edges from
            // widening the area. The colour must match exactly, so blended edge pixels do not
            // count either.
            if (pixel[0] > 128 && (!colour || *colour == Colour(pixel[1] << 16 | pixel[2] << 8 | pixel[3])))
                area = area.united({x, y, 1, 1});
        }
    }
    return area;
}

/// Whose picture the dialogue box shows beside a line of the script.
Portrait speakerOf(const std::string& key)
{
    static const std::map<std::string, Portrait> byFamily{
        {"zodida", Characters::ZODIDA},   {"david", Characters::DAVID},       {"fat", Characters::FAT},
        {"burger", Characters::BURGER},   {"murderer", Characters::MURDERER}, {"gifty", Characters::GIFTY},
        {"comic", Characters::COMIC},     {"cinema", Characters::CINEMA},     {"manager", Characters::MANAGER},
        {"rep", Characters::UNKNOWN},     {"cop", Characters::COP},           {"chinese", Characters::CHINESE},
        {"fortune", Characters::FORTUNE}, {"china", Characters::CHINA},       {"sit", Characters::SIT},
        {"chef", Characters::CHEF},       {"restroom", Characters::UNKNOWN},  {"candy", Characters::CANDY},
        {"unknown", Characters::UNKNOWN},
    };
    // Asked first, because the part before the digits would name the other speaker: a key such as
    // "fat6_zodida" would otherwise get the picture of the "fat" family.
    if (key.ends_with("_zodida"))
        return Characters::DIALOG_ACTOR_MAIN;
    // The family is what stands before the first digit, so "zodida126" gives "zodida", and a key
    // without digits is its own family. An unknown family throws, so a new one needs an entry
    // above.
    return byFamily.at(key.substr(0, key.find_first_of("0123456789")));
}

class Fit : public GameTest, public testing::WithParamInterface<Point> {
protected:
    Fit() : GameTest({.device = DeviceProfile::desktop(GetParam())}) {}

    /// All that keeps a field's text from being read.
    std::vector<std::string> faultsOf(const TextField& field)
    {
        std::vector<std::string> faults;
        // Takes the condition that ought to hold and notes the fault when it does not. The faults
        // keep the order of the calls below, on which a test that lists them relies.
        const auto check = [&](bool holds, std::string fault) {
            if (!holds)
                faults.push_back(std::move(fault));
        };
        const Rect ink = field.worldMatrix().apply(field.inkBounds());
        // The size after fitting, times the scale at which the field stands, times the ratio of
        // the view. Letters fitted to 24 at a scale of 0.5 and a ratio of 1 come to 12 and are
        // reported as "shrunk to 12".
        const double size = field.fittedSize() * field.worldMatrix().a * View::resizeViewRatio.x;
        const auto* rich = dynamic_cast<const RichTextField*>(&field);
        const Inventory& strip = *Inventory::instance();

        check(field.missingGlyphs() == 0, "lacks a glyph");
        check(size >= kSmallestLetters, "shrunk to " + std::to_string(static_cast<int>(size)));
        // A field that is not a RichTextField has no direction to ask for and is reported here
        // too.
        check(rich && rich->direction() == LangController::direction(), "runs the wrong way");
        check(encloses({0, 0, stage().size().x, stage().size().y}, ink), "off the display");
        // The strip stands at the right, so the ink has to end before its left edge; while it is
        // hidden, that room is free.
        check(!strip.visible() || ink.right() <= onStage(strip).x, "under the strip");
        return faults;
    }

    std::vector<std::string> faultsOf(const Dialog& box)
    {
        // Finding the drawn area means reading each pixel, and the same few portraits return for
        // hundreds of lines, so the result is kept. The key is the address of the picture's data,
        // which must therefore live on unchanged between the lines.
        static std::map<const BitmapData*, Rect> faces;
        const auto& field = box.inner<TextField>("txt");
        const Rect ink = field.worldMatrix().apply(field.inkBounds());
        // Relies on the portrait's holder being the last child of the box; at() throws when no
        // picture is visible there.
        const Bitmap& picture = *visibleIn<Bitmap>(*box.children().back()).at(0);
        auto face = faces.find(&picture.data());
        if (face == faces.end())
            face = faces.emplace(&picture.data(), drawnArea(picture.data())).first;
        // Uses the area of the drawn pixels, not of the whole bitmap, so text may run over the
        // transparent margin of a portrait.
        const Rect portrait = picture.worldMatrix().apply(face->second);

        std::vector<std::string> faults = faultsOf(field);
        if (!encloses(onStage(box.inner("bgcenter")), ink))
            faults.emplace_back("outside the box");
        if (!ink.intersected(portrait).empty())
            faults.emplace_back("under the portrait");
        if (!encloses({0, 0, stage().size().x, stage().size().y}, portrait))
            faults.emplace_back("portrait off the display");
        return faults;
    }

    // The game is left in the last of the languages, as nothing sets the first one back. Steps
    // that follow must not count on English.
    void inEveryLanguage(const std::function<void()>& check)
    {
        for (const LangChoice::Plan& language : languages()) {
            SCOPED_TRACE(language.settings.lang.shortName());
            turn([&] { LangController::setLang(language.settings); });
            check();
        }
    }

    /// Shows the whole script in boxes that `open` makes.
    void expectLinesFit(const std::function<void(const DialogPart&)>& open)
    {
        const std::vector<std::string> keys = dialogueKeys();
        inEveryLanguage([&] {
            for (const std::string& key : keys) {
                // `open` has to leave its box as Dialog::instance(), since that is what the next
                // line examines.
                turn([&] { open(Dialog::createPart(key, speakerOf(key))); });
                EXPECT_THAT(faultsOf(*Dialog::instance()), IsEmpty()) << key;
            }
        });
    }

    /// Of the fields in `card` that show a label.
    void expectLabelsFit(DisplayObject& card)
    {
        inEveryLanguage([&] {
            // Gathered anew in each language, so that no pointer is kept across the switch, which
            // may change what is shown.
            for (const TextField* field : visibleIn<TextField>(card)) {
                // Goes from the shown text back to its key. Text outside the table is skipped.
                // Where two keys share a text, the first one found is struck off, so the other
                // depends on a language in which the two differ.
                const auto label =
                    std::ranges::find(LangController::all(), field->getText(), &LangBase::Texts::value_type::second);
                if (label == LangController::all().end())
                    continue;
                unseen_.erase(label->first);
                EXPECT_THAT(faultsOf(*field), IsEmpty()) << label->first << ": " << label->second;
            }
        });
    }

    void expectUsable(DisplayObject& card)
    {
        SCOPED_TRACE(card.type().shortName());
        expectLabelsFit(card);
        for (Container* control : visibleIn<Container>(card)) {
            // A Button without a name is taken as the mere look of some control and need not be
            // reachable. Other containers in button mode must be, named or not.
            const bool onlyAFace = dynamic_cast<Button*>(control) && control->name().empty();
            if (control->buttonMode() && !onlyAFace) {
                EXPECT_TRUE(reach(*control)) << control->name();
            }
        }
    }

    // The last child is the one on top. Both functions look it up at each call, so after a press
    // they give the new panel or window; a reference from before the press should not be used
    // again.
    static DisplayObject& panel() { return *Hud::reference()->children().back(); }
    static DisplayObject& window() { return *dynamic_cast<Container&>(panel()).children().back(); }

    // The keys of labels that no card has shown yet, filled and finally compared by
    // EveryLabelInItsField.
    std::set<std::string> unseen_;
};

// The first shape is 4:3 and the second 21:9. A third would need a name of its own here, since
// GoogleTest refuses two tests with the same name.
INSTANTIATE_TEST_SUITE_P(Shapes, Fit, testing::Values(Point{1280, 960}, Point{2520, 1080}),
                         [](const auto& shape) { return shape.index == 0 ? "FourToThree" : "TwentyOneToNine"; });

TEST_P(Fit, EveryLineInARoomAndInACutScene)
{
    startPartOne();
    // With the strip hidden, the check for text beneath it would be skipped, and the whole run
    // would prove less than it seems to.
    ASSERT_TRUE(Inventory::instance()->visible());
    expectLinesFit([](const DialogPart& line) { room().createDialog({.parts = {line}}); });

    // A cut-scene makes its boxes through its own createDialog(), so the script is shown a second
    // time there.
    visit(classOf<Csburger>());
    auto& cutScene = dynamic_cast<InteractiveCutScene&>(*View::currentScreen());
    expectLinesFit([&](const DialogPart& line) { cutScene.createDialog({line}); });
}

// Tests the checks themselves: if faultsOf() missed faults like these, the other tests would pass
// without meaning anything.
TEST_P(Fit, ATextThatIsTooLongIsFoundOut)
{
    startPartOne();
    turn([] {
        room().createDialog(
            {.parts = {{.txt = std::string(80, 'W'), .portrait = Characters::DIALOG_ACTOR_MAIN, .rawTxt = true}}});
    });
    // A superset is enough, because so long a text may break further rules as well.
    EXPECT_THAT(faultsOf(*Dialog::instance()), testing::IsSupersetOf({"off the display", "under the portrait"}));

    press("openbtn");
    auto& label = dynamic_cast<GraphicsDesignExtension&>(panel()).inner<TextField>("closetxt");
    // A long word without a place to break has to shrink, and U+10FFFD is a private-use character
    // for which the fonts are expected to have no glyph.
    label.setText("Donaudampfschifffahrtsgesellschaft \U0010FFFD");
    EXPECT_THAT(faultsOf(label), ElementsAre("lacks a glyph", testing::StartsWith("shrunk")));
}

TEST_P(Fit, EveryLabelInItsField)
{
    // Starts from the whole English table and takes out the spoken lines, which leaves the labels
    // that the cards below have to show.
    for (const auto& [key, text] : english().all())
        unseen_.insert(key);
    for (const std::string& key : dialogueKeys())
        unseen_.erase(key);

    launch();
    expectUsable(panel());
    press("English_GD");
    expectUsable(window());
    press("confirmbtn");
    expectUsable(room());

    press("Playpart1_GD");
    visit(classOf<Office>());
    press("openbtn");
    expectUsable(panel());
    press("settingsbtn");
    expectUsable(panel());
    press("quitbtn");
    expectUsable(window());
    press({"cancelbtn", "closebtn", "morebtn"});
    expectUsable(panel());
    press("closebtn");

    for (const ClassRef popup :
         {classOf<PustaffmachineB>(), classOf<Punurikabe>(), classOf<Puelevator>(), classOf<PuspacontrolB>()}) {
        openPopup(popup);
        expectLabelsFit(*PopupScreen::popup());
        turn([] { dynamic_cast<QuestEngine&>(Engine::instance()).removePopup(); });
    }

    visit(classOf<FinalscreenE>());
    expectUsable(room());
    visit(classOf<Finalscreen>());
    expectUsable(panel());
    // The panel over this ending keeps the room's own buttons out of reach, so here just the
    // labels of the room are examined.
    expectLabelsFit(room());
    // An exact match: a label that no card showed fails, and so does a spare one that turned up
    // after all.
    EXPECT_EQ(unseen_, kSpareLabels);
}

TEST_P(Fit, EveryLoosePieceOfAJigsawStartsWhereItCanBeSeenAndTaken)
{
    startPartOne();
    const Rect shown{0, 0, stage().size().x, stage().size().y};
    const Rect hudButton = onStage(Hud::reference()->inner("openbtn"));
    for (const ClassRef puzzle : {classOf<Putornphoto>(), classOf<Pufridge>()}) {
        SCOPED_TRACE(puzzle.shortName());
        openPopup(puzzle);
        // A popup may open with a line being spoken; the pieces are judged once the dialogue box
        // is gone.
        listenUntil([] { return !Dialog::instance(); });
        const std::vector<DisplayObject*> objects = visibleIn<DisplayObject>(stage());
        const auto close = std::ranges::find(objects, "closebtn", &DisplayObject::name);
        ASSERT_NE(close, objects.end());
        const Rect closeButton = onStage(**close);
        const double strip = onStage(*Inventory::instance()).x;
        // As opened, and then scattered again and again.
        for (const auto& part : dynamic_cast<PuzzleGame&>(*PopupScreen::popup()).parts()) {
            for (int scatter = 0; scatter < 30; ++scatter) {
                const Rect piece = part->worldMatrix().apply(part->shape());
                std::string faults;
                if (!encloses(shown, piece))
                    faults += " off the display";
                if (piece.right() > strip)
                    faults += " under the strip";
                if (!piece.intersected(hudButton).empty())
                    faults += " on the HUD's button";
                if (!piece.intersected(closeButton).empty())
                    faults += " on the close button";
                if (!faults.empty()) {
                    ADD_FAILURE() << part->partClass().shortName() << faults << " after " << scatter << " scatters";
                    // One fault is enough for a piece, which would otherwise report up to thirty
                    // times.
                    break;
                }
                // Moved after the checks, so round 0 sees the piece as the popup opened it and
                // rounds 1 to 29 see it scattered.
                part->randomizeLocation();
            }
        }
        press("closebtn");
    }
}

using Hebrew = GameTest;

TEST_F(Hebrew, RunsFromTheRightWithItsCodesFromTheLeft)
{
    launch();
    press({"Hebrew_GD", "confirmbtn", "Playpart1_GD"});
    visit(classOf<Office>());
    // The suitcase's code is the whole line, and still ends at the left.
    for (const auto& [key, code] :
         {std::pair{"zodida65", "5749"}, {"zodida94", "6874815"}, {"zodida101", "6342"}, {"rep3", "6342"}}) {
        turn([line = key] { room().createSingleDialog(line); });
        auto& field = Dialog::instance()->inner<TextField>("txt");
        // Paints the whole text white and then one character red, draws the field and returns the
        // left edge of the red. The order matters, as the white would cover the red. The index
        // counts characters, not bytes.
        const auto whereIs = [&](int character) {
            field.setTextFormat({.colour = 0xFFFFFF});
            field.setTextFormat({.colour = 0xFF0000}, character);
            const Rect letter = drawnArea(*BitmapData::of(field), 0xFF0000);
            EXPECT_GT(letter.width, 0);
            return letter.x;
        };
        const std::string before = field.getText().substr(0, field.getText().find(code));
        // Counts the bytes that begin a UTF-8 character, skipping continuation bytes of the form
        // 10xxxxxx. Two Hebrew letters and a space are five bytes but three characters, so a code
        // after them begins at index 3.
        const auto first = static_cast<int>(std::ranges::count_if(before, [](char c) { return (c & 0xC0) != 0x80; }));
        const int last = first + static_cast<int>(std::string_view(code).size()) - 1;

        EXPECT_LT(whereIs(first), whereIs(last)) << key;
        // When the code opens the line, its first digit is character 0 and there is nothing before
        // it to compare with.
        if (first > 0) {
            EXPECT_LT(whereIs(last), whereIs(0)) << key;
        }
        // What follows the code in the text must stand to the left of it, as the line runs from
        // the right.
        EXPECT_LT(whereIs(last + 1), whereIs(first)) << key << " must end at the left";
    }
}

} // namespace
} // namespace qb
