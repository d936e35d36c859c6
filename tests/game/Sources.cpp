/*
 * Loads text files below SOURCE_DIR and pulls names out of them with regular expressions.
 * readSources walks a folder into a map keyed by root-relative path; namesIn runs matchesOf over
 * such a map and gathers the first groups in a set, so repeated names collapse.
 */
#include "game/Sources.h"

#include <fstream>
#include <regex>

namespace qb {

std::string readSource(const std::filesystem::path& file)
{
    // An absolute file replaces SOURCE_DIR in this join, so the full paths that readSources passes
    // are not prefixed twice.
    std::ifstream stream(SOURCE_DIR / file);
    if (!stream)
        throw std::runtime_error("Cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::map<std::string, std::string> readSources(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIR / folder)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(SOURCE_DIR)] = readSource(entry.path());
    }
    return files;
}

std::vector<std::vector<std::string>> matchesOf(const std::string& pattern, const std::string& text)
{
    const std::regex expression(pattern);
    std::vector<std::vector<std::string>> matches;
    for (std::sregex_iterator match(text.begin(), text.end(), expression); match != std::sregex_iterator(); ++match)
        matches.emplace_back(match->begin(), match->end());
    return matches;
}

std::set<std::string> namesIn(const std::map<std::string, std::string>& files, const std::string& pattern)
{
    std::set<std::string> names;
    for (const auto& [path, text] : files) {
        // The pattern needs at least one group, since match[0] is the whole match.
        for (const auto& match : matchesOf(pattern, text))
            names.insert(match[1]);
    }
    return names;
}

} // namespace qb
