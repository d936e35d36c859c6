#include "game/GameTest.h"
#include "game/QB/LangSwitchButton.h"
#include "game/Sources.h"

#include <glib.h>

namespace qb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// What a table may hold: printable ASCII but what its conventions leave out, and the characters listed.
struct Repertoire {
    /// Each stands for its capital too.
    std::u32string_view characters;
    char32_t first = 0;
    char32_t last = 0;
    std::u32string_view unusedAscii;

    bool holds(char32_t character) const
    {
        const auto listed = [this](char32_t wanted) { return characters.find(wanted) != std::u32string_view::npos; };
        const auto small = static_cast<char32_t>(g_unichar_tolower(character));
        if (character >= U' ' && character <= U'~')
            return unusedAscii.find(character) == std::u32string_view::npos;
        return listed(character) || listed(small) || (small >= first && small <= last);
    }
};

const std::map<std::string, Repertoire> kRepertoires{
    {"English", {U"°"}},
    // Full-width marks only, and quotes in single marks.
    {"Chinese", {U"。，！？：；（）—‘’", U'\u4E00', U'\u9FFF', U"!\"'(),:;?[]"}},
    {"Spanish", {U"áéíñóúü¡¿º"}},
    {"Portuguese", {U"àáâãçéêíóôõú«»º", 0, 0, U"\""}},
    {"Russian", {U"ё°", U'а', U'я'}},
    {"French", {U"àâçèéêëîïôùûº"}},
    {"German", {U"äöüß°"}},
    {"Italian", {U"àèéìòù°"}},
    {"Turkish", {U"âçğıİîöşûü°"}},
    {"Ukrainian", {U"ьюяєіїґ°", U'а', U'щ'}},
    {"Dutch", {U"èéëïóö°"}},
    {"Romanian", {U"ăâîșț”", 0, 0, U"\""}},
    // The question mark is the semicolon.
    {"Greek", {U"άέήίΐϊϋόύώ°", U'α', U'ω', U"?\""}},
    {"Czech", {U"áčďéěíňóřšťúůýž°"}},
    {"Serbian", {U"", 0, 0, U"qwxyQWXY"}},
    {"Swedish", {U"åäöé°"}},
    // Every name in Hebrew letters, and nothing quoted.
    {"Hebrew", {U"", U'\u05D0', U'\u05EA', U"\"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"}},
};

std::vector<std::string_view> keysOf(const LangBase& table)
{
    std::vector<std::string_view> keys;
    std::ranges::transform(table.asArray(), std::back_inserter(keys), &LangBase::Entry::key);
    return keys;
}

std::string strangersIn(const std::string& text, const Repertoire& repertoire)
{
    std::string strangers;
    for (const char* at = text.c_str(); *at != 0; at = g_utf8_next_char(at)) {
        if (*at != '\n' && !repertoire.holds(g_utf8_get_char(at)))
            strangers.append(at, static_cast<const char*>(g_utf8_next_char(at)));
    }
    return strangers;
}

int missingGlyphs(const std::string& text, const LangChoiceSettings& settings)
{
    const auto field = make<TextField>();
    field->setAutoSize(AutoSize::Left);
    field->setDefaultTextFormat({.font = settings.font});
    field->setText(text);
    return field->missingGlyphs();
}

using Languages = GameTest;

TEST_F(Languages, EveryTableIsAWholeTranslationInItsOwnAlphabet)
{
    ASSERT_EQ(languages().size(), kRepertoires.size());
    ASSERT_EQ(english().all().size(), 316U);
    for (const LangChoice::Plan& language : languages()) {
        const std::string name = language.settings.lang.shortName();
        // "lang.dat" finds the table again by this name.
        EXPECT_EQ(language.settings.lang.qualifiedName(), "QB.langs::" + name);
        const auto table = language.settings.lang.create<LangBase>();
        ASSERT_EQ(keysOf(*table), keysOf(english())) << name;

        std::string everything;
        for (const auto& [key, text] : table->all()) {
            SCOPED_TRACE(name + " " + key + ": " + text);
            const std::string& source = *english().getTxt(key);
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(strangersIn(text, kRepertoires.at(name)), "");
            EXPECT_EQ(std::ranges::count(text, '\n'), std::ranges::count(source, '\n'));
            EXPECT_THAT(" " + text + " ", Not(HasSubstr("  ")));
            // The dialogue box breaks lines at spaces only, so none may part a mark from its word, and Chinese needs
            // one after each clause.
            EXPECT_THAT(matchesOf(R"( [,.:;!?])", text), IsEmpty());
            if (name == "Chinese") {
                EXPECT_THAT(matchesOf("(。|，|！|？)(’|）|。|，|！|？)*(?! |\n|’|）|。|，|！|？|$)", text), IsEmpty());
            }
            for (const auto& number : matchesOf(R"(\d{4,}|100)", source))
                EXPECT_THAT(matchesOf(R"(\d+)", text), Contains(number));
            // A name, a cry or a borrowed word may stay as it is; a phrase may not.
            if (name != "English" && std::ranges::count(source, ' ') >= 2) {
                EXPECT_NE(text, source);
            }
            everything += text + '\n';
        }
        EXPECT_EQ(missingGlyphs(everything, language.settings), 0) << name;
    }
}

TEST_F(Languages, NoTwoLinesOfTheScriptAreTheSame)
{
    std::map<std::string, std::string> keysByText;
    for (const std::string& key : dialogueKeys())
        EXPECT_EQ(keysByText.emplace(*english().getTxt(key), key).first->second, key);
}

} // namespace
} // namespace qb
