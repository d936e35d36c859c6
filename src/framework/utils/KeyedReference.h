#pragma once

#include "runtime/data/Value.h"

namespace vel {

/// What function and bitmap references share: a key, which is all that a save holds of them.
class KeyedReference : public Externalizable {
public:
    explicit KeyedReference(std::string key = {}) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }
    /// False for the reference to nothing.
    explicit operator bool() const { return !key_.empty(); }

    void writeExternal(Bytes& out) const override;
    void readExternal(std::span<const std::uint8_t>& in) override;

private:
    std::string key_;
};

} // namespace vel
