/*
 * Fails a test that ends with errors nobody took, and lets tests define the same sound repeatedly.
 */
#include "support/HeadlessTest.h"

#include "runtime/sound/Sound.h"

namespace vel {

HeadlessTest::~HeadlessTest() { EXPECT_THAT(takeErrors(), testing::IsEmpty()); }

ClassRef HeadlessTest::defineSound(const std::string& name, Milliseconds length)
{
    const ClassRef known = ClassRef::find(name);
    return known ? known : Sound::define(name + ".ogg", length);
}

} // namespace vel
