#pragma once

#include "framework/display/EngineTimer.h"
#include "game/Screens.h"

namespace qb {

/// A store page, and the key under which the cross-promotion feed and the link facade know it.
struct LinkRecord {
    std::string link;
    std::string id;
};

struct LinkTable {
    LinkRecord android;
    LinkRecord ios;
    LinkRecord amazon;
};

/// The story state: what one screen must know of another's past. It is saved, and reset by every start.
struct ENUM {
    /// Only travels through the save.
    static inline bool girl = true;
    /// The air ducts have been crawled through.
    static inline bool vent = false;
    /// The old quarter is on the map.
    static inline bool evil = false;
    /// The man in the toilet has gone.
    static inline bool toilet = false;
    /// The dead assistant's note has been taken.
    static inline bool deadnote = false;
    /// The play time. It is counted and saved, and no screen shows it.
    static inline Ref<EngineTimer> timer;

    static constexpr Asset mainActorClass{"Zodida_GD"};

    static const LinkTable DEFAULT_MENU_BANNER_LINK;
    static const LinkTable DEFAULT_ENDING_BANNER_LINK;
    static const LinkTable DEFAULT_ENDING_RATING_LINK;
    /// The row for this device.
    static const LinkRecord& getDefaultBannerData(const LinkTable& table);

    static void init();
    static Value getSavedState();
    /// What the record lacks stays as it is.
    static void loadSavedState(const Value& state);
};

} // namespace qb
