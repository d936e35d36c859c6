#pragma once

#include "runtime/core/Object.h"

#include <map>
#include <span>
#include <vector>

namespace vel {

/// A language's table of texts. A subclass registers every key in its constructor.
class LangBase : public Object {
public:
    struct Entry {
        std::string_view key;
        std::string_view text;
    };
    using Texts = std::map<std::string, std::string, std::less<>>;

    explicit LangBase(std::span<const Entry> entries = {});

    /// Throws when the key already holds a text that is not empty.
    void setTxt(std::string_view key, std::string_view text);
    /// Null when the key is not registered.
    const std::string* getTxt(std::string_view key) const;
    const Texts& all() const { return texts_; }
    /// In the order of registration, or else of the keys. The entries live as long as the table.
    std::vector<Entry> asArray(bool ordered = true) const;

private:
    Texts texts_;
    std::vector<std::string> order_;
};

} // namespace vel
