/*
 * Ties a uniquely named folder to the life of an object.
 */
#include "support/TemporaryFolder.h"

#include "runtime/core/Error.h"

#include <cstdlib>

namespace vel {

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "quellbrook-XXXXXX";
    // Replaces the six X in place, so name holds the real path afterwards.
    if (!mkdtemp(name.data()))
        throw Error("Cannot create " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // Given an error code, remove_all reports failure there instead of throwing from a destructor.
    std::error_code ignored;
    remove_all(path_, ignored);
}

} // namespace vel
