/*
 * Walks each advert request along the networks in the order given to init(). attempt() passes over
 * those that cannot show anything, hands the request to the mediated adverts where it can, and
 * goes on to the next priority when they fail; past the last one the answer is false. The order,
 * the zones and the mediated adverts are state of the whole process that init() rebuilds. Until it
 * has run the order is empty, and a request is answered false at once.
 */
#include "framework/utils/MobileAd.h"

#include "framework/utils/MediatedAds.h"
#include "framework/utils/Utils.h"
#include "runtime/Host.h"

namespace vel {
namespace {

struct Request {
    AdMediation::Unit unit;
    std::string key;
    MobileAd::Finish finish;

    void answer(MobileAd::Result result) const
    {
        // The callback may be left out, as showAd() and showRewardAd() default it to none.
        if (finish)
            finish(result);
    }
};

// These are views, not copies, so a descriptor's api must point to text that stays alive, as the
// constants of MobileAd do.
std::vector<std::string_view> order;
std::map<std::pair<std::string, std::string_view>, std::string> zoneByKeyAndNetwork;
/// Null where the host has no ad mediation.
Ref<MediatedAds> mediated;

void attempt(const Request& request, std::size_t priority, std::string_view network = MobileAd::AUTO)
{
    if (priority == order.size())
        return request.answer(false);
    // Done once for each request, before its first try, and not again when it moves on to the next
    // network.
    if (priority == 0)
        host().freeMemory();
    // A network named in the request stands in for the first of the order; from priority 1 on, the
    // order decides. With the order FYBER, IRON_SOURCE and a request for AUTO, priority 0 is
    // passed over and priority 1 asks the mediation.
    if (!mediated || (network == MobileAd::AUTO ? order[priority] : network) != MobileAd::IRON_SOURCE)
        return attempt(request, priority + 1);

    // The request is copied into the callback, because the advert can end long after this function
    // has returned.
    const auto done = [request, priority](MediatedAds::Outcome outcome) {
        if (outcome == MediatedAds::Outcome::Served)
            request.answer(true);
        else if (outcome == MediatedAds::Outcome::RewardPending)
            request.answer(MobileAd::WAIT_REWARD);
        else
            attempt(request, priority + 1);
    };
    if (request.unit == AdMediation::Unit::Interstitial)
        mediated->requestInterstitial(done);
    else
        mediated->requestVideo(request.key, done);
}

} // namespace

MobileAd::Descriptor MobileAd::ironSourceInit(std::string androidKey, std::string iosKey)
{
    return {IRON_SOURCE, std::move(androidKey), std::move(iosKey)};
}

MobileAd::Descriptor MobileAd::fyberInit(std::string androidID, std::string iosID, std::string token)
{
    return {FYBER, std::move(androidID), std::move(iosID), std::move(token)};
}

MobileAd::Descriptor MobileAd::vungleInit(std::string androidID, std::string iosID, std::vector<Zone> zones)
{
    // The members are named because token lies between iosID and zones, and stays empty here.
    return {.api = VUNGLE, .androidID = std::move(androidID), .iosID = std::move(iosID), .zones = std::move(zones)};
}

MobileAd::Descriptor MobileAd::adColonyInit(std::string androidID, std::string iosID, std::vector<Zone> zones)
{
    return {.api = AD_COLONY, .androidID = std::move(androidID), .iosID = std::move(iosID), .zones = std::move(zones)};
}

MobileAd::Descriptor MobileAd::mopubInit(std::vector<Zone> zones) { return {.api = MOPUB, .zones = std::move(zones)}; }

MobileAd::Zone MobileAd::createZone(std::string key, std::string androidZone, std::string iosZone)
{
    return {std::move(key), std::move(androidZone), std::move(iosZone)};
}

void MobileAd::init(const std::vector<Descriptor>& descriptors)
{
    EventDispatcher& events = renewDispatcher();
    order.clear();
    zoneByKeyAndNetwork.clear();
    mediated = nullptr;

    const bool ios = Utils::isIOS();
    for (const Descriptor& descriptor : descriptors) {
        // Each descriptor takes a place in the order, even one whose network attempt() will pass
        // over.
        order.push_back(descriptor.api);
        // Only the zones of MOPUB are stored, so zone() gives an empty string for other networks.
        // Of two zones with the same key, the later one counts.
        if (descriptor.api == MOPUB) {
            for (const Zone& zone : descriptor.zones)
                zoneByKeyAndNetwork[{zone.key, MOPUB}] = ios ? zone.iosZone : zone.androidZone;
        } else if (descriptor.api == IRON_SOURCE && Utils::isMobile() && host().adMediation()) {
            mediated = make<MediatedAds>(*host().adMediation(), ios ? descriptor.iosID : descriptor.androidID);
            // Rewards travel by this route and not through the request's callback, so one that is
            // reported after WAIT_REWARD still reaches the listeners.
            mediated->addEventListener(Event::COMPLETE, events, &EventDispatcher::redispatch<Event>);
        }
    }
}

std::string MobileAd::zone(const std::string& key, std::string_view network)
{
    const auto found = zoneByKeyAndNetwork.find({key, network});
    return found != zoneByKeyAndNetwork.end() ? found->second : "";
}

void MobileAd::pauseIron()
{
    // There is nothing to pause before init(), or where it found no mediation to start.
    if (mediated)
        mediated->extension().pause();
}

void MobileAd::resumeIron()
{
    if (mediated)
        mediated->extension().resume();
}

void MobileAd::showAd(const std::string& key, Finish finish, std::string_view network)
{
    attempt({AdMediation::Unit::Interstitial, key, std::move(finish)}, 0, network);
}

void MobileAd::showRewardAd(const std::string& key, Finish finish, std::string_view network)
{
    attempt({AdMediation::Unit::RewardedVideo, key, std::move(finish)}, 0, network);
}

} // namespace vel
