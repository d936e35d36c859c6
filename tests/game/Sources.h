#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// Reads the project's own files, for the tests of what they name.

namespace qb {

/// A file, by its path from the project's root.
std::string readSource(const std::filesystem::path& file);
/// The texts of all files under such a folder, by path.
std::map<std::string, std::string> readSources(const std::filesystem::path& folder);
/// Of each match, the whole and then its groups.
std::vector<std::vector<std::string>> matchesOf(const std::string& pattern, const std::string& text);
/// The first group of every match in those files.
std::set<std::string> namesIn(const std::map<std::string, std::string>& files, const std::string& pattern);

} // namespace qb
