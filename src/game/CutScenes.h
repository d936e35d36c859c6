#pragma once

#include "framework/QuestV2/InteractiveCutScene.h"
#include "game/Rooms.h"

// A cut-scene is its art, the screen that follows it, and the lines at which its animation stops.

namespace qb {

/// A line of the player's, and the sound of what happens when it is dismissed.
inline DialogPart asideThen(std::string key, Asset sound)
{
    DialogPart part = aside(std::move(key));
    part.dialogPartEndFunc = [sound] { playSound(sound); };
    return part;
}

} // namespace qb
