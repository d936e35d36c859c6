/*
 * Fits four analytics clients of the host behind one interface, so that callers need not know
 * which service is in use. AnalyticsBackEnd::start picks the class from the descriptor, and its
 * constructor opens the session with the account's data. Each class overrides what its service
 * handles, and the remaining calls fall through to the base, which opens links through the host
 * and ignores logging.
 */
#include "framework/utils/AnalyticsBackEnd.h"

#include "runtime/Host.h"
#include "runtime/display/Stage.h"

namespace vel {
namespace {

constexpr const char* kReached = "Reached";

class GameAnalyticsBackEnd : public AnalyticsBackEnd {
public:
    // Like the other back ends, this one keeps a reference and does not own the client, which must
    // outlive it.
    GameAnalyticsBackEnd(GameAnalytics& client, const AnalyticsApi::Api_Playtomic& account) : client_(client)
    {
        client_.logView(account.gameNumber, account.guid, account.key, account.defaultAddress);
    }

    void open(const Link& link) override { client_.openLink(link.address, link.name, link.group); }
    void play() override { client_.logPlay(); }
    // Progress is counted under the shared "Reached" counter, and the queue is sent straight after
    // the entry, as it is for metrics.
    void logProgress(const std::string& name) override
    {
        client_.logLevelCounter(kReached, name);
        client_.sendQueue();
    }
    void logMetric(const std::string& metric, const std::string& group) override
    {
        client_.logCustomMetric(metric, group);
        client_.sendQueue();
    }

private:
    GameAnalytics& client_;
};

class MedalPortalBackEnd : public AnalyticsBackEnd {
public:
    MedalPortalBackEnd(MedalPortal& client, const AnalyticsApi::Api_NG& account)
        : client_(client), medals_(account.medals)
    {
        client_.connect(account.id, account.secret);
    }

    void open(const Link& link) override
    {
        // Normally the service is given a name instead of the address: group "menu" and name
        // "logo" ask for "menu_logo". An overriding link goes to its own address through the base.
        if (link.overriding)
            AnalyticsBackEnd::open(link);
        else
            client_.openCustomLink(link.group + "_" + link.name);
    }
    void logProgress(const std::string& name) override { client_.logEvent(name); }
    void logMetric(const std::string& metric, const std::string& group) override
    {
        client_.logEvent(group + "_" + metric);
    }
    void unlockMedal(const std::string& name) override
    {
        // The pop-up is made at the first medal and then reused. It is moved only if the account
        // gave a point; with a plain bool it stays where the client put it.
        if (!popup_) {
            popup_ = client_.createMedalPopup();
            if (const auto* place = std::get_if<Point>(&medals_))
                popup_->setPosition(*place);
        }
        // Added at every medal, before the unlock, so that the pop-up is on the stage and above
        // its siblings when the client is told.
        displayRoot().addChild(popup_);
        client_.unlockMedal(name);
    }

private:
    MedalPortal& client_;
    std::variant<bool, Point> medals_;
    Ref<DisplayObject> popup_;
};

class PageTrackerBackEnd : public AnalyticsBackEnd {
public:
    PageTrackerBackEnd(PageTracker& client, const AnalyticsApi::Api_Google& account) : client_(client)
    {
        client_.start(account.trackingId, account.debug);
    }

    void open(const Link& link) override
    {
        // These two calls only report the click. The base call after them is what opens the link,
        // so it must stay.
        client_.trackEvent(link.group, link.name);
        client_.trackPageView(link.address);
        AnalyticsBackEnd::open(link);
    }
    void logProgress(const std::string& name) override { client_.trackEvent(kReached, name); }
    // The group goes first here, the reverse of this method's own parameters, just as "Reached"
    // goes before the name above.
    void logMetric(const std::string& metric, const std::string& group) override { client_.trackEvent(group, metric); }

private:
    PageTracker& client_;
};

// Links are not overridden here, so they open directly through the base.
class PortalLoggerBackEnd : public AnalyticsBackEnd {
public:
    PortalLoggerBackEnd(PortalLogger& client, const AnalyticsApi::Api_FGS& account) : client_(client)
    {
        client_.start(account.gameId, account.siteId);
        client_.setDebug(false);
    }

    void play() override { client_.logGameStart(); }
    void logProgress(const std::string& name) override { client_.logLine(name); }
    void logMetric(const std::string& metric, const std::string& group) override
    {
        // A line has no separate group, so both parts are joined: group "shop" and metric "sold"
        // give "shop_sold".
        client_.logLine(group + "_" + metric);
    }

private:
    PortalLogger& client_;
};

} // namespace

// Never returns null. A descriptor holds one alternative, so at most one of the tests can match,
// and it also needs the host to have that client. An empty descriptor or an absent client reaches
// the last line, whose plain back end lets callers go on without a check.
std::unique_ptr<AnalyticsBackEnd> AnalyticsBackEnd::start(const AnalyticsApi::Descriptor& descriptor)
{
    const PortalClients clients = host().portalClients();
    if (const auto* account = std::get_if<AnalyticsApi::Api_Playtomic>(&descriptor); account && clients.gameAnalytics)
        return std::make_unique<GameAnalyticsBackEnd>(*clients.gameAnalytics, *account);
    if (const auto* account = std::get_if<AnalyticsApi::Api_NG>(&descriptor); account && clients.medalPortal)
        return std::make_unique<MedalPortalBackEnd>(*clients.medalPortal, *account);
    if (const auto* account = std::get_if<AnalyticsApi::Api_Google>(&descriptor); account && clients.pageTracker)
        return std::make_unique<PageTrackerBackEnd>(*clients.pageTracker, *account);
    if (const auto* account = std::get_if<AnalyticsApi::Api_FGS>(&descriptor); account && clients.portalLogger)
        return std::make_unique<PortalLoggerBackEnd>(*clients.portalLogger, *account);
    return std::make_unique<AnalyticsBackEnd>();
}

void AnalyticsBackEnd::open(const Link& link) { host().openAddress(link.address); }

} // namespace vel
