/*
 * Draws an alert as a small SDL window with Cairo and Pango and runs a nested event loop until it
 * is answered. The constructor of Box measures the texts, fixes the layout and opens the window;
 * run then routes events, with the box's own going to handle, which repaints or yields an answer.
 * Answers are button indexes, with kClosed standing both for no button and for a box closed
 * without a choice. Events meant for the game's loop go back on SDL's queue at the end. The game's
 * cursor returns once the box is gone.
 */
#include "host/desktop/MessageBox.h"

#include "runtime/core/Error.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <pango/pangocairo.h>

namespace vel {
namespace {

constexpr int kPadding = 20;
constexpr int kTextWidth = 420;
constexpr int kSmallestWidth = 360;
constexpr int kButtonHeight = 34;
constexpr int kButtonWidth = 96;
constexpr int kButtonGap = 10;
constexpr int kClosed = -1;
constexpr Uint32 kPollPeriod = 10;

using Layout = Owned<PangoLayout, g_object_unref>;
using Context = Owned<PangoContext, g_object_unref>;
using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Cairo = Owned<cairo_t, cairo_destroy>;
using SdlWindow = Owned<SDL_Window, SDL_DestroyWindow>;

struct Colour {
    double red, green, blue;
};

constexpr Colour kBackground{0.96, 0.96, 0.95};
constexpr Colour kText{0.1, 0.1, 0.1};
constexpr Colour kButton{0.88, 0.88, 0.87};
constexpr Colour kButtonUnderPointer{0.82, 0.82, 0.81};
constexpr Colour kButtonPressed{0.72, 0.72, 0.71};
constexpr Colour kEdge{0.65, 0.65, 0.64};
constexpr Colour kFocus{0.18, 0.44, 0.87};

void use(cairo_t* cairo, Colour colour) { cairo_set_source_rgb(cairo, colour.red, colour.green, colour.blue); }

// Text wraps at kTextWidth pixels, inside a word if need be, so long messages grow downwards. The
// layout keeps a copy of the description, which is therefore freed here.
Layout layOut(PangoContext* context, const std::string& text, const char* font)
{
    Layout layout(pango_layout_new(context));
    PangoFontDescription* const description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_width(layout.get(), kTextWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

SDL_Point sizeOf(PangoLayout* layout)
{
    SDL_Point size{};
    pango_layout_get_pixel_size(layout, &size.x, &size.y);
    return size;
}

// Relies on SDL numbering its keyboard, text and mouse events in one run between these two.
bool isInput(const SDL_Event& event) { return event.type >= SDL_KEYDOWN && event.type <= SDL_MOUSEWHEEL; }

/// The window of an input or window event; 0 for others.
Uint32 windowOf(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT:
        return event.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return event.key.windowID;
    case SDL_MOUSEMOTION:
        return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return event.button.windowID;
    case SDL_MOUSEWHEEL:
        return event.wheel.windowID;
    case SDL_TEXTINPUT:
        return event.text.windowID;
    case SDL_TEXTEDITING:
        return event.edit.windowID;
    default:
        return 0;
    }
}

/// A window of its own above the game's, drawn with the fonts that the game uses, so that it needs nothing of the
/// desktop: neither the fonts of the X server nor another program.
class Box {
public:
    Box(const Alert& alert, SDL_Window* parent) : parent_(parent)
    {
        title_ = layOut(context_.get(), alert.title, "Sans Bold 12");
        message_ = layOut(context_.get(), alert.message, "Sans 10.5");
        const SDL_Point title = sizeOf(title_.get());
        const SDL_Point message = sizeOf(message_.get());

        // Starting one gap below zero cancels the gap added after the last button: two buttons of
        // 96 give -10 + 106 + 106 = 202.
        int buttonsWidth = -kButtonGap;
        for (const Alert::Choice& choice : alert.choices) {
            Layout label = layOut(context_.get(), choice.label, "Sans 10.5");
            const int width = std::max(sizeOf(label.get()).x + 2 * kPadding, kButtonWidth);
            buttons_.push_back({{0, 0, width, kButtonHeight}, std::move(label)});
            buttonsWidth += width + kButtonGap;
        }
        // A title 100 wide, a message of 250 and buttons of 202 all fall short of 320, so the box
        // is 360 wide.
        width_ = std::max({title.x, message.x, buttonsWidth, kSmallestWidth - 2 * kPadding}) + 2 * kPadding;
        messageTop_ = kPadding + title.y + kPadding / 2;
        height_ = messageTop_ + message.y + kPadding + kButtonHeight + kPadding;
        // The row ends at the right padding: with a width of 360 and buttons 202 wide it starts at
        // 138, has its second button at 244 and ends at 340.
        int left = width_ - kPadding - buttonsWidth;
        for (Button& button : buttons_) {
            button.area.x = left;
            button.area.y = height_ - kPadding - kButtonHeight;
            left += button.area.w + kButtonGap;
        }

        int x = 0;
        int y = 0;
        int parentWidth = 0;
        int parentHeight = 0;
        SDL_GetWindowPosition(parent, &x, &y);
        SDL_GetWindowSize(parent, &parentWidth, &parentHeight);
        // Centred over the parent, and created hidden so that it is tied to the parent before it
        // first appears.
        window_.reset(SDL_CreateWindow(alert.title.c_str(), x + (parentWidth - width_) / 2,
                                       y + (parentHeight - height_) / 2, width_, height_,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_SKIP_TASKBAR));
        if (!window_)
            throw Error(std::string("Cannot show an alert: ") + SDL_GetError());
        id_ = SDL_GetWindowID(window_.get());
        // Not every video driver knows these; the box works without them.
        SDL_SetWindowModalFor(window_.get(), parent);
        SDL_ShowWindow(window_.get());
        SDL_RaiseWindow(window_.get());
        SDL_SetWindowInputFocus(window_.get());
    }

    /// The index of the choice, or kClosed. Events of other windows that are not input wait for the event loop, and
    /// so does a quit, which closes the box.
    int run()
    {
        // Put back only after the loop; pushed at once, they would be polled again without end.
        std::vector<SDL_Event> kept;
        std::optional<int> answer;
        while (!answer) {
            // Polled, not waited for: while SDL waits, an event pushed by a worker thread wakes it with a message sent
            // to the focused window, which is this box. One sent as the box goes reaches a window that is no more, and
            // Xlib ends the program for that.
            SDL_Event event;
            if (!SDL_PollEvent(&event)) {
                SDL_Delay(kPollPeriod);
                continue;
            }
            // Input for other windows matches no branch below and is dropped, so clicks and keys
            // beside the box do not reach the game.
            if (windowOf(event) == id_) {
                answer = handle(event);
            } else if (event.type == SDL_QUIT) {
                kept.push_back(event);
                answer = kClosed;
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                       event.window.windowID == SDL_GetWindowID(parent_)) {
                // The last window that SDL counts is still open, so it sends no quit of its own.
                kept.push_back({.type = SDL_QUIT});
                answer = kClosed;
            } else if (!isInput(event)) {
                kept.push_back(event);
            }
        }
        for (SDL_Event& event : kept)
            SDL_PushEvent(&event);
        return *answer;
    }

private:
    struct Button {
        SDL_Rect area;
        Layout label;
    };

    std::optional<int> handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                return kClosed;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
                paint();
            break;
        case SDL_MOUSEMOTION:
            pointAt(buttonAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pressed_ = buttonAt(event.button.x, event.button.y);
                paint();
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const int released = buttonAt(event.button.x, event.button.y);
                // pressed_ has to name the button under the release, so sliding to another button
                // chooses nothing. The first test keeps a press and release that both miss the
                // buttons from returning kClosed, which would close the box.
                if (released != kClosed && released == std::exchange(pressed_, kClosed))
                    return released;
                paint();
            }
            break;
        case SDL_KEYDOWN:
            return handleKey(event.key.keysym);
        default:
            break;
        }
        return std::nullopt;
    }

    std::optional<int> handleKey(const SDL_Keysym& key)
    {
        const int count = static_cast<int>(buttons_.size());
        switch (key.sym) {
        case SDLK_ESCAPE:
            return kClosed;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            // An alert without choices can still be dismissed with these keys.
            return count > 0 ? focused_ : kClosed;
        case SDLK_TAB:
            // Tab goes round, while the arrows stop at the ends. Adding count - 1 steps back
            // without going negative: with three buttons, Shift+Tab from 0 gives 2. The max avoids
            // dividing by zero when there are no buttons.
            focused_ = (focused_ + ((key.mod & KMOD_SHIFT) ? count - 1 : 1)) % std::max(count, 1);
            break;
        case SDLK_LEFT:
            focused_ = std::max(focused_ - 1, 0);
            break;
        case SDLK_RIGHT:
            focused_ = std::min(focused_ + 1, count - 1);
            break;
        default:
            return std::nullopt;
        }
        paint();
        return std::nullopt;
    }

    int buttonAt(int x, int y) const
    {
        const SDL_Point point{x, y};
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (SDL_PointInRect(&point, &buttons_[i].area))
                return static_cast<int>(i);
        }
        return kClosed;
    }

    void pointAt(int button)
    {
        if (std::exchange(underPointer_, button) != button)
            paint();
    }

    // The whole box is redrawn in memory and then copied, so no half-drawn state shows.
    void paint()
    {
        const CairoSurface pixels(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_));
        const Cairo cairo(cairo_create(pixels.get()));
        cairo_t* const c = cairo.get();
        use(c, kBackground);
        cairo_paint(c);
        use(c, kText);
        cairo_move_to(c, kPadding, kPadding);
        pango_cairo_show_layout(c, title_.get());
        cairo_move_to(c, kPadding, messageTop_);
        pango_cairo_show_layout(c, message_.get());

        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            const int index = static_cast<int>(i);
            const SDL_Rect& area = buttons_[i].area;
            cairo_rectangle(c, area.x + 0.5, area.y + 0.5, area.w - 1, area.h - 1);
            // A pressed button looks pressed only while the pointer is on it, which shows whether
            // a release would choose it.
            use(c, index == pressed_ && index == underPointer_ ? kButtonPressed
                   : index == underPointer_                    ? kButtonUnderPointer
                                                               : kButton);
            cairo_fill_preserve(c);
            cairo_set_line_width(c, index == focused_ ? 2 : 1);
            use(c, index == focused_ ? kFocus : kEdge);
            cairo_stroke(c);
            const SDL_Point label = sizeOf(buttons_[i].label.get());
            use(c, kText);
            cairo_move_to(c, area.x + (area.w - label.x) / 2.0, area.y + (area.h - label.y) / 2.0);
            pango_cairo_show_layout(c, buttons_[i].label.get());
        }
        // Cairo may hold drawing back; its pixels may be read directly only after a flush.
        cairo_surface_flush(pixels.get());

        // Wraps Cairo's memory without copying it, so pixels has to outlive drawn. Both formats
        // use 32 bits a pixel with the top byte unused.
        const SdlSurface drawn(
            SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(pixels.get()), width_, height_, 32,
                                               cairo_image_surface_get_stride(pixels.get()), SDL_PIXELFORMAT_RGB888));
        // Belongs to the window, so it is not freed here, and is fetched anew each time since SDL
        // may replace it.
        SDL_Surface* const shown = SDL_GetWindowSurface(window_.get());
        if (!drawn || !shown || SDL_BlitSurface(drawn.get(), nullptr, shown, nullptr) != 0 ||
            SDL_UpdateWindowSurface(window_.get()) != 0)
            throw Error(std::string("Cannot show an alert: ") + SDL_GetError());
    }

    SDL_Window* parent_;
    Context context_{pango_font_map_create_context(pango_cairo_font_map_get_default())};
    Layout title_;
    Layout message_;
    std::vector<Button> buttons_;
    int width_ = 0;
    int height_ = 0;
    int messageTop_ = 0;
    // The first choice has the focus at the start, so Enter picks it.
    int focused_ = 0;
    int underPointer_ = kClosed;
    int pressed_ = kClosed;
    SdlWindow window_;
    Uint32 id_ = 0;
};

/// The game may have hidden the pointer or chosen one of its own. The box shows the usual one.
class UsualPointer {
public:
    // The member initialisers below have already saved the cursor and its visibility when this
    // body changes them.
    UsualPointer()
    {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_ShowCursor(SDL_ENABLE);
    }
    UsualPointer(const UsualPointer&) = delete;
    UsualPointer& operator=(const UsualPointer&) = delete;
    ~UsualPointer()
    {
        SDL_ShowCursor(shown_);
        SDL_SetCursor(cursor_);
    }

private:
    SDL_Cursor* cursor_ = SDL_GetCursor();
    int shown_ = SDL_ShowCursor(SDL_QUERY);
};

} // namespace

const Alert::Choice* showMessageBox(const Alert& alert, SDL_Window* parent)
{
    // Read now, as the box takes the focus when it opens.
    const bool parentHadFocus = SDL_GetWindowFlags(parent) & SDL_WINDOW_INPUT_FOCUS;
    int chosen = kClosed;
    {
        // Destroyed in reverse order: first the box goes, then this brings the game's cursor back.
        // The braces end both before the focus is returned.
        const UsualPointer pointer;
        Box box(alert, parent);
        chosen = box.run();
    }
    // Without a window manager, nothing else gives the focus back.
    if (parentHadFocus)
        SDL_SetWindowInputFocus(parent);
    // Points into alert.choices, so the caller must keep the alert alive while using it.
    return chosen == kClosed ? nullptr : &alert.choices.at(chosen);
}

} // namespace vel
