/*
 * Opens the game's window through SDL and paints the stage into it, centred between black bars.
 * `displayArea` decides where the display root lies, and sizing, pointer positions and painting
 * all go through it, so that they agree. `present` has the compositor draw straight into the
 * window's surface, or into an intermediate one when the pixel formats differ, and then shows the
 * changed rectangles. After a change that leaves the surface's old content useless, such as a
 * resize, `invalidate` must come before the next `present`.
 */
#include "host/desktop/Window.h"

#include "runtime/core/Error.h"
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <cstdlib>

namespace vel {
namespace {

constexpr int kSmallestHeight = 360;
constexpr int kUsualHeight = 960;

[[noreturn]] void fail(const std::string& what) { throw Error(what + ": " + SDL_GetError()); }

bool isSet(const char* variable)
{
    const char* const value = std::getenv(variable);
    return value && *value;
}

SdlSurface surfaceOf(const BitmapData& picture)
{
    // `borrowed` only points into `pixels`, so the conversion is needed even where the formats
    // match: it gives the result pixels of its own. ARGB32 names the order of bytes in memory,
    // ARGB8888 that of bits in a 32-bit number.
    Bytes pixels = picture.getPixels({0, 0, 1.0 * picture.width(), 1.0 * picture.height()});
    const SdlSurface borrowed(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width(), picture.height(), 32,
                                                                 picture.width() * 4, SDL_PIXELFORMAT_ARGB32));
    SdlSurface copy(borrowed ? SDL_ConvertSurfaceFormat(borrowed.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!copy)
        fail("Cannot convert a picture");
    return copy;
}

} // namespace

PixelRect displayArea(int width, int height)
{
    // Too wide a window gets bars at the sides, too tall a one above and below. 3440x1440 shows
    // 3360x1440 at x = 40; 1000x1000 shows 1000x750 at y = 125; 1920x1080 is filled. The height
    // stays at least 1, and the inner max keeps the clamp's bounds in order when the window has no
    // height.
    const int shownWidth = std::min(width, height * 21 / 9);
    const int shownHeight = std::clamp(width * 3 / 4, 1, std::max(height, 1));
    return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

Window::Video::Video(const std::string& id)
{
    // Left to itself, SDL falls back to a driver that shows nothing. The user's SDL_VIDEODRIVER holds over this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The click that brings the window to the front also counts as a click in the game, and a drag
    // is followed beyond the window's edge while the button is held.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // SDL would otherwise keep the screen awake from the start; that is left to `setKeepAwake`.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The final 0 lets a value that the user has set stand.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("There is no display to open a window on");
    // Otherwise X11 sends the window's pixels through OpenGL, at many times the cost. Wayland needs it.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Window(const std::string& id, const std::string& title) : video_(id)
{
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_Rect usable{};
    const int room =
        SDL_GetDisplayUsableBounds(0, &usable) == 0 ? displayArea(usable.w, usable.h).height : kUsualHeight;
    // Nine tenths of the room, rounded down to a multiple of 3 so that the 4:3 width is exact.
    // Room of 1053 gives 947, then 945, and a window of 1260x945. Taking the room from
    // `displayArea` makes the width fit an upright screen too.
    const int height = std::max(room * 9 / 10 / 3 * 3, kSmallestHeight);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 4 / 3,
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_)
        fail("Cannot open a window");
    SDL_SetWindowMinimumSize(handle(), kSmallestHeight * 4 / 3, kSmallestHeight);
}

void Window::setIcon(const BitmapData& picture) { SDL_SetWindowIcon(handle(), surfaceOf(picture).get()); }

SDL_Surface& Window::surface() const
{
    // Asked for anew each time, since SDL replaces the surface when the window's size changes; no
    // reference to it should be kept across events.
    SDL_Surface* const pixels = SDL_GetWindowSurface(handle());
    if (!pixels)
        fail("Cannot draw into the window");
    return *pixels;
}

Point Window::rootSize() const
{
    const Rect area = displayArea(surface().w, surface().h).rect();
    return {area.width, area.height};
}

Point Window::toRoot(int x, int y) const
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(handle(), &width, &height);
    const SDL_Surface& pixels = surface();
    const PixelRect area = displayArea(pixels.w, pixels.h);
    // Positions come in window units, which are larger than pixels on a high-density display. With
    // a window of 1720x720 over 3440x1440 pixels, x = 100 is pixel 200, less the bar of 40: 160.
    // Over a bar the result is negative or beyond the root.
    return {1.0 * x * pixels.w / width - area.x, 1.0 * y * pixels.h / height - area.y};
}

void Window::present(Stage& stage)
{
    SDL_Surface& shown = surface();
    const bool whole = std::exchange(stale_, false);
    if (whole) {
        // Both formats hold a pixel as the compositor writes it, apart from the unused top byte of
        // RGB888, so it can draw into the window directly.
        const Uint32 format = shown.format->format;
        const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
        intermediate_.reset(direct ? nullptr
                                   : SDL_CreateRGBSurfaceWithFormat(0, shown.w, shown.h, 32, SDL_PIXELFORMAT_RGB888));
        if (!direct && !intermediate_)
            fail("Cannot draw into the window");
        // The bars are painted only here, as the compositor draws nothing outside the area.
        SDL_FillRect(&shown, nullptr, SDL_MapRGB(shown.format, 0, 0, 0));
        compositor_.invalidate();
    }

    const SDL_Surface& target = intermediate_ ? *intermediate_ : shown;
    const PixelRect area = displayArea(target.w, target.h);
    // The pitch is in bytes and the pointer in pixels. For 1000x1000 with a pitch of 4000, the
    // area starts 125 * 4000 / 4 = 125000 pixels in.
    auto* const origin = static_cast<std::uint32_t*>(target.pixels) + (area.y * target.pitch / 4 + area.x);
    std::vector<SDL_Rect> changed;
    for (const PixelRect& rect : compositor_.render(stage, {origin, area.width, area.height, target.pitch})) {
        SDL_Rect& placed = changed.emplace_back(SDL_Rect{rect.x + area.x, rect.y + area.y, rect.width, rect.height});
        if (intermediate_)
            SDL_BlitSurface(intermediate_.get(), &placed, &shown, &placed);
    }

    // The changed rectangles leave out the bars, so a full repaint must show the whole surface.
    if (whole)
        SDL_UpdateWindowSurface(handle());
    else if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(handle(), changed.data(), static_cast<int>(changed.size()));
}

void Window::showHand(bool hand)
{
    if (hand && !hand_)
        hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_Cursor* wanted = hand ? hand_.get() : SDL_GetDefaultCursor();
    // A registered pointer of the chosen name goes before hand and arrow. `choosePointer` only
    // stores the name, so the change shows at the next call of this. A cursor that could not be
    // made is null and leaves the present one.
    if (const auto chosen = pointers_.find(chosenPointer_); chosen != pointers_.end())
        wanted = chosen->second.get();
    if (wanted && wanted != SDL_GetCursor())
        SDL_SetCursor(wanted);
}

// The desktop kind of full screen includes the SDL_WINDOW_FULLSCREEN bit, so this test finds it.
void Window::toggleFullScreen() { setFullScreen(!(SDL_GetWindowFlags(handle()) & SDL_WINDOW_FULLSCREEN)); }

// The player sizes the window, so to the game the display root is all the screen there is.
double Window::fullScreenWidth() const { return rootSize().x; }

void Window::setFullScreen(bool on) { SDL_SetWindowFullscreen(handle(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

void Window::setKeepAwake(bool on)
{
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::showSystemPointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void Window::registerPointer(const std::string& name, const BitmapData& picture, Point hotSpot)
{
    pointers_[name].reset(
        SDL_CreateColorCursor(surfaceOf(picture).get(), static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y)));
}

} // namespace vel
