/*
 * Implements a variant whose texts, lists and records sit behind shared pointers, so that copying
 * a Value copies no contents. Writing goes through ownFields(), which first separates a record
 * from its other holders. Reading a list or record goes through readAt(), which gives each item
 * the path it was reached by. The typed readers check the kind in as(), and a mismatch ends in
 * refuse(), which builds its message from that path and describe().
 */
#include "runtime/data/Value.h"

#include "runtime/core/Error.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

namespace vel {

/// Where a value was read from: its parent's path, and then ".name" or "[index]".
struct Value::Path {
    // Null for a step taken from a value that has no path itself.
    std::shared_ptr<const Path> parent;
    std::string step;

    static std::shared_ptr<const Path> below(std::shared_ptr<const Path> parent, std::string step)
    {
        return std::make_shared<const Path>(Path{std::move(parent), std::move(step)});
    }
    // Builds from the root down and drops only the very first dot: the steps ".a", "[2]" and ".b"
    // give "a[2].b".
    std::string text() const { return parent ? parent->text() + step : step.substr(step.starts_with('.') ? 1 : 0); }
};

/// The items of a list or record, shared by its copies. They learn their paths when they are read.
template <class Item>
struct Value::Collection {
    explicit Collection(std::vector<Item> all) : items(std::move(all)) {}

    const std::vector<Item>& readAt(const std::shared_ptr<const Path>& path)
    {
        // Paths are compared by pointer. An empty lastReadAt means never read, which differs from
        // having been read at a null path. Copies share the items, so these carry the path of the
        // latest reader.
        if (lastReadAt == path)
            return items;
        lastReadAt.emplace(path);
        for (std::size_t index = 0; index < items.size(); ++index) {
            if constexpr (std::is_same_v<Item, Field>)
                items[index].second.path_ = Path::below(path, "." + items[index].first);
            else
                items[index].path_ = Path::below(path, "[" + std::to_string(index) + "]");
        }
        return items;
    }

    std::vector<Item> items;
    std::optional<std::shared_ptr<const Path>> lastReadAt;
};

Value::Value(bool flag) : data_(flag) {}

Value::Value(int number) : data_(static_cast<double>(number)) {}

Value::Value(double number) : data_(number) {}

// Without this overload a string literal would become a flag, because the built-in conversion from
// pointer to bool wins over the one to std::string.
Value::Value(const char* text) : Value(std::string(text)) {}

Value::Value(std::string text) : data_(std::make_shared<const std::string>(std::move(text))) {}

Value::Value(List list) : data_(std::make_shared<Collection<Value>>(std::move(list))) {}

Value::Value(Point point) : Value(record({{"x", point.x}, {"y", point.y}})) {}

Value::Value(std::shared_ptr<const Externalizable> object)
{
    // A null pointer leaves the value none, so a held External is never null, which describe() and
    // the comparison rely on.
    if (object)
        data_ = std::move(object);
}

Value Value::record(std::initializer_list<Field> fields) { return fromFields(fields); }

Value Value::fromFields(std::vector<Field> fields)
{
    std::vector<Field> distinct;
    std::map<std::string, std::size_t> places;
    for (Field& field : fields) {
        // places maps each name to its index in distinct. The fields a=1, b=2, a=3 become a=3,
        // b=2.
        if (const auto [place, isNew] = places.emplace(field.first, distinct.size()); isNew)
            distinct.push_back(std::move(field));
        else
            distinct[place->second].second = std::move(field.second);
    }
    Value value;
    value.data_ = std::make_shared<Collection<Field>>(std::move(distinct));
    return value;
}

bool Value::isNull() const { return std::holds_alternative<std::monostate>(data_); }

bool Value::isBool() const { return std::holds_alternative<bool>(data_); }

bool Value::isNumber() const { return std::holds_alternative<double>(data_); }

bool Value::isText() const { return std::holds_alternative<Text>(data_); }

bool Value::isList() const { return std::holds_alternative<Elements>(data_); }

bool Value::isRecord() const { return std::holds_alternative<Record>(data_); }

bool Value::isTruthy() const
{
    if (isBool())
        return asBool();
    // Read directly, because asNumber() would throw on NaN, which counts as false here. Lists,
    // records and objects are true even when empty.
    if (const auto* number = std::get_if<double>(&data_))
        return *number != 0 && !std::isnan(*number);
    return isText() ? !asText().empty() : !isNull();
}

template <class Kind>
const Kind& Value::as(std::string_view expected) const
{
    const auto* wanted = std::get_if<Kind>(&data_);
    if (!wanted)
        refuse(expected);
    return *wanted;
}

bool Value::asBool() const { return as<bool>("a flag"); }

int Value::asInt() const
{
    using Limits = std::numeric_limits<int>;
    const double number = as<double>("a whole number");
    // NaN differs from its own floor and fails the first test. An infinity passes that one but
    // fails the range, which must be checked before the cast.
    if (number != std::floor(number) || number < Limits::min() || number > Limits::max())
        refuse("a whole number");
    return static_cast<int>(number);
}

double Value::asNumber() const
{
    const double number = as<double>("a number");
    if (!std::isfinite(number))
        refuse("a finite number");
    return number;
}

const std::string& Value::asText() const { return *as<Text>("a text"); }

const Value::List& Value::asList() const { return as<Elements>("a list")->readAt(path_); }

// An absent field comes back as none with its path, so a missing x is reported by name.
Point Value::asPoint() const { return {(*this)["x"].asNumber(), (*this)["y"].asNumber()}; }

const Externalizable* Value::externalizable() const
{
    const auto* object = std::get_if<External>(&data_);
    return object ? object->get() : nullptr;
}

const std::vector<Value::Field>& Value::fields() const { return as<Record>("a record")->readAt(path_); }

bool Value::has(std::string_view name) const
{
    return std::ranges::any_of(fields(), [name](const Field& field) { return field.first == name; });
}

// Gives a copy, so changing the result leaves the record as it was. Throws when this value is no
// record.
Value Value::operator[](std::string_view name) const
{
    for (const Field& field : fields()) {
        if (field.first == name)
            return field.second;
    }
    Value absent;
    absent.path_ = Path::below(path_, "." + std::string(name));
    return absent;
}

Value Value::at(std::size_t index) const
{
    const List& list = asList();
    // Asking a list of 2 for index 2 reports that it should be a list of at least 3, but is a list
    // of 2.
    if (index >= list.size())
        refuse("a list of at least " + std::to_string(index + 1));
    return list[index];
}

std::vector<Value::Field>& Value::ownFields()
{
    // Other copies still hold these fields, so this value takes its own before they change.
    if (const auto& shared = as<Record>("a record"); shared.use_count() > 1)
        data_ = std::make_shared<Collection<Field>>(shared->items);
    Collection<Field>& own = *std::get<Record>(data_);
    // Forgetting the path makes the next read name all fields again. Otherwise readAt() would
    // return early, and a newly set field would keep the path it had elsewhere, or none.
    own.lastReadAt.reset();
    return own.items;
}

// A replaced field keeps its place, and a new one goes last. Setting a copy of a record into that
// same record makes no cycle, as the copy's share makes ownFields() separate the two.
void Value::set(std::string name, Value value)
{
    std::vector<Field>& all = ownFields();
    if (const auto found = std::ranges::find(all, name, &Field::first); found != all.end())
        found->second = std::move(value);
    else
        all.emplace_back(std::move(name), std::move(value));
}

void Value::erase(std::string_view name)
{
    std::erase_if(ownFields(), [name](const Field& field) { return field.first == name; });
}

// Must not call a reader that could refuse this value, since refuse() calls back here and the two
// would never end. Hence the number is taken directly: asNumber() refuses NaN and infinities.
std::string Value::describe() const
{
    constexpr std::size_t kLongestQuote = 60;
    if (isBool())
        return asBool() ? "true" : "false";
    if (const auto* number = std::get_if<double>(&data_))
        return (std::ostringstream() << *number).str();
    if (isText())
        return "the text '" + asText().substr(0, kLongestQuote) + "'";
    if (isList())
        return "a list of " + std::to_string(asList().size());
    if (const Externalizable* object = externalizable())
        return "a " + object->alias();
    return isRecord() ? "a record" : "none";
}

void Value::refuse(std::string_view expected) const
{
    throw Error((path_ ? "The field '" + path_->text() + "'" : "The value") + " should be " + std::string(expected) +
                ", but is " + describe());
}

bool Value::operator==(const Value& other) const
{
    // Settles none, equal flags and numbers, and contents shared by both sides, whose pointers are
    // the same.
    if (data_ == other.data_)
        return true;
    if (data_.index() != other.data_.index())
        return false;
    if (isText())
        return asText() == other.asText();
    // Compares the items directly, not through asList(), so that comparing leaves their paths
    // alone. Paths play no part in equality.
    if (isList())
        return std::get<Elements>(data_)->items == std::get<Elements>(other.data_)->items;
    if (isRecord())
        return std::get<Record>(data_)->items == std::get<Record>(other.data_)->items;
    // Flags and numbers that differ, NaN included, get this far and are unequal here. Objects are
    // equal when their aliases and the bytes they write agree.
    if (!externalizable() || externalizable()->alias() != other.externalizable()->alias())
        return false;
    Bytes mine;
    Bytes theirs;
    externalizable()->writeExternal(mine);
    other.externalizable()->writeExternal(theirs);
    return mine == theirs;
}

} // namespace vel
