#pragma once

#include <string>

// How the places of both parts hang together: two trees, with the maps at their roots.
namespace walkthrough {

/// The neighbour of `from` that lies on the way to `to`.
std::string nextTowards(const std::string& from, const std::string& to);
/// The thing to tap to get from a place to its neighbour; empty where an arrow leads there.
std::string_view doorBetween(std::string_view from, std::string_view to);

} // namespace walkthrough
