/*
 * Defines the fixed profiles of the channels, each pairing host lists from the build settings with
 * the options that are set for that channel. An option that is not named keeps the default from
 * ChannelProfile.
 */
#include "framework/utils/ChannelProfile.h"

#include "BuildSettings.h"

namespace vel {
namespace {

// Copies a setting, whatever its range type, into the vector that a profile holds.
std::vector<std::string> hosts(const auto& setting) { return {setting.begin(), setting.end()}; }

} // namespace

// These objects are filled during static initialization, so static initializers in other source
// files must not rely on them being ready.
const ChannelProfile ChannelProfiles::DOMAIN_SPIL{.base = hosts(config::SPIL_DOMAINS)};
const ChannelProfile ChannelProfiles::DOMAIN_KAISER{.base = hosts(config::KAISER_DOMAINS)};
// Designated initializers must follow the order in which the fields are declared, or the code does
// not compile.
const ChannelProfile ChannelProfiles::DOMAIN_BIGFISH{
    .base = hosts(config::BIGFISH_DOMAINS), .ads_exclude = true, .stats = false, .links = false};
const ChannelProfile ChannelProfiles::DOMAIN_MINDJOLT{
    .base = hosts(config::MINDJOLT_DOMAINS), .full = hosts(config::MINDJOLT_HOSTS), .autoscore = true};
// Here ads_exclude takes a list of names where other profiles give true; the type is spelled out
// to choose that form.
const ChannelProfile ChannelProfiles::DOMAIN_KONGREGATE{
    .base = hosts(config::KONGREGATE_DOMAINS), .ads_exclude = std::vector<std::string>{"cpmstar"}, .autoscore = true};
// Besides the switches, this one names NO_API, the code of an empty descriptor.
const ChannelProfile ChannelProfiles::DOMAIN_AG{.base = hosts(config::AG_DOMAINS),
                                                .ads_exclude = true,
                                                .stats = false,
                                                .dev_links = false,
                                                .api = AnalyticsApi::NO_API};
const ChannelProfile ChannelProfiles::DOMAIN_FGL{.base = hosts(config::FGL_DOMAINS), .ads_exclude = true};
const ChannelProfile ChannelProfiles::DOMAIN_ARMORGAMES{.base = hosts(config::ARMORGAMES_DOMAINS), .ads_exclude = true};
const ChannelProfile ChannelProfiles::DOMAIN_YEPI{
    .base = hosts(config::YEPI_DOMAINS), .full = hosts(config::YEPI_HOSTS), .ads_exclude = true};
const ChannelProfile ChannelProfiles::ORANGE_GAMES{.base = hosts(config::ORANGE_GAMES_DOMAINS), .ads_exclude = true};
const char* const ChannelProfiles::DOMAIN_BIGFISH_DEFAULT = config::BIGFISH_HOME;

} // namespace vel
