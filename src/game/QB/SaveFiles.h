#pragma once

#include "game/Screens.h"

#include <string>

/// The game's two files, and what the player is told when one of them fails. Nothing here throws for a failed file.
namespace qb::SaveFiles {

inline const std::string kGame = "save.dat";
inline const std::string kLanguage = "lang.dat";

enum class Part { One = 1, Two };

/// Continues the saved game when it is of that part, and starts the part afresh when there is none. Over a save of
/// the other part it asks first. A save that cannot be restored is set aside.
void play(Part part);

/// False, after an alert that says why, when the game could not be saved.
bool saveGame();
/// For when the player is not looking: a failure only goes to standard error.
void saveGameQuietly();
void deleteGame();
void storeLanguage();

} // namespace qb::SaveFiles
