/*
 * Defines the table of languages and the flag button that draws on it. The button hands its base
 * class the settings of each row in table order, so the two lists match entry by entry.
 */
#include "game/QB/LangSwitchButton.h"

#include "game/QB/langs/Languages.h"

#include <algorithm>

namespace qb {
namespace {

const ClassRegistration<LangSwitchButton, GraphicsDesignExtension> registration("QB::LangSwitchButton");

// The slice is 60 unless a row passes its own, as Greek does with 50.
template <class Table>
LangChoiceSettings embedded(int slice = 60)
{
    return {.lang = classOf<Table>(), .deviceFont = false, .dialogsSlice = slice};
}

// There is no default slice here, so a row has to state one: 10 for Chinese, 45 for Ukrainian.
template <class Table>
LangChoiceSettings onDevice(int slice)
{
    return {.lang = classOf<Table>(), .deviceFont = true, .dialogsSlice = slice};
}

std::vector<LangChoiceSettings> settingsByFrame()
{
    std::vector<LangChoiceSettings> settings;
    std::ranges::transform(languages(), std::back_inserter(settings), &LangChoice::Plan::settings);
    return settings;
}

} // namespace

const std::vector<LangChoice::Plan>& languages()
{
    // Flags stand 157.8 apart across and 151.95 down: 96 + 157.8 = 253.8. The last row has five
    // instead of six, so it starts half a step further in, at 96 + 78.9 = 174.9.
    static const std::vector<LangChoice::Plan> all{
        {Asset{"English_GD"}, {96, 285}, embedded<English>()},
        {Asset{"Chinese_GD"}, {253.8, 285}, onDevice<Chinese>(10)},
        {Asset{"Spanish_GD"}, {411.6, 285}, embedded<Spanish>()},
        {Asset{"Portuguese_GD"}, {569.4, 285}, embedded<Portuguese>()},
        {Asset{"Russian_GD"}, {727.2, 285}, onDevice<Russian>(50)},
        {Asset{"French_GD"}, {885, 285}, embedded<French>()},
        {Asset{"German_GD"}, {96, 436.95}, embedded<German>()},
        {Asset{"Italian_GD"}, {253.8, 436.95}, embedded<Italian>()},
        {Asset{"Turkish_GD"}, {411.6, 436.95}, embedded<Turkish>()},
        {Asset{"Ukrainian_GD"}, {569.4, 436.95}, onDevice<Ukrainian>(45)},
        {Asset{"Dutch_GD"}, {727.2, 436.95}, embedded<Dutch>()},
        {Asset{"Romania_GD"}, {885, 436.95}, embedded<Romanian>()},
        {Asset{"Greek_GD"}, {174.9, 588.9}, embedded<Greek>(50)},
        {Asset{"Czech_GD"}, {332.7, 588.9}, embedded<Czech>()},
        {Asset{"Serbia_GD"}, {490.5, 588.9}, embedded<Serbian>()},
        {Asset{"Swede_GD"}, {648.3, 588.9}, embedded<Swedish>()},
        {Asset{"Hebrew_GD"},
         {806.1, 588.9},
         {.lang = classOf<Hebrew>(),
          .deviceFont = true,
          .dialogsSlice = 60,
          .direction = TextDirection::RightToLeft,
          .font = "Vadozez"}},
    };
    return all;
}

LangSwitchButton::LangSwitchButton(std::function<void()> onTap)
    : LangSwitcher(Asset{"Languaebtn_GD"}, settingsByFrame())
{
    // Has to come before the move below, after which the parameter may be empty.
    setButtonMode(static_cast<bool>(onTap));
    // The tap is stopped whether or not there is a callback, so a flag made without one still
    // swallows it.
    const auto intercept = [onTap = std::move(onTap)](PointerEvent& tap) {
        tap.stop();
        if (onTap)
            onTap();
    };
    // Priority 1 puts this ahead of listeners added at the default priority.
    addEventListener(PointerEvent::CLICK, *this, intercept, {.priority = 1});
}

} // namespace qb
