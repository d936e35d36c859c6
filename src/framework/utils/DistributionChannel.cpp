/*
 * Reduces the load address to a domain and a whole host once, at construction, and picks the first
 * profile that lists either. Later questions are answered from those three members. The permission
 * checks go through rules(), so an unmatched channel behaves like a default-made profile.
 */
#include "framework/utils/DistributionChannel.h"

#include "framework/utils/Utils.h"
#include "runtime/platform/Address.h"

#include <algorithm>

namespace vel {
namespace {

bool holds(const std::vector<std::string>& names, const std::string& name)
{
    return std::ranges::find(names, name) != names.end();
}

} // namespace

// The override replaces the domain only; the whole host still comes from the address.
DistributionChannel::DistributionChannel(const std::string& loadAddress, const std::string& domainOverride,
                                         const std::vector<const ChannelProfile*>& profiles)
    : domain_(domainOverride.empty() ? Utils::getDomain(loadAddress) : domainOverride),
      fullHost_(Utils::getDomain(loadAddress, true))
{
    const auto match = std::ranges::find_if(profiles, [this](const ChannelProfile* profile) {
        return holds(profile->base, domain_) || holds(profile->full, fullHost_);
    });
    if (match != profiles.end())
        profile_ = *match;
}

bool DistributionChannel::isOn(const Site& site) const
{
    return (site.profile && is(*site.profile)) || std::ranges::any_of(site.hosts, [this](const std::string& name) {
               const auto dots = std::ranges::count(name, '.');
               return (dots == 1 && name == domain_) || (dots == 2 && name == fullHost_);
           });
}

bool DistributionChannel::isLocal() const { return domain_ == Utils::LOCAL && fullHost_ == Utils::LOCAL; }

const ChannelProfile& DistributionChannel::rules() const
{
    static const ChannelProfile permissive;
    return profile_ ? *profile_ : permissive;
}

bool DistributionChannel::allowsAdsOf(const std::string& network) const
{
    if (const auto* excluded = std::get_if<std::vector<std::string>>(&rules().ads_exclude))
        return !holds(*excluded, network);
    return !std::get<bool>(rules().ads_exclude);
}

bool DistributionChannel::owns(const std::string& address) const
{
    // The dot put before both sides makes a match begin at a label: for the base "a.com", ".a.com"
    // and ".x.a.com" pass and ".ba.com" does not. An unmatched channel has no base domains and so
    // owns nothing.
    const std::string name = "." + Address::webHost(address);
    return Address::isSecure(address) &&
           std::ranges::any_of(rules().base, [&](const std::string& domain) { return name.ends_with("." + domain); });
}

} // namespace vel
