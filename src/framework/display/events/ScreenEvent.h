#pragma once

#include "framework/display/events/PreAnimEvent.h"

namespace vel {

class Screen;

/// What a switch hands to the screen that it loads.
struct LoadData {
    /// The load is only a call into the screen, a restore or a map reveal: no enter animation, no on-load logic.
    bool invoking = false;
    /// The game's own.
    std::any payload;
};

struct ScreenEvent : PreAnimEvent {
    /// A switch to no screen ends the game.
    static constexpr EventType<ScreenEvent> SWITCH_SCREEN{"switch_screen"};
    /// From a pop-up: switch the main view.
    static constexpr EventType<ScreenEvent> SWITCH_ROOT_SCREEN{"switch_root_screen"};
    static constexpr EventType<ScreenEvent> CUTSCENE_LOAD{"cutscene_loaded"};
    static constexpr EventType<ScreenEvent> SCREEN_LOAD{"screen_loaded"};
    static constexpr EventType<ScreenEvent> SCREEN_UNLOAD{"screen_unloaded"};
    static constexpr EventType<ScreenEvent> CLOSE_POPUP{"close_popup"};
    static constexpr EventType<ScreenEvent> SCREEN_ADDED{"screen_added"};
    /// A screen's first load, when it builds its content.
    static constexpr EventType<ScreenEvent> CREATE{"screen_create"};

    ClassRef screen;
    Screen* screenInstance = nullptr;
    LoadData data;

    /// `screen`, as a screen's own load and unload mean it.
    ClassRef lastScreen() const { return screen; }
    ClassRef nextScreen() const { return screen; }
};

} // namespace vel
