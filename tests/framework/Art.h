/*
 * Gives tests a constant for each drawing symbol, so that art::Well stands for "Well_GD". In each
 * entry the text is the constant's own name with _GD added, and the entries are in alphabetical
 * order. The compiler catches a misspelt constant where it is used, but not a misspelt text in
 * this list. Being inline, the constants can be included in many source files without clashing.
 */
#pragma once

#include "runtime/core/ClassRef.h"

/// The symbols of the drawings in art/.
namespace vel::art {

inline constexpr Asset Ask{"Ask_GD"};
inline constexpr Asset Back{"Back_GD"};
inline constexpr Asset Box{"Box_GD"};
inline constexpr Asset Card{"Card_GD"};
inline constexpr Asset Cells{"Cells_GD"};
inline constexpr Asset Chest{"Chest_GD"};
inline constexpr Asset Coins{"Coins_GD"};
inline constexpr Asset Console{"Console_GD"};
inline constexpr Asset Door{"Door_GD"};
inline constexpr Asset Face{"Face_GD"};
inline constexpr Asset Film{"Film_GD"};
inline constexpr Asset Frame{"Frame_GD"};
inline constexpr Asset Gate{"Gate_GD"};
inline constexpr Asset Hand{"Hand_GD"};
inline constexpr Asset Hero{"Hero_GD"};
inline constexpr Asset Hud{"Hud_GD"};
inline constexpr Asset Keeper{"Keeper_GD"};
inline constexpr Asset Key{"Key_GD"};
inline constexpr Asset Keypad{"Keypad_GD"};
inline constexpr Asset Lock{"Lock_GD"};
inline constexpr Asset Magnet{"Magnet_GD"};
inline constexpr Asset Mark{"Mark_GD"};
inline constexpr Asset Menu{"Menu_GD"};
inline constexpr Asset Next{"Next_GD"};
inline constexpr Asset Note{"Note_GD"};
inline constexpr Asset Option{"Option_GD"};
inline constexpr Asset OtherFace{"OtherFace_GD"};
inline constexpr Asset Panel{"Panel_GD"};
inline constexpr Asset Push{"Push_GD"};
inline constexpr Asset Rod{"Rod_GD"};
inline constexpr Asset Room{"Room_GD"};
inline constexpr Asset Rope{"Rope_GD"};
inline constexpr Asset Spark{"Spark_GD"};
inline constexpr Asset Stick{"Stick_GD"};
inline constexpr Asset Strip{"Strip_GD"};
inline constexpr Asset Twig{"Twig_GD"};
inline constexpr Asset Well{"Well_GD"};

} // namespace vel::art
