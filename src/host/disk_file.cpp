/*
 * Wraps a POSIX file descriptor, passing each call that can report failure through checked, which
 * retries or throws.
 */
#include "host/disk_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace brackmoor::host {

namespace {

constexpr mode_t read_write_for_all = 0666; // the user's umask narrows it

/// Makes a system call, again if a signal got in its way.
template <typename Call>
auto checked(Call call) {
    for (;;) {
        // Zero counts as success, since read returns it at the end of the file.
        if (const auto result = call(); result >= 0) {
            return result;
        }
        // errno is read straight after the failed call, before anything else can change it.
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category());
        }
    }
}

} // namespace

DiskFile::DiskFile(const std::filesystem::path& path, Mode mode) {
    const int flags = mode == Mode::read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
    descriptor_ = checked([&] { return ::open(path.c_str(), flags, read_write_for_all); });
}

// Runs only if the constructor got a descriptor, as a throw there leaves no object to destroy.
DiskFile::~DiskFile() {
    ::close(descriptor_);
}

std::size_t DiskFile::read_some(MutableBytes into) const {
    // A negative result has already become an exception, so the conversion to an unsigned size
    // cannot wrap.
    return checked([&] { return ::read(descriptor_, into.data(), into.size()); });
}

std::size_t DiskFile::write_some(Bytes bytes) const {
    return checked([&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
}

void DiskFile::flush_to_disk() const {
    checked([&] { return ::fsync(descriptor_); });
}

} // namespace brackmoor::host
