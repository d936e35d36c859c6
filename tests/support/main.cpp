/*
 * Loads the asset libraries once, before the first test runs, then runs the tests chosen on the
 * command line.
 */
#include "runtime/AssetLibrary.h"

#include <gmock/gmock.h>

namespace {

class Assets : public testing::Environment {
public:
    void SetUp() override
    {
        for (const char* folder : std::initializer_list<const char*>{ASSET_LIBRARIES})
            vel::AssetLibrary::load(folder);
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership and deletes it.
    testing::AddGlobalTestEnvironment(new Assets);
    return RUN_ALL_TESTS();
}
