#include "host/desktop/XErrors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace vel {
namespace {

using Handler = int (*)(::Display*, XErrorEvent*);

Handler previous = nullptr;

// A wait for events is woken by a message to the window that it waits on, sent over a connection of SDL's own. The
// window may be destroyed over the other connection before the server reads that message, as when an alert's box
// closes with the game's window, and the server then refuses it: by default, Xlib ends the program for that.
int passOverLateWakeups(::Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return previous ? previous(display, error) : 0;
}

} // namespace

void ignoreWakeupsOfClosedWindows()
{
    const Handler replaced = XSetErrorHandler(passOverLateWakeups);
    if (replaced != passOverLateWakeups)
        previous = replaced;
}

} // namespace vel
