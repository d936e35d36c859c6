#include "host/desktop/MessageBox.h"

#include "runtime/core/Error.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

#include <pthread.h>
#include <sys/prctl.h>

namespace vel {
namespace {

std::atomic<bool> boxIsOpen = false;

void quitAtOnce(int /*signal*/) { std::_Exit(EXIT_SUCCESS); }

/// SDL shows the box from a child process, which must not outlive the game.
void tieToParent()
{
    if (boxIsOpen)
        prctl(PR_SET_PDEATHSIG, SIGKILL);
}

} // namespace

const Alert::Choice* showMessageBox(const Alert& alert, SDL_Window* parent)
{
    std::vector<SDL_MessageBoxButtonData> buttons;
    buttons.reserve(alert.choices.size());
    for (const Alert::Choice& choice : alert.choices)
        buttons.push_back({0, static_cast<int>(buttons.size()), choice.label.c_str()});
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = parent,
                                 .title = alert.title.c_str(),
                                 .message = alert.message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};

    [[maybe_unused]] static const int once = pthread_atfork(nullptr, nullptr, tieToParent);
    const auto onInterrupt = std::signal(SIGINT, quitAtOnce);
    const auto onTerminate = std::signal(SIGTERM, quitAtOnce);
    boxIsOpen = true;
    int chosen = -1;
    const int status = SDL_ShowMessageBox(&box, &chosen);
    boxIsOpen = false;
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onTerminate);

    if (status != 0)
        throw Error(std::string("Cannot show an alert: ") + SDL_GetError());
    return chosen >= 0 ? &alert.choices.at(chosen) : nullptr;
}

} // namespace vel
