#pragma once

#include "framework/utils/AnalyticsApi.h"

#include <optional>
#include <vector>

namespace vel {

/// A portal that may host the game, and what it permits. Profiles are told apart by identity.
struct ChannelProfile {
    /// Registrable domains.
    std::vector<std::string> base;
    /// Whole hosts.
    std::vector<std::string> full;
    /// No advertising network may show adverts, or those named may not.
    std::variant<bool, std::vector<std::string>> ads_exclude = false;
    bool autoscore = false;
    bool stats = true;
    bool links = true;
    bool dev_links = true;
    /// The only back end that may run here; it still needs the game's descriptor for its arguments.
    std::optional<AnalyticsApi::Code> api;
};

/// The known portals. Their hosts are build settings.
struct ChannelProfiles {
    static const ChannelProfile DOMAIN_SPIL;
    static const ChannelProfile DOMAIN_KAISER;
    static const ChannelProfile DOMAIN_BIGFISH;
    static const ChannelProfile DOMAIN_MINDJOLT;
    static const ChannelProfile DOMAIN_KONGREGATE;
    static const ChannelProfile DOMAIN_AG;
    static const ChannelProfile DOMAIN_FGL;
    static const ChannelProfile DOMAIN_ARMORGAMES;
    static const ChannelProfile DOMAIN_YEPI;
    static const ChannelProfile ORANGE_GAMES;
    static constexpr const ChannelProfile& DOMAIN_ORANGE_GAMES = ORANGE_GAMES;
    static const char* const DOMAIN_BIGFISH_DEFAULT;
};

/// Where the game may be running: one host, several, or a profile, which must outlive this.
struct Site {
    Site(const char* host) : hosts{host} {}
    Site(std::vector<std::string> all) : hosts(std::move(all)) {}
    Site(const ChannelProfile& channel) : hosts(channel.base), profile(&channel) {}

    std::vector<std::string> hosts;
    const ChannelProfile* profile = nullptr;
};

} // namespace vel
