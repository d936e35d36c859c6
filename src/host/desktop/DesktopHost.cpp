/*
 * Runs the game from one loop that sleeps until an SDL event or the next due turn, then delivers
 * finished background jobs, runs what is due, draws, and shows one queued alert. SDL events become
 * pointer, text and activity calls on the runtime. The host's clock is steady time less start_,
 * which moves forward by the length of a minimised spell or an open alert, so neither counts as
 * elapsed. focused_, minimisedAt_ and quitting_ decide whether the runtime is active, and
 * updateActivity has to follow a change to them.
 */
#include "host/desktop/DesktopHost.h"

#include "host/desktop/MessageBox.h"
#include "runtime/core/Error.h"
#include "runtime/display/BitmapData.h"
#include "runtime/platform/Address.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <glib.h>
#include <malloc.h>

namespace vel {
namespace {

/// Turns that follow one another without delay are shown as one change, unless they take longer than this.
constexpr Milliseconds kLongestCatchUp = 100ms;

std::filesystem::path dataFolder(const std::string& id) { return std::filesystem::path(g_get_user_data_dir()) / id; }

std::filesystem::path desktopFolder(const std::string& id)
{
    // Pointing a user folder at the home folder is how XDG switches it off.
    const char* const desktop = g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP);
    std::error_code ignored;
    const bool present = desktop && std::filesystem::is_directory(desktop, ignored) &&
                         !std::filesystem::equivalent(desktop, g_get_home_dir(), ignored);
    return present ? desktop : dataFolder(id);
}

// Passed to jobs_ to rouse the loop. The event ends the wait in awaitEvents, handle drops it in
// its default case, and run goes on to deliver the results.
void wakeEventLoop()
{
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

} // namespace

// Members are initialised in the header's order, whatever this list says: window_ has to precede
// device_ and runtime_, which both take its size.
DesktopHost::DesktopHost(const Application& application)
    : icon_(application.icon),
      window_(application.id, application.title), device_{"Desktop", SDL_GetPlatform(), window_.rootSize(), true},
      private_(dataFolder(application.id)), desktop_(desktopFolder(application.id)), jobs_(wakeEventLoop),
      runtime_(*this, window_.rootSize())
{}

void DesktopHost::run()
{
    catchUp();
    present();
    // The first picture waits for neither of these.
    audio_.wake();
    runtime_.turn([this] { window_.setIcon(*BitmapData::of(icon_)); });

    for (awaitEvents(); !quitting_; awaitEvents()) {
        if (minimisedAt_)
            continue;
        // Results are delivered first so that their effects reach this pass's picture. The alert
        // comes last because it blocks the loop until it is answered.
        jobs_.deliver(runtime_);
        catchUp();
        present();
        showNextAlert();
    }
}

void DesktopHost::catchUp()
{
    followWindowSize();
    // The limit is tested between turns, so one long turn can overrun it. Turns left over stay due
    // and run after the picture.
    const Milliseconds deadline = now() + kLongestCatchUp;
    while (now() < deadline && runtime_.runNext()) {
    }
}

void DesktopHost::present()
{
    runtime_.turn([this] { window_.present(runtime_.stage()); });
    window_.showHand(runtime_.wantsHandCursor());
}

void DesktopHost::awaitEvents()
{
    // Rounding up keeps the loop from waking early and spinning: a turn due in 3.2 ms waits 4, one
    // overdue by 5 waits 0. While minimised, -1 waits without limit.
    const int wait =
        minimisedAt_ ? -1 : static_cast<int>(std::max(0.0, std::ceil((runtime_.nextDue() - now()).count())));
    SDL_Event event;
    // Only the first event is waited for. The rest of the queue is drained before anything is
    // drawn, so a burst of mouse moves costs one picture.
    for (int more = SDL_WaitEventTimeout(&event, wait); more && !quitting_; more = SDL_PollEvent(&event))
        handle(event);
}

void DesktopHost::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        quitting_ = true;
        updateActivity();
        break;
    case SDL_WINDOWEVENT:
        // An alert's box has window events of its own, and sends the last of them after it has closed.
        if (event.window.windowID == SDL_GetWindowID(window_.handle()))
            handleWindow(event.window);
        break;
    case SDL_MOUSEMOTION:
        movePointer(window_.toRoot(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(event.button);
        break;
    case SDL_KEYDOWN:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        runtime_.typeText(event.text.text);
        break;
    default:
        break;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        window_.invalidate();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setMinimised(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setMinimised(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        updateActivity();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        // During a drag the finger counts as still down outside the window; handleButton reports
        // the leave once it is released.
        if (!pressed_)
            runtime_.pointerLeave();
        break;
    default:
        break;
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (key == SDLK_F11 || (enter && (event.keysym.mod & KMOD_ALT))) {
        // A held key repeats, which would flip the window back and forth. The repeat is still
        // swallowed here, so Alt+Enter types no line break.
        if (!event.repeat)
            window_.toggleFullScreen();
    } else if (enter || key == SDLK_BACKSPACE) {
        runtime_.typeText(enter ? "\n" : "\b");
    }
}

// A press on the bars is none. Once pressed, the pointer stays on the display root, wherever the mouse goes.
void DesktopHost::handleButton(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Point position = window_.toRoot(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        pressed_ = isOnRoot(position);
        if (pressed_)
            runtime_.pointerDown(position);
    } else if (std::exchange(pressed_, false)) {
        runtime_.pointerUp(nearestOnRoot(position));
        if (!isOnRoot(position))
            runtime_.pointerLeave();
    }
}

void DesktopHost::movePointer(Point position)
{
    if (pressed_ || isOnRoot(position))
        runtime_.pointerMove(nearestOnRoot(position));
    else
        runtime_.pointerLeave();
}

bool DesktopHost::isOnRoot(Point position) const { return nearestOnRoot(position) == position; }

Point DesktopHost::nearestOnRoot(Point position) const
{
    const Point size = runtime_.stage().size();
    // With a root 800 wide, x runs from 0 to 799. std::clamp needs a stage of at least 1 by 1.
    return {std::clamp(position.x, 0.0, size.x - 1), std::clamp(position.y, 0.0, size.y - 1)};
}

void DesktopHost::followWindowSize()
{
    const Point size = window_.rootSize();
    if (size == runtime_.stage().size())
        return;
    device_.screenResolution = size;
    window_.invalidate();
    runtime_.resize(size);
}

void DesktopHost::setMinimised(bool minimised)
{
    // SDL can report one change through several events. A second minimise would otherwise restart
    // the pause, and a second restore would read an empty minimisedAt_.
    if (minimised == minimisedAt_.has_value())
        return;
    if (minimised) {
        minimisedAt_ = Clock::now();
        audio_.sleep();
    } else {
        // Started at 0 s, minimised at 10 and restored at 25, start_ becomes 15 and now() still
        // gives 10. This has to precede audio_.wake(), which places the sounds by this clock.
        start_ += Clock::now() - *std::exchange(minimisedAt_, std::nullopt);
        audio_.wake();
        window_.invalidate();
    }
    updateActivity();
}

void DesktopHost::updateActivity()
{
    const bool active = focused_ && !minimisedAt_ && !quitting_;
    if (active == std::exchange(active_, active))
        return;
    if (active)
        runtime_.activate();
    else
        runtime_.deactivate();
}

bool DesktopHost::showAlert(Alert alert)
{
    alerts_.push_back(std::move(alert));
    return true;
}

void DesktopHost::showNextAlert()
{
    if (alerts_.empty())
        return;
    // choice will point into this alert, so it has to live until the action has run.
    const Alert alert = std::move(alerts_.front());
    alerts_.pop_front();

    const bool hadFocus = std::exchange(focused_, false);
    updateActivity();
    const Clock::time_point shownAt = Clock::now();
    const Alert::Choice* choice = nullptr;
    runtime_.turn([&] { choice = showMessageBox(alert, window_.handle()); });
    start_ += Clock::now() - shownAt;
    // What was clicked or typed beside the box is not meant for the game.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    // The drained events may include the loss of focus to the box, so the earlier focus is put
    // back before the action runs.
    focused_ = focused_ || hadFocus;
    updateActivity();
    if (choice && choice->action)
        runtime_.turn(choice->action);
}

Milliseconds DesktopHost::now() const { return minimisedAt_.value_or(Clock::now()) - start_; }

// Scales a 32-bit number by 2^-32 into the range from 0 up to but not including 1: 2147483648
// gives 0.5.
double DesktopHost::random() { return std::ldexp(static_cast<double>(chance_()), -32); }

void DesktopHost::openAddress(const std::string& address)
{
    if (!Address::isWebOrStore(address))
        throw Error("Only web and store addresses can be opened");
    if (SDL_OpenURL(address.c_str()) != 0)
        throw Error("Cannot open " + address + ": " + SDL_GetError());
}

void DesktopHost::freeMemory() { malloc_trim(0); }

void DesktopHost::reportError(const std::exception& error) { std::cerr << "Error: " << error.what() << '\n'; }

} // namespace vel
