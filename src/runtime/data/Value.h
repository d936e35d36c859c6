#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/data/Bytes.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vel {

/// An object that writes its own body into a stream, under an alias registered with `Amf3::registerAlias`.
class Externalizable {
public:
    virtual ~Externalizable() = default;
    virtual std::string alias() const = 0;
    virtual void writeExternal(Bytes& out) const = 0;
    /// Reads the body from the front of `in`, and moves `in` past it. Throws when it is cut short.
    virtual void readExternal(std::span<const std::uint8_t>& in) = 0;
};

/// Saved state: none, a flag, a number, a text, a list, a record that keeps its order, or an externalizable object.
/// Copies are cheap and independent. Every reader throws on the wrong kind, naming the field the value came from.
class Value {
public:
    using List = std::vector<Value>;
    using Field = std::pair<std::string, Value>;

    Value() = default;
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(List list);
    /// A record with the fields x and y.
    Value(Point point);
    Value(std::shared_ptr<const Externalizable> object);
    static Value record(std::initializer_list<Field> fields = {});
    /// Of two fields of one name, the later value stands in the earlier place.
    static Value fromFields(std::vector<Field> fields);

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isRecord() const;
    /// Everything but none, false, 0 and the empty text.
    bool isTruthy() const;

    bool asBool() const;
    /// A whole number that fits an int.
    int asInt() const;
    /// A finite number.
    double asNumber() const;
    const std::string& asText() const;
    const List& asList() const;
    Point asPoint() const;
    /// The externalizable object when it is a T, else null.
    template <class T>
    const T* object() const
    {
        return dynamic_cast<const T*>(externalizable());
    }
    const Externalizable* externalizable() const;

    /// The fields of a record, in the order they were first set. They live as long as any copy of the record.
    const std::vector<Field>& fields() const;
    bool has(std::string_view name) const;
    /// A field of a record; none when it is absent.
    Value operator[](std::string_view name) const;
    /// An element of a list, which must be there.
    Value at(std::size_t index) const;
    void set(std::string name, Value value);
    void erase(std::string_view name);

    /// Throws an Error that names this value's field and says that it should be `expected`.
    [[noreturn]] void refuse(std::string_view expected) const;

    /// Records are equal only with their fields in the same order.
    bool operator==(const Value& other) const;

private:
    struct Path;
    template <class Item>
    struct Collection;
    using Text = std::shared_ptr<const std::string>;
    using Elements = std::shared_ptr<Collection<Value>>;
    using Record = std::shared_ptr<Collection<Field>>;
    using External = std::shared_ptr<const Externalizable>;

    template <class Kind>
    const Kind& as(std::string_view expected) const;
    std::vector<Field>& ownFields();
    std::string describe() const;

    std::variant<std::monostate, bool, double, Text, Elements, Record, External> data_;
    std::shared_ptr<const Path> path_;
};

} // namespace vel
