/*
 * Plays what surrounds the story: the menu, the panels, the choice of language, hints, saves and
 * endings. The tests press buttons by name and then look at the screen, the alerts, the sounds and
 * the stored files. Going to the menu or deactivating the game writes save.dat, and a part's
 * button on the menu reads it back; between those two steps several tests copy, replace or damage
 * the file. The language is kept apart in lang.dat. The last test uses a second process, to show
 * that the files alone carry the state.
 */
#include "BuildSettings.h"
#include "framework/QuestV2/Inventory.h"
#include "framework/QuestV2/MobileQuestEngine.h"
#include "framework/QuestV2/PopupScreen.h"
#include "framework/display/Hud.h"
#include "framework/langV2/LangController.h"
#include "framework/utils/SaveSystem.h"
#include "game/Art.h"
#include "game/GameTest.h"
#include "game/QB/Characters.h"
#include "game/QB/ENUM.h"
#include "game/QB/MobileMain.h"
#include "runtime/data/Amf3.h"
#include "runtime/data/Deflate.h"
#include "support/TemporaryFolder.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class GameFrame : public GameTest {
protected:
    using GameTest::GameTest;

    bool stored(const std::string& file) { return storage().files().exists(file); }
    // Needs a moment at which the HUD's button can be pressed, and has the effect of saving the
    // game.
    void goToMenu() { press({"openbtn", "mainmenubtn"}); }
    static std::vector<Bitmap*> hintPictures() { return visibleIn<Bitmap>(*Hud::reference()); }

    // The menu is told by three signs: part one can be started, the HUD's button is out of reach
    // and the strip is hidden.
    void expectMenu()
    {
        EXPECT_TRUE(canPress("Playpart1_GD"));
        EXPECT_FALSE(canPress("openbtn"));
        EXPECT_FALSE(Inventory::instance()->visible());
    }

    /// Reads the cards in the office, which opens the way out.
    void findALead()
    {
        press("Callingcards_GD");
        // Both waits are needed. The player still stands in the office when the cards are pressed,
        // so waiting for "Office" alone would end at once.
        listenUntil([] { return screenName() == "Map"; });
        listenUntil([] { return screenName() == "Office"; });
    }

    // Judges by an item that is gone once the way out is open. This means something only in the
    // office, as another room may lack the item anyway; callers check the screen first.
    static bool hasLead() { return !room().itemExists(Asset{"Exitoffice_GD"}); }
};

TEST_F(GameFrame, TheFirstLaunchAsksForALanguageAndStoresIt)
{
    launch();
    EXPECT_FALSE(canPress("Playpart1_GD"));
    press("German_GD");
    // The choice takes effect at once, before it is confirmed. Cancelling has to bring English
    // back and leave nothing stored.
    EXPECT_EQ(LangController::currentLangString(), "German");
    press("cancelbtn");
    EXPECT_EQ(LangController::currentLangString(), "English");
    EXPECT_FALSE(stored("lang.dat"));

    press({"Greek_GD", "confirmbtn"});
    expectMenu();
    EXPECT_EQ(SaveSystem::getSave("lang.dat")[classOf<LangController>().qualifiedName()]["currentLang"].asText(),
              "QB.langs::Greek");
    EXPECT_THAT(audio().playing(), ElementsAre("Music_MP3"));
    // No game has begun, so leaving from the menu must not create a save.
    runtime().deactivate();
    EXPECT_FALSE(stored("save.dat"));
}

TEST_F(GameFrame, MainMenuSavesAndPlayResumes)
{
    startPartOne();
    findALead();
    goToMenu();
    expectMenu();

    press("Playpart1_GD");
    ASSERT_EQ(screenName(), "Office");
    EXPECT_TRUE(hasLead());
    EXPECT_TRUE(canPress("openbtn"));
    EXPECT_TRUE(Inventory::instance()->visible());
    // Exactly one sound: a second theme started on the way back would fail here.
    EXPECT_THAT(audio().playing(), ElementsAre("Music_MP3"));
    EXPECT_THAT(alerts(), IsEmpty());
}

TEST_F(GameFrame, StartingOverASaveOfTheOtherPartAsksFirst)
{
    startPartOne();
    goToMenu();
    const Bytes save = storage().files().read("save.dat");
    press("Playpart2_GD");
    // Alerts pile up over the test, answered ones included, so the third is at index 2 further
    // down.
    EXPECT_THAT(alerts().at(0).message, HasSubstr("save for part 1, starting part 2"));
    answerAlert("Cancel");
    expectMenu();

    press("Playpart2_GD");
    answerAlert("New Game");
    advance(250ms);
    EXPECT_EQ(screenName(), "CsExpopening");
    // Starting the other part does not touch the file yet. The old save lasts until the new game
    // is saved, which the next step does.
    EXPECT_EQ(storage().files().read("save.dat"), save);

    goToMenu();
    press("Playpart1_GD");
    EXPECT_THAT(alerts().at(2).message, HasSubstr("save for part 2, starting part 1"));
}

TEST_F(GameFrame, OnlyAConfirmedResetDeletesTheGameAndItKeepsTheLanguage)
{
    startPartOne();
    // Deactivating writes the save that the reset is then about.
    runtime().deactivate();
    runtime().activate();
    press({"openbtn", "settingsbtn", "quitbtn", "cancelbtn"});
    EXPECT_TRUE(stored("save.dat"));

    press({"quitbtn", "confirmbtn"});
    // Deactivating would normally save, so this shows that the deleted game is not written back.
    runtime().deactivate();
    EXPECT_FALSE(stored("save.dat"));
    EXPECT_TRUE(stored("lang.dat"));
    expectMenu();
}

TEST_F(GameFrame, PanelsLeadToEachOtherAndBackToTheGame)
{
    startPartOne();
    // Switches the music and the voices off on the way through the panels, for the last check of
    // this test.
    press({"openbtn", "settingsbtn", "musicb", "dubb", "closebtn", "morebtn", "closebtn"});
    press({"openbtn", "settingsbtn", "Languaebtn_GD"});
    EXPECT_EQ(LangController::currentLangString(), "English");
    press({"Czech_GD", "confirmbtn"});
    EXPECT_EQ(LangController::currentLangString(), "Czech");
    EXPECT_TRUE(canPress("openbtn"));

    runtime().deactivate();
    runtime().activate();
    press("Callingcards_GD");
    EXPECT_TRUE(Dialog::instance());
    // A line is open and still nothing sounds, so both switches have held through the change of
    // language and the pause.
    EXPECT_THAT(audio().playing(), IsEmpty());
}

TEST_F(GameFrame, AHintStaysUntilTheNextTap)
{
    startPartOne();
    press({"openbtn", "watchbtn"});
    EXPECT_THAT(hintPictures(), SizeIs(2));
    // While a hint is up, the panel's close button cannot be pressed; the next tap serves to put
    // the hint away.
    EXPECT_FALSE(canPress("closebtn"));
    tap(Point{600, 900});
    EXPECT_THAT(hintPictures(), IsEmpty());

    // Goes to the menu straight from an open hint, which must not keep the game from being saved.
    press({"watchbtn", "mainmenubtn"});
    expectMenu();
    EXPECT_TRUE(stored("save.dat"));
}

TEST_F(GameFrame, PartTwoFromTheMenuHasItsOwnHints)
{
    launchInEnglish();
    press("Playpart2_GD");
    for (const char* moment : {"begun", "resumed"}) {
        // The hint is drawn at random, yet the same one is expected both times. The first round
        // looks at the part as begun, the second after a save and a return.
        EXPECT_EQ(HintSystem::getRandomHint().value().hintClass.shortName(), "Oldchinese_click") << moment;
        goToMenu();
        press("Playpart2_GD");
    }
}

TEST_F(GameFrame, PartOneLeadsIntoPartTwoAndTheLastEndingDeletesTheSave)
{
    startPartOne();
    visit(classOf<Finalscreen>());
    EXPECT_FALSE(canPress("start2btn"));
    runtime().deactivate();
    // Kept because the way on leads into part two, whose save then takes the place of this one.
    const Bytes atTheEnding = storage().files().read("save.dat");
    press("continuebtn");
    EXPECT_EQ(screenName(), "CsExpopening");

    goToMenu();
    // Has to come after going to the menu, which writes the save itself and would replace these
    // bytes.
    storage().files().write("save.dat", atTheEnding);
    press("Playpart1_GD");
    EXPECT_FALSE(Inventory::instance()->visible());
    press("start2btn");
    EXPECT_EQ(screenName(), "CsExpopening");

    visit(classOf<Csexpend>());
    listenUntil([] { return screenName() == "FinalscreenE"; });
    press("closebtn");
    expectMenu();
    // Closing the last ending finishes the game, so there must be nothing left to resume.
    EXPECT_FALSE(stored("save.dat"));
}

// Reached through its cut-scene, part one's ending shows the panel into part two; resumed, it shows none, and its own
// buttons are pressed instead. Part two's ending resumes as it was left.
TEST_F(GameFrame, AnEndingResumesWithItsOwnButtons)
{
    using Buttons = std::vector<std::string_view>;
    // Each ending, the cut-scene before it and the button of its part on the menu; then, as reached and as resumed,
    // what can be pressed there and the player's way from there to the menu.
    const struct Ending {
        ClassRef screen;
        ClassRef cutScene;
        std::string_view play;
        // Listed in the order in which `pressable` asks, since the vectors are compared element by
        // element.
        Buttons reached;
        // Pressed in this order. The list does not own its strings' array, which lives as long as
        // `endings`, so the entries are used by reference within this test.
        std::initializer_list<std::string_view> leaveReached;
        Buttons resumed;
        std::initializer_list<std::string_view> leaveResumed;
    } endings[]{{classOf<Finalscreen>(),
                 classOf<Csend>(),
                 "Playpart1_GD",
                 {"continuebtn"},
                 {"continuebtn", "openbtn", "mainmenubtn"},
                 {"start2btn", "closebtn", "offerbtn", "ratebtn", "openbtn"},
                 {"start2btn", "openbtn", "mainmenubtn"}},
                {classOf<FinalscreenE>(),
                 classOf<Csexpend>(),
                 "Playpart2_GD",
                 {"closebtn", "offerbtn", "ratebtn", "openbtn"},
                 {"closebtn"},
                 {"closebtn", "offerbtn", "ratebtn", "openbtn"},
                 {"closebtn"}}};
    const auto pressable = [this] {
        Buttons found;
        for (const std::string_view button :
             {"start2btn", "continuebtn", "closebtn", "offerbtn", "ratebtn", "openbtn"}) {
            if (canPress(button))
                found.push_back(button);
        }
        return found;
    };

    launchInEnglish();
    for (const Ending& ending : endings) {
        const std::string name = ending.screen.shortName();
        // The order of the endings matters here. The first leaves the player at the menu with a
        // save of part two, so the second one's button resumes that part and raises no question
        // about another save.
        press(ending.play);
        visit(ending.cutScene);
        listenUntil([&] { return screenName() == name; });
        EXPECT_EQ(pressable(), ending.reached) << name;
        runtime().deactivate();
        const Bytes save = storage().files().read("save.dat");
        press(ending.leaveReached);

        // The way out has changed the save by now: from part one's ending it leads into part two,
        // and from part two's it deletes the file.
        storage().files().write("save.dat", save);
        press(ending.play);
        ASSERT_EQ(screenName(), name);
        EXPECT_EQ(pressable(), ending.resumed) << name;
        EXPECT_FALSE(Inventory::instance()->visible()) << name;
        press(ending.leaveResumed);
    }
}

TEST_F(GameFrame, ATapOpensOneAddressWhichIsTheFeedsWhenItHasOne)
{
    // Served before the launch, so that the feed is there whenever the game asks for it.
    simulatedNetwork().serve(std::string(config::FEED_HOST) + "appscreens/quellbrookhunt/moregames_gp.xml",
                             "<links><dorvFeat_link_and>https://fed.invalid/</dorvFeat_link_and></links>");
    launchInEnglish();
    press({"defaultimg", "Playpart1_GD", "openbtn", "morebtn", "offerbtn", "ratebtn"});
    // The exact list shows that the picture on the menu opens the feed's address, that the offer
    // and the rating open one each, and that the presses in between open none.
    EXPECT_THAT(openedAddresses(),
                ElementsAre("https://fed.invalid/", config::ADVERTISED_ANDROID, config::RATING_ANDROID));
}

TEST_F(GameFrame, ASaveThatCannotBeRestoredIsSetAside)
{
    startPartOne();
    findALead();
    // Sets a flag of the story by hand. The failed restoring must not leave it standing, which is
    // checked below.
    ENUM::vent = true;
    goToMenu();
    // The hints are restored last, when the story and the rooms already stand.
    Value save = SaveSystem::getSave();
    // Puts a number where the hints keep their state. The file still unpacks and decodes, so the
    // failure comes during the restoring and not while reading.
    save.set(classOf<HintSystem>().qualifiedName(), 7);
    const Bytes damaged = Deflate::compress(Amf3::encode(save));
    storage().files().write("save.dat", damaged);

    press("Playpart1_GD");
    ASSERT_THAT(alerts(), SizeIs(1));
    const std::string& message = alerts()[0].message;
    // The file's name is the last word of the message, without the final character. In "kept as
    // a.dat." the name starts at 8 and has 14 - 8 - 1 = 5 characters, which gives "a.dat".
    const std::size_t name = message.rfind(' ') + 1;
    EXPECT_EQ(storage().files().read(message.substr(name, message.size() - name - 1)), damaged);
    EXPECT_FALSE(stored("save.dat"));
    EXPECT_FALSE(ENUM::vent);
    expectMenu();

    // With the bad save out of the way, the same button begins a new game, which runs through the
    // opening and knows nothing of the lead found before.
    press("Playpart1_GD");
    listenUntil([] { return screenName() == "Office"; });
    EXPECT_FALSE(hasLead());
}

TEST_F(GameFrame, ASaveWithoutTheItemActionsIsSetAside)
{
    startPartOne();
    goToMenu();
    Value save = SaveSystem::getSave();
    Value engine = save[classOf<MobileQuestEngine>().qualifiedName()];
    // The save stays well formed and the field is present, but its record is empty. That has to be
    // refused as well, not resumed without the actions.
    engine.set("_useItemsActions", Value::record());
    save.set(classOf<MobileQuestEngine>().qualifiedName(), engine);
    storage().files().write("save.dat", Deflate::compress(Amf3::encode(save)));

    press("Playpart1_GD");
    ASSERT_THAT(alerts(), SizeIs(1));
    EXPECT_THAT(alerts()[0].message, HasSubstr("could not be restored"));
    EXPECT_FALSE(stored("save.dat"));
    expectMenu();
}

TEST_F(GameFrame, FilesThatCannotBeWrittenNeitherEndNorStopTheGame)
{
    launch();
    // Storage fails from here until mend(). The language cannot be stored, yet the player still
    // reaches the menu.
    storage().failFrom(1);
    press({"English_GD", "confirmbtn"});
    expectMenu();
    storage().mend();
    press("Playpart1_GD");

    storage().failFrom(1);
    // When the game is being deactivated, the failure goes to the error stream and raises no
    // alert.
    testing::internal::CaptureStderr();
    runtime().deactivate();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("save.dat"));
    EXPECT_THAT(alerts(), IsEmpty());
    runtime().activate();

    press({"openbtn", "settingsbtn", "closebtn", "mainmenubtn"});
    EXPECT_THAT(alerts().at(0).message, HasSubstr("save.dat"));
    // The player asked for the menu, but leaving would lose what could not be saved, so the game
    // tells him and stays where it is.
    EXPECT_EQ(screenName(), "Csopening");

    storage().mend();
    press("mainmenubtn");
    EXPECT_EQ(screenName(), "Menu");
}

TEST_F(GameFrame, ACutSceneResumesFromItsStartAndALockFromItsFirstState)
{
    launchInEnglish();
    press("Playpart1_GD");
    // Waits until a later line of the opening is up, so that a resume at the same spot would
    // differ from one at the start.
    listenUntil([] { return Dialog::instance() && Dialog::instance()->shownPart()->txt == "zodida126"; });
    goToMenu();
    press("Playpart1_GD");
    ASSERT_EQ(screenName(), "Csopening");
    EXPECT_EQ(listenUntil([] { return screenName() == "Office"; }).at(0), "zodida124");

    advance(2s);
    // Turns the first wheel once before leaving. Had that turn been kept, the turns below would
    // end at 1496 instead of 0496, and the drawer would stay shut.
    press({"Drawers_GD", "num0"});
    goToMenu();
    press("Playpart1_GD");
    ASSERT_EQ(PopupScreen::popup()->type().shortName(), "Puofficedrawer");
    // From "0000", as on the first try.
    for (const auto& [wheel, turns] : {std::pair{"num1", 4}, {"num2", 9}, {"num3", 6}}) {
        for (int turn = 0; turn < turns; ++turn)
            press(wheel);
    }
    listenUntil([] { return !PopupScreen::popup(); });
    EXPECT_EQ(room().getUseItem(Asset{"Drawers_GD"}).currentFrame(), 2);
}

TEST_F(GameFrame, TheFortuneMachineHoldsThePlayerWhileItTurnsAndStillWorksAfterASave)
{
    startPartOne();
    visit(classOf<Arcade1>());
    turn([] { room().injectItem(InventoryItem::useItem(art::InvGtoken)); });
    advance(1s);
    // The strip, not the item, takes the tap.
    InventoryItem& token = *Inventory::getItem(art::InvGtoken);
    tap(token.localToGlobal(token.localBounds().centre()));
    press("Zoktarmachine_GD");
    // The token is spent before the save, so after it the machine has to give its note without a
    // second one.
    ASSERT_FALSE(Inventory::hasItem(art::InvGtoken));
    EXPECT_FALSE(canPress("Tomcd1_GD")) << "He can walk away while it turns";
    // Leaves in the middle of the turning, the moment at which a save could strand the machine.
    goToMenu();

    press("Playpart1_GD");
    ASSERT_EQ(screenName(), "Arcade1");
    advance(2s);
    press("Zoktarmachine_GD");
    listenUntil([] { return Inventory::hasItem(art::InvZoltarnote); });
}

/// Its files outlast a process.
class GameFrameDeathTest : private TemporaryFolder, public GameFrame {
protected:
    // TemporaryFolder is the first base, so its path exists before the game is built upon it, and
    // the folder is removed only after the game has gone.
    GameFrameDeathTest() : GameFrame({.device = DeviceProfile::desktop(), .storageFolder = path()}) {}

    void leaveWhileTheGhostSpeaks()
    {
        launch();
        press({"Dutch_GD", "confirmbtn", "Playpart2_GD"});
        visit(classOf<OfficeE>());
        turn([] { room().createSingleDialog("murderer2", Characters::MURDERER); });
        runtime().deactivate();
        // Ends the process without running destructors. The folder is therefore not removed, and
        // whatever the next process finds was written by deactivate().
        std::_Exit(0);
    }
};

TEST_F(GameFrameDeathTest, ANewProcessKnowsTheLanguageAndThePortraitOfAnOpenLine)
{
    // Runs the first process to its end before this one launches, so that the launch below reads
    // the files the other left behind.
    ASSERT_EXIT(leaveWhileTheGhostSpeaks(), testing::ExitedWithCode(0), "");
    launch();
    EXPECT_EQ(LangController::currentLangString(), "Dutch");
    press("Playpart2_GD");
    EXPECT_THAT(alerts(), IsEmpty());
    ASSERT_TRUE(Dialog::instance());
    // The line was given its portrait by the caller. Nothing in memory survives from that process,
    // so the save alone must lead back to the same picture.
    EXPECT_EQ(Dialog::instance()->shownPart()->portrait, Ref<Bitmap>(Characters::MURDERER));
}

} // namespace
} // namespace qb
