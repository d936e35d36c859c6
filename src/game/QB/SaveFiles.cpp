/*
 * Decides what starting a part leads to, and turns failed file operations into a message and a
 * false result. The save is read first; then the part begins afresh, the saved game resumes, or
 * the player is asked about replacing it. Beginning and resuming end in the same step, which turns
 * on background saving, the HUD and the hints.
 */
#include "game/QB/SaveFiles.h"

#include "framework/QuestV2/MobileQuestEngine.h"
#include "framework/langV2/LangController.h"
#include "framework/utils/SaveSystem.h"
#include "framework/utils/VelAlert.h"
#include "game/QB/MobileMain.h"
#include "runtime/core/Error.h"

#include <iostream>

namespace qb::SaveFiles {
namespace {

/// Runs a file operation; false when it fails. That is told in an alert of that title, or else on standard error.
bool attempt(const std::function<void()>& operation, const std::string& alertTitle = {})
{
    try {
        operation();
        return true;
    } catch (const Error& error) {
        if (alertTitle.empty() || !VelAlert::showAlert(alertTitle, error.what()))
            std::cerr << error.what() << '\n';
        return false;
    }
}

// The part is read from the name of the saved screen: a prefix of EXP means part two, anything
// else part one. The menu belongs to neither, so a save that names it is refused and ends up set
// aside.
Part partOf(const Value& save)
{
    const Value screen = save[classOf<MobileQuestEngine>().qualifiedName()]["_view"]["_currentScreen"];
    if (screen.asText() == classOf<Menu>().qualifiedName())
        screen.refuse("a screen of a running game");
    return screen.asText().starts_with("EXP") ? Part::Two : Part::One;
}

void startPlaying()
{
    MobileMain::bindSaveOnExit();
    // After the timer on which a menu that has just been loaded hides the HUD.
    after(1ms, Engine::instance().view(), &Hud::show);
    HintSystem::enable();
    Engine::resize({}, 0ms);
}

void begin(Part part)
{
    HintSystem::init(MobileMain::HINTS());
    // The hint list has just started over, and a player who begins with part two has not done this
    // step in the present game, so it is reported here.
    if (part == Part::Two)
        HintSystem::progress("Puphone2->solve");
    Engine::instance().loadScreen(part == Part::One ? classOf<Csopening>() : classOf<CsExpopening>());
    startPlaying();
}

void beginOverSave(Part part, Part saved)
{
    // Ending comes first because it unbinds saving in the background, which beginning binds again;
    // the other way round, it would stay off.
    const auto newGame = [part] {
        Engine::instance().endGame();
        begin(part);
    };
    const auto number = [](Part which) { return std::to_string(static_cast<int>(which)); };
    const std::string question = "You already have an existing save for part " + number(saved) + ", starting part " +
                                 number(part) + " will reset your progress.";
    // Where no alert can be shown, the new game starts without the question. Cancel carries no
    // action, so the save stays.
    if (!VelAlert::showAlert("Start a new game?", question, {"New Game", newGame}, Alert::Choice{"Cancel", {}}))
        newGame();
}

void abandonSave(const std::exception& cause)
{
    std::cerr << cause.what() << '\n';
    // If setting the file aside fails too, this name remains, and the message still tells where
    // the file is.
    std::string keptAs = kGame;
    attempt([&] { keptAs = SaveSystem::setAside(); });
    // Loading may have stopped halfway, so the game is ended rather than played on half restored.
    Engine::instance().endGame();
    VelAlert::showAlert("The saved game is damaged",
                        "It could not be restored, so the game will start afresh. The file has been kept as " + keptAs +
                            ".");
}

} // namespace

void play(Part part)
{
    Value save;
    // An unreadable file stops here; beginning afresh could later overwrite a save that is only
    // out of reach for the moment.
    if (!attempt([&] { save = SaveSystem::getSave(); }, "The saved game could not be read"))
        return;
    if (!save.isTruthy()) {
        begin(part);
        return;
    }
    Part saved = part;
    try {
        saved = partOf(save);
        // A save of the other part is not loaded, so nothing is restored before the player has
        // answered.
        if (saved == part)
            SaveSystem::load();
    } catch (const std::exception& error) {
        abandonSave(error);
        return;
    }
    if (saved == part)
        startPlaying();
    else
        beginOverSave(part, saved);
}

bool saveGame()
{
    return attempt([] { SaveSystem::save(); }, "The game could not be saved");
}

void saveGameQuietly()
{
    attempt([] { SaveSystem::save(); });
}

void deleteGame()
{
    attempt([] { SaveSystem::clearDisk(); }, "The saved game could not be deleted");
}

void storeLanguage()
{
    attempt([] { SaveSystem::save(kLanguage, {SubSave::of<LangController>()}); });
}

} // namespace qb::SaveFiles
