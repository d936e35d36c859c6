/*
 * Keeps whole files in a map by name, where reading, syncing and renaming share one lookup that
 * throws for a missing name.
 */
#include "host/headless/MemoryStorage.h"

#include "runtime/core/Error.h"

namespace vel {

void MemoryStorage::write(const std::string& name, std::span<const std::uint8_t> bytes)
{
    files_[name] = Bytes(bytes.begin(), bytes.end());
}

void MemoryStorage::rename(const std::string& from, const std::string& to)
{
    // The content must leave the map before the erase, which destroys the entry that the reference
    // points into.
    Bytes content = std::move(file(from));
    files_.erase(from);
    files_[to] = std::move(content);
}

Bytes& MemoryStorage::file(const std::string& name)
{
    const auto found = files_.find(name);
    if (found == files_.end())
        throw Error("There is no file " + name);
    return found->second;
}

} // namespace vel
