#pragma once

#include "framework/display/GameScreen.h"
#include "game/QB/ENUM.h"

/// What the menu, the endings and the full-screen panels share.
namespace qb::Cards {

/// The address that the cross-promotion feed has for the link, or else its own.
std::string addressOf(const LinkRecord& link);

/// Makes a child of the card's art a button.
void onTap(GraphicsDesignExtension& card, std::string_view button, std::function<void()> action);

/// Keeps a panel of the stage's size in the middle of the display.
void keepCentred(DisplayObject& panel);

struct Ending {
    std::string_view headingKey;
    std::string_view closeKey;
    /// Where the rating button goes when there is no button into part two; 0 keeps that button.
    double rateX = 0;
};
inline constexpr Asset kEndingArt{"FinalScreen_GD"};
/// Binds the texts of that art, and its offer and rating buttons.
void setUpEnding(GraphicsDesignExtension& card, Ending ending);

} // namespace qb::Cards
