/*
 * Sends links, statistics, scores and medals out through one file-wide state, after checking what
 * the matched channel allows. `init` replaces that state whole: it works out the channel from the
 * loading address, then starts a back end and, on DOMAIN_KONGREGATE, the score portal. Profiles
 * are therefore pushed before `init`, while links and logos are set after it. Sponsor and
 * developer links are first resolved to one address, then go through `link`, and are counted as
 * metrics even if nothing was opened.
 */
#include "framework/utils/VersionController.h"

#include "BuildSettings.h"
#include "framework/utils/AnalyticsBackEnd.h"
#include "framework/utils/DistributionChannel.h"
#include "runtime/Host.h"
#include "runtime/core/Error.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Address.h"

namespace vel {
namespace {

constexpr const char* kSponsor = "Sponsor";
constexpr const char* kDeveloper = "Developer";
constexpr const char* kLinksSum = "Links_Sum";

/// What `init` makes anew.
struct State {
    bool initialised = false;
    Weak<Stage> stage;
    double version = 0;
    DistributionChannel channel;
    // A default back end exists from the start, so `play` and the loggers have one to call before
    // `init`, or when `init` starts none.
    std::unique_ptr<AnalyticsBackEnd> backEnd = std::make_unique<AnalyticsBackEnd>();
    bool badgesAreMedals = false;
    /// Null until it has loaded.
    ScorePortal* scorePortal = nullptr;

    bool overrideLinking = false;
    std::string sponsorLink;
    std::vector<VersionController::SponsorLink> customLinks;
    std::string devLink;
    std::string walkthroughLink;
    int logoFrame = 1;
    std::vector<VersionController::Logo> customLogos;
};

State state;
// Kept outside `State`, since `init` replaces the state and reads this list while doing so.
std::vector<const ChannelProfile*> analyzeStack{&ChannelProfiles::DOMAIN_KONGREGATE};

std::vector<std::string> medalPortalDomains()
{
    return {config::NEWGROUNDS_DOMAINS.begin(), config::NEWGROUNDS_DOMAINS.end()};
}

bool wantsMedals(const AnalyticsApi::Descriptor& descriptor)
{
    const auto* account = std::get_if<AnalyticsApi::Api_NG>(&descriptor);
    // `medals` may hold a Point or a bool. The Point is tested first, because std::get<bool> would
    // throw on it; a Point counts as yes, a bool as its own value.
    return account && (std::holds_alternative<Point>(account->medals) || std::get<bool>(account->medals));
}

/// The page chooses the address of code that will run inside the game, so it must be the portal's own.
void connectScorePortal(Stage& stage)
{
    ScorePortal* const portal = host().portalClients().scorePortal;
    const auto& parameters = host().device().loadParameters;
    const auto address = parameters.find("kongregate_api_path");
    if (!portal || address == parameters.end() || !state.channel.owns(address->second))
        return;
    // The host is allowed before the load begins. `scorePortal` is set only in the callback, so
    // `kongSubmit` drops whatever is sent earlier.
    portal->allowDomain(Address::webHost(address->second));
    stage.addChild(portal->load(address->second, [portal] {
        state.scorePortal = portal;
        portal->connect();
    }));
}

// Joins without adding a separator. With home "H/" and address "p", `append` gives "H/p" and its
// absence "p"; an empty address gives "H/" either way.
std::string under(const std::string& home, const std::string& address, bool append)
{
    return append || address.empty() ? home + address : address;
}

} // namespace

void VersionController::pushAnalyzeStack(const ChannelProfile& profile) { analyzeStack.push_back(&profile); }

void VersionController::init(Stage& stage, double version, const Descriptor& descriptor,
                             const std::string& domainOverride)
{
    const DeviceFacts& device = host().device();
    const std::string& address = device.outerLoadAddress.empty() ? device.loadAddress : device.outerLoadAddress;
    // Fields not named here return to their defaults, so a second `init` also clears the links,
    // the logos and the loaded portal. The channel must be in place before the lines below, which
    // read it.
    state = {.initialised = true,
             .stage = &stage,
             .version = version,
             .channel = {address, domainOverride, analyzeStack},
             .badgesAreMedals = wantsMedals(descriptor)};

    // A channel may insist on one back end. Without such a rule the descriptor is used; with one,
    // it is used only if its code is the same, and otherwise the default from the reset stays.
    if (const std::optional<Code> forced = state.channel.rules().api; !forced || forced == codeOf(descriptor))
        state.backEnd = AnalyticsBackEnd::start(descriptor);
    if (isKong())
        connectScorePortal(stage);
}

void VersionController::forceOverrideLinking(bool on) { state.overrideLinking = on; }

void VersionController::setSponsorLinks(std::string primary, std::vector<SponsorLink> custom)
{
    if (!state.initialised)
        throw Error("It appears that the VersionController was not initialized, please use 'VersionController.init'");
    state.sponsorLink = std::move(primary);
    state.customLinks = std::move(custom);
}

void VersionController::setDevLink(std::string address) { state.devLink = std::move(address); }

void VersionController::setWalkthroughLink(std::string address) { state.walkthroughLink = std::move(address); }

void VersionController::setLogos(std::vector<Logo> custom, int primaryFrame)
{
    state.customLogos = std::move(custom);
    state.logoFrame = primaryFrame;
}

// Adds to the list, one entry for each base domain, so it belongs after `setLogos`, which would
// discard these entries.
void VersionController::setBigfishLogoFrame(int frame)
{
    for (const std::string& domain : DOMAIN_BIGFISH.base)
        state.customLogos.push_back({domain.c_str(), frame});
}

void VersionController::initLogger(const Api_Playtomic& account)
{
    if (GameAnalytics* const client = host().portalClients().gameAnalytics; client && statsAllowed())
        client->logView(account.gameNumber, account.guid, account.key, account.defaultAddress);
}

VersionController::SponsorLink VersionController::createSponsorLink(Site site, std::string link)
{
    return {std::move(site), std::move(link)};
}

VersionController::Logo VersionController::createLogoRef(Site site, int frame) { return {std::move(site), frame}; }

void VersionController::link(const std::string& address, const std::string& name, const std::string& group)
{
    // A refusal is silent. A kDeveloper link needs both permissions, any other group only
    // `linksAllowed`.
    if (linksAllowed() && Address::isWebOrStore(address) && (group != kDeveloper || devLinksAllowed()))
        state.backEnd->open({address, name, group, state.overrideLinking});
}

void VersionController::sponsorLink(const std::string& name, const std::string& address, bool append)
{
    std::string custom;
    // There is no early exit, so the last match wins, even one with an empty link, which leaves
    // the primary link in use.
    for (const SponsorLink& candidate : state.customLinks) {
        if (isOn(candidate.site))
            custom = candidate.link;
    }
    // The site's own link stands in for the sponsor's default; an address given without `append`
    // is kept.
    const bool useCustom = !custom.empty() && (append || address.empty());
    link(useCustom ? custom : under(state.sponsorLink, address, append), name, kSponsor);
    logMetric(kLinksSum, kSponsor);
}

void VersionController::devLink(const std::string& name, const std::string& address, bool append)
{
    link(under(state.devLink, address, append), name, kDeveloper);
    logMetric(kLinksSum, kDeveloper);
}

void VersionController::walkthroughLink(const std::string& name)
{
    // The page is told before the link is tried, even if the channel then forbids it. The link
    // goes out in the sponsor group, so the developer rule does not apply.
    if (PageBridge* const page = host().portalClients().pageBridge; page && isOn(DOMAIN_YEPI))
        page->walkthroughClicked();
    link(state.walkthroughLink, name, kSponsor);
    logMetric(kLinksSum, kSponsor);
    logMetric("Walkthrough", kSponsor);
}

// Unlike the two loggers below, this does not ask `statsAllowed`.
void VersionController::play() { state.backEnd->play(); }

void VersionController::logProgress(const std::string& name)
{
    if (statsAllowed())
        state.backEnd->logProgress(name);
}

void VersionController::logMetric(const std::string& metric, const std::string& group)
{
    if (statsAllowed())
        state.backEnd->logMetric(metric, group);
}

void VersionController::kongSubmit(const std::string& statistic, int value)
{
    if (state.scorePortal)
        state.scorePortal->submit(statistic, value);
}

void VersionController::ngMedal(const std::string& name)
{
    if (isOn(medalPortalDomains()))
        state.backEnd->unlockMedal(name);
}

void VersionController::medalBadge(const std::string& name)
{
    // Only the first blank is removed: "Game Completed" is submitted as "GameCompleted", but "One
    // Two Three" as "OneTwo Three". The medal keeps the name unchanged.
    std::string statistic = name;
    if (const std::size_t blank = name.find(' '); blank != std::string::npos)
        statistic.erase(blank, 1);
    kongSubmit(statistic, 1);
    if (state.badgesAreMedals)
        ngMedal(name);
}

void VersionController::gameFinished() { medalBadge("Game Completed"); }

void VersionController::forceLogo(Clip& logo, bool handCursor)
{
    if (!state.initialised)
        throw Error("The game skipped its preloader and went straight to the main class. Check the preloader, and "
                    "which class the build uses as its entry class");
    int frame = state.logoFrame;
    // The last match wins here too: if entries with frames 2 and 5 both match, 5 is shown. With no
    // match the primary frame stays.
    for (const Logo& candidate : state.customLogos) {
        if (isOn(candidate.site))
            frame = candidate.frame;
    }
    logo.gotoAndStop(frame);
    logo.setMouseChildren(false);
    logo.setButtonMode(handCursor);
}

double VersionController::version() { return state.version; }

Stage* VersionController::stage() { return state.stage.get(); }

bool VersionController::isOn(const Site& site) { return state.channel.isOn(site); }

bool VersionController::isLocal() { return state.channel.isLocal(); }

bool VersionController::wild() { return state.initialised && !state.channel.matched(); }

bool VersionController::isKong() { return state.channel.is(DOMAIN_KONGREGATE); }

bool VersionController::isBigfish() { return state.channel.is(DOMAIN_BIGFISH); }

bool VersionController::isMindjolt() { return state.channel.is(DOMAIN_MINDJOLT); }

bool VersionController::isSpil() { return state.channel.is(DOMAIN_SPIL); }

bool VersionController::isAG() { return state.channel.is(DOMAIN_ARMORGAMES); }

// Wider than the test in `ngMedal`: the base domains of DOMAIN_KONGREGATE count as well.
bool VersionController::isNewgrounds() { return isOn(medalPortalDomains()) || isOn(DOMAIN_KONGREGATE.base); }

bool VersionController::statsAllowed() { return state.channel.rules().stats; }

bool VersionController::linksAllowed() { return state.channel.rules().links; }

bool VersionController::devLinksAllowed() { return state.channel.rules().dev_links; }

bool VersionController::autoScore() { return state.channel.rules().autoscore; }

bool VersionController::adsCPMStar() { return state.channel.allowsAdsOf("cpmstar"); }

bool VersionController::adsMochi() { return state.channel.allowsAdsOf("mochi"); }

bool VersionController::adsNewgrounds() { return adsCPMStar(); }

} // namespace vel
