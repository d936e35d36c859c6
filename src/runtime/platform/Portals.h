#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <string>

namespace vel {

class DisplayObject;

/// An analytics service for web games, with a link opener of its own. Metrics count once for each player.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;

    virtual void logView(int gameNumber, const std::string& guid, const std::string& key,
                         const std::string& defaultAddress) = 0;
    virtual void logPlay() = 0;
    virtual void logLevelCounter(const std::string& metric, const std::string& level) = 0;
    virtual void logCustomMetric(const std::string& metric, const std::string& group) = 0;
    virtual void sendQueue() = 0;
    virtual void openLink(const std::string& address, const std::string& name, const std::string& group) = 0;
};

/// A portal's interface for custom events, custom links and medals.
class MedalPortal {
public:
    virtual ~MedalPortal() = default;

    virtual void connect(const std::string& id, const std::string& secret) = 0;
    virtual void logEvent(const std::string& name) = 0;
    virtual void openCustomLink(const std::string& name) = 0;
    /// The window that announces medals, which the caller puts on display.
    virtual Ref<DisplayObject> createMedalPopup() = 0;
    virtual void unlockMedal(const std::string& name) = 0;
};

/// An analytics service for web pages.
class PageTracker {
public:
    virtual ~PageTracker() = default;

    /// On its own, without a script in the page.
    virtual void start(const std::string& trackingId, bool debug) = 0;
    virtual void trackEvent(const std::string& category, const std::string& action) = 0;
    virtual void trackPageView(const std::string& address) = 0;
};

/// A portal's log of plays.
class PortalLogger {
public:
    virtual ~PortalLogger() = default;

    virtual void start(const std::string& gameId, const std::string& userId) = 0;
    virtual void setDebug(bool on) = 0;
    virtual void logGameStart() = 0;
    virtual void logLine(const std::string& line) = 0;
};

/// The script of a portal's page.
class PageBridge {
public:
    virtual ~PageBridge() = default;

    virtual void walkthroughClicked() = 0;
};

/// A portal's interface for score statistics, whose code is loaded at run time.
class ScorePortal {
public:
    virtual ~ScorePortal() = default;

    /// Lets code from that host script the application.
    virtual void allowDomain(const std::string& hostName) = 0;
    /// Returns the loader, which the caller puts on display. A failed load never calls back.
    virtual Ref<DisplayObject> load(const std::string& address, std::function<void()> onLoaded) = 0;
    virtual void connect() = 0;
    virtual void submit(const std::string& statistic, int value) = 0;
};

/// The clients that a web deployment may have.
struct PortalClients {
    GameAnalytics* gameAnalytics = nullptr;
    MedalPortal* medalPortal = nullptr;
    PageTracker* pageTracker = nullptr;
    PortalLogger* portalLogger = nullptr;
    PageBridge* pageBridge = nullptr;
    ScorePortal* scorePortal = nullptr;
};

} // namespace vel
