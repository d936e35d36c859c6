/*
 * Exercises the small display parts that need no room: timers, shades, effects, start-up
 * animations, splashes, the loading overlay and alerts. Each test puts one on the stage, advances
 * time or taps it, and checks that it ends once and leaves nothing behind. Several of them rest on
 * static set-up, so the init calls have to come before the parts are used.
 */
#include "framework/FrameworkTest.h"
#include "framework/display/Effect.h"
#include "framework/display/Engine.h"
#include "framework/display/EngineTimer.h"
#include "framework/display/Shade.h"
#include "framework/display/Splash.h"
#include "framework/utils/AsyncLoader.h"
#include "framework/utils/Cutscene.h"
#include "framework/utils/VelAlert.h"
#include "framework/utils/VersionController.h"

namespace vel {
namespace {

using WidgetsTest = FrameworkTest;

TEST_F(WidgetsTest, TimeIsWrittenInThreeFormats)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the minutes format drops the hour.
    // Seconds alone wrap 75 to 15 but write 60 as 60, and hours grow past two digits, as 360000 /
    // 3600 is 100. The first row spells out std::tuple because the type of the list is deduced
    // from it.
    for (const auto& [seconds, format, text] : {std::tuple{5, EngineTimer::SECONDS, "05"},
                                                {60, EngineTimer::SECONDS, "60"},
                                                {75, EngineTimer::SECONDS, "15"},
                                                {3725, EngineTimer::MINUTES, "02:05"},
                                                {3725, EngineTimer::HOURS, "01:02:05"},
                                                {360000, EngineTimer::HOURS, "100:00:00"}})
        EXPECT_EQ(EngineTimer::timeFormat(seconds, format), text);
}

TEST_F(WidgetsTest, ACountdownEndsOnceAndACounterGoesOnFromItsSave)
{
    auto& countdown = show<EngineTimer>(art::Coins, EngineTimer::Options{.startSeconds = 2});
    countdown.addEventListener(EngineTimer::TIMER, [&] { note(countdown.inner<TextField>("txt").getText()); });
    watch(countdown, "", EngineTimer::TIMER_COMPLETE);
    auto& counter = show<EngineTimer>(ClassRef(), EngineTimer::Options{EngineTimer::MINUTES, true, 0, "-"});
    // Loading 120 replaces the start of 0, so 5 seconds later the counter stands at 125, written
    // "02-05" with the separator given above.
    counter.loadSavedState(Value::record({{"_seconds", 120}}));
    advance(5s);
    // Five seconds pass but the countdown from 2 completes once and then stays silent.
    EXPECT_EQ(takeLog(), "02; 01; timerComplete");
    EXPECT_EQ(counter.toString(), "02-05");

    counter.destroy();
    // Starting a destroyed timer has no effect: the saved seconds are still 125 after 5 more.
    counter.start();
    advance(5s);
    EXPECT_EQ(counter.getSavedState()["_seconds"].asInt(), 125);
}

TEST_F(WidgetsTest, AShadeSurroundsItsTargetAndAnEffectPlaysOnceOverIt)
{
    auto& target = show<GraphicsDesignExtension>(art::Face);
    target.setPosition({10, 20});
    Shade::create(target, 0xFF, 2);
    // A border of 2 around the 100 by 100 target at (10, 20) starts at (8, 18) and measures 100 +
    // 2 * 2 = 104 each way.
    EXPECT_EQ(stage().children().back()->bounds(), (Rect{8, 18, 104, 104}));
    Shade::remove(target);

    auto& effect = show<Effect>(art::Spark, target);
    watch(effect, "", EngineEvent::DESTROY);
    EXPECT_EQ(effect.position(), target.position());
    advanceFrames(10);
    EXPECT_EQ(takeLog(), "destroy");
    // The one child left is the target, so both the shade and the finished effect are gone.
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(WidgetsTest, StartUpAnimationsFinishOnceAtTheirEndOrWhenSkipped)
{
    watch(show<Intro>(art::Film, art::Well), "skipped", EngineEvent::DESTROY);
    // The tap ends the first intro before the other two animations exist, so it can't skip them.
    tap(Point{540, 640});
    watch(show<Intro>(art::Spark, ClassRef()), "played", EngineEvent::DESTROY);
    show<Cutscene>([this](Cutscene&) { note("clip"); }, ClassRef(art::Spark).create<Clip>());
    EXPECT_EQ(takeLog(), "skipped destroy");
    advanceFrames(30);
    EXPECT_EQ(takeLog(), "played destroy; clip");
}

TEST_F(WidgetsTest, ASplashOpensItsLinkUntilItEnds)
{
    VersionController::init(stage(), 1);
    VersionController::setSponsorLinks("https://sponsor.example/");
    tap(show<Splash>(art::Film));
    auto& own = show<Splash>(art::Film, Point{}, Point{1, 1}, true,
                             Splash::createCustomLink("https://own.example/", "Logo", "Developer"));
    tap(own);
    advanceFrames(10);
    // The splash has ended by now, so this third tap opens nothing and the list holds two
    // addresses.
    tap(own);
    EXPECT_THAT(openedAddresses(), ElementsAre(HasSubstr("sponsor.example"), HasSubstr("own.example")));
}

TEST_F(WidgetsTest, TheOverlayTakesOneOffsetAndLosesItWhenHidden)
{
    EXPECT_THAT(errorOf([] { AsyncLoader::show(); }), HasSubstr("AsyncLoader was not initialized"));
    const auto engine = make<Engine>();
    AsyncLoader::init(art::Note);
    AsyncLoader::show({-100, 0});
    // The second offset is ignored while the overlay is up: 440 - 100 gives 340, where adding both
    // would give 290. Hiding forgets the offset, so the next show is back at 440.
    AsyncLoader::show({-50, 0});
    EXPECT_EQ(stage().children().at(0)->position(), (Point{340, 380}));
    AsyncLoader::hide();
    AsyncLoader::show();
    EXPECT_EQ(stage().children().at(0)->position(), (Point{440, 380}));
}

TEST_F(WidgetsTest, AnAlertSaysWhetherItCouldBeShown)
{
    const auto ask = [&] { return VelAlert::showAlert("", "", {"OK", noting("ok")}, {{"No", noting("no")}}); };
    EXPECT_TRUE(ask());
    answerAlert("No");
    DeviceProfile device = DeviceProfile::android();
    device.nativeAlerts = false;
    setDevice(device);
    // Without native alerts the call returns false and runs neither callback, which is why the log
    // holds just the earlier "no".
    EXPECT_FALSE(ask());
    EXPECT_EQ(takeLog(), "no");
}

} // namespace
} // namespace vel
