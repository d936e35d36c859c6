#pragma once

#include "runtime/Host.h"

#include <memory>

namespace vel {

/// Storage that records its operations and can be made to fail. A write that is the first to fail is left half done.
class FallibleStorage : public Storage {
public:
    explicit FallibleStorage(std::unique_ptr<Storage> files) : files_(std::move(files)) {}

    /// The nth operation from now fails, counted from 1.
    void failAt(int nth);
    /// That one and every later one fail, as after a power cut.
    void failFrom(int nth);
    void mend() { firstFailure_ = lastFailure_ = 0; }

    /// "write save.dat", "rename a b" and so on, failed ones too.
    const std::vector<std::string>& operations() const { return operations_; }
    /// The same files, unrecorded and never failing.
    Storage& files() { return *files_; }

    bool exists(const std::string& name) override;
    Bytes read(const std::string& name) override;
    void write(const std::string& name, std::span<const std::uint8_t> bytes) override;
    void sync(const std::string& name) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;

private:
    void begin(const std::string& operation);

    std::unique_ptr<Storage> files_;
    std::vector<std::string> operations_;
    std::size_t firstFailure_ = 0;
    std::size_t lastFailure_ = 0;
};

} // namespace vel
