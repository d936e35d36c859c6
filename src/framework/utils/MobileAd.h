#pragma once

#include "framework/utils/StaticDispatcher.h"

#include <variant>

namespace vel {

/// Adverts, through the host's ad mediation. A request goes through the networks in the order given to `init` and is
/// answered once; make the next only after that. Only IRON_SOURCE can show anything: the others are passed over.
/// It sends Event::COMPLETE whenever a video's reward is granted.
class MobileAd : public StaticDispatcher<MobileAd> {
public:
    static constexpr std::string_view IRON_SOURCE = "com.velmora.MobileAd.IRON_SOURCE";
    static constexpr std::string_view FYBER = "com.velmora.MobileAd.FYBER";
    static constexpr std::string_view VUNGLE = "com.velmora.MobileAd.VUNGLE";
    static constexpr std::string_view AD_COLONY = "com.velmora.MobileAd.AD_COLONY";
    static constexpr std::string_view MOPUB = "com.velmora.MobileAd.MOPUB";
    /// In a request, the next network in the order.
    static constexpr std::string_view AUTO = "com.velmora.MobileAd.AUTO";
    /// The video closed before its reward was reported; Event::COMPLETE may still follow.
    static constexpr std::string_view WAIT_REWARD = "com.velmora.MobileAd.WAIT_REWARD";

    /// True when the advert was shown or the reward granted, false when no network served it, or WAIT_REWARD.
    using Result = std::variant<bool, std::string_view>;
    using Finish = std::function<void(Result)>;

    struct Zone {
        std::string key;
        std::string androidZone;
        std::string iosZone;
    };

    struct Descriptor {
        std::string_view api;
        std::string androidID;
        std::string iosID;
        std::string token;
        std::vector<Zone> zones;
    };

    static Descriptor ironSourceInit(std::string androidKey, std::string iosKey);
    static Descriptor fyberInit(std::string androidID, std::string iosID, std::string token);
    static Descriptor vungleInit(std::string androidID, std::string iosID, std::vector<Zone> zones = {});
    static Descriptor adColonyInit(std::string androidID, std::string iosID, std::vector<Zone> zones = {});
    static Descriptor mopubInit(std::vector<Zone> zones = {});
    static Zone createZone(std::string key, std::string androidZone, std::string iosZone);

    static void init(const std::vector<Descriptor>& descriptors);
    /// This device's zone of that network for a request key; empty when there is none.
    static std::string zone(const std::string& key, std::string_view network);
    static void pauseIron();
    static void resumeIron();

    static void showAd(const std::string& key, Finish finish = {}, std::string_view network = AUTO);
    /// The key is the placement name.
    static void showRewardAd(const std::string& key, Finish finish = {}, std::string_view network = AUTO);
};

} // namespace vel
