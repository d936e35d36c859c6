/*
 * Holds the story flags and the play timer, and resets, saves and restores the flags by walking
 * one table, so a flag added there takes part in all three. The reset has to run before any save
 * or load, because both use the timer and the reset is what creates it.
 */
#include "game/QB/ENUM.h"

#include "BuildSettings.h"
#include "framework/utils/Utils.h"
#include "runtime/core/ClassRegistration.h"

namespace qb {
namespace {

const ClassRegistration<ENUM> registration("QB::ENUM");

// Ties a save key to the variable behind it. The reference lets the table be constant while the
// flags change.
struct Flag {
    const char* name;
    bool& value;
    bool initially = false;
};

const Flag kFlags[] = {
    {"girl", ENUM::girl, true}, {"vent", ENUM::vent},         {"evil", ENUM::evil},
    {"toilet", ENUM::toilet},   {"deadnote", ENUM::deadnote},
};

} // namespace

const LinkTable ENUM::DEFAULT_MENU_BANNER_LINK{{config::ADVERTISED_ANDROID, "dorvFeat_link_and"},
                                               {config::ADVERTISED_IOS, "dorvFeat_link_ios"},
                                               {config::ADVERTISED_AMAZON, "dorvFeat_link_amz"}};
const LinkTable ENUM::DEFAULT_ENDING_BANNER_LINK{{config::ADVERTISED_ANDROID, "dorv1_link_and"},
                                                 {config::ADVERTISED_IOS, "dorv1_link_ios"},
                                                 {config::ADVERTISED_AMAZON, "dorv1_link_amz"}};
const LinkTable ENUM::DEFAULT_ENDING_RATING_LINK{
    {config::RATING_ANDROID, "rate_and"}, {config::RATING_IOS, "rate_ios"}, {config::RATING_AMAZON, "rate_amz"}};

const LinkRecord& ENUM::getDefaultBannerData(const LinkTable& table)
{
    return Utils::isIOS() ? table.ios : table.android;
}

void ENUM::init()
{
    for (const Flag& flag : kFlags)
        flag.value = flag.initially;
    // On the first start there is no timer yet; later the old one is destroyed before its
    // reference is replaced.
    if (timer)
        timer->destroy();
    timer = make<EngineTimer>(ClassRef(), EngineTimer::Options{.format = EngineTimer::MINUTES});
}

Value ENUM::getSavedState()
{
    Value state = Value::record();
    for (const Flag& flag : kFlags)
        state.set(flag.name, flag.value);
    state.set("timer", timer->getSavedState());
    return state;
}

void ENUM::loadSavedState(const Value& state)
{
    if (state.isNull())
        return;
    for (const Flag& flag : kFlags) {
        // After a reset, a record without "girl" leaves that flag true, and one without "vent"
        // leaves that one false.
        if (!state[flag.name].isNull())
            flag.value = state[flag.name].asBool();
    }
    if (!state["timer"].isNull())
        timer->loadSavedState(state["timer"]);
}

} // namespace qb
