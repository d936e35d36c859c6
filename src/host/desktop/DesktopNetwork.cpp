/*
 * Runs downloads and picture decoding as jobs on jobs_, along with the callbacks that take their
 * results. A download goes through perform, which drives libcurl so that a stop request can cut it
 * short, while Body gathers the reply up to the caller's limit. A refused address, a failed
 * transfer, an overlong body and a status outside 200 to 299 all end alike, as an empty result.
 */
#include "host/desktop/DesktopNetwork.h"

#include "host/desktop/PictureDecoder.h"
#include "host/desktop/Sdl.h"
#include "runtime/platform/Address.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace vel {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kLongestWait = 60'000;

struct Body {
    Bytes bytes;
    std::size_t limit = 0;

    // Returning less than count makes libcurl fail the transfer, so a body over the limit is
    // dropped, not cut short: with a limit of 100 and 90 bytes held, a chunk of 11 is refused. The
    // subtraction cannot wrap, as bytes never grows past limit.
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t count, Body* body)
    {
        if (count > body->limit - body->bytes.size())
            return 0;
        body->bytes.insert(body->bytes.end(), data, data + count);
        return count;
    }
};

/// Like curl_easy_perform, but gives up at once when asked to.
bool perform(CURL* request, const std::stop_token& stop)
{
    const Owned<CURLM, curl_multi_cleanup> driver(curl_multi_init());
    if (!driver || curl_multi_add_handle(driver.get(), request) != CURLM_OK)
        return false;
    // Declared after driver, so it is destroyed first and cannot wake a freed handle. Without it,
    // a stop would go unnoticed until curl_multi_poll returned by itself.
    const std::stop_callback interrupt(stop, [&] { curl_multi_wakeup(driver.get()); });
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(driver.get(), nullptr, 0, kLongestWait, nullptr);

    int queued = 0;
    // A transfer cut short has left no message here, so it counts as failed.
    const CURLMsg* const outcome = curl_multi_info_read(driver.get(), &queued);
    const bool succeeded = outcome && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(driver.get(), request);
    return succeeded;
}

std::optional<Bytes> download(const std::string& address, std::size_t maxBytes, const std::stop_token& stop)
{
    // No name server is asked about the reserved domain of the default addresses.
    if (!Address::isWeb(address) || Address::webHost(address).ends_with(".invalid"))
        return {};
    // A static local is set up once, even when several jobs get here together.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Owned<CURL, curl_easy_cleanup> request(started == CURLE_OK ? curl_easy_init() : nullptr);
    if (!request)
        return {};

    Body body{.limit = maxBytes};
    const auto set = [&](CURLoption option, auto value) {
        return curl_easy_setopt(request.get(), option, value) == CURLE_OK;
    };
    // QUICK_EXIT leaves a name lookup behind when the game quits.
    const bool prepared = set(CURLOPT_URL, address.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
                          set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
                          set(CURLOPT_MAXREDIRS, kMaxRedirects) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
                          set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_QUICK_EXIT, 1L) &&
                          set(CURLOPT_WRITEFUNCTION, &Body::receive) && set(CURLOPT_WRITEDATA, &body);
    if (!prepared || !perform(request.get(), stop))
        return {};
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2 ? std::optional(std::move(body.bytes)) : std::nullopt;
}

} // namespace

void DesktopNetwork::fetch(const std::string& address, std::size_t maxBytes, OnFetched done)
{
    // The job may outlive this call, so the lambda copies the address instead of holding the
    // reference.
    jobs_.start<Bytes>([=](const std::stop_token& stop) { return download(address, maxBytes, stop); }, std::move(done));
}

void DesktopNetwork::decodePicture(Bytes file, int maxSide, OnDecoded done)
{
    const auto decode = [file = std::move(file), maxSide](const std::stop_token&) {
        const SdlGuestThread guest;
        return decodeImage(file, maxSide);
    };
    jobs_.start<DecodedPicture>(decode, std::move(done));
}

bool DesktopNetwork::isConnected() const
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const Owned<ifaddrs, freeifaddrs> all(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Comparing both bits at once demands that the interface is running and is not loopback.
        const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (running && (family == AF_INET || family == AF_INET6))
            return true;
    }
    return false;
}

} // namespace vel
