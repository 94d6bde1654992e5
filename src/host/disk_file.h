// A file on the host's disk. Unlike a stream it says why it failed, and it can be forced to disk.
#pragma once

#include "base/types.h"

#include <filesystem>

namespace brackmoor::host {

/// Every failure is thrown as a std::system_error.
class DiskFile {
public:
    enum class Mode : u8 { read, create };

    DiskFile(const std::filesystem::path& path, Mode mode);
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;
    ~DiskFile();

    /// Both return how many bytes they moved, which may be fewer than asked; reading 0 is the end.
    std::size_t read_some(MutableBytes into) const;
    std::size_t write_some(Bytes bytes) const;

    /// Returns once what was written would survive a power cut.
    void flush_to_disk() const;

private:
    int descriptor_;
};

} // namespace brackmoor::host
