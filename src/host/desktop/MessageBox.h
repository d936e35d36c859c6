#pragma once

#include "host/desktop/Sdl.h"
#include "runtime/Host.h"

namespace vel {

/// Shows the alert in a box above `parent` and waits for the player's choice: null when the box was closed. Throws
/// when it cannot be shown. Closing the parent, SIGINT and SIGTERM close the box, and leave their quit to the event
/// loop; other events of the parent that are not input wait there too.
const Alert::Choice* showMessageBox(const Alert& alert, SDL_Window* parent);

} // namespace vel
