/*
 * Checks how objects are freed, found by name and called through published methods. The two
 * registrations run before the tests and enter Animal and then Cat, with Animal as its base, for
 * the tests to look up. What a turn releases lives until the turn ends, so effects on freed
 * objects show only after it.
 */
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "support/HeadlessTest.h"

namespace vel {
namespace {

class Animal : public Object {
public:
    void feed(int amount) { eaten += amount; }

    // Read while the Animal part is still being built, yet a Cat made by name must already answer
    // as Cat here.
    std::string textAtBirth = text();
    int eaten = 0;
};

class Cat : public Animal {};

const ClassRegistration<Animal> animalRegistration("zoo::Animal", VEL_METHODS(Animal, feed));
const ClassRegistration<Cat, Animal> catRegistration("zoo.pets::Cat");

using ObjectTest = HeadlessTest;

TEST_F(ObjectTest, WhatATurnReleasesIsFreedAtItsEndUnlessTakenUpAgain)
{
    const Weak<Container> dropped = &show<Container>();
    const Weak<Container> rescued = &show<Container>();
    turn([&] {
        dropped->removeFromParent();
        rescued->removeFromParent();
        ASSERT_TRUE(dropped);
        stage().addChild(rescued.get());
    });
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(rescued);
}

TEST_F(ObjectTest, AClassIsFoundAndMadeByName)
{
    // Registered as zoo.pets::Cat, the class is also found by the dotted form, but not by its bare
    // name.
    const ClassRef cat = ClassRef::named("zoo.pets.Cat");
    EXPECT_TRUE(cat.extends(classOf<Animal>()));
    EXPECT_EQ(cat.create<Animal>()->textAtBirth, "[object Cat]");
    EXPECT_FALSE(ClassRef::find("Cat"));
    EXPECT_THROW(cat.create<Container>(), Error);
    EXPECT_THROW(cat.create<Animal>(cat), Error);
    EXPECT_THROW(registerClass({.qualifiedName = "zoo::Animal"}), Error);
}

TEST_F(ObjectTest, APublishedMethodChecksItsArgumentsAndDoesNothingAfterItsOwner)
{
    Ref<Cat> cat = make<Cat>();
    const Function feed = publishedMethod(*cat, "feed");
    feed(Arguments::of(3, "ignored"));
    EXPECT_EQ(cat->eaten, 3);
    EXPECT_THROW(feed(Arguments::of("fish")), Error);
    EXPECT_THROW(publishedMethod(*cat, "bark"), Error);
    turn([&] { cat = nullptr; });
    // The argument that threw above is now ignored: a call whose owner is gone ends without
    // judging its arguments.
    EXPECT_NO_THROW(feed(Arguments::of("fish")));
}

} // namespace
} // namespace vel
