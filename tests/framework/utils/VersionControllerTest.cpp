/*
 * Starts VersionController under made-up load addresses and checks what the host decides: the
 * channel, the sponsor's address, the logo, and whether links, statistics and portals are in use.
 * One recorder takes the place of the portal clients, so their calls end up in a single log in the
 * order made. Addresses that VersionController opens itself are recorded apart from that log by
 * the fixture. The device has to be set before init(), which works out the channel from it.
 */
#include "framework/utils/VersionController.h"

#include "BuildSettings.h"
#include "framework/utils/CallLog.h"
#include "runtime/core/Error.h"
#include "runtime/display/Clip.h"
#include "support/HeadlessTest.h"

namespace vel {
namespace {

using Text = const std::string&;
using VC = VersionController;
using testing::ElementsAre;
using testing::IsEmpty;

// Clients share method names, told apart by their arguments: start() with a bool is the tracker's,
// with two texts the logger's, and connect() without arguments the score portal's.
struct RecordingPortals : CallLog, GameAnalytics, MedalPortal, PageTracker, PortalLogger, PageBridge, ScorePortal {
    std::function<void()> finishLoading;

    void logView(int game, Text guid, Text key, Text home) override { note("view", game, guid, key, home); }
    void logPlay() override { note("play"); }
    void logLevelCounter(Text metric, Text level) override { note("level", metric, level); }
    void logCustomMetric(Text metric, Text group) override { note("metric", metric, group); }
    void sendQueue() override { note("send"); }
    void openLink(Text address, Text name, Text group) override { note("open", address, name, group); }

    void connect(Text id, Text secret) override { note("connect", id, secret); }
    void logEvent(Text name) override { note("event", name); }
    void openCustomLink(Text name) override { note("custom", name); }
    Ref<DisplayObject> createMedalPopup() override { return make<Container>(); }
    void unlockMedal(Text name) override { note("medal", name); }

    void start(Text id, bool debug) override { note("tracker", id, debug); }
    void trackEvent(Text category, Text action) override { note("track", category, action); }
    void trackPageView(Text address) override { note("page", address); }

    void start(Text game, Text user) override { note("logger", game, user); }
    void setDebug(bool on) override { note("debug", on); }
    void logGameStart() override { note("start"); }
    void logLine(Text line) override { note("line", line); }

    void walkthroughClicked() override { note("walkthrough"); }

    void allowDomain(Text name) override { note("allow", name); }
    // Keeps the callback instead of running it, so a test chooses when loading ends. An empty
    // `finishLoading` means that nothing was asked to load.
    Ref<DisplayObject> load(Text /*address*/, std::function<void()> onLoaded) override
    {
        finishLoading = std::move(onLoaded);
        return make<Container>();
    }
    void connect() override { note("connect"); }
    void submit(Text statistic, int value) override { note("submit", statistic, value); }
};

// The address of a game on the `www` host of the profile's first base domain.
std::string on(const ChannelProfile& profile) { return "https://www." + profile.base.front() + "/game"; }

class VersionControllerTest : public HeadlessTest {
protected:
    VersionControllerTest()
    {
        // The same object fills the six places, which is why one take() shows the calls to every
        // client.
        components().portalClients = {&portals, &portals, &portals, &portals, &portals, &portals};
    }

    // Starts as a desktop page loaded from `address`. `scorePortal` goes in as the load parameter
    // that names the score portal's address.
    void initAt(Text address, const VC::Descriptor& descriptor = {}, Text scorePortal = {})
    {
        DeviceProfile web = DeviceProfile::desktop();
        web.facts.loadAddress = address;
        web.facts.loadParameters["kongregate_api_path"] = scorePortal;
        setDevice(web);
        VC::init(stage(), 1, descriptor);
    }

    RecordingPortals portals;
};

TEST_F(VersionControllerTest, OnADeviceLinksOpenDirectlyAndNothingIsLogged)
{
    EXPECT_THROW(VC::setSponsorLinks("https://s.invalid"), Error);
    EXPECT_FALSE(VC::wild());
    VC::init(stage(), 1);
    EXPECT_TRUE(VC::wild() && VC::adsCPMStar() && !VC::autoScore() && !VC::isLocal());

    VC::play();
    VC::logProgress("G_Start");
    // Neither this nor the file address below opens anything; the market address is the one that
    // gets through.
    VC::sponsorLink("no link is set");
    VC::link("file:///bin/sh", "a", "Sponsor");
    VC::link("market://a", "a", "Sponsor");
    EXPECT_THAT(openedAddresses(), ElementsAre("market://a"));
    EXPECT_EQ(portals.take(), "");
}

TEST_F(VersionControllerTest, TheFirstProfileOfTheStackThatListsTheHostIsTheChannel)
{
    // No profile has been pushed by this test yet, so even a channel's own host counts as wild.
    initAt(on(VC::DOMAIN_MINDJOLT));
    EXPECT_TRUE(VC::wild());

    for (const auto* profile : {&VC::DOMAIN_MINDJOLT, &VC::DOMAIN_ORANGE_GAMES, &VC::DOMAIN_YEPI})
        VC::pushAnalyzeStack(*profile);
    initAt("https://" + VC::DOMAIN_MINDJOLT.full.front() + "/game");
    EXPECT_TRUE(VC::isMindjolt() && VC::isOn(VC::DOMAIN_MINDJOLT) && VC::autoScore());
    initAt(on(VC::DOMAIN_YEPI));
    // The Orange Games profile lists this host too and was pushed before Yepi's, so it is the one
    // found.
    EXPECT_TRUE(VC::isOn(VC::ORANGE_GAMES) && !VC::adsMochi());

    // A host given to init() takes precedence over the load address, which is still the one set
    // just before.
    VC::init(stage(), 1, {}, VC::DOMAIN_KONGREGATE.base.front());
    EXPECT_TRUE(VC::isKong() && VC::isNewgrounds() && VC::adsMochi() && !VC::adsCPMStar());

    DeviceProfile embedded = DeviceProfile::desktop();
    // With an outer address, as for a game embedded in another page, that page decides the
    // channel.
    embedded.facts.outerLoadAddress = on(VC::DOMAIN_MINDJOLT);
    setDevice(embedded);
    VC::init(stage(), 1);
    EXPECT_TRUE(VC::isMindjolt());
    initAt("file:///home/game");
    EXPECT_TRUE(VC::isLocal());
}

TEST_F(VersionControllerTest, AHostIsComparedByItsNumberOfDots)
{
    initAt("https://WWW.Site.invalid/game");
    // The host is lowercased, and the number of dots in the question decides what it is compared
    // with: one dot asks for the domain, two for the host with its `www`.
    EXPECT_TRUE(VC::isOn("site.invalid") && VC::isOn("www.site.invalid"));
    // The text asked for is not lowercased, and a bare last label matches nothing.
    EXPECT_FALSE(VC::isOn("Site.invalid") || VC::isOn("invalid") || VC::isOn("cdn.site.invalid"));
    // A deeper host is matched neither by its whole name nor by the name without its first label.
    initAt("https://a.b.site.invalid/game");
    EXPECT_FALSE(VC::isOn("b.site.invalid") || VC::isOn("a.b.site.invalid"));
}

TEST_F(VersionControllerTest, SponsorAndDeveloperLinksChooseTheirAddress)
{
    initAt("https://www.site.invalid/game");
    VC::setSponsorLinks("https://s.invalid", {{"other.invalid", "https://other.invalid"}});
    VC::setDevLink("https://d.invalid");
    VC::sponsorLink("a");
    VC::sponsorLink("a", "/more", true);
    // Both entries fit this site, by domain and by full host; the later one wins.
    VC::setSponsorLinks("https://s.invalid",
                        {{"site.invalid", "https://early.invalid"}, {"www.site.invalid", "https://late.invalid"}});
    VC::sponsorLink("a");
    VC::sponsorLink("a", "https://given.invalid");
    // An address listed for the site is opened as it stands, so "/more" is not added here, unlike
    // above.
    VC::sponsorLink("a", "/more", true);
    VC::devLink("a", "/about", true);
    EXPECT_THAT(openedAddresses(),
                ElementsAre("https://s.invalid", "https://s.invalid/more", "https://late.invalid",
                            "https://given.invalid", "https://late.invalid", "https://d.invalid/about"));
}

TEST_F(VersionControllerTest, EachBackEndHearsInItsOwnWay)
{
    struct Case {
        VC::Descriptor descriptor;
        const char* calls;
        std::size_t opened;
    };
    // The same four steps are run against each back end. Playtomic and Newgrounds open the link
    // through their client, so nothing is opened directly; Google and FGS just log it and the
    // address is opened here. Each also counts the link a second time, under Links_Sum.
    for (const Case& backEnd : std::vector<Case>{
             {VC::Api_Playtomic{7, "guid", "key", "home"},
              "view 7 guid key home; play; level Reached P; send; open http://a N Sponsor; metric Links_Sum Sponsor; "
              "send",
              0},
             {VC::Api_NG{"id", "secret"}, "connect id secret; event P; custom Sponsor_N; event Sponsor_Links_Sum", 0},
             {VC::Api_Google{"id"},
              "tracker id 0; track Reached P; track Sponsor N; page http://a; track Sponsor Links_Sum", 1},
             {VC::Api_FGS{"site", "game"}, "logger game site; debug 0; start; line P; line Sponsor_Links_Sum", 1},
         }) {
        // The list of opened addresses grows through the whole test, so each case counts its own
        // share.
        const std::size_t before = openedAddresses().size();
        VC::init(stage(), 1, backEnd.descriptor);
        VC::play();
        VC::logProgress("P");
        VC::sponsorLink("N", "http://a");
        EXPECT_EQ(portals.take(), backEnd.calls);
        EXPECT_EQ(openedAddresses().size() - before, backEnd.opened) << backEnd.calls;
    }
}

TEST_F(VersionControllerTest, AnOverrideOrAMissingClientOpensTheAddressItself)
{
    VC::init(stage(), 1, VC::Api_NG{});
    // Newgrounds would otherwise open the link through its client, as in the table above.
    VC::forceOverrideLinking(true);
    VC::link("http://a", "N", "Sponsor");
    // With no client to hand the link to, the address is opened directly and the click is not
    // lost.
    components().portalClients = {};
    VC::init(stage(), 1, VC::Api_Playtomic{});
    VC::link("http://b", "N", "Sponsor");
    EXPECT_THAT(openedAddresses(), ElementsAre("http://a", "http://b"));
}

TEST_F(VersionControllerTest, AChannelCanForbidLinksStatisticsAndTheBackEnd)
{
    VC::pushAnalyzeStack(VC::DOMAIN_BIGFISH);
    VC::pushAnalyzeStack(VC::DOMAIN_AG);
    initAt(on(VC::DOMAIN_BIGFISH), VC::Api_FGS{"site", "game"});
    VC::play();
    VC::logProgress("P");
    VC::sponsorLink("N", "http://a");
    VC::initLogger({});
    // The logger is started, but neither the progress nor the sponsor link reaches it, and the
    // later initLogger() adds nothing.
    EXPECT_EQ(portals.take(), "logger game site; debug 0; start");
    EXPECT_THAT(openedAddresses(), IsEmpty());

    initAt(on(VC::DOMAIN_AG), VC::Api_Playtomic{});
    VC::devLink("N", "http://developer");
    VC::sponsorLink("N", "http://sponsor");
    // Here the back end is not even started. The developer's link is blocked while the sponsor's
    // still opens.
    EXPECT_EQ(portals.take(), "");
    EXPECT_THAT(openedAddresses(), ElementsAre("http://sponsor"));
}

TEST_F(VersionControllerTest, TheWalkthroughTellsThePageOfThePortalThatAsks)
{
    initAt(on(VC::DOMAIN_YEPI), VC::Api_FGS{});
    // Drops the calls made by the start, so that just the walkthrough's remain.
    portals.take();
    VC::setWalkthroughLink("http://w");
    VC::walkthroughLink("N");
    // The page is told first, then the click is counted in the sum and under a fixed name instead
    // of the given `N`.
    EXPECT_EQ(portals.take(), "walkthrough; line Sponsor_Links_Sum; line Sponsor_Walkthrough");
    EXPECT_THAT(openedAddresses(), ElementsAre("http://w"));
}

TEST_F(VersionControllerTest, TheScorePortalIsLoadedOnlyFromItsOwnDomainOverHttps)
{
    const std::string domain = VC::DOMAIN_KONGREGATE.base.front();
    // Each address contains the portal's domain in a place that must not count: without https, as
    // the end of a longer name, as the start of another host, before an @, or in the path. The
    // last one is absent.
    for (Text address :
         {"http://" + domain + "/api", "https://evil" + domain + "/api", "https://" + domain + ".evil.invalid/api",
          "https://" + domain + "@evil.invalid/api", "https://evil.invalid/." + domain, std::string()}) {
        initAt(on(VC::DOMAIN_KONGREGATE), {}, address);
        // The callback is not reset between rounds, so the loop stops at the first address that
        // gets loaded.
        ASSERT_FALSE(portals.finishLoading) << address;
    }

    // A subdomain over https is accepted, and the full host, not the bare domain, is the one
    // allowed.
    initAt(on(VC::DOMAIN_KONGREGATE), {}, "https://api." + domain + "/api");
    // Sent before the portal has loaded, this score is dropped: the log below has no "early".
    VC::kongSubmit("early", 1);
    ASSERT_TRUE(portals.finishLoading);
    portals.finishLoading();
    VC::medalBadge("All Three Keys");
    // A medal is submitted as a statistic of value 1, its name without the first space.
    EXPECT_EQ(portals.take(), "allow api." + domain + "; connect; submit AllThree Keys 1");
}

TEST_F(VersionControllerTest, MedalsShowOnePopupOnTopAndOnlyOnTheirPortal)
{
    const VC::Api_NG account{"id", "secret", Point{30, 40}};
    initAt("https://www.site.invalid/game", account);
    VC::gameFinished();
    // On a foreign site the account is still connected, but finishing the game unlocks no medal.
    EXPECT_EQ(portals.take(), "connect id secret");

    initAt(std::string("https://") + config::NEWGROUNDS_DOMAINS.front() + "/game", account);
    VC::gameFinished();
    // Covers the popup of the first medal, so the second has to bring it to the top again.
    show<Container>();
    VC::ngMedal("Second");
    EXPECT_EQ(portals.take(), "connect id secret; medal Game Completed; medal Second");
    // The popup and the container: the second medal reused the popup instead of adding another.
    // Its place is the point from the account.
    ASSERT_EQ(stage().numChildren(), 2);
    EXPECT_EQ(stage().children().back()->position(), (Point{30, 40}));
}

TEST_F(VersionControllerTest, TheLogoShowsTheLastFrameGivenForThisSite)
{
    static const Drawing drawing{.kind = Drawing::Kind::Timeline, .frameCount = 5};
    auto& logo = show<Clip>(drawing);
    // Before init() there is no site to choose a frame for.
    EXPECT_THROW(VC::forceLogo(logo), Error);

    initAt(on(VC::DOMAIN_BIGFISH));
    // The list has no entry for this site, so the default frame 2 is used.
    VC::setLogos({{"other.invalid", 3}}, 2);
    VC::forceLogo(logo);
    EXPECT_EQ(logo.currentFrame(), 2);
    VC::setLogos({{VC::DOMAIN_BIGFISH, 3}});
    // Set after the list, which gave 3 for the same site; the later call counts.
    VC::setBigfishLogoFrame(4);
    VC::forceLogo(logo);
    EXPECT_EQ(logo.currentFrame(), 4);
}

} // namespace
} // namespace vel
