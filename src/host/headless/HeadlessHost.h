#pragma once

#include "host/headless/DeviceProfile.h"
#include "host/headless/FallibleStorage.h"
#include "host/headless/RecordingAudio.h"
#include "host/headless/RecordingDisplay.h"
#include "host/headless/SimulatedNetwork.h"
#include "runtime/Runtime.h"
#include "runtime/render/Compositor.h"

#include <random>

namespace vel {

struct HeadlessOptions {
    DeviceProfile device = DeviceProfile::android();
    std::uint32_t seed = 1;
    /// Where both storage folders keep their files; empty for memory.
    std::filesystem::path storageFolder;
};

/// A host without a window, for tests and tools. It owns its Runtime, and time passes only when it is told to, so a run
/// repeats exactly. An error that ends a turn is thrown on to the caller, unless `recordErrors` is on.
class HeadlessHost : public Host {
public:
    /// Optional components, absent until a caller supplies doubles. They must outlive their use.
    struct Components {
        /// In place of the simulated one.
        Network* network = nullptr;
        AdMediation* adMediation = nullptr;
        PortalClients portalClients;
    };

    explicit HeadlessHost(const HeadlessOptions& options = {});

    Runtime& runtime() { return runtime_; }
    Stage& stage() { return runtime_.stage(); }
    Components& components() { return components_; }
    /// Becomes another device; the stage hears of it as a resize.
    void setDevice(const DeviceProfile& device);

    // Time.
    void turn(const std::function<void()>& work) { runtime_.turn(work); }
    /// Moves on to the next timer or frame, and runs that one turn.
    void step();
    /// Runs all that falls due in that time. 0ms runs what is due now, and the timers of no delay that this starts.
    void advance(Milliseconds time);
    /// Up to and including that many frame ticks.
    void advanceFrames(int count);
    /// Turn by turn until the condition holds; false when it still does not after the limit.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Milliseconds limit = 60s);

    // Input, at points of the stage. No time passes and no timer fires. `runtime()` takes a single press, move or
    // release.
    void tap(Point position);
    /// Taps `reach(object)`; throws when there is no such point.
    void tap(DisplayObject& object);
    void drag(Point from, Point to, int moves = 8);
    /// A point, as near its centre as can be, where a tap lands on the object or something in it. None when it is off
    /// display, hidden, covered or takes no input.
    std::optional<Point> reach(DisplayObject& object);

    // What the application did.
    /// Every alert shown, answered or not.
    const std::vector<Alert>& alerts() const { return alerts_; }
    /// Presses a button of the latest alert. Throws when it has been answered, or has no such button.
    void answerAlert(const std::string& label);
    const std::vector<std::string>& openedAddresses() const { return openedAddresses_; }
    int memoryRequests() const { return memoryRequests_; }
    void recordErrors(bool on = true) { recordErrors_ = on; }
    /// The messages recorded since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    // Pictures.
    /// The display as it is now; good until the next call.
    Canvas picture();
    Colour colourAt(Point position);
    void savePicture(const std::filesystem::path& file) { savePng(picture(), file); }

    SimulatedNetwork& simulatedNetwork() { return network_; }
    /// The folder in which this device keeps saves.
    FallibleStorage& storage();

    Milliseconds now() const override { return now_; }
    double random() override;
    const DeviceFacts& device() const override { return device_.facts; }
    RecordingDisplay& display() override { return display_; }
    FallibleStorage& storage(Folder folder) override { return folder == Folder::Private ? private_ : desktop_; }
    RecordingAudio& audio() override { return audio_; }
    Network& network() override { return components_.network ? *components_.network : network_; }
    bool showAlert(Alert alert) override;
    void openAddress(const std::string& address) override { openedAddresses_.push_back(address); }
    void freeMemory() override { ++memoryRequests_; }
    ImmersiveFullScreen* immersiveFullScreen() override { return device_.immersiveFullScreen ? &immersive_ : nullptr; }
    NetworkInformation* networkInformation() override { return device_.networkInformation ? &network_ : nullptr; }
    AdMediation* adMediation() override { return components_.adMediation; }
    PortalClients portalClients() override { return components_.portalClients; }
    void reportError(const std::exception& error) override;

private:
    struct Immersive : ImmersiveFullScreen {
        bool isSupported() const override { return true; }
        void enter() override {}
    };

    DeviceProfile device_;
    std::mt19937 chance_;
    Milliseconds now_{};
    /// Turns since the clock last moved.
    int turnsAtOnce_ = 0;
    FallibleStorage private_;
    FallibleStorage desktop_;
    RecordingDisplay display_;
    RecordingAudio audio_;
    SimulatedNetwork network_;
    Immersive immersive_;
    Components components_;

    std::vector<Alert> alerts_;
    bool alertOpen_ = false;
    std::vector<std::string> openedAddresses_;
    int memoryRequests_ = 0;
    bool recordErrors_ = false;
    std::vector<std::string> errors_;

    // Last, so that it goes first: what it frees may still call the members above.
    Runtime runtime_;
    Compositor compositor_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace vel
