/*
 * Checks that a Value behaves as a value: copies are independent, and a read of the wrong type
 * throws an error naming the path that led there.
 */
#include "runtime/data/Value.h"

#include "runtime/core/Error.h"

#include <cmath>

#include <gmock/gmock.h>

namespace vel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Value, ChangingACopyLeavesTheOriginalAlone)
{
    const Value original = Value::record({{"b", 1}, {"a", 2}});
    Value copy = original;
    copy.set("b", "one");
    // The argument is the record itself, so a snapshot must go in rather than a cycle. It still
    // holds "a", which is erased only afterwards.
    copy.set("c", copy);
    copy.erase("a");

    EXPECT_EQ(original, Value::record({{"b", 1}, {"a", 2}}));
    EXPECT_EQ(copy, Value::record({{"b", "one"}, {"c", Value::record({{"b", "one"}, {"a", 2}})}}));
}

TEST(Value, AWrongShapeNamesTheFieldHoweverItWasReached)
{
    // The same list is put under two parents, so its path must come from the way it is reached,
    // not from the list.
    const Value items = Value::List{1, Value::record({{"frame", "two"}})};
    const Value state = Value::record({{"view", Value::record({{"items", items}})}, {"spare", items}});

    EXPECT_THAT(
        [&] { state["view"]["items"].at(1)["frame"].asInt(); },
        ThrowsMessage<Error>("The field 'view.items[1].frame' should be a whole number, but is the text 'two'"));
    EXPECT_THAT([&] { state["spare"].asList()[0].asText(); }, ThrowsMessage<Error>(HasSubstr("'spare[0]'")));
    // Field 0 is "view", the first one given, though "spare" comes first in the alphabet.
    EXPECT_THAT([&] { state.fields()[0].second.asList(); }, ThrowsMessage<Error>(HasSubstr("'view'")));
    // Asking for a missing field is allowed up to the point where it is read as a type.
    EXPECT_THAT([&] { state["view"]["gone"].asBool(); }, ThrowsMessage<Error>(HasSubstr("'view.gone'")));
    EXPECT_THAT([&] { state["spare"].at(2); }, ThrowsMessage<Error>(HasSubstr("'spare'")));
}

TEST(Value, RefusesNumbersThatWouldMisleadItsReader)
{
    // 3e9 is whole but beyond the largest 32-bit int, 2,147,483,647.
    for (const double number : {0.5, 3e9, -3e9, HUGE_VAL, std::nan("")})
        EXPECT_THROW(Value(number).asInt(), Error) << number;
    EXPECT_THROW(Value(HUGE_VAL).asNumber(), Error);
    EXPECT_EQ(Value(-7.0).asInt(), -7);
}

} // namespace
} // namespace vel
