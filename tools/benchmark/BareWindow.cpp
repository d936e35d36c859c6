// The least that a window of the desktop host costs, for `benchmark-window --bare` to set the game against: a window of
// the same size, drawn the same way, that shows one colour and the next on each press of the mouse.

#include <SDL.h>
#include <array>
#include <cstdlib>

namespace {

constexpr std::array<Uint32, 2> kColours = {0x2a9d8f, 0xe76f51};

void paint(SDL_Window* window, std::size_t colour)
{
    SDL_Surface* const surface = SDL_GetWindowSurface(window);
    if (!surface)
        return;
    const Uint32 rgb = kColours.at(colour);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff));
    SDL_UpdateWindowSurface(window);
}

} // namespace

int main(int /*argc*/, char** /*argv*/)
{
    // As the game's window has them.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;
    SDL_Window* const window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1296,
                                                972, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        return EXIT_FAILURE;
    std::size_t colour = 0;
    paint(window, colour);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
            colour = (colour + 1) % kColours.size();
            paint(window, colour);
        } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                     event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            paint(window, colour);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
