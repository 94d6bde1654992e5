// DOS's file services, on the host's disk.
//
// Paths are matched without regard to case or slash. A file is read from the working directory,
// else from beside the program, and is written to the working directory.
#pragma once

#include "host/disk_file.h"
#include "pc/interrupt_vectors.h"

#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace brackmoor::pc {

enum class DiskOperation : u8 { open, create, read, write, commit, close, remove, rename };

/// Asked before every attempt at an operation; an error it returns is treated as the host's own.
using DiskFault = std::function<std::optional<std::errc>(DiskOperation, std::string_view path)>;

struct DriveConfig {
    std::filesystem::path working_directory = ".";
    std::filesystem::path program_directory = ".";
    DiskFault fault;
};

enum class FileHandle : u16 {};

/// Failures are thrown as DosError. Critical errors go to their handler first, for as long as it
/// asks for a retry.
class Drive {
public:
    Drive(DriveConfig config, const InterruptVectors& vectors);

    FileHandle open(std::string_view path);
    /// Empties the file if it exists.
    FileHandle create(std::string_view path);
    /// Reads fewer bytes than asked only at the end of the file.
    std::size_t read(FileHandle handle, MutableBytes into);
    /// Writes fewer bytes than asked only when the disk is full.
    std::size_t write(FileHandle handle, Bytes bytes);
    /// Forces what was written onto the disk.
    void commit(FileHandle handle);
    void close(FileHandle handle);
    /// Frees a handle without touching the disk, so it can neither fail nor wait.
    void abandon(FileHandle handle) noexcept;

    void remove(std::string_view path);
    /// Removes a file if it can, and raises no error of either kind if it cannot.
    void discard(std::string_view path) const;
    /// Replaces `to` in one step if it exists.
    void rename(std::string_view from, std::string_view to);

private:
    struct OpenFile {
        OpenFile(std::string_view dos_path, const std::filesystem::path& host_path,
                 host::DiskFile::Mode mode)
            : path(dos_path), file(host_path, mode) {}

        std::string path;
        host::DiskFile file;
    };

    void attempt(DiskOperation operation, std::string_view path, const std::function<void()>& work);
    FileHandle free_handle() const;
    OpenFile& file_of(FileHandle handle);
    std::filesystem::path path_for_reading(std::string_view path) const;
    std::filesystem::path path_for_writing(std::string_view path) const;

    DriveConfig config_;
    const InterruptVectors& vectors_;
    std::map<FileHandle, OpenFile> open_files_;
};

} // namespace brackmoor::pc
