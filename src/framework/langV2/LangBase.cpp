/*
 * Keeps the texts in a sorted map for lookup by key and, beside it, the keys in the order they
 * were set, so that asArray can list the table either way.
 */
#include "framework/langV2/LangBase.h"

#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"

namespace vel {
namespace {
const ClassRegistration<LangBase> registration("com.velmora.langV2::LangBase");
}

LangBase::LangBase(std::span<const Entry> entries)
{
    for (const Entry& entry : entries)
        setTxt(entry.key, entry.text);
}

void LangBase::setTxt(std::string_view key, std::string_view text)
{
    std::string& held = texts_[std::string(key)];
    // The lookup above creates an empty text for a new key, so a text here means an earlier call
    // set it. Throwing before the list is touched leaves the table unchanged.
    if (!held.empty())
        throw Error("'" + std::string(key) + "' has already been set with '" + held + "'");
    held = text;
    order_.emplace_back(key);
}

const std::string* LangBase::getTxt(std::string_view key) const
{
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

std::vector<LangBase::Entry> LangBase::asArray(bool ordered) const
{
    std::vector<Entry> entries;
    if (ordered) {
        for (const std::string& key : order_)
            entries.push_back({key, texts_.at(key)});
    } else {
        for (const auto& [key, text] : texts_)
            entries.push_back({key, text});
    }
    return entries;
}

} // namespace vel
