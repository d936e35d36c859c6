#pragma once

namespace vel {

/// From now on, an X server's complaint that SDL woke a window that had already gone is passed over, rather than
/// ending the program; any other complaint is handled as before. For after SDL has opened its X display.
void ignoreWakeupsOfClosedWindows();

} // namespace vel
