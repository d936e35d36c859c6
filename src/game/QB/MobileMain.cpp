/*
 * Wires the game into the framework in stages. The constructor sets device options, starts the
 * services and subscribes to the engine's events; the init handler then configures links, display,
 * language and dialogue behind a loading screen. The start handler builds the hints, the story
 * state, the list of what is saved and the inventory, loads the menu and uncovers the view. The
 * end handler resets the sound and stops saving in the background until play begins again.
 */
#include "game/QB/MobileMain.h"

#include "BuildSettings.h"
#include "framework/QuestV2/Dialog.h"
#include "framework/QuestV2/MobileQuestEngine.h"
#include "framework/QuestV2/helpers/Code.h"
#include "framework/langV2/LangController.h"
#include "framework/utils/AsyncLoader.h"
#include "framework/utils/MobileAd.h"
#include "framework/utils/Ombrix.h"
#include "framework/utils/SaveSystem.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VelMonitor.h"
#include "framework/utils/VelSoundController.h"
#include "framework/utils/VersionController.h"
#include "game/Art.h"
#include "game/QB/Characters.h"
#include "game/QB/ENUM.h"
#include "game/QB/SaveFiles.h"
#include "game/QB/langs/Languages.h"
#include "runtime/Host.h"

namespace qb {
namespace {

const ClassRegistration<MobileMain, GameBase> registration("QB::MobileMain");

void startServices()
{
    // The path is appended to the host as it stands, so the configured host must bring its own
    // trailing slash.
    const std::string documents = std::string(config::FEED_HOST) + "appscreens/quellbrookhunt/moregames_";
    VelMonitor::init(config::PROBE_ADDRESS);
    Ombrix::init(documents + "gp.xml", documents + "ios.xml", documents + "amz.xml", {"dorvFeat_img", "dorv1_img"});
    MobileAd::init({MobileAd::ironSourceInit(config::AD_KEY_ANDROID, config::AD_KEY_IOS)});
}

void setUpLinks()
{
    VersionController::init(displayRoot(), 1);
    VersionController::forceOverrideLinking(true);
    VersionController::setSponsorLinks(config::SPONSOR_SITE);
    VersionController::setDevLink(config::DEVELOPER_SITE);
    VersionController::logProgress("A_Loading");
}

void setUpDisplay()
{
    Display& display = host().display();
    display.setFullScreen(false);
    display.setContextMenu(true, false);
    // The pointer is tested first, as a host may have no immersive mode. Without a supported one,
    // a mobile device gets ordinary full screen, and anything else keeps the window chosen above.
    if (ImmersiveFullScreen* immersive = host().immersiveFullScreen(); immersive && immersive->isSupported())
        immersive->enter();
    else if (Utils::isMobile())
        display.setFullScreen(true);
    display.setOrientation(MobileQuestEngine::isPortraitView() ? Orientation::Default : Orientation::RotatedRight);
}

void setUpDialogue()
{
    Dialog::init(
        {.graphicsClass = Asset{"Dialog_GD"}, .position = Dialog::TOP, .voicePrefix = "", .automaticSlice = 70});
    // Registering converts the portraits to bitmaps, so they are drawn here and not at a speaker's
    // first line.
    Characters::registerPortraits();
    Dialog::setDefaultDialogActor(Characters::DIALOG_ACTOR_MAIN);
    Dialog::setFlow(Dialog::createFlowObject(Dialog::CENTER, Dialog::HORIZONTAL));
    Dialog::setNoPicExtraMargins(20);
    Dialog::setPicY(50);
    Dialog::setDubVolume(0.8);
    DialogBtn::setAutoResize(true);
    DialogBtn::setFlow(DialogBtn::CENTER, DialogBtn::HORIZONTAL);
}

void onPause()
{
    MobileAd::pauseIron();
    VelSoundController::musicOff();
    if (!LangController::isMute())
        Dialog::stopDub();
}

// Brings back the ads and the music only. A dub that was stopped on pausing is not taken up again.
void onResume()
{
    MobileAd::resumeIron();
    VelSoundController::musicOn();
}

void onResize() { Engine::resize(); }

void init(const EngineEvent& event)
{
    QuestEngine& engine = *event.carried<QuestEngine>();
    AsyncLoader::init(Asset{"AsyncLoader_GD"});
    AsyncLoader::show();
    // Stays hidden until the start handler shows it, half a second after the menu has been loaded.
    engine.engineView().setVisible(false);

    setUpLinks();
    setUpDisplay();
    LangController::setLang({.lang = classOf<English>(), .deviceFont = false, .dialogsSlice = 65});
    displayRoot().addEventListener(Event::DEACTIVATE, &onPause);
    displayRoot().addEventListener(Event::ACTIVATE, &onResume);

    QuestEngine::setPickupSound(Asset{"Pickup_MP3"});
    setUpDialogue();
    engine.setPopupGraphics(Asset{"Popup_GD"});
    engine.setPopupHideInventory(false);
    QuestEngine::setNotWork({Dialog::createPart("doesntwork_zodida", Characters::DIALOG_ACTOR_MAIN)});
}

void onEndGame()
{
    // Stopping comes first, or it would silence the loop started on the next line.
    VelSoundController::stopAllSounds();
    VelSoundController::playSound(Asset{"Music_MP3"}, VelSoundController::MUSIC_LOOP);
    // With the listener left on, going to the background at the menu would write a save whose
    // current screen is the menu, and such a save is refused when the player wants to continue.
    MobileMain::unbindSaveOnExit();
}

void addInventory(QuestEngine& engine)
{
    engine.addInventory({.graphicsClass = Asset{"Inventory_GD"},
                         .blockSize = {0, 95},
                         .blockStartLoc = {3, 7.5},
                         .direction = Inventory::TTB,
                         .docking = Inventory::RIGHT,
                         .selection = Asset{"Shade_GD"},
                         .scroll = Inventory::createScrollSettings(6)});
    Inventory::setAnimated(true);

    // Each pair comes with the action that yields the third item and a callback that reports the
    // step to the hints. The second pair's callback plays a sound as well.
    engine.createInvActions(art::InvPot, art::InvKernel, InventoryItem::useItem(art::InvFullpot),
                            [] { HintSystem::progress("InvPot->InvKernel"); });
    engine.createInvActions(art::InvWarmwater, art::InvIce, InventoryItem::useItem(art::InvIcekey), [] {
        HintSystem::progress("InvWarmwater->InvIce");
        VelSoundController::playSound(Asset{"UseWarmwaterIce_MP3"});
    });
}

void startGame(const EngineEvent& event)
{
    QuestEngine& engine = *event.carried<QuestEngine>();
    VersionController::play();
    HintSystem::init(MobileMain::HINTS());
    // Hints stay off while the menu is up; they are enabled once a part begins or a save has been
    // loaded.
    HintSystem::disable();
    // The alphabet runs from 1 to 8, so neither 0 nor 9 can turn up in the code.
    Code::createFor(classOf<PustaffmachineA>(), 6, Code::alphabetOf("12345678"));
    // Creates the timer that the story state's save and load rely on, so it has to run before the
    // save system can be asked for either.
    ENUM::init();
    SaveSystem::init(SaveFiles::kGame, {SubSave::of<ENUM>(), SubSave::of(engine), SubSave::of<HintSystem>()});
    addInventory(engine);

    engine.loadScreen(classOf<Menu>());
    engine.hideInventory();
    Engine::resize();
    VersionController::logProgress("G_Start");
    // The view appears just before the loader goes, so the player does not watch the menu being
    // put together.
    after(500ms, engine, [&engine] {
        engine.engineView().setVisible(true);
        AsyncLoader::hide();
    });
    displayRoot().addEventListener(Event::RESIZE, &onResize);
}

} // namespace

MobileMain::MobileMain()
    : GameBase({.settingsClass = classOf<HintSettings>(),
                .hudClass = classOf<GeneralHud>(),
                .engineClass = classOf<MobileQuestEngine>()})
{
    host().display().setMultiTouch(false);
    host().display().setKeepAwake(true);
    // After the timer of the base, which creates the HUD.
    after(0ms, *this, &Hud::hide);
    VelSoundController::setMusicVolume(0.6);
    startServices();
    addEventListener(EngineEvent::INIT, &init);
    addEventListener(EngineEvent::END_GAME, &onEndGame);
    addEventListener(EngineEvent::START, &startGame);
}

// The pause handler listens to the same event and was added earlier, so the sound is turned off
// before the game is saved.
void MobileMain::bindSaveOnExit() { displayRoot().addEventListener(Event::DEACTIVATE, &SaveFiles::saveGameQuietly); }

// Removal has to name the very function that was added; a lambda in either place would leave the
// listener on.
void MobileMain::unbindSaveOnExit()
{
    displayRoot().removeEventListener(Event::DEACTIVATE, &SaveFiles::saveGameQuietly);
}

} // namespace qb
