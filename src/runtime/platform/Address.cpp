/*
 * Sorts addresses by scheme and host without any network access. Each check starts from the
 * scheme, which comes back empty for malformed text, so that one failure makes all the public
 * checks refuse.
 */
#include "runtime/platform/Address.h"

#include <algorithm>
#include <array>

namespace vel::Address {
namespace {

constexpr std::size_t kLongest = 2048;
constexpr std::string_view kSeparator = "://";
constexpr std::array kStoreSchemes{"market", "itms", "itms-apps", "amzn"};

std::string lowerCase(std::string_view text)
{
    std::string lower;
    // Only ASCII letters change, whatever the locale, and the length stays the same; `webHost`
    // relies on that when it cuts the scheme off.
    for (const char c : text)
        lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

bool consistsOf(std::string_view text, std::string_view characters)
{
    // Empty text passes, so "host:" with no port digits is accepted, while an empty host still
    // ends as an empty result.
    return text.find_first_not_of(characters) == std::string_view::npos;
}

/// Empty when the text is no well-formed address.
std::string schemeOf(std::string_view address)
{
    const std::size_t end = address.find(kSeparator);
    const bool clean = std::ranges::all_of(address, [](char c) { return c > ' ' && c <= '~' && c != '\\'; });
    return clean && address.size() <= kLongest && end != std::string_view::npos ? lowerCase(address.substr(0, end))
                                                                                : "";
}

} // namespace

std::string webHost(std::string_view address)
{
    const std::string scheme = schemeOf(address);
    if (scheme != "http" && scheme != "https")
        return {};
    address.remove_prefix(scheme.size() + kSeparator.size());
    const std::string authority = lowerCase(address.substr(0, address.find_first_of("/?#")));
    // A user name fails either way: in "user:1@host" the text after the colon is not all digits,
    // and in "user@host" the @ is not allowed in a name.
    const std::size_t colon = authority.find(':');
    if (colon != std::string::npos && !consistsOf(authority.substr(colon + 1), "0123456789"))
        return {};
    const std::string name = authority.substr(0, colon);
    return consistsOf(name, "abcdefghijklmnopqrstuvwxyz0123456789.-") ? name : "";
}

bool isWeb(std::string_view address) { return !webHost(address).empty(); }

bool isSecure(std::string_view address) { return isWeb(address) && schemeOf(address) == "https"; }

bool isWebOrStore(std::string_view address)
{
    // For a store address the scheme alone decides, since what follows it need not be a host.
    return isWeb(address) || std::ranges::count(kStoreSchemes, schemeOf(address)) > 0;
}

} // namespace vel::Address
