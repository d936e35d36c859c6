/*
 * Rebuilds a value from bytes by recursive descent: a marker picks the reader, and lists and
 * objects read their contents through the same entry one level deeper. Strings, traits and lists
 * or objects go into three tables in the order met, and later references index those. Size and
 * depth are tracked alongside, with references charged for what they repeat, and passing a limit
 * ends the read with an Error.
 */
#include "runtime/core/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/data/Amf3Format.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <map>
#include <optional>

namespace vel::Amf3 {
namespace {

// A few bytes of references can stand for a vast value, so the limit is on its size with every reference written out.
constexpr std::size_t kMaxSize = std::size_t{32} << 20;
/// What each value and each name of a sealed field counts towards that size, besides its bytes.
constexpr std::size_t kSizeOfAnItem = 64;

using Factory = std::function<std::shared_ptr<Externalizable>()>;

std::map<std::string, Factory>& aliases()
{
    static std::map<std::string, Factory> factories;
    return factories;
}

[[noreturn]] void refuse(const std::string& fault) { throw Error("The AMF 3 data " + fault); }

template <class Table>
const auto& lookUp(const Table& table, std::size_t index)
{
    if (index >= table.size())
        refuse("refers to something that it does not hold");
    return table[index];
}

class Decoder {
public:
    explicit Decoder(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    Value read(int depth)
    {
        // Charged before the marker is read, so even a one-byte null counts 64. The limit of
        // 33,554,432 thus allows at most 524,288 values.
        grow(kSizeOfAnItem);
        switch (const auto marker = static_cast<Marker>(take(1)[0])) {
        case Marker::Undefined:
        case Marker::Null:
            return {};
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer:
            return readInteger();
        case Marker::Double:
            return readDouble();
        case Marker::String:
            return readString();
        case Marker::Array:
        case Marker::Object:
            return readComplex(marker, depth);
        }
        refuse("holds an unknown kind of value");
    }

private:
    struct Traits {
        std::uint32_t header = 0;
        std::string alias;
        std::vector<std::string> sealedNames;
    };

    /// A list or an object as it was read, for the references that repeat it.
    struct Complex {
        Value value;
        /// What it adds to the size and to the depth wherever it stands.
        std::size_t size = 0;
        int height = 0;
    };

    void grow(std::size_t size)
    {
        size_ += size;
        if (size_ > kMaxSize)
            refuse("is too large");
    }

    void reach(int depth)
    {
        if (depth > kMaxDepth)
            refuse("is nested too deeply");
        deepest_ = std::max(deepest_, depth);
    }

    std::span<const std::uint8_t> take(std::size_t count)
    {
        if (count > in_.size())
            refuse("is cut short");
        // The result is a view into the input, not a copy; the string table keeps such views, so
        // the input must outlive the decoder.
        return std::exchange(in_, in_.subspan(count)).first(count);
    }

    std::uint32_t readU29()
    {
        // The first three bytes give seven bits each, and a set top bit means that another byte
        // follows; the fourth gives all eight. 0x82 0x2C is 2 << 7 | 44, which is 300.
        std::uint32_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = take(1)[0];
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return number;
        }
        return number << 8 | take(1)[0];
    }

    int readInteger()
    {
        const auto number = static_cast<int>(readU29());
        return number < kIntegerRange / 2 ? number : number - kIntegerRange;
    }

    double readDouble()
    {
        std::uint64_t bits = 0;
        for (const std::uint8_t byte : take(sizeof bits))
            bits = bits << 8 | byte;
        return std::bit_cast<double>(bits);
    }

    std::string readString()
    {
        const std::uint32_t header = readU29();
        const auto bytes = header & Inline ? take(header >> 1) : lookUp(strings_, header >> 1);
        grow(bytes.size());
        // The empty string gets no entry; the encoder gives it none either, and an extra one would
        // shift the index of each later string.
        if ((header & Inline) && !bytes.empty())
            strings_.push_back(bytes);
        return {bytes.begin(), bytes.end()};
    }

    Value readComplex(Marker marker, int depth)
    {
        const std::uint32_t header = readU29();
        if (!(header & Inline)) {
            const auto& known = lookUp(complexes_, header >> 1);
            if (!known)
                refuse("holds a value that contains itself");
            // The 64 for the value itself was already charged by read, for the reference as for
            // the first copy, so the stored size covers the contents alone.
            grow(known->size);
            reach(depth + known->height);
            return known->value;
        }

        const std::size_t index = complexes_.size();
        const std::size_t sizeBefore = size_;
        const int deepestBefore = std::exchange(deepest_, 0);
        // The slot is taken before the contents are read, so an outer list is numbered before
        // those inside it. While it is empty, a reference to it can only come from its own
        // contents.
        complexes_.emplace_back();
        reach(depth + 1);
        Value value = marker == Marker::Array ? readList(header >> 1, depth + 1) : readObject(header, depth + 1);
        // deepest_ was set to 0 above, so it now holds the level reached by this value alone. A
        // list at depth 0 that holds one empty list reaches level 2, a height of 2; repeated at
        // depth 3 it counts as level 5. The slot is found again by index, since nested values may
        // have moved the vector's storage.
        complexes_[index] = Complex{value, size_ - sizeBefore, deepest_ - depth};
        reach(deepestBefore);
        return value;
    }

    Value readList(std::size_t length, int depth)
    {
        if (!readString().empty())
            refuse("holds a list with named elements");
        Value::List list;
        // The claimed length reserves nothing: each element takes at least one byte, so a false
        // length ends at the end of the input or at a limit.
        while (list.size() < length)
            list.push_back(read(depth));
        return list;
    }

    const Traits& readTraits(std::uint32_t header)
    {
        if (!(header & InlineTraits))
            return lookUp(traits_, header >> 2);
        Traits traits{header, readString()};
        while (!(header & External) && traits.sealedNames.size() < header >> 4) {
            grow(kSizeOfAnItem);
            traits.sealedNames.push_back(readString());
        }
        return traits_.emplace_back(std::move(traits));
    }

    Value readObject(std::uint32_t header, int depth)
    {
        const Traits& traits = readTraits(header);
        // The flags come from the stored traits, since a header that refers to earlier traits
        // holds only their index in those bits.
        if (traits.header & External)
            return readExternal(traits.alias);

        std::vector<Value::Field> fields;
        for (const std::string& name : traits.sealedNames) {
            // A name is read once with the traits but copied into each object that uses them, so
            // it is charged again.
            grow(name.size());
            fields.emplace_back(name, read(depth));
        }
        if (traits.header & Dynamic) {
            for (std::string name = readString(); !name.empty(); name = readString())
                fields.emplace_back(name, read(depth));
        }
        return Value::fromFields(std::move(fields));
    }

    Value readExternal(const std::string& alias)
    {
        const auto factory = aliases().find(alias);
        if (factory == aliases().end())
            refuse("holds an object of an unknown alias");
        const std::shared_ptr<Externalizable> object = factory->second();
        const std::size_t before = in_.size();
        object->readExternal(in_);
        grow(before - in_.size());
        return {object};
    }

    std::span<const std::uint8_t> in_;
    std::vector<std::span<const std::uint8_t>> strings_;
    /// A deque, since an object keeps using its traits while those of its fields are added.
    std::deque<Traits> traits_;
    /// Empty while it is still being read.
    std::vector<std::optional<Complex>> complexes_;
    std::size_t size_ = 0;
    /// The deepest level reached inside the list or object being read.
    int deepest_ = 0;
};

} // namespace

void registerAlias(std::string alias, std::function<std::shared_ptr<Externalizable>()> factory)
{
    aliases().insert_or_assign(std::move(alias), std::move(factory));
}

Value decode(std::span<const std::uint8_t> bytes) { return Decoder(bytes).read(0); }

} // namespace vel::Amf3
