#pragma once

#include <string>
#include <string_view>

/// Checks for addresses that come from outside. They are strict: an address is printable ASCII without blanks or
/// backslashes, and carries no user name.
namespace vel::Address {

/// The host of an HTTP or HTTPS address, in lower case and without the port; empty for any other text.
std::string webHost(std::string_view address);
bool isWeb(std::string_view address);
bool isSecure(std::string_view address);
/// A web address, or one that an application store handles.
bool isWebOrStore(std::string_view address);

} // namespace vel::Address
