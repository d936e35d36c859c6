/*
 * Covers how texts are found by key, how bound objects follow a change of language, how a stored
 * choice is read back, and the two widgets that let the player choose. The current language is
 * static state, so each test sets its own before it uses it. A stored choice is accepted as a
 * whole or rejected as a whole, which is checked by spoiling one field at a time.
 */
#include "framework/FrameworkTest.h"
#include "framework/display/events/EngineEvent.h"
#include "framework/langV2/LangChooser.h"
#include "framework/langV2/LangSwitcher.h"
#include "framework/utils/SaveSystem.h"

namespace vel {
namespace {

using Lang = LangController;
using LangControllerTest = FrameworkTest;

TEST_F(LangControllerTest, ATextIsFoundByItsKeyOrItsAlternative)
{
    // Has to come before the first setLang, since the error depends on no language being set.
    EXPECT_THAT(errorOf([] { Lang::getString("hello"); }), HasSubstr("hasn't been initialized"));
    Lang::setLang({english()});
    // The ending is tried first and the plain key is the fallback: "hello" has a second form,
    // while "bye" has none and keeps its usual text.
    Lang::setAlternativeGender("_f");
    EXPECT_EQ(Lang::getString("hello"), "Hello, madam");
    EXPECT_EQ(Lang::getString("bye"), "Goodbye");
    // An empty text still counts as an existing key, although getString refuses it below.
    EXPECT_TRUE(Lang::keyExists("blank"));
    expectErrors({
        {[] { Lang::getString("blank"); }, "No text was found for key: 'blank' inside language: '[class English]'"},
        {[] { english().create<LangBase>()->setTxt("no", "Nay"); }, "'no' has already been set with 'No'"},
    });
}

TEST_F(LangControllerTest, FieldsFollowTheLanguageForAsLongAsTheirOwnerLives)
{
    Lang::setLang({english()});
    auto& panel = show<GraphicsDesignExtension>(art::Panel);
    // bind runs the function at once, which is the first "refresh". The change to German gives the
    // second.
    Lang::bind(panel, [&] {
        note("refresh");
        Lang::setText(panel, {"hello", "bye"});
        Lang::setText(panel.inner("resetbtn"), {"yes"});
    });
    Lang::setLang({.lang = german(), .direction = TextDirection::RightToLeft});
    for (const TextField* field : allIn<TextField>(panel))
        note(field->getText());
    EXPECT_EQ(panel.inner<RichTextField>("hellotxt").direction(), TextDirection::RightToLeft);
    // The change to English after the panel has gone adds no third "refresh", so the binding ends
    // with its owner.
    turn([&] { panel.removeFromParent(); });
    Lang::setLang({english()});
    EXPECT_EQ(takeLog(), "refresh; refresh; Ja; Ja; Hallo");
}

TEST_F(LangControllerTest, AStoredLanguageIsUsedOnlyWhenEveryFieldIsRight)
{
    const LangChoiceSettings chosen{german(), false, 12, TextDirection::RightToLeft, "Hand"};
    Lang::setLang(chosen);
    const Value good = Lang::getSavedState();
    EXPECT_EQ(fieldsOf(good), "currentLang deviceFonts dialogsSlice direction font");
    // Stores the given state under LangController's class, as a real save would be, and tells
    // whether it loads.
    const auto loads = [](const Value& state) {
        SaveSystem::save("lang.dat", {{classOf<Lang>(), [&] { return state; }, {}}});
        return Lang::loadStored("lang.dat");
    };

    // Moves away from the stored German, so that a rejected state that still changed something
    // would show in the check after the loop.
    Lang::setLang({english()});
    EXPECT_FALSE(Lang::loadStored("lang.dat"));
    EXPECT_FALSE(loads("German"));
    // Each row spoils one field of a good state. The first three name an unknown class, a class
    // that is no language and the base class itself; the rest have a wrong type, a negative slice,
    // an unknown direction or an empty font.
    for (const auto& [field, wrong] : std::vector<Value::Field>{{"currentLang", "Test.langs::Elvish"},
                                                                {"currentLang", "Room_GD"},
                                                                {"currentLang", "com.velmora.langV2::LangBase"},
                                                                {"currentLang", 3},
                                                                {"deviceFonts", "yes"},
                                                                {"dialogsSlice", -1},
                                                                {"direction", "up"},
                                                                {"font", {}}}) {
        Value state = good;
        state.set(field, wrong);
        EXPECT_FALSE(loads(state)) << field;
    }
    EXPECT_EQ(Lang::currentLang(), english());
    EXPECT_TRUE(loads(good));
    EXPECT_EQ(Lang::settings(), chosen);
    EXPECT_EQ(fieldsOf(SaveSystem::getSave("lang.dat")), "com.velmora.langV2::LangController");
}

TEST_F(LangControllerTest, AStarterClosesAfterOneChoiceAndASwitcherGoesRound)
{
    auto& chooser = show<LangChooser>(
        ClassRef(), std::vector{LangChooser::createChoice(art::Key, {50, 50}, {german()})}, LangChooser::STARTER);
    // The last argument holds back the first run, so the single "refresh" in the log comes from
    // the choice, ahead of the chosen event.
    Lang::bind(chooser, noting("refresh"), false);
    watch(chooser, "", LangEvent::CHOSEN, EngineEvent::DESTROY);
    tap(Point{60, 60});
    // The starter is gone after the first tap, so this one adds nothing to the log.
    tap(Point{60, 60});
    EXPECT_EQ(takeLog(), "refresh; lang_chosen; destroy");

    auto& switcher = show<LangSwitcher>(art::Gate, std::vector<LangChoiceSettings>{{english()}, {german()}});
    // German is still current from the chooser above and is second in the list, hence frame 2. The
    // tap goes past the end of the list and back to English.
    EXPECT_EQ(switcher.currentFrame(), 2);
    tap(switcher);
    EXPECT_EQ(Lang::currentLangString(), "English");
}

} // namespace
} // namespace vel
