#pragma once

#include "host/desktop/DesktopAudio.h"
#include "host/desktop/DesktopNetwork.h"
#include "host/desktop/Window.h"
#include "host/posix/FolderStorage.h"
#include "runtime/Runtime.h"

#include <random>

namespace vel {

/// The host for Linux desktops, on SDL2. It reports a touch screen and gives the mouse as one finger, so that what
/// scrolls by dragging can be scrolled. F11 and Alt+Enter switch to full screen and back.
class DesktopHost : public Host {
public:
    struct Application {
        /// Names the desktop entry and the per-user data folder.
        std::string id;
        std::string title;
        /// A picture class.
        Asset icon;
    };

    /// Opens the window; throws when there is no display.
    explicit DesktopHost(const Application& application);

    Runtime& runtime() { return runtime_; }
    /// The event loop. It returns, after deactivating, when the window is closed or on SIGINT or SIGTERM.
    void run();

    /// It stands still while the window is minimised.
    Milliseconds now() const override;
    double random() override;
    const DeviceFacts& device() const override { return device_; }
    Display& display() override { return window_; }
    Storage& storage(Folder folder) override { return folder == Folder::Private ? private_ : desktop_; }
    Audio& audio() override { return audio_; }
    Network& network() override { return network_; }
    bool showAlert(Alert alert) override;
    void openAddress(const std::string& address) override;
    void freeMemory() override;
    NetworkInformation* networkInformation() override { return &network_; }
    void reportError(const std::exception& error) override;

private:
    using Clock = std::chrono::steady_clock;

    void catchUp();
    void present();
    void awaitEvents();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void movePointer(Point position);
    bool isOnRoot(Point position) const;
    Point nearestOnRoot(Point position) const;
    void followWindowSize();
    void setMinimised(bool minimised);
    void updateActivity();
    void showNextAlert();

    Asset icon_;
    Window window_;
    DeviceFacts device_;
    Clock::time_point start_ = Clock::now();
    std::optional<Clock::time_point> minimisedAt_;
    std::mt19937 chance_{std::random_device()()};
    FolderStorage private_;
    FolderStorage desktop_;
    DesktopAudio audio_;
    BackgroundJobs jobs_;
    DesktopNetwork network_{jobs_};
    std::deque<Alert> alerts_;

    bool focused_ = true;
    bool active_ = true;
    bool pressed_ = false;
    bool quitting_ = false;
    // After all that its objects may still call while they are freed.
    Runtime runtime_;
};

} // namespace vel
