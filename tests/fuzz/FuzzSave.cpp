// cmake --preset clang && cmake --build build-clang --target fuzz-save && build-clang/fuzz-save -max_total_time=60

#include "runtime/core/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/data/Deflate.h"

#include <cstdlib>

namespace {

using namespace vel;

struct OneByte : Externalizable {
    std::uint8_t byte = 0;

    std::string alias() const override { return "B"; }
    void writeExternal(Bytes& out) const override { out.push_back(byte); }
    void readExternal(std::span<const std::uint8_t>& in) override
    {
        if (in.empty())
            throw Error("The byte is missing");
        byte = in.front();
        in = in.subspan(1);
    }
};

/// Bytes are either refused with an Error, or give a value that survives being written and read again.
void check(std::span<const std::uint8_t> bytes)
{
    Value value;
    Bytes again;
    try {
        value = Amf3::decode(bytes);
        again = Amf3::encode(value);
    } catch (const Error&) {
        return;
    }
    if (Amf3::decode(again) != value)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Amf3::registerAlias("B", [] { return std::make_shared<OneByte>(); });
    check({data, size});
    Bytes inflated;
    try {
        inflated = Deflate::inflate({data, size});
    } catch (const Error&) {
        return 0;
    }
    check(inflated);
    return 0;
}
