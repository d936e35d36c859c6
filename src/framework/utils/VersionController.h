#pragma once

#include "framework/utils/ChannelProfile.h"

namespace vel {

class Clip;
class Stage;

/// Opens every outside address, and reports progress and metrics, as the channel that hosts the game permits.
/// On a device no profile matches; with no descriptor either, links open directly and logging does nothing.
class VersionController : public AnalyticsApi, public ChannelProfiles {
public:
    struct SponsorLink {
        Site site;
        std::string link;
    };

    struct Logo {
        Site site;
        int frame = 1;
    };

    /// Adds a profile, which must live on, for `init` to try after DOMAIN_KONGREGATE and the earlier ones.
    static void pushAnalyzeStack(const ChannelProfile& profile);
    /// Works out the channel from the loading address and starts the back end. The rest of the set-up follows it.
    static void init(Stage& stage, double version, const Descriptor& descriptor = {},
                     const std::string& domainOverride = {});
    /// Makes the NEWGROUNDS back end open addresses in place of its own custom links.
    static void forceOverrideLinking(bool on);
    static void setSponsorLinks(std::string primary, std::vector<SponsorLink> custom = {});
    static void setDevLink(std::string address);
    static void setWalkthroughLink(std::string address);
    static void setLogos(std::vector<Logo> custom = {}, int primaryFrame = 1);
    static void setBigfishLogoFrame(int frame);
    /// Starts the view log of PLAYTOMIC, whatever the back end.
    static void initLogger(const Api_Playtomic& account);
    static SponsorLink createSponsorLink(Site site, std::string link = {});
    static Logo createLogoRef(Site site, int frame);

    /// Anything but a web or store address counts as empty, and opens nothing.
    static void link(const std::string& address, const std::string& name, const std::string& group);
    /// An empty address is the sponsor's; with `append` the address is a path under the sponsor's.
    static void sponsorLink(const std::string& name, const std::string& address = {}, bool append = false);
    static void devLink(const std::string& name, const std::string& address = {}, bool append = false);
    static void walkthroughLink(const std::string& name);

    static void play();
    static void logProgress(const std::string& name);
    static void logMetric(const std::string& metric, const std::string& group);

    static void kongSubmit(const std::string& statistic, int value);
    static void ngMedal(const std::string& name);
    static void medalBadge(const std::string& name);
    static void gameFinished();
    /// Shows the frame of this site's sponsor.
    static void forceLogo(Clip& logo, bool handCursor = true);

    static double version();
    static Stage* stage();
    /// A host with one dot is compared with the domain, one with two dots with the full host.
    static bool isOn(const Site& site);
    static bool isLocal();
    /// `init` has run, and no profile matched.
    static bool wild();
    static bool isKong();
    static bool isBigfish();
    static bool isMindjolt();
    static bool isSpil();
    static bool isAG();
    static bool isNewgrounds();
    static bool statsAllowed();
    static bool linksAllowed();
    static bool devLinksAllowed();
    static bool autoScore();
    static bool adsCPMStar();
    static bool adsMochi();
    static bool adsNewgrounds();
};

} // namespace vel
