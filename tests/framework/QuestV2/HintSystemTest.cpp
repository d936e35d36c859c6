/*
 * Checks which hints are offered as the player moves between rooms and a pop-up, and how steps
 * wait for one another. Hints are drawn at random, so offered() collects the results of many draws
 * and the tests compare whole sets.
 */
#include "framework/QuestV2/HintSystem.h"

#include "framework/QuestTest.h"

namespace vel {
namespace {

class HintSystemTest : public QuestTest {
protected:
    /// Every hint that comes up in many draws, with its place.
    static std::set<std::string> offered()
    {
        std::set<std::string> names;
        // With two equally likely hints, the odds that 40 draws miss one of them are about two in
        // a trillion.
        for (int draw = 0; draw < 40; ++draw) {
            if (const auto hint = HintSystem::getRandomHint())
                names.insert(hint->hintClass.shortName() + " " + hint->locationClass.text());
        }
        return names;
    }

    ClassRef hall = defineRoom("Hall");
    ClassRef yard = defineRoom("Yard");
    ClassRef safe = definePopup("Safe");
};

TEST_F(HintSystemTest, TheNearestStepIsPreferred)
{
    const std::string inHall = "A_click [class L_Hall_GD]";
    const std::string inSafe = "C_solve [class L_Yard_GD]";
    HintSystem::init({{"A->click", hall}, {"C->solve", safe, {}, yard}, {"Rope->Stick/tie"}});
    // On the menu, the step inside the safe is not offered. A step without a place prints null,
    // and drops out once a room has a step of its own.
    EXPECT_THAT(offered(), ElementsAre(inHall, "Rope_Stick_tie null"));
    enter(yard);
    EXPECT_THAT(offered(), ElementsAre(inSafe));
    enter(hall);
    EXPECT_THAT(offered(), ElementsAre(inHall));
    open(safe);
    EXPECT_THAT(offered(), ElementsAre(inSafe));
    HintSystem::disable();
    EXPECT_THAT(offered(), IsEmpty());
    EXPECT_THAT(errorOf([&] { HintSystem::init({{"Z->click", hall}}); }), HasSubstr("Need to hardcode"));
}

TEST_F(HintSystemTest, AStepWaitsForItsParentsAndCompletesThem)
{
    const std::vector<HintStep> steps{
        {"A->click"}, {"B->click", {}, {"A->click"}}, {"C->solve", {}, {"A->click", "B->click"}}};
    HintSystem::init(steps);
    EXPECT_THAT(offered(), ElementsAre("A_click null"));
    HintSystem::progress("C->solve");
    const Value done = HintSystem::getSavedState();
    // C completes its parents in turn: A, then B, which first completes its own parent A. That is
    // why A is listed twice.
    EXPECT_EQ(done, Value(Value::List{"A->click", "A->click", "B->click", "C->solve"}));

    HintSystem::init(steps);
    HintSystem::loadSavedState(done);
    EXPECT_THAT(offered(), IsEmpty());
}

} // namespace
} // namespace vel
