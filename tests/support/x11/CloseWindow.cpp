// close-window WINDOW: asks a window to close, as a window manager does for its close button.

#include <X11/Xlib.h>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    ::Display* const display = argc == 2 ? XOpenDisplay(nullptr) : nullptr;
    if (!display) {
        std::cerr << "usage: close-window WINDOW, on the X server of DISPLAY\n";
        return EXIT_FAILURE;
    }
    // Base 0 accepts the forms that X tools print: 0x1a and 26 are the same window.
    const Window window = std::stoul(argv[1], nullptr, 0);
    XClientMessageEvent message{.type = ClientMessage,
                                .display = display,
                                .window = window,
                                .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                                .format = 32};
    // The request is a WM_PROTOCOLS message that carries this atom. The window's own program
    // decides what to do with it.
    message.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.data.l[1] = CurrentTime;
    XEvent event{.xclient = message};
    // With an empty mask the event goes to the client that created the window. Success means it
    // was sent, not that the window closed.
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    // Closing also flushes the event, which may still wait in Xlib's buffer.
    XCloseDisplay(display);
    return sent ? EXIT_SUCCESS : EXIT_FAILURE;
}
