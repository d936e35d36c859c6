#pragma once

#include "framework/QuestV2/MapScreen.h"
#include "game/Screens.h"
#include "runtime/core/ClassRegistration.h"

// What the maps of both parts share.

namespace qb {

inline constexpr Asset kMapArt{"Map_GD"};
inline constexpr Asset kRevealSound{"MapReveal_MP3"};

template <class Place>
ScreenConnector::Plan openPlace(std::string_view art)
{
    return ScreenConnector::create(Asset{art}, classOf<Place>());
}

/// Until a room reveals it.
template <class Place>
ScreenConnector::Plan hiddenPlace(std::string_view art)
{
    return ScreenConnector::create(Asset{art}, classOf<Place>(), {.enabled = false, .alpha = 0});
}

} // namespace qb
