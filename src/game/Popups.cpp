/*
 * Holds the wiring that puzzle pop-ups share: listeners for solving, failing and opening, bound
 * texts, and the settings of code locks. A solved puzzle goes through succeedWhenDone() to
 * succeed(), which calls the room's method by name.
 */
#include "game/Popups.h"

#include "framework/langV2/LangController.h"

namespace qb {

void succeed(InteractiveScreen& popup, Success success)
{
    // Built while the pop-up is still open and reported once, either before closing or after the
    // callback. Pudomino, for example, gives "Pudomino->solve".
    const std::string step = popup.type().shortName() + "->solve";
    if (success.reportFirst)
        HintSystem::progress(step);
    // Closes first, because the callback belongs to the room and goes to whichever screen is
    // current.
    popup.closePopup();
    Screen::invokeCurrentScreen(success.callback);
    if (!success.reportFirst)
        HintSystem::progress(step);
    if (!success.sound.name.empty())
        playSound(success.sound);
}

void succeedWhenDone(InteractiveScreen& popup, Success success)
{
    popup.addEventListener(HelperEvent::DONE, popup, [&popup, success] { succeed(popup, success); }, {.once = true});
}

void onFirstOpening(InteractiveScreen& popup, std::function<void()> action)
{
    popup.addEventListener(ScreenEvent::CREATE, popup, std::move(action));
}

void complainWhenWrong(InteractiveScreen& popup)
{
    popup.addEventListener(HelperEvent::LOSE, popup, [&popup] { popup.createSingleDialog("zodida34"); });
}

void keepInventory(InteractiveScreen& popup)
{
    popup.addEventListener(ScreenEvent::SCREEN_LOAD, popup, &InteractiveScreen::showInventory);
}

void bindTexts(InteractiveScreen& popup, std::vector<std::string_view> keys)
{
    // The keys are views, so their text has to live as long as the binding; string literals do.
    LangController::bind(popup, [&popup, keys = std::move(keys)] {
        for (const std::string_view key : keys)
            LangController::setText(popup, {key});
    });
}

LockOptions wheels(const char* code, Asset sound, const Alphabet& alphabet)
{
    return keypad({code}, sound, alphabet, "num");
}

LockOptions keypad(std::vector<std::string> codes, Asset sound, const Alphabet& alphabet, const char* prefix)
{
    return {.sounds = sound, .settings = Code::createCoderSettings(alphabet, std::move(codes)), .prefix = prefix};
}

} // namespace qb
