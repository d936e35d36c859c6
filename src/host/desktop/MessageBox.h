#pragma once

#include "host/desktop/Sdl.h"
#include "runtime/Host.h"

namespace vel {

/// Waits for the player's choice; null when the box was closed. Throws when it cannot be shown.
/// Nothing can interrupt the wait, so SIGINT and SIGTERM end the process meanwhile: deactivate first.
const Alert::Choice* showMessageBox(const Alert& alert, SDL_Window* parent);

} // namespace vel
