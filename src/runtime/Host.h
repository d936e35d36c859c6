#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/data/Bytes.h"
#include "runtime/platform/Audio.h"
#include "runtime/platform/Extensions.h"
#include "runtime/platform/Network.h"
#include "runtime/platform/Portals.h"
#include "runtime/time/Timers.h"

#include <exception>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace vel {

class BitmapData;

/// What the game may know of the device.
struct DeviceFacts {
    /// Contains "Android" or "iOS" on those platforms.
    std::string manufacturer;
    std::string operatingSystem;
    /// Of the whole screen, in pixels, the way the device is held.
    Point screenResolution;
    bool touchScreen = false;
    /// Where the application was loaded from.
    std::string loadAddress = "file:///";
    /// Where the application that loaded this one came from; empty when there is none.
    std::string outerLoadAddress;
    /// What the web page around the application passed to it.
    std::map<std::string, std::string> loadParameters;
};

enum class Orientation { Default, RotatedRight, RotatedLeft, UpsideDown };

/// The window or screen. A port ignores what its platform cannot do.
class Display {
public:
    virtual ~Display() = default;

    /// The width that the display root has in full screen.
    virtual double fullScreenWidth() const = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void setKeepAwake(bool on) = 0;
    /// Off, touches arrive as the one pointer.
    virtual void setMultiTouch(bool on) = 0;
    virtual void setContextMenu(bool shown, bool builtInEntries) = 0;

    virtual void showSystemPointer(bool shown) = 0;
    virtual bool supportsNativePointers() const = 0;
    /// The picture is at most 32 x 32.
    virtual void registerPointer(const std::string& name, const BitmapData& picture, Point hotSpot) = 0;
    /// A registered pointer; the empty name is the automatic one, an arrow or a hand.
    virtual void choosePointer(const std::string& name) = 0;
};

/// One folder of whole files. Every operation throws an Error that says why it failed.
class Storage {
public:
    virtual ~Storage() = default;

    virtual bool exists(const std::string& name) = 0;
    virtual Bytes read(const std::string& name) = 0;
    /// Creates or truncates the file, and the folder if need be.
    virtual void write(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
    /// Returns once the file's content would survive a power cut.
    virtual void sync(const std::string& name) = 0;
    /// Replaces `to` in one step, lastingly.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// A file that is not there is no failure.
    virtual void remove(const std::string& name) = 0;
};

enum class Folder { Private, Desktop };

struct Alert {
    struct Choice {
        std::string label;
        std::function<void()> action;
    };

    std::string title;
    std::string message;
    /// One or two.
    std::vector<Choice> choices;
};

/// Everything that the engine needs of a platform. A port implements this class and drives a Runtime; see
/// docs/porting.md. Every call comes on the event thread, and every callback runs there, in a turn of its own.
class Host {
public:
    virtual ~Host() = default;

    /// Time since the start, never running backwards.
    virtual Milliseconds now() const = 0;
    /// Uniform, from 0 up to but not including 1.
    virtual double random() = 0;
    virtual const DeviceFacts& device() const = 0;
    virtual Display& display() = 0;
    virtual Storage& storage(Folder folder) = 0;
    virtual Audio& audio() = 0;
    virtual Network& network() = 0;

    /// Returns at once: false where there are no native alerts. The chosen action runs later, in a turn of its own.
    virtual bool showAlert(Alert alert) = 0;
    /// Opens a web or store address outside the application, never through a shell.
    virtual void openAddress(const std::string& address) = 0;
    /// Writes to the console of the web page around the application, where there is one.
    virtual void logToPage(const std::string& /*message*/) {}

    /// A hint that now is a good moment to give memory back to the system.
    virtual void freeMemory() {}

    // Optional components: null where the platform has none. Each lives as long as the host.
    virtual ImmersiveFullScreen* immersiveFullScreen() { return nullptr; }
    virtual NetworkInformation* networkInformation() { return nullptr; }
    virtual AdMediation* adMediation() { return nullptr; }
    virtual PortalClients portalClients() { return {}; }

    /// An error that ended a turn of the event loop.
    virtual void reportError(const std::exception& error) = 0;
};

/// The host of the running Runtime.
Host& host();

} // namespace vel
