#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/platform/Extensions.h"
#include "runtime/time/Timers.h"

#include <set>

namespace vel {

/// Takes one advert at a time through the host's ad mediation, with the music off while it shows.
/// It sends Event::COMPLETE for each reward, also one that is reported after its video has closed.
class MediatedAds : public EventDispatcher {
public:
    enum class Outcome { Served, Failed, RewardPending };
    using OnOutcome = std::function<void(Outcome)>;

    /// Starts the extension, and has it load an interstitial.
    MediatedAds(AdMediation& extension, const std::string& applicationKey);

    AdMediation& extension() const { return extension_; }
    /// Waits for as long as the advert takes to load.
    void requestInterstitial(OnOutcome done);
    /// Waits three seconds for a video to become available.
    void requestVideo(std::string placement, OnOutcome done);

private:
    using Status = AdMediation::Status;

    void showInterstitial();
    void showVideo();
    void hear(Status status);
    void reward();
    void opened(Status closing);
    void end(Outcome outcome);

    AdMediation& extension_;
    /// Each is heard once; all others are ignored.
    std::set<Status> awaited_;
    OnOutcome done_;
    std::string placement_;
    TimerId wait_{};
    bool succeeded_ = false;
    bool showing_ = false;
    bool rewardOwed_ = false;
};

} // namespace vel
