/*
 * Passes storage calls on to the wrapped files after numbering each through `begin`, which throws
 * for numbers within the planned range of failures. An operation that fails there never reaches
 * the files, save for the half of a write.
 */
#include "host/headless/FallibleStorage.h"

#include "runtime/core/Error.h"

#include <limits>

namespace vel {

// With 3 operations recorded, `failAt(2)` picks the 5th. A new plan replaces the old one.
void FallibleStorage::failAt(int nth) { firstFailure_ = lastFailure_ = operations_.size() + nth; }

void FallibleStorage::failFrom(int nth)
{
    failAt(nth);
    lastFailure_ = std::numeric_limits<std::size_t>::max();
}

void FallibleStorage::begin(const std::string& operation)
{
    // Recorded first, so that the size is this operation's own number. Numbers start at 1, so a
    // range of 0 to 0 fails nothing.
    operations_.push_back(operation);
    if (operations_.size() >= firstFailure_ && operations_.size() <= lastFailure_)
        throw Error("The storage failed at '" + operation + "'");
}

bool FallibleStorage::exists(const std::string& name)
{
    begin("exists " + name);
    return files_->exists(name);
}

Bytes FallibleStorage::read(const std::string& name)
{
    begin("read " + name);
    return files_->read(name);
}

void FallibleStorage::write(const std::string& name, std::span<const std::uint8_t> bytes)
{
    // `begin` has not counted this write yet, hence the 1. Of 5 bytes, 2 are written before it
    // throws.
    if (operations_.size() + 1 == firstFailure_)
        files_->write(name, bytes.first(bytes.size() / 2));
    begin("write " + name);
    files_->write(name, bytes);
}

void FallibleStorage::sync(const std::string& name)
{
    begin("sync " + name);
    files_->sync(name);
}

void FallibleStorage::rename(const std::string& from, const std::string& to)
{
    begin("rename " + from + " " + to);
    files_->rename(from, to);
}

void FallibleStorage::remove(const std::string& name)
{
    begin("remove " + name);
    files_->remove(name);
}

} // namespace vel
