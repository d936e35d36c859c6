/*
 * Maps storage names to paths in one folder, which is created when something is written and not
 * when the object is constructed.
 */
#pragma once

#include "runtime/Host.h"

#include <filesystem>

namespace vel {

/// Storage in a folder of a POSIX file system.
class FolderStorage : public Storage {
public:
    // A relative path is kept as it is and follows the working directory.
    explicit FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool exists(const std::string& name) override;
    Bytes read(const std::string& name) override;
    void write(const std::string& name, std::span<const std::uint8_t> bytes) override;
    void sync(const std::string& name) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;

private:
    std::filesystem::path folder_;
};

} // namespace vel
