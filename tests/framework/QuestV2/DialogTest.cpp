/*
 * Plays dialogue boxes in a room: what moves them on, how they are voiced, saved and restored,
 * which portrait they show and how cut scenes stop for them. The callbacks of talk() each write a
 * word into the log, so the tests read the order of events from takeLog(). The hall registers the
 * same dialogue in its constructor, which lets a restored box find its functions by key. The
 * layout tests at the end check line breaks and box geometry without an engine.
 */
#include "framework/QuestTest.h"
#include "framework/QuestV2/DialogLayout.h"
#include "framework/QuestV2/InteractiveCutScene.h"
#include "framework/display/Hud.h"
#include "framework/ext/Settings.h"
#include "framework/utils/BitmapReference.h"
#include "runtime/data/Md5.h"

namespace vel {
namespace {

class DialogTest : public QuestTest {
protected:
    // hall is a member, so it is initialised before this body runs and can be entered here.
    DialogTest() { enter(hall); }

    // Two parts, the first ended by any release and the second only by an option. A full run logs
    // a when the first part shows, b when it ends, c when the second shows, then finish, and the
    // choice last.
    Dialogue talk()
    {
        const auto chosen = [this](const DialogEvent& event) { note("chose " + event.option.asText()); };
        return {.parts = {{.txt = "hello", .portrait = face, .animFunc = noting("a"), .dialogPartEndFunc = noting("b")},
                          {.txt = "bye",
                           .animFunc = noting("c"),
                           .buttons = {DialogBtn::create("yes", "Y"), DialogBtn::create("no", "N")},
                           .handler = chosen}},
                .finish = noting("finish")};
    }
    DialogBtn& option(std::size_t index) { return *allIn<DialogBtn>(stage()).at(index); }

    /// A save made during a line, as a run would find it in which nobody has shown that portrait yet.
    Value savedDuring(const std::string& key, const Bitmap& portrait, const std::string& finishKey = {})
    {
        // A portrait is saved as the hash of a patch of its pixels, not as a name, so loading has
        // to match it to a bitmap the game knows.
        const Value picture(std::make_shared<BitmapReference>(md5(portrait.data().getPixels({20, 20, 50, 30}))));
        Value::List slots(10);
        slots[0] = key;
        slots[1] = picture;
        // Only the dialogue is made up; the rest is the room's own state, so that loadSavedState
        // gets a complete record. Slot 0 of a part holds its text key and slot 1 its portrait.
        Value state = room().getSavedState();
        state.set("_dialog", Value::record({{"partsData", Value::List{Value(slots)}},
                                            {"finishFunc", FunctionReference(finishKey).saved()}}));
        return state;
    }

    ClassRef hall = defineRoom(
        "Hall", [this](Room& screen) { screen.createUseItem(art::Well).addAction(noting("well")); },
        [this](Room& screen) { screen.registerDialogReference(talk()); });
};

TEST_F(DialogTest, ReleasesAdvanceLinesAndOnlyButtonsAdvanceOptions)
{
    give(art::Key);
    room().createDialog(talk());
    EXPECT_EQ(line(), "Hello");
    const Point well{540, 640};
    // The well lies under this point, so the word "well" in the log would show that a tap had gone
    // through the box.
    tap(well);
    EXPECT_EQ(takeLog(), "a; b; c");
    // Neither the well nor the strip reacts while options are on display: the line stays and the
    // key is not selected.
    tap(well);
    tapHeld(art::Key);
    EXPECT_EQ(line(), "Goodbye");
    EXPECT_FALSE(strip().selected());

    tap(option(1));
    tapHeld(art::Key);
    EXPECT_TRUE(strip().selected());
    // A second tap on the selected key lets go of it, so the well is then used with an empty hand
    // and logs its plain action.
    tapHeld(art::Key);
    tap(well);
    EXPECT_EQ(takeLog(), "finish; chose N; well");
}

TEST_F(DialogTest, TheHudAndItsPanelsLeaveTheLineOn)
{
    auto& hud = show<Hud>(art::Hud, defineClass<Settings>("Test.panels::Plain", {}, art::Panel));
    room().createSingleDialog("hello");
    // Opening and closing the panel are releases too. This dialogue has one part, so the box would
    // be gone if either of them counted.
    tap(hud.inner("openbtn"));
    tap(allIn<Settings>(hud).at(0)->closebtn());
    EXPECT_EQ(line(), "Hello");
}

TEST_F(DialogTest, ALineIsSpokenOnceHoweverOftenItIsLaidOut)
{
    defineSound("hello_MP3");
    Dialog::init({.graphicsClass = art::Box, .voicePrefix = ""});
    Dialog::setDubVolume(0.8);
    Dialog::setDubVolume(0.25);
    room().createDialog({.parts = {talk().parts[0], {.txt = "as it stands", .rawTxt = true}}});
    // The new language and the resize each lay the line out again. With the first display that
    // makes three calls of animFunc, but the voice is played once.
    LangController::setLang({german()});
    Engine::resize();
    EXPECT_EQ(line(), "Hallo");
    EXPECT_EQ(takeLog(), "a; a; a");
    ASSERT_THAT(audio().played(), ElementsAre("hello_MP3"));
    EXPECT_DOUBLE_EQ(audio().records()[0].volume, 0.4);
    // Moving on also stops the voice of the line before. The raw text is shown as written, without
    // a look-up in the language.
    tapOn();
    EXPECT_EQ(line(), "as it stands");
    EXPECT_THAT(audio().playing(), IsEmpty());

    // Three refusals: a line whose sound is not defined, a handler on a part without buttons, and
    // a left-hand flow that runs vertically.
    expectErrors({
        {[] { room().createSingleDialog("bye"); }, "bye_MP3"},
        {[] { room().createDialog({.parts = {{.txt = "hello", .handler = [] {}}}}); }, "You've defined a handler"},
        {[] { Dialog::createFlowObject(Dialog::LEFT, Dialog::VERTICAL); }, "Check again please"},
    });
}

TEST_F(DialogTest, ASavedBoxGoesOnFromThePartItShowed)
{
    room().createDialog(talk());
    tapOn();
    const Value state = save();
    const Value box = state["_view"]["_screens"]["Test.screens::Hall"]["_dialog"];
    EXPECT_EQ(fieldsOf(box), "zIndex partsData dialogLocOffset finishFunc flow overrideGraphicsClass dialogCode");
    // The first saved entry is the part on display, "bye", and not the "hello" already spoken. Its
    // slot 4 holds the handler.
    EXPECT_EQ(FunctionReference::fromSaved(box["partsData"].at(0).at(4)).key(),
              "[object Hall]|[class Box_GD]|bye|handler");
    // The key of the finish function strings together the text keys of both parts, although only
    // the second is left to show.
    EXPECT_EQ(FunctionReference::fromSaved(box["finishFunc"]).key(),
              "[object Hall]|[class Box_GD]|hello|bye|finishFunc");

    // Empties the log of a, b and c, so that the words below come from the restored game alone.
    // There c is logged again, as the part is shown anew, while a and b are not.
    takeLog();
    restore(state);
    advance(0ms);
    EXPECT_TRUE(room().dialogAppeared(box["dialogCode"]));
    EXPECT_FALSE(reach(*room().getItem(art::Well)));
    tap(option(0));
    EXPECT_EQ(takeLog(), "c; finish; chose Y");
}

TEST_F(DialogTest, AReplyIsRestoredWholeInARunThatHasNotYetSaidIt)
{
    // This key and portrait belong to the line that the fixture's constructor gave to setNotWork,
    // so the saved hash leads back to that very bitmap.
    room().loadSavedState(savedDuring("nope", *face));
    EXPECT_EQ(room().dialog()->shownPart()->portrait, face);

    const auto other = Dialog::createDialogPic(art::OtherFace);
    // Registering the action makes its reply known without a tap on the well. The saved portrait
    // and finish key can then be matched to this bitmap and this function.
    room().registerActionReference(art::Well, UseItem::dialogAction("yes", other, {}, noting("after")));
    room().loadSavedState(savedDuring("yes", *other, "[object Hall]|[class Box_GD]|yes|finishFunc"));
    EXPECT_EQ(room().dialog()->shownPart()->portrait, other);
    tapOn();
    EXPECT_EQ(takeLog(), "after");
}

TEST_F(DialogTest, ThePlayerHasThePortraitThatTheGamePublishes)
{
    const auto player = Dialog::createDialogPic(art::OtherFace);
    EXPECT_EQ(room().createSingleDialog("hello").shownPart()->portrait, face);
    // The default actor speaks until this class is registered; the next line already takes the
    // published portrait. The getter holds its own Ref, which keeps the bitmap alive.
    registerClass({.qualifiedName = "Test::Characters", .members = {{"DIALOG_ACTOR_MAIN", [=] { return player; }}}});
    EXPECT_EQ(room().createSingleDialog("hello").shownPart()->portrait, player);
    // A new line takes the place of the one before, so two calls leave one box.
    EXPECT_EQ(allIn<Dialog>(stage()).size(), 1);
}

TEST_F(DialogTest, ACentredLineHasTheSameBarWithOrWithoutAPortrait)
{
    Dialog::setFlow({Dialog::CENTER, Dialog::HORIZONTAL});
    Dialog::setPicY(50);
    const auto bar = [](const Ref<Bitmap>& portrait) {
        Dialog& box = room().createDialog({.parts = {Dialog::createPart("hello", portrait)}, .position = Dialog::TOP});
        EXPECT_EQ(allIn<Bitmap>(box).size(), portrait ? 1 : 0);
        EXPECT_EQ(box.inner("bgtop").bounds().bottom(), 0);
        // The matrix brings the bar into the coordinates of the box's parent, where it can be
        // compared with the 1280 wide stage.
        return box.matrix().apply(box.inner("bgcenter").bounds());
    };
    const Rect withPortrait = bar(face);
    EXPECT_EQ(withPortrait.y, -36);
    EXPECT_DOUBLE_EQ(withPortrait.height, 162.5);
    // The bar is centred on the width that the strip on the right leaves free, not on the whole
    // stage.
    EXPECT_NEAR(withPortrait.centre().x, (1280 - strip().width()) / 2, 2);
    EXPECT_EQ(bar(nullptr), withPortrait);
}

TEST_F(DialogTest, ACutSceneWaitsAtItsStopsEvenOnItsLastFrame)
{
    // The first stop holds two lines and the second one line, so three taps are needed. The first
    // tap only changes the line, the second lets the film run on to frame 10, and the third ends
    // it and leads to the hall.
    const std::vector stops{InteractiveCutScene::create(3, {{"hello"}, {"yes"}}),
                            InteractiveCutScene::create(10, {{"bye"}})};
    enter<CutScene>(defineClass<InteractiveCutScene>("Test.cutscenes::Chat", {}, art::Film, hall, stops));
    for (const char* expected : {"Hello", "Yes", "Goodbye"}) {
        advance(2s);
        EXPECT_EQ(line(), expected);
        // Input to the engine's view is off during the film, yet the tap below still moves the
        // line on.
        EXPECT_FALSE(inputIsOn());
        tapOn();
    }
    EXPECT_EQ(roomName(), "Hall");
    EXPECT_TRUE(inputIsOn());
}

TEST_F(DialogTest, ACutScenesBoxOutlivesItsUnloadAndGoesWhenTheCutSceneIsDestroyed)
{
    const std::vector stops{InteractiveCutScene::create(3, {{"hello"}})};
    // The Ref keeps the film alive after the engine lets go of it, so that it can still be asked
    // about its box.
    const Ref<InteractiveCutScene> film = &enter<InteractiveCutScene>(
        defineClass<InteractiveCutScene>("Test.cutscenes::Chat", {}, art::Film, hall, stops));
    advance(2s);
    ASSERT_EQ(line(), "Hello");
    const Ref<Dialog> box = film->dialog();

    enter(hall);
    // Leaving the film unloads it but keeps the box attached. Only the end of the game cuts the
    // link on both sides.
    EXPECT_EQ(film->dialog(), box.get());
    EXPECT_EQ(box->parent(), film.get());
    turn([this] { engine->endGame(); });
    EXPECT_FALSE(film->dialog() || box->parent());
}

TEST(DialogLayoutTest, LinesBreakAtTheFirstSpacePastAnEvenShare)
{
    // "one two six" has 11 characters, which at 10 a line makes two lines of about 5.5, so the
    // break falls at the space after "two" and not at the one after "one". Breaks already in the
    // text stay, and only "bb cc dd" is split further. "éé éé" is 5 characters but 9 bytes in
    // UTF-8, so it stays whole only when characters are counted. A word without spaces is never
    // cut, and a length of 0 still gives a result.
    for (const auto& [text, length, sliced] : {std::tuple{"one two", 7, "one two"},
                                               {"one two six", 10, "one two\nsix"},
                                               {"a\nbb cc dd", 5, "a\nbb cc\ndd"},
                                               {"éé éé", 5, "éé éé"},
                                               {"unbreakable", 3, "unbreakable"},
                                               {"a b", 0, "a\nb"}})
        EXPECT_EQ(sliceIntoLines(text, length), sliced);
}

TEST(DialogLayoutTest, TheLeftLayoutMakesRoomForAPortraitAndButtons)
{
    const Point text{200, 20};
    const std::vector<Point> two{{150, 30}, {150, 30}};
    struct Case {
        DialogContent content;
        Rect background;
        Point text;
        std::vector<Point> buttons;
    };
    // Text is centred in the width when there are buttons: (390 - 200) / 2 = 95 in a row and (290
    // - 200) / 2 = 45 in a column. Buttons stand 15 apart, as in 30 + 150 + 15 = 195 across and 72
    // + 30 + 15 = 117 down. The portrait pushes the left edge out to -110 - 15 = -125.
    for (const Case& expected : std::vector<Case>{
             {{.text = text, .noPicExtraMargins = 20}, {0, 0, 235, 55}, {17, 17}},
             {{.text = text, .portrait = Rect{-110, 0, 100, 100}}, {-125, 0, 390, 115}, {25, 47}},
             {{.text = text, .buttons = two}, {0, 0, 390, 65}, {95, 7}, {{30, 42}, {195, 42}}},
             {{.text = text, .buttons = two, .buttonsInColumn = true},
              {0, 0, 290, 125},
              {45, 7},
              {{15, 72}, {15, 117}}},
         }) {
        const DialogLayout layout(expected.content);
        EXPECT_EQ(layout.background, expected.background);
        EXPECT_EQ(layout.text, expected.text);
        EXPECT_EQ(layout.buttons, expected.buttons);
    }
}

} // namespace
} // namespace vel
