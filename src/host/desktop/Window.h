#pragma once

#include "host/desktop/Sdl.h"
#include "runtime/Host.h"
#include "runtime/render/Compositor.h"

namespace vel {

/// The largest centred area between 4:3 and 21:9 that fits that many pixels.
PixelRect displayArea(int width, int height);

/// The game's window. The display root fills its `displayArea`, pixel for pixel, with black bars around it.
class Window : public Display {
public:
    /// Throws when there is no display. `id` is the name of the desktop entry.
    Window(const std::string& id, const std::string& title);

    SDL_Window* handle() const { return window_.get(); }
    void setIcon(const BitmapData& picture);
    /// The size that the display root should have now.
    Point rootSize() const;
    /// Where a position in the window lies on the display root, or would.
    Point toRoot(int x, int y) const;
    /// Shows what has changed. The stage must have `rootSize`.
    void present(Stage& stage);
    /// The next `present` paints everything.
    void invalidate() { stale_ = true; }
    void showHand(bool hand);
    void toggleFullScreen();

    double fullScreenWidth() const override;
    void setFullScreen(bool on) override;
    Orientation orientation() const override { return Orientation::Default; }
    void setOrientation(Orientation /*orientation*/) override {}
    void setKeepAwake(bool on) override;
    void setMultiTouch(bool /*on*/) override {}
    void setContextMenu(bool /*shown*/, bool /*builtInEntries*/) override {}
    void showSystemPointer(bool shown) override;
    bool supportsNativePointers() const override { return true; }
    void registerPointer(const std::string& name, const BitmapData& picture, Point hotSpot) override;
    void choosePointer(const std::string& name) override { chosenPointer_ = name; }

private:
    using Cursor = Owned<SDL_Cursor, SDL_FreeCursor>;

    /// SDL's video, for as long as it lives.
    struct Video {
        explicit Video(const std::string& id);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    SDL_Surface& surface() const;

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Compositor compositor_;
    /// Drawn into first where the window's pixels are of another format than the compositor's.
    SdlSurface intermediate_;
    bool stale_ = true;
    Cursor hand_;
    std::map<std::string, Cursor> pointers_;
    std::string chosenPointer_;
};

} // namespace vel
