#pragma once

#include "runtime/data/Value.h"

#include <functional>

namespace vel::Amf3 {

/// Lets `decode` rebuild externalizable objects of that alias. Registering again is harmless.
void registerAlias(std::string alias, std::function<std::shared_ptr<Externalizable>()> factory);

/// Throws an Error on a number that is not finite, a field without a name, or nesting that `decode` would refuse.
Bytes encode(const Value& value);
/// The one value at the start of the bytes. Throws an Error on anything malformed, cyclic, too deep or too large.
Value decode(std::span<const std::uint8_t> bytes);

} // namespace vel::Amf3
