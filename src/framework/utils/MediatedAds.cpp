/*
 * Turns the status reports of the ad mediation into one outcome for each request. Every step puts
 * the statuses that may come next into awaited_; hear() takes them out as they arrive and moves
 * on, until end() calls the callback. The members hold one request at a time, so the next must
 * wait for that call. The debt of a reward, rewardOwed_, is kept apart, because it can outlast the
 * request.
 */
#include "framework/utils/MediatedAds.h"

#include "framework/utils/VelSoundController.h"

namespace vel {
namespace {
constexpr Milliseconds kVideoWait = 3s;
}

MediatedAds::MediatedAds(AdMediation& extension, const std::string& applicationKey) : extension_(extension)
{
    // The extension keeps this listener, so it holds the object weakly and ignores reports that
    // come after its end.
    extension_.setListener([self = Weak(this)](Status status) {
        if (self)
            self->hear(status);
    });
    extension_.setAdaptersDebug(false);
    extension_.init(applicationKey, {AdMediation::Unit::RewardedVideo, AdMediation::Unit::Interstitial});
    extension_.setTrackNetworkState(false);
    extension_.loadInterstitial();
}

void MediatedAds::requestInterstitial(OnOutcome done)
{
    done_ = std::move(done);
    succeeded_ = false;
    if (extension_.isInterstitialReady()) {
        showInterstitial();
    } else {
        awaited_ = {Status::InterstitialReady, Status::InterstitialLoadFailed};
        extension_.loadInterstitial();
    }
}

void MediatedAds::requestVideo(std::string placement, OnOutcome done)
{
    done_ = std::move(done);
    placement_ = std::move(placement);
    succeeded_ = false;
    if (extension_.isRewardedVideoAvailable()) {
        showVideo();
    } else {
        awaited_ = {Status::VideoAvailabilityChanged};
        // Timing out empties awaited_, so a video that becomes available later is not shown.
        wait_ = after(kVideoWait, *this, [this] { end(Outcome::Failed); });
    }
}

void MediatedAds::showInterstitial()
{
    awaited_ = {Status::InterstitialShowSucceeded, Status::InterstitialShowFailed, Status::InterstitialOpened};
    extension_.showInterstitial();
}

void MediatedAds::showVideo()
{
    // Otherwise the timer could report failure while the video is showing.
    cancelTimer(wait_);
    awaited_ = {Status::VideoOpened, Status::VideoShowFailed};
    extension_.showRewardedVideo(placement_);
}

void MediatedAds::hear(Status status)
{
    // A reward may come before or after the close, so it skips this filter and is checked against
    // rewardOwed_. Opened, rewarded, closed gives Served; opened, closed, rewarded gives
    // RewardPending and then a late COMPLETE.
    if (status != Status::VideoRewarded && awaited_.erase(status) == 0)
        return;
    switch (status) {
    case Status::InterstitialReady:
        return showInterstitial();
    // Success and opening may be reported in either order, as the one that has not come stays
    // awaited.
    case Status::InterstitialShowSucceeded:
        succeeded_ = true;
        return;
    case Status::InterstitialOpened:
        return opened(Status::InterstitialClosed);
    case Status::InterstitialClosed:
        return end(succeeded_ ? Outcome::Served : Outcome::Failed);
    case Status::InterstitialLoadFailed:
    case Status::InterstitialShowFailed:
        return end(Outcome::Failed);
    case Status::VideoAvailabilityChanged:
        return showVideo();
    case Status::VideoOpened:
        rewardOwed_ = true;
        return opened(Status::VideoClosed);
    case Status::VideoRewarded:
        return reward();
    case Status::VideoClosed:
        return end(succeeded_ ? Outcome::Served : Outcome::RewardPending);
    case Status::VideoShowFailed:
        rewardOwed_ = false;
        return end(Outcome::Failed);
    }
}

void MediatedAds::reward()
{
    // Each opened video is owed one reward, so a repeated report is dropped.
    if (!std::exchange(rewardOwed_, false))
        return;
    // A late reward says nothing of the request that may be under way by then.
    if (awaited_.contains(Status::VideoClosed))
        succeeded_ = true;
    dispatchEvent(Event::COMPLETE);
}

void MediatedAds::opened(Status closing)
{
    showing_ = true;
    VelSoundController::musicOff();
    awaited_.insert(closing);
}

void MediatedAds::end(Outcome outcome)
{
    // Everything is reset before the callback runs, because the callback may start the next
    // request at once, as MobileAd does after a failure. Clearing awaited_ or done_ afterwards
    // would wipe out that new request.
    awaited_.clear();
    if (std::exchange(showing_, false))
        VelSoundController::musicOn();
    std::exchange(done_, {})(outcome);
}

} // namespace vel
