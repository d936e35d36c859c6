/*
 * Plays each puzzle helper through its controls and compares what it reports. definePuzzle() makes
 * a class whose instances write their helper events to the log as short words, and press() taps
 * controls by name and returns those words, so a whole attempt reads as one string. The describe()
 * overloads turn the different kinds of event id into text. The art chosen matters: with the
 * console, which has a done control, an attempt is judged only when that control is pressed or a
 * line break is typed, while the other puzzles judge after each change.
 */
#include "framework/QuestTest.h"
#include "framework/QuestV2/events/HelperEvent.h"
#include "framework/QuestV2/helpers/CoderNew.h"
#include "framework/QuestV2/helpers/Maze.h"
#include "framework/QuestV2/helpers/OrderPuzzleNew.h"
#include "framework/QuestV2/helpers/Padlock.h"
#include "framework/display/Hover.h"

namespace vel {
namespace {

// Zero gives no text, so a report for the first code reads "done" and one for the second "done 1".
std::string describe(int number) { return number == 0 ? "" : " " + std::to_string(number); }
std::string describe(const HelperEvent::Key& key) { return " " + key.all + "/" + key.cut; }
// Switch and frame share one number: switch 1 at frame 3 gives "13", and switch 0 at frame 3 just
// "3". This is unambiguous as long as frames have one digit.
std::string describe(const HelperEvent::Switch& turned) { return describe(turned.num * 10 + turned.frame); }
std::string describe(const HelperEvent::Frames& frames) { return describe(frames.at(0)) + describe(frames.at(1)); }

class PuzzlesTest : public QuestTest {
protected:
    PuzzlesTest() { enter(hall); }

    template <class T, class... Parameters>
    ClassRef definePuzzle(Parameters... parameters)
    {
        const auto report = [this](const HelperEvent& event) {
            // The size of the literal counts its terminating null, so 7 characters are dropped and
            // "helper_done" becomes "done", without the underscore.
            note(std::string(event.type.substr(std::size("helper"))) +
                 std::visit([](const auto& id) { return describe(id); }, event.id));
        };
        // The report is captured by value because puzzles are built after definePuzzle() has
        // returned.
        const auto construct = [report](T& puzzle) {
            for (const auto type :
                 {HelperEvent::DONE, HelperEvent::LOSE, HelperEvent::CHANGE, HelperEvent::SKIP, HelperEvent::RESET})
                puzzle.addEventListener(type, report);
        };
        return defineClass<T>("Test.popups::Puzzle", construct, parameters...);
    }

    /// Taps the pop-up's controls of those names, and gives what it reported.
    std::string press(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            // Some controls are children of the pop-up itself and others lie inside its artwork,
            // so the second place is searched when the first has none.
            DisplayObject* const wheel = PopupScreen::popup()->getChildByName(name);
            tap(wheel ? *wheel : PopupScreen::popup()->inner(name));
        }
        return takeLog();
    }
    static std::string entry() { return PopupScreen::popup()->inner<TextField>("txt").getText(); }

    ClassRef hall = defineRoom("Hall");
};

TEST_F(PuzzlesTest, APadlockWrapsKeepsItsWheelsWhileClosedAndOpensOnce)
{
    const ClassRef lock = definePuzzle<Padlock>(
        art::Lock, LockOptions{.sounds = std::map<std::string, ClassRef>{{"0", defineSound("Tick_MP3")},
                                                                         {"1", defineSound("Tock_MP3")}},
                               .settings = CodeSettings{{"BB"}, {"A", "B"}}});
    open(lock);
    // From A and A, the second wheel goes to B and wraps back to A, then the first goes to B. The
    // lock closes on "BA", so no report is due.
    EXPECT_EQ(press({"txt1", "txt1", "txt0"}), "");
    EXPECT_THAT(audio().played(), ElementsAre("Tock_MP3", "Tock_MP3", "Tick_MP3"));
    closePopup();
    open(lock);
    // The first tap makes "BB" only if the wheels were kept. Two more taps bring the second wheel
    // round to B again, yet "done" must not be repeated.
    EXPECT_EQ(press({"txt1", "txt1", "txt1"}), "done");
}

TEST_F(PuzzlesTest, APadlockWithADoneControlWaitsForIt)
{
    // "10" is a single symbol of two characters here, so the code needs one wheel.
    open(definePuzzle<Padlock>(art::Console, LockOptions{.settings = CodeSettings{{"10"}, {"9", "10"}}}));
    EXPECT_EQ(press({"btndone", "txt0"}), "lose");
    EXPECT_EQ(press({"btndone"}), "done");
}

TEST_F(PuzzlesTest, AKeypadAcceptsAnyEntryThatEndsWithACode)
{
    open(definePuzzle<CoderNew>(art::Keypad, LockOptions{.settings = CodeSettings{{"ab", "bba"}, {"a", "b"}}}));
    // Each report gives everything typed and then the shortened entry on display.
    EXPECT_EQ(press({"btn0", "btn1"}), "change a/a; lose; change ab/ab; done");
    // The codes are compared with everything typed, not with the display: "abba" ends with "bba",
    // the code at index 1, although only "ba" is shown.
    EXPECT_EQ(press({"btn1", "btn0"}), "change abb/bb; lose; change abba/ba; done 1");
    EXPECT_EQ(entry(), "ba");
    EXPECT_EQ(press({"btnC", "btn1"}), "change b/b; lose");
}

TEST_F(PuzzlesTest, AKeyWithoutASoundOfItsOwnIsSilent)
{
    open(definePuzzle<CoderNew>(art::Keypad,
                                LockOptions{.sounds = std::map<std::string, ClassRef>{{"b", defineSound("Beep_MP3")}},
                                            .settings = CodeSettings{{"ba"}, {"a", "b"}}}));
    EXPECT_EQ(press({"btn0", "btn1", "btn0"}), "change a/a; lose; change ab/ab; lose; change aba/ba; done");
    EXPECT_THAT(audio().played(), ElementsAre("Beep_MP3"));
}

TEST_F(PuzzlesTest, AMaskedKeypadWithADoneControlSkipsAnEmptyEntry)
{
    open(definePuzzle<CoderNew>(art::Console, LockOptions{.settings = CodeSettings{{"ab"}, {"a", "b"}}, .mask = "*"}));
    EXPECT_EQ(press({"btndone", "btn1", "btndone", "btn0", "btn1", "btndone"}), "skip; lose; done");
    EXPECT_EQ(entry(), "**");
}

TEST_F(PuzzlesTest, ATypedEntryIsTestedAtTheLineBreak)
{
    open(definePuzzle<CoderNew>(art::Console, LockOptions{.settings = CodeSettings{{"ok"}, {}}}));
    // The "y" must be dropped because the entry is full at two characters, and losing must keep
    // what is there. The backspace then turns "ox" into "o", and "k" completes "ok".
    for (const char* typed : {"\n", "o", "x", "y", "\n", "\b", "k", "\n"})
        runtime().typeText(typed);
    EXPECT_EQ(takeLog(), "skip; lose; done");
    EXPECT_EQ(entry(), "ok");
}

TEST_F(PuzzlesTest, ARandomCodeHasItsPrefixLengthAndAlphabet)
{
    EXPECT_THAT(errorOf([&] { Code::getFor(hall); }), HasSubstr("[class Hall]"));
    Code::createFor(hall, 6, {"1", "2"}, "X");
    // The length of 6 does not include the prefix, so the code has seven characters.
    EXPECT_THAT(Code::getCode(hall), testing::MatchesRegex("X[12]{6}"));
}

TEST_F(PuzzlesTest, SwitchesCycleUntilAnySolutionShows)
{
    open(definePuzzle<OrderPuzzleNew>(art::Keypad, OrderOptions{.solutions = {{3, 3}, {1, 3}}, .startFrame = 2}));
    // Both switches start at frame 2. The first goes to 3 and wraps to 1, the second goes to 3,
    // and 1 and 3 are the second solution.
    EXPECT_EQ(press({"btn0", "btn0", "btn1"}), "change 3; change 1; change 13; done");
}

TEST_F(PuzzlesTest, SwitchesWithADoneControlReportTheirFramesAndReset)
{
    engine->setPopupGraphics(art::Frame, art::Hand, art::Push);
    open(definePuzzle<OrderPuzzleNew>(art::Console, OrderOptions{.solutions = {{3, 2}}, .startFrame = 2}));
    EXPECT_EQ(press({"btndone", "btn0", "btndone"}), "lose 2 2; change 3; done");
    // A reset sets the switches to frame 1, not to the start frame 2.
    EXPECT_EQ(press({"btnreset", "btndone"}), "reset; lose 1 1");

    // The controls that end an attempt point like the close button, the switches like puzzle buttons.
    for (const auto& [control, pointer] :
         {std::pair{"btn1", "Push_GD"}, {"btndone", "Hand_GD"}, {"btnreset", "Hand_GD"}}) {
        hoverOver(PopupScreen::popup()->inner(control));
        const auto shown = allIn<Hover>(stage());
        EXPECT_EQ(shown.empty() ? "" : shown.back()->graphicsDesignClass().shortName(), pointer) << control;
    }
}

TEST_F(PuzzlesTest, AMazeShowsOnlyTheWaysOfItsSpotAndRestartsAfterASave)
{
    // The outer list holds the spots, counted from 1. The well leads from spot 1 to spot 2, the
    // twig back to spot 1, and the keeper at spot 2 is the way out.
    const std::vector<std::vector<Maze::Way>> ways{{{art::Well, 2}, {art::Twig, 1}}, {{art::Keeper, Maze::kWayOut}}};
    enter(definePuzzle<Maze>(art::Room, ways));
    tapThing(art::Well);
    EXPECT_EQ(room().items().size(), 1);
    // Entering the maze reports its first spot, so one tap gives two changes.
    EXPECT_EQ(takeLog(), "change 1; change 2");

    restore(save());
    EXPECT_FALSE(room().itemExists(art::Keeper));
    // Drops whatever the restore reported, so that the last check sees the two taps alone.
    takeLog();
    tapThing(art::Well);
    tapThing(art::Keeper);
    EXPECT_EQ(takeLog(), "change 2; done");
}

} // namespace
} // namespace vel
