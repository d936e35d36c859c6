/*
 * Plays the part of the advert extension and of its user. The double logs the commands it gets, a
 * test feeds statuses back through the listener MobileAd gave it, and the outcome is read from
 * three places: the answers passed to `finish`, the count of COMPLETE events and the text of
 * take(). MobileAd is static, so a test calls init() before its requests; init() also empties
 * those three records, which leaves just the traffic of the requests themselves.
 */
#include "framework/utils/MobileAd.h"

#include "framework/utils/CallLog.h"
#include "framework/utils/VelSoundController.h"
#include "support/HeadlessTest.h"

namespace vel {
namespace {

using enum AdMediation::Status;
using Result = MobileAd::Result;
using testing::ElementsAre;
using testing::IsEmpty;

// The one `ready` flag answers for interstitials and videos alike. Neither query is logged, nor is
// setListener(), so the expected texts hold commands alone.
struct RecordingMediation : AdMediation, CallLog {
    std::function<void(Status)> listener;
    bool ready = false;

    void setListener(std::function<void(Status)> next) override { listener = std::move(next); }
    void setAdaptersDebug(bool on) override { note("debug", on); }
    // Logs the number of units in place of the units: "init ios 2" is the key `ios` with two
    // units.
    void init(const std::string& key, const std::vector<Unit>& units) override { note("init", key, units.size()); }
    void setTrackNetworkState(bool on) override { note("track", on); }
    void loadInterstitial() override { note("load"); }
    bool isInterstitialReady() const override { return ready; }
    void showInterstitial() override { note("show"); }
    bool isRewardedVideoAvailable() const override { return ready; }
    void showRewardedVideo(const std::string& placement) override { note("video", placement); }
    void pause() override { note("pause"); }
    void resume() override { note("resume"); }
};

class MobileAdTest : public HeadlessTest {
protected:
    MobileAdTest() { components().adMediation = &extension; }

    // Appends ironSource behind the networks of the test. The fifth course below runs after five
    // starts and still expects one reward, so listeners of an earlier start must not survive
    // MobileAd::init().
    void init(std::vector<MobileAd::Descriptor> networks = {})
    {
        networks.push_back(MobileAd::ironSourceInit("and", "ios"));
        MobileAd::init(networks);
        MobileAd::addEventListener(Event::COMPLETE, [this] { ++rewards; });
        extension.take();
        answers.clear();
        rewards = 0;
    }

    // Gives each status a turn() of its own, instead of delivering the whole list within one.
    void report(const std::vector<AdMediation::Status>& statuses)
    {
        for (const auto status : statuses)
            turn([&] { extension.listener(status); });
    }

    RecordingMediation extension;
    std::vector<Result> answers;
    int rewards = 0;
    // Collects answers instead of keeping the last, so that a request answered twice shows up as a
    // second element.
    MobileAd::Finish finish = [this](Result result) { answers.push_back(result); };
};

TEST_F(MobileAdTest, StartsTheExtensionWithThePlatformsKey)
{
    setDevice(DeviceProfile::ios());
    MobileAd::pauseIron();
    MobileAd::init(
        {MobileAd::mopubInit({MobileAd::createZone("end", "zoneA", "zoneI")}), MobileAd::ironSourceInit("and", "ios")});
    MobileAd::pauseIron();
    MobileAd::resumeIron();
    // Holds one "pause", behind "load": the pauseIron() before the start left no trace. iOS takes
    // the second key of each pair, `ios` here and `zoneI` for the zone.
    EXPECT_EQ(extension.take(), "debug 0; init ios 2; track 0; load; pause; resume");
    EXPECT_EQ(MobileAd::zone("end", MobileAd::MOPUB), "zoneI");
}

TEST_F(MobileAdTest, ADesktopRefusesEveryRequestAtOnce)
{
    setDevice(DeviceProfile::desktop());
    init();
    MobileAd::showAd("a", finish);
    MobileAd::showRewardAd("b", finish);
    MobileAd::pauseIron();
    // No time has passed since the requests, so both were refused within the call.
    EXPECT_THAT(answers, ElementsAre(Result(false), Result(false)));
    EXPECT_EQ(extension.take(), "");
}

TEST_F(MobileAdTest, EachCourseOfEventsIsAnsweredOnceAtItsEnd)
{
    struct Case {
        bool video;
        bool ready;
        std::vector<AdMediation::Status> statuses;
        const char* calls;
        Result answer;
        int rewards = 0;
    };
    // The pairs show what decides an answer. An interstitial succeeds by
    // InterstitialShowSucceeded, not by having opened. InterstitialClosed before a show, and
    // InterstitialLoadFailed after one, do not end a request. A second VideoRewarded pays nothing
    // more, and one that precedes VideoOpened does not count, which leaves WAIT_REWARD. In the
    // last row VideoAvailabilityChanged alone starts the video, although the query still says no.
    const std::vector<Case> cases{
        {false, true, {InterstitialOpened, InterstitialShowSucceeded, InterstitialClosed}, "show", true},
        {false, true, {InterstitialOpened, InterstitialClosed}, "show", false},
        {false, false, {InterstitialClosed, InterstitialLoadFailed}, "load", false},
        {false, false, {InterstitialReady, InterstitialLoadFailed, InterstitialShowFailed}, "load; show", false},
        {true, true, {VideoOpened, VideoRewarded, VideoRewarded, VideoClosed}, "video key", true, 1},
        {true, true, {VideoRewarded, VideoOpened, VideoClosed}, "video key", MobileAd::WAIT_REWARD},
        {true, false, {VideoAvailabilityChanged, VideoShowFailed}, "video key", false},
    };
    for (const Case& course : cases) {
        SCOPED_TRACE(&course - cases.data());
        init({MobileAd::fyberInit("a", "i", "token")});
        extension.ready = course.ready;
        (course.video ? MobileAd::showRewardAd : MobileAd::showAd)("key", finish, MobileAd::AUTO);
        for (const auto status : course.statuses) {
            EXPECT_THAT(answers, IsEmpty());
            report({status});
            // Longer than the waiting time of both networks together, so a course under way must
            // not be answered by the clock.
            advance(10s);
        }
        // The closing status comes a second time and must add neither an answer nor a reward.
        report({course.statuses.back()});
        EXPECT_THAT(answers, ElementsAre(course.answer));
        EXPECT_EQ(extension.take(), course.calls);
        EXPECT_EQ(rewards, course.rewards);
    }
}

TEST_F(MobileAdTest, AVideoIsGivenThreeSecondsOnEachNetwork)
{
    // Together with the network that init() appends this makes two, so the wait ends after 2 x 3 s
    // = 6000 ms: no answer at 5999, a refusal one millisecond later.
    init({MobileAd::ironSourceInit("and", "ios")});
    MobileAd::showRewardAd("key", finish);
    advance(5999ms);
    EXPECT_THAT(answers, IsEmpty());
    advance(1ms);
    // Too late: the video is neither shown nor the request answered again.
    report({VideoAvailabilityChanged});
    EXPECT_THAT(answers, ElementsAre(Result(false)));
    EXPECT_EQ(extension.take(), "");
    EXPECT_EQ(memoryRequests(), 1);
}

TEST_F(MobileAdTest, ALateRewardIsAnnouncedButDoesNotServeTheNextRequest)
{
    init();
    extension.ready = true;
    // The second request is made from within the answer to the first, so MobileAd must accept a
    // new one at that point.
    MobileAd::showRewardAd("key", [this](Result) { MobileAd::showAd("key", finish); });
    // VideoClosed without a reward answers the video and starts the interstitial. The reward then
    // arrives while the interstitial is open: it raises COMPLETE, yet the interstitial, which
    // lacks InterstitialShowSucceeded, still ends with false.
    report({VideoOpened, VideoClosed, InterstitialOpened, VideoRewarded, InterstitialClosed});
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(answers, ElementsAre(Result(false)));
}

TEST_F(MobileAdTest, TheMusicIsOffWhileAnAdvertShowsAndThePlayersSwitchStays)
{
    init();
    extension.ready = true;
    VelSoundController::playSound(defineSound("Theme_MP3", 60s), VelSoundController::MUSIC_LOOP);
    // Both ways out must bring the music back, a failed show as well as a closed advert.
    for (const auto ending : {InterstitialClosed, InterstitialShowFailed}) {
        MobileAd::showAd("key");
        report({InterstitialOpened});
        EXPECT_THAT(audio().playing(), IsEmpty());
        report({ending});
        EXPECT_THAT(audio().playing(), ElementsAre("Theme_MP3"));
    }

    VelSoundController::switchMusic();
    // Marks the silence as the player's own choice, so the end of the advert must not undo it.
    VelSoundController::setMusicMutedByPlayer(true);
    MobileAd::showAd("key");
    report({InterstitialOpened, InterstitialClosed});
    EXPECT_THAT(audio().playing(), IsEmpty());
}

} // namespace
} // namespace vel
