#pragma once

#include "framework/utils/ChannelProfile.h"

namespace vel {

/// Where the game is running, as told by the address that it was loaded from.
class DistributionChannel {
public:
    /// Nowhere known, where everything is permitted.
    DistributionChannel() = default;
    /// The first of the profiles that lists the address's domain or its whole host.
    DistributionChannel(const std::string& loadAddress, const std::string& domainOverride,
                        const std::vector<const ChannelProfile*>& profiles);

    bool matched() const { return profile_ != nullptr; }
    bool is(const ChannelProfile& profile) const { return profile_ == &profile; }
    bool isOn(const Site& site) const;
    bool isLocal() const;

    /// The matched profile, or one that permits everything.
    const ChannelProfile& rules() const;
    bool allowsAdsOf(const std::string& network) const;
    /// Whether it is an HTTPS address on one of the matched profile's domains.
    bool owns(const std::string& address) const;

private:
    std::string domain_;
    std::string fullHost_;
    const ChannelProfile* profile_ = nullptr;
};

} // namespace vel
