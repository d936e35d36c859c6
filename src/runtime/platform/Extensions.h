#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vel {

/// Android's full screen that also hides the system bars.
class ImmersiveFullScreen {
public:
    virtual ~ImmersiveFullScreen() = default;

    virtual bool isSupported() const = 0;
    virtual void enter() = 0;
};

class NetworkInformation {
public:
    virtual ~NetworkInformation() = default;

    /// From the system's own state, without sending anything. Asked once a second.
    virtual bool isConnected() const = 0;
};

/// A native library that serves adverts from several networks.
class AdMediation {
public:
    enum class Unit { RewardedVideo, Interstitial };
    enum class Status {
        InterstitialReady,
        InterstitialLoadFailed,
        InterstitialShowSucceeded,
        InterstitialShowFailed,
        InterstitialOpened,
        InterstitialClosed,
        VideoAvailabilityChanged,
        VideoOpened,
        VideoShowFailed,
        VideoRewarded,
        VideoClosed,
    };

    virtual ~AdMediation() = default;

    /// Replaces the earlier listener.
    virtual void setListener(std::function<void(Status)> listener) = 0;
    virtual void setAdaptersDebug(bool on) = 0;
    virtual void init(const std::string& applicationKey, const std::vector<Unit>& units) = 0;
    virtual void setTrackNetworkState(bool on) = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;

    virtual void pause() = 0;
    virtual void resume() = 0;
};

} // namespace vel
