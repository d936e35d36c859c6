/*
 * Supplies tests with two small languages, and with helpers that turn errors and records into text
 * to compare. The languages are registered during static initialisation, before a test asks for
 * their classes. expectErrors builds on errorOf, which returns an empty string when nothing is
 * thrown.
 */
#include "framework/FrameworkTest.h"

#include "runtime/core/Error.h"

namespace vel {
namespace {

using Entry = LangBase::Entry;

// hello_f and the empty blank exist in English alone.
constexpr std::array kEnglish{Entry{"hello", "Hello"}, Entry{"bye", "Goodbye"}, Entry{"nope", "That won't work"},
                              Entry{"yes", "Yes"},     Entry{"no", "No"},       Entry{"hello_f", "Hello, madam"},
                              Entry{"blank", ""}};
constexpr std::array kGerman{Entry{"hello", "Hallo"}, Entry{"bye", "Ade"}, Entry{"nope", "Geht nicht"},
                             Entry{"yes", "Ja"}, Entry{"no", "Nein"}};

struct English : LangBase {
    English() : LangBase(kEnglish) {}
};
struct German : LangBase {
    German() : LangBase(kGerman) {}
};

const ClassRegistration<English, LangBase> englishRegistration("Test.langs::English");
const ClassRegistration<German, LangBase> germanRegistration("Test.langs::German");

} // namespace

ClassRef FrameworkTest::english() { return classOf<English>(); }

ClassRef FrameworkTest::german() { return classOf<German>(); }

std::string errorOf(const std::function<void()>& work)
{
    // Catches Error and its subclasses; another exception passes on to the caller.
    try {
        work();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

void expectErrors(const std::vector<std::pair<std::function<void()>, std::string>>& cases)
{
    // An empty message would match even when nothing is thrown.
    for (const auto& [work, message] : cases)
        EXPECT_THAT(errorOf(work), HasSubstr(message));
}

std::string fieldsOf(const Value& record)
{
    std::string names;
    for (const auto& field : record.fields())
        names += (names.empty() ? "" : " ") + field.first;
    return names;
}

} // namespace vel
