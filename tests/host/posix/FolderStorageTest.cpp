/*
 * Tests FolderStorage on a real file system, through the sequence of writing a new file, syncing
 * it and renaming it over the old one.
 */
#include "host/posix/FolderStorage.h"

#include "runtime/core/Error.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace vel {
namespace {

TEST(FolderStorage, ReplacesAFileInAFolderThatItMakes)
{
    const TemporaryFolder temporary;
    FolderStorage storage(temporary.path() / "not/yet");
    EXPECT_FALSE(storage.exists("save"));
    storage.write("save", Bytes{1});
    storage.write("new", Bytes{2, 3, 4});
    storage.write("new", Bytes{5, 6});
    storage.sync("new");
    storage.rename("new", "save");
    EXPECT_EQ(storage.read("save"), (Bytes{5, 6}));
    EXPECT_FALSE(storage.exists("new"));

    storage.remove("save");
    // Removing a file that is already gone is no error.
    storage.remove("save");
    EXPECT_THROW(storage.read("save"), Error);
}

TEST(FolderStorage, SaysWhyItFailed)
{
    // On Linux /dev/full can be opened, but writing to it fails for want of space.
    EXPECT_THAT([] { FolderStorage("/dev").write("full", Bytes{1}); },
                testing::ThrowsMessage<Error>("Cannot write /dev/full: No space left on device"));
}

} // namespace
} // namespace vel
