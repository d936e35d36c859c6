#pragma once

#include "framework/QuestV2/events/HelperEvent.h"
#include "framework/QuestV2/helpers/Code.h"
#include "game/Rooms.h"

// What every pop-up is written with. A pop-up's art is named after its class, and so is its step.

namespace qb {

/// What follows when a puzzle is solved.
struct Success {
    /// The method that the room publishes for it.
    const char* callback = "solved";
    Asset sound;
    /// The step is reported before the pop-up closes, for a callback that ends the part.
    bool reportFirst = false;
};

/// Closes the pop-up, tells the room, and reports the step.
void succeed(InteractiveScreen& popup, Success success);
/// Does so at the puzzle's first HelperEvent::DONE.
void succeedWhenDone(InteractiveScreen& popup, Success success = {});
/// Runs when the pop-up is first opened.
void onFirstOpening(InteractiveScreen& popup, std::function<void()> action);
/// Answers a wrong try on the done control.
void complainWhenWrong(InteractiveScreen& popup);
/// Keeps the inventory strip, which a minigame would hide, on display.
void keepInventory(InteractiveScreen& popup);
/// Keeps the fields of these keys filled in the language in force.
void bindTexts(InteractiveScreen& popup, std::vector<std::string_view> keys);

LockOptions wheels(const char* code, Asset sound, const Alphabet& alphabet = Code::DEFAULT_MAPPING);
LockOptions keypad(std::vector<std::string> codes, Asset sound, const Alphabet& alphabet, const char* prefix = "btn");

inline constexpr Asset kDialSound{"BtnPuofficedrawerPubsafePugreensafe_MP3"};
inline constexpr Asset kRatchetSound{"BtnPustairsPuelevator_MP3"};

} // namespace qb
