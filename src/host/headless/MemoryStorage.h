/*
 * Holds a folder's files in memory, so they last as long as the object does.
 */
#pragma once

#include "runtime/Host.h"

namespace vel {

class MemoryStorage : public Storage {
public:
    bool exists(const std::string& name) override { return files_.contains(name); }
    Bytes read(const std::string& name) override { return file(name); }
    void write(const std::string& name, std::span<const std::uint8_t> bytes) override;
    // The lookup is made for its throw alone: a missing name fails, and there is nothing to flush.
    void sync(const std::string& name) override { file(name); }
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override { files_.erase(name); }

private:
    Bytes& file(const std::string& name);

    std::map<std::string, Bytes> files_;
};

} // namespace vel
