/*
 * Carries out storage operations with POSIX calls on paths joined to one folder. Reads, writes and
 * syncs each open a short-lived File, whose destructor closes the descriptor, and failures become
 * Errors with the system's message. For a lasting replacement, a caller writes a draft, syncs it
 * and then renames it over the target.
 */
#include "host/posix/FolderStorage.h"

#include "runtime/core/Error.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vel {
namespace {

// This is 33,554,432 bytes, and a file of exactly that size is still read.
constexpr off_t kLargestFile = 32 << 20;

// The default `code` is taken from errno at the call, so nothing that may change errno should come
// between the failure and this.
[[noreturn]] void fail(const std::string& action, const std::filesystem::path& path, int code = errno)
{
    throw Error("Cannot " + action + " " + path.string() + ": " + std::generic_category().message(code));
}

class File {
public:
    // O_NONBLOCK keeps a named pipe in a file's place from holding up the game.
    File(std::filesystem::path path, int flags)
        : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666))
    {
        // A constructor that throws skips the destructor, so close is not called with a negative
        // descriptor.
        if (descriptor_ < 0)
            fail("open", path_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(descriptor_); }

    Bytes read() const
    {
        struct stat facts {};
        if (fstat(descriptor_, &facts) != 0)
            fail("read", path_);
        if (facts.st_size > kLargestFile)
            fail("read", path_, EFBIG);
        Bytes bytes(facts.st_size);
        // One read may return fewer bytes than asked for, hence the loop. Reaching the end before
        // the size that fstat gave counts as EIO.
        for (std::span<std::uint8_t> rest = bytes; !rest.empty();) {
            const ssize_t count = ::read(descriptor_, rest.data(), rest.size());
            if (count <= 0)
                fail("read", path_, count == 0 ? EIO : errno);
            rest = rest.subspan(count);
        }
        return bytes;
    }

    void write(std::span<const std::uint8_t> rest) const
    {
        while (!rest.empty()) {
            const ssize_t count = ::write(descriptor_, rest.data(), rest.size());
            if (count < 0)
                fail("write", path_);
            rest = rest.subspan(count);
        }
    }

    void sync() const
    {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (fsync(descriptor_) != 0 && errno != EINVAL)
            fail("sync", path_);
    }

private:
    std::filesystem::path path_;
    int descriptor_;
};

} // namespace

bool FolderStorage::exists(const std::string& name)
{
    if (access((folder_ / name).c_str(), F_OK) == 0)
        return true;
    // Both codes mean that nothing is there; others, such as a denied permission, leave the answer
    // unknown and so throw.
    if (errno != ENOENT && errno != ENOTDIR)
        fail("look for", folder_ / name);
    return false;
}

Bytes FolderStorage::read(const std::string& name) { return File(folder_ / name, O_RDONLY).read(); }

void FolderStorage::write(const std::string& name, std::span<const std::uint8_t> bytes)
{
    std::error_code error;
    create_directories(folder_, error);
    if (error)
        fail("create", folder_, error.value());
    File(folder_ / name, O_WRONLY | O_CREAT | O_TRUNC).write(bytes);
}

void FolderStorage::sync(const std::string& name) { File(folder_ / name, O_RDONLY).sync(); }

void FolderStorage::rename(const std::string& from, const std::string& to)
{
    if (::rename((folder_ / from).c_str(), (folder_ / to).c_str()) != 0)
        fail("replace", folder_ / to);
    // The new name lives in the folder, so the folder is synced too; the file's content needs its
    // own sync beforehand.
    File(folder_, O_RDONLY | O_DIRECTORY).sync();
}

void FolderStorage::remove(const std::string& name)
{
    if (unlink((folder_ / name).c_str()) != 0 && errno != ENOENT)
        fail("delete", folder_ / name);
}

} // namespace vel
