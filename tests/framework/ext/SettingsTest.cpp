/*
 * Opens a settings panel from a heads-up display and checks how it closes, resets the game and
 * silences sound. The fixture shows the Hud, listens for its end and destroy events and taps the
 * open button, so each test starts with one Options panel up. The panel can open a Question, whose
 * answer decides whether the game ends. Sound switches outlive the panel that set them, and a
 * panel opened later has to show them.
 */
#include "framework/FrameworkTest.h"
#include "framework/display/Hud.h"
#include "framework/display/ResetWindowBase.h"
#include "framework/ext/SettingsDub.h"
#include "framework/utils/VelSoundController.h"
#include "framework/utils/Voice.h"

namespace vel {
namespace {

struct Question : ResetWindowBase {
    Question() : ResetWindowBase(art::Ask) {}
};

struct Options : SettingsDub {
    Options() : SettingsDub(art::Panel)
    {
        // The name has to match a child in the panel's art, as the tests reach the button through
        // inner("resetbtn").
        addButton("resetbtn", [this] { createReset(classOf<Question>()); });
    }
    using SettingsDub::disableButtons;
    using SettingsDub::enableButtons;
};

const ClassRegistration<Question, ResetWindowBase> questionRegistration("Test.panels::Question");
const ClassRegistration<Options, SettingsDub> optionsRegistration("Test.panels::Options");

class SettingsTest : public FrameworkTest {
protected:
    SettingsTest()
    {
        // hud is declared further down but is initialised before this body runs, so it can be used
        // here.
        watch(hud, "", EngineEvent::END_GAME);
        hud.addEventListener(EngineEvent::DESTROY, [this](const EngineEvent& event) {
            // The same event type reports both a closed panel and other endings, and what it
            // carries tells them apart.
            note(event.carries(Hud::CLOSED_SETTINGS) ? "closed" : "destroyed");
        });
        tap(hud.inner("openbtn"));
    }

    // Looked up on each call because destroy can put another panel in its place; at(0) throws when
    // none is open.
    Options& panel() { return *allIn<Options>(hud).at(0); }
    void answer(const char* button) { tap(allIn<Question>(hud).at(0)->inner(button)); }

    Hud& hud = show<Hud>(art::Hud, classOf<Options>());
};

TEST_F(SettingsTest, AChainOfPanelsClosesOnce)
{
    // Destroying a panel with a class opens that one as its successor. The chain counts as still
    // open, so the Hud's button stays out of reach and "closed" is logged once, at the end.
    panel().destroy(classOf<Options>());
    EXPECT_EQ(allIn<Options>(hud).size(), 1);
    EXPECT_FALSE(reach(hud.inner("openbtn")));
    tap(panel().closebtn());
    EXPECT_EQ(takeLog(), "closed");
    EXPECT_TRUE(reach(hud.inner("openbtn")));

    Hud::hide();
    Hud::createSettings();
    EXPECT_TRUE(reach(panel().closebtn()));
}

TEST_F(SettingsTest, OnlyAConfirmedResetEndsTheGame)
{
    tap(panel().inner("resetbtn"));
    // Cancelling closes the question and leaves the panel up, so the reset button can be tapped
    // again.
    answer("cancelbtn");
    EXPECT_THAT(allIn<Question>(hud), IsEmpty());
    tap(panel().inner("resetbtn"));
    answer("confirmbtn");
    EXPECT_EQ(takeLog(), "end_engine");
    EXPECT_THAT(allIn<Options>(hud), IsEmpty());
}

TEST_F(SettingsTest, DisabledButtonsTakeNoTaps)
{
    panel().disableButtons();
    // The list includes the button that Options adds itself, so added buttons are locked along
    // with the built-in ones.
    for (const char* name : {"closebtn", "musicb", "sfx", "dubb", "resetbtn"})
        EXPECT_FALSE(reach(panel().inner(name))) << name;
    panel().enableButtons();
    EXPECT_TRUE(reach(panel().inner("resetbtn")));
}

TEST_F(SettingsTest, TheSwitchesSilenceAndTheSystemNeverOverridesThem)
{
    // One sound of each kind is started, so that each of the three switches has something to stop.
    VelSoundController::playSound(defineSound("Tune_MP3"), VelSoundController::MUSIC_LOOP);
    VelSoundController::playSound(defineSound("Rain_MP3"), VelSoundController::LOOP);
    Voice::dialogue().speak(defineSound("hello_MP3"));
    for (const char* name : {"musicb", "sfx", "dubb"})
        tap(panel().inner(name));
    EXPECT_THAT(audio().playing(), IsEmpty());

    // Turning music off and on from outside must not undo the player's choice: the next panel
    // still shows all three switches on frame 2.
    VelSoundController::musicOff();
    VelSoundController::musicOn();
    panel().destroy(classOf<Options>());
    for (const char* name : {"musicb", "sfx", "dubb"})
        EXPECT_EQ(panel().inner<Clip>(name).currentFrame(), 2) << name;
}

} // namespace
} // namespace vel
