/*
 * Writes a value as bytes in one recursive pass, appending to a single buffer. Strings and traits
 * enter numbered tables when first written, and repeats become an index. The decoder fills its own
 * tables in the same order, so both sides must count alike.
 */
#include "runtime/core/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/data/Amf3Format.h"

#include <bit>
#include <cmath>
#include <map>

namespace vel::Amf3 {
namespace {

/// Repeats strings and traits by reference. Values have no identity, so objects are always written out.
class Encoder {
public:
    Bytes take() { return std::move(out_); }

    void write(const Value& value, int depth)
    {
        if (value.isNull()) {
            mark(Marker::Null);
        } else if (value.isBool()) {
            mark(value.asBool() ? Marker::True : Marker::False);
        } else if (value.isNumber()) {
            writeNumber(value.asNumber());
        } else if (value.isText()) {
            mark(Marker::String);
            // The same limit as the decoder's, which refuses a list or object once depth + 1
            // passes kMaxDepth. Plain values add no level and are handled above.
            writeString(value.asText());
        } else if (depth >= kMaxDepth) {
            throw Error("The value is nested too deeply to be written");
        } else if (value.isList()) {
            writeList(value.asList(), depth);
        } else if (value.isRecord()) {
            writeRecord(value.fields(), depth);
        } else {
            // No length is written for the object's own bytes, so its reader must take exactly
            // what its writer put.
            writeTraits(External, value.externalizable()->alias());
            value.externalizable()->writeExternal(out_);
        }
    }

private:
    void mark(Marker marker) { out_.push_back(static_cast<std::uint8_t>(marker)); }
    void put(std::uint64_t bits) { out_.push_back(static_cast<std::uint8_t>(bits)); }

    /// Up to three bytes of seven bits; a fourth byte has eight.
    void writeU29(std::size_t number)
    {
        if (number >= kIntegerRange)
            throw Error("The value is too large to be written");
        const int lastBits = number >> 21 ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            // The four-byte form needs all its leading bytes, even empty ones. For 1 << 21 the
            // first is 0x80; without it the decoder would take the rest for a three-byte number.
            if (lastBits == 8 || number >> shift)
                put(number >> shift | 0x80);
        }
        put(number & ((1U << lastBits) - 1));
    }

    void writeNumber(double number)
    {
        constexpr std::int32_t kHalf = kIntegerRange / 2;
        // The integer form has no sign for zero, so -0.0 goes out as a double.
        const bool minusZero = number == 0 && std::signbit(number);
        if (number == std::floor(number) && number >= -kHalf && number < kHalf && !minusZero) {
            mark(Marker::Integer);
            // The mask wraps negatives into the upper half of the range: -1 becomes kIntegerRange
            // - 1, from which the decoder subtracts kIntegerRange.
            writeU29(static_cast<std::int32_t>(number) & (kIntegerRange - 1));
            return;
        }
        mark(Marker::Double);
        for (int shift = 56; shift >= 0; shift -= 8)
            put(std::bit_cast<std::uint64_t>(number) >> shift);
    }

    void writeString(const std::string& text)
    {
        if (!text.empty()) {
            // The index is the table's size before the insertion. Writing "a", "b", "a" gives two
            // inline strings, numbered 0 and 1, and then a reference to 0.
            if (const auto [known, isNew] = strings_.try_emplace(text, strings_.size()); !isNew) {
                writeU29(known->second << 1);
                return;
            }
        }
        writeU29(text.size() << 1 | Inline);
        out_.insert(out_.end(), text.begin(), text.end());
    }

    void writeList(const Value::List& list, int depth)
    {
        mark(Marker::Array);
        writeU29(list.size() << 1 | Inline);
        writeString("");
        for (const Value& element : list)
            write(element, depth + 1);
    }

    void writeRecord(const std::vector<Value::Field>& fields, int depth)
    {
        // Records have no sealed names: their fields are written as pairs of name and value, ended
        // by an empty name, so one traits entry serves them all.
        writeTraits(Dynamic, "");
        for (const auto& [name, value] : fields) {
            if (name.empty())
                throw Error("A field without a name cannot be written");
            writeString(name);
            write(value, depth + 1);
        }
        writeString("");
    }

    void writeTraits(HeaderBit kind, const std::string& alias)
    {
        mark(Marker::Object);
        if (const auto [known, isNew] = traits_.try_emplace(alias, traits_.size()); !isNew) {
            // Inline without InlineTraits: the object is written out here, but its traits are
            // those already numbered.
            writeU29(known->second << 2 | Inline);
            return;
        }
        writeU29(kind | InlineTraits | Inline);
        writeString(alias);
    }

    Bytes out_;
    std::map<std::string, std::size_t> strings_;
    std::map<std::string, std::size_t> traits_;
};

} // namespace

Bytes encode(const Value& value)
{
    Encoder encoder;
    encoder.write(value, 0);
    return encoder.take();
}

} // namespace vel::Amf3
