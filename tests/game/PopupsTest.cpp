/*
 * Opens pop-ups directly in a bench room and checks what solving them, or failing to, does to that
 * room. A typical test starts part one, visits the bench, opens a pop-up by class, taps away its
 * first lines with listenUntil, works the controls and waits for the pop-up to close. Locks and
 * switch boards are rows of parameters, which enter and solve turn into taps on numbered instance
 * names. The bench records its callbacks in static members, which the assertions read afterwards.
 */
#include "framework/QuestV2/Dialog.h"
#include "framework/QuestV2/HintSystem.h"
#include "framework/QuestV2/Inventory.h"
#include "framework/QuestV2/PopupScreen.h"
#include "framework/QuestV2/helpers/Code.h"
#include "game/Art.h"
#include "game/GameTest.h"
#include "runtime/core/ClassRegistration.h"

namespace qb {
namespace {

using testing::ElementsAre;

/// A room that only takes calls from its pop-ups, so that any of them can be opened in it.
class PopupBench : public InteractiveScreen {
public:
    PopupBench() : InteractiveScreen(Asset{"Office_GD"}) {}

    struct Call {
        std::string method;
        bool stepAlreadyReported;
    };
    static inline std::vector<Call> calls;
    // Has to be set before the code is entered, because called compares against it at the moment
    // of the callback.
    static inline std::string awaitedStep;

    void solved() { called("solved"); }
    void solvedA() { called("solvedA"); }
    void solvedB() { called("solvedB"); }

private:
    static void called(std::string method)
    {
        // Read during the callback, since a later look could not tell whether the step was saved
        // before or after the room was called.
        const Value done = HintSystem::getSavedState();
        const bool reported =
            std::ranges::any_of(done.asList(), [](const Value& step) { return step.asText() == awaitedStep; });
        calls.push_back({std::move(method), reported});
    }
};

const ClassRegistration<PopupBench, InteractiveScreen> registration("QB.screens::PopupBench",
                                                                    VEL_METHODS(PopupBench, solved, solvedA, solvedB));

/// A lock, with the keys or wheels that its art draws, in the order that they type or show their symbols.
struct Lock {
    /// Its qualified class name.
    const char* popup;
    // The start of the instance names. "num" marks wheels, where the number that follows is the
    // place in the code; with any other prefix it is the symbol's index in symbols.
    const char* prefix;
    const char* symbols;
    // Empty when the code has to be asked of Code::getCode while the test runs.
    const char* code;
    const char* callback;
    // Whether "btndone" must be pressed after the last symbol.
    bool hasDoneControl = false;
    /// Puphone2 tells the hints before the room hears of the call.
    bool reportsFirst = false;
};

class Locks : public GameTest, public testing::WithParamInterface<Lock> {
protected:
    /// Presses what types the code: a key per symbol, or each wheel on from the first symbol.
    void enter(const Lock& lock, const std::string& code)
    {
        const std::string_view symbols = lock.symbols;
        const bool wheels = std::string_view(lock.prefix) == "num";
        for (std::size_t place = 0; place < code.size(); ++place) {
            // The index is the key's number: "MOON" in "ACDYRPMXHNOFIPB" becomes btn6, btn10,
            // btn10, btn9.
            const std::size_t symbol = symbols.find(code[place]);
            ASSERT_NE(symbol, std::string_view::npos) << "No key types " << code[place];
            if (!wheels)
                press(lock.prefix + std::to_string(symbol));
            // A wheel takes as many taps as its symbol's index, so it must start on the first
            // symbol. For "0496" num0 gets no tap, num1 four, num2 nine and num3 six; with "1234"
            // as symbols, a 3 takes two taps.
            for (std::size_t turn = 0; wheels && turn < symbol; ++turn)
                press(lock.prefix + std::to_string(place));
        }
        if (lock.hasDoneControl)
            press("btndone");
    }
};

TEST_P(Locks, TheListedKeysOpenTheLockOnceWithItsStepAndCallback)
{
    const Lock& lock = GetParam();
    const ClassRef popup = ClassRef::named(lock.popup);
    startPartOne();
    visit(classOf<PopupBench>());
    PopupBench::awaitedStep = popup.shortName() + "->solve";
    openPopup(popup);
    // An open line has to go before the code is entered, as listenUntil dismisses lines by tapping
    // the middle of the stage.
    listenUntil([] { return !Dialog::instance(); });

    const std::string code = lock.code[0] != '\0' ? lock.code : Code::getCode(popup);
    enter(lock, code);
    listenUntil([] { return PopupScreen::popup() == nullptr; });
    ASSERT_EQ(PopupBench::calls.size(), 1U);
    EXPECT_EQ(PopupBench::calls[0].method, lock.callback);
    // False for a lock that calls the room before its step is saved, so a change in that order
    // fails here even if both still happen.
    EXPECT_EQ(PopupBench::calls[0].stepAlreadyReported, lock.reportsFirst);

    // The second round enters the same code on the solved lock. press throws if a tap cannot reach
    // a control, so the controls must still be there; the count staying at 1 shows that the room
    // was not called again.
    openPopup(popup);
    enter(lock, code);
    listenUntil([] { return !Dialog::instance(); });
    EXPECT_EQ(PopupBench::calls.size(), 1U) << "A lock that is open reacts to no code";
}

constexpr auto kDigits = "0123456789";
// The two pin layouts differ in where 0 sits: index 10 here, so btn10, but index 9 in kPinBase, so
// btn9.
constexpr auto kPin = "123456789*0#";
constexpr auto kPinBase = "1234567890";

INSTANTIATE_TEST_SUITE_P(Game, Locks,
                         testing::Values(Lock{"QB.popups::Puofficedrawer", "num", kDigits, "0496", "solved"},
                                         Lock{"QB.popups::Pusuitcase", "num", kDigits, "5749", "solved", true},
                                         Lock{"QB.popups::Puicecream", "num", kDigits, "24", "solved", true},
                                         Lock{"QB.popups::Pustairs", "num", "1234", "3142241323", "solved"},
                                         Lock{"QB.popups::Pumario", "num", kDigits, "9742", "solvedA"},
                                         Lock{"EXP.popups::Pubsafe", "num", kDigits, "979", "solved"},
                                         Lock{"QB.popups::Puphone", "btn", kPin, "6874815", "solvedB"},
                                         Lock{"QB.popups::Puphone2", "btn", kPin, "911", "solvedB", false, true},
                                         Lock{"QB.popups::Pucomiccash", "btn", "ACDYRPMXHNOFIPB", "MOON", "solvedB"},
                                         Lock{"QB.popups::Puelectrocash", "btn", "0123456789./", "6342", "solvedA"},
                                         Lock{"QB.popups::PustaffmachineA", "btn", "12345678", "", "solvedA"},
                                         Lock{"QB.popups::PustaffmachineB", "btn", "12345678", "558", "solvedB"},
                                         Lock{"EXP.popups::Pugreensafe", "btn", kPinBase, "242", "solved"},
                                         Lock{"QB.popups::Puclaw", "claw", "0123", "223111", "solved"},
                                         Lock{"EXP.popups::PuspacontrolA", "btn", kPinBase, "735", "solvedA"}),
                         [](const testing::TestParamInfo<Lock>& info) {
                             // The short name becomes the test's suffix, which googletest wants
                             // unique within the suite, so two rows may not share a short class
                             // name even from different packages.
                             return ClassRef::named(info.param.popup).shortName();
                         });

/// A switch puzzle, and the frame of each switch that solves it.
struct Switches {
    const char* popup;
    const char* prefix;
    // Indexed by the number in the switch's instance name; 1 means leave it alone.
    std::vector<int> frames;
    const char* callback;
};

class SwitchPuzzles : public GameTest, public testing::WithParamInterface<Switches> {
protected:
    /// From a board on frame 1.
    void solve(const Switches& puzzle)
    {
        openPopup(ClassRef::named(puzzle.popup));
        listenUntil([] { return !Dialog::instance(); });
        for (std::size_t index = 0; index < puzzle.frames.size(); ++index) {
            // Frame n takes n - 1 taps from frame 1: {3, 5, 1, ...} taps letter0 twice, letter1
            // four times and letter2 not at all.
            for (int tap = 1; tap < puzzle.frames[index]; ++tap)
                press(puzzle.prefix + std::to_string(index));
        }
    }
};

TEST_P(SwitchPuzzles, TheirFrameMapsSolveThem)
{
    const Switches& puzzle = GetParam();
    startPartOne();
    visit(classOf<PopupBench>());
    solve(puzzle);
    listenUntil([] { return PopupScreen::popup() == nullptr; });
    ASSERT_EQ(PopupBench::calls.size(), 1U);
    EXPECT_EQ(PopupBench::calls[0].method, puzzle.callback);
}

const Switches kSweetShopBoard{"EXP.popups::Punurikabe",
                               "btn",
                               {2, 1, 1, 2, 2, 2, 1, 1, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2},
                               "solved"};

INSTANTIATE_TEST_SUITE_P(
    Game, SwitchPuzzles,
    testing::Values(Switches{"QB.popups::Pusdoor", "letter", {3, 5, 1, 2, 4, 1}, "solvedA"},
                    Switches{"QB.popups::Putv", "knob", {7, 9}, "solvedB"},
                    Switches{"QB.popups::Pupcabinet", "add", {5, 4, 5}, "solved"},
                    Switches{"QB.popups::Puphonebox",
                             "btn",
                             {2, 1, 2, 1, 2, 2, 2, 1, 2, 2, 1, 2, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2, 1},
                             "solvedA"},
                    Switches{"QB.popups::Pubridges", "bridge", {3, 2, 2, 2, 2, 3, 3, 1, 3, 3, 2}, "solvedA"},
                    Switches{"EXP.popups::Puelevator", "light", {2, 2, 3, 3, 2, 3, 3, 2, 3, 2, 2}, "solved"},
                    kSweetShopBoard),
    [](const testing::TestParamInfo<Switches>& info) { return ClassRef::named(info.param.popup).shortName(); });

using SweetShopBoard = SwitchPuzzles;

// The alias borrows solve from the parameterised fixture for a plain test, so GetParam has no
// value here and the board comes from the constant.
TEST_F(SweetShopBoard, ABombCoversEverySquareAgainAndClosesTheBoard)
{
    startPartOne();
    visit(classOf<PopupBench>());
    openPopup(ClassRef::named(kSweetShopBoard.popup));
    // btn0 belongs to the solution, whereas btn6 has frame 1 in it and must stay covered, so it
    // serves as the bomb.
    press({"btn0", "btn6"});
    EXPECT_THAT(listenUntil([] { return PopupScreen::popup() == nullptr; }), ElementsAre("zodida196"));
    EXPECT_TRUE(PopupBench::calls.empty());

    // solve counts its taps from frame 1. Had btn0 stayed uncovered, its one tap would move it off
    // the wanted frame and the board would not close.
    solve(kSweetShopBoard);
    listenUntil([] { return PopupScreen::popup() == nullptr; });
    EXPECT_THAT(PopupBench::calls, testing::SizeIs(1));
}

using PopupReplies = GameTest;

TEST_F(PopupReplies, ThePayPhoneAnswersThePoliceAndGivesTheTillsCodeDuringTheCall)
{
    startPartOne();
    visit(classOf<PopupBench>());
    openPopup(classOf<Puphone>());
    // By the order of kPin these keys type 911, and the seven pressed later type 6874815, the code
    // in this phone's row above.
    press({"btn8", "btn0", "btn0"});
    EXPECT_THAT(listenUntil([] { return !Dialog::instance(); }), ElementsAre("zodida59"));
    EXPECT_TRUE(PopupScreen::popup());

    // Straight on, without clearing: the end of what is typed is the number.
    press({"btn5", "btn7", "btn6", "btn3", "btn7", "btn0", "btn4"});
    std::vector<std::string> heard;
    bool noteHeldAtTheLastLine = false;
    // listenUntil tests its condition while a line is still open, which lets the lambda look at
    // the inventory during "zodida62". If it throws, heard stays empty and the checks below still
    // run and report.
    EXPECT_NO_THROW(heard = listenUntil([&] {
                        if (Dialog::instance() && Dialog::instance()->shownPart()->txt == "zodida62")
                            noteHeldAtTheLastLine = Inventory::hasItem(art::Inv5456);
                        return PopupScreen::popup() == nullptr;
                    }));
    EXPECT_THAT(heard, ElementsAre("rep1", "zodida60", "rep2", "zodida61", "rep3", "zodida62"));
    EXPECT_TRUE(noteHeldAtTheLastLine);
    EXPECT_THAT(PopupBench::calls, testing::SizeIs(1));
}

TEST_F(PopupReplies, TheStaffMachineClearsEveryWrongGuessOfThreeDigits)
{
    startPartOne();
    visit(classOf<PopupBench>());
    openPopup(classOf<PustaffmachineB>());
    // Without the clearing, the second guess would make six digits and go unanswered.
    for (const auto& guess : {std::vector<std::string_view>{"btn0", "btn1", "btn1"}, {"btn0", "btn1", "btn2"}}) {
        for (const std::string_view key : guess)
            press(key);
        EXPECT_THAT(listenUntil([] { return !Dialog::instance(); }), ElementsAre("zodida34"));
    }
    EXPECT_TRUE(PopupBench::calls.empty());
    // Keys count from btn0 for 1, so this types 558; the guesses before it were 122 and 123.
    press({"btn4", "btn4", "btn7"});
    listenUntil([] { return PopupScreen::popup() == nullptr; });
    EXPECT_THAT(PopupBench::calls, testing::SizeIs(1));
}

class PicturePuzzles : public GameTest, public testing::WithParamInterface<const char*> {};

// Their minigame base hides the strip whenever it shows them.
TEST_P(PicturePuzzles, LeaveTheStripOnDisplayAtEveryOpening)
{
    startPartOne();
    visit(classOf<PopupBench>());
    // The second round matters because showing the pop-up again is another chance for the strip to
    // be hidden.
    for (int opening = 1; opening <= 2; ++opening) {
        openPopup(ClassRef::named(GetParam()));
        listenUntil([] { return !Dialog::instance(); });
        EXPECT_TRUE(Inventory::instance()->visible()) << "opening " << opening;
        // Closes the pop-up so that the next round is a real opening; a puzzle added to the list
        // needs a reachable "closebtn".
        press("closebtn");
    }
}

INSTANTIATE_TEST_SUITE_P(Game, PicturePuzzles,
                         testing::Values("QB.popups::Pufridge", "QB.popups::Putornphoto", "QB.popups::Pupostcardpuzzle",
                                         "EXP.popups::Pudomino"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return ClassRef::named(info.param).shortName();
                         });

} // namespace
} // namespace qb
