/*
 * Carries out DOS file calls on the host's file system and sorts host errors into the two kinds
 * that DOS callers know. Most operations run their work inside attempt(), which asks the fault
 * hook, does the work and translates a std::system_error: an ErrorCode leaves as a DosError, while
 * a CriticalError goes to the installed handler, which picks between another try and failure.
 * Paths are resolved inside the work, so each retry looks at the disk afresh. Open files sit in a
 * map keyed by handle, each with the DOS path that the hook is shown.
 */
#include "pc/drive.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <utility>
#include <variant>

namespace brackmoor::pc {

namespace fs = std::filesystem;

namespace {

constexpr FileHandle first_handle{5}; // 0-4 are the standard devices

bool same_name(std::string_view a, std::string_view b) {
    // The u8 parameters matter: a plain char above 127 may be negative, and std::tolower is
    // undefined for such values.
    return std::ranges::equal(a, b, [](u8 x, u8 y) { return std::tolower(x) == std::tolower(y); });
}

/// The entry of `directory` that DOS would take for `name`; `name` itself if there is none.
fs::path match_entry(const fs::path& directory, const fs::path& name) {
    std::error_code ignored; // whoever uses the path will meet the error again
    // An exact match wins, so the directory is scanned only when there is none. If several entries
    // differ only in case, the first one the host lists is taken.
    if (!fs::exists(directory / name, ignored)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(directory, ignored)) {
            if (same_name(entry.path().filename().native(), name.native())) {
                return entry.path();
            }
        }
    }
    return directory / name;
}

fs::path match_path(fs::path directory, std::string_view dos_path) {
    std::string path(dos_path);
    std::ranges::replace(path, '\\', '/');
    // Each component is matched within the directory found so far, so DATA\INTRO.PIC can lead to
    // Data/intro.pic. relative_path() drops a leading slash, which would otherwise make operator/
    // throw `directory` away and start from the host's root.
    for (const fs::path& name : fs::path(path).relative_path()) {
        directory = match_entry(directory, name);
    }
    return directory;
}

// Decides who hears of a host error: an ErrorCode goes to the caller, a CriticalError to the
// handler first. The operation matters only for EIO, which is a read fault while opening or
// reading and a write fault otherwise.
std::variant<ErrorCode, CriticalError> translate(int host_error, DiskOperation operation) {
    switch (host_error) {
    case ENOENT:
        return ErrorCode::file_not_found;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return ErrorCode::path_not_found;
    case EMFILE:
    case ENFILE:
        return ErrorCode::too_many_open_files;
    case EBADF:
        return ErrorCode::handle_invalid;
    case ENOMEM:
        return ErrorCode::insufficient_memory;
    case EXDEV:
        return ErrorCode::not_same_device;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErrorCode::disk_full;
    case EROFS:
        return CriticalError::write_protected;
    case ENODEV:
    case ENXIO:
        return CriticalError::drive_not_ready;
    case EIO:
        return operation == DiskOperation::open || operation == DiskOperation::read
                   ? CriticalError::read_fault
                   : CriticalError::write_fault;
    default:
        return ErrorCode::access_denied;
    }
}

} // namespace

// The vectors are held by reference, so a critical error reaches whichever handler is installed
// when it happens. They must outlive the drive.
Drive::Drive(DriveConfig config, const InterruptVectors& vectors)
    : config_(std::move(config)), vectors_(vectors) {}

FileHandle Drive::open(std::string_view path) {
    const FileHandle handle = free_handle();
    // If the file cannot be opened, the constructor throws and try_emplace adds no entry, so the
    // handle stays free.
    attempt(DiskOperation::open, path, [&] {
        open_files_.try_emplace(handle, path, path_for_reading(path), host::DiskFile::Mode::read);
    });
    return handle;
}

FileHandle Drive::create(std::string_view path) {
    const FileHandle handle = free_handle();
    attempt(DiskOperation::create, path, [&] {
        open_files_.try_emplace(handle, path, path_for_writing(path), host::DiskFile::Mode::create);
    });
    return handle;
}

std::size_t Drive::read(FileHandle handle, MutableBytes into) {
    const OpenFile& source = file_of(handle);
    // Kept outside the work, so a retry after a critical error goes on behind the bytes already
    // read. The loop ends when read_some() returns 0.
    std::size_t done = 0;
    attempt(DiskOperation::read, source.path, [&] {
        while (const std::size_t count = source.file.read_some(into.subspan(done))) {
            done += count;
        }
    });
    return done;
}

std::size_t Drive::write(FileHandle handle, Bytes bytes) {
    const OpenFile& target = file_of(handle);
    // Survives both a retry and a full disk: if 300 of 512 bytes are out when the host reports
    // ENOSPC, the result is 300.
    std::size_t done = 0;
    try {
        attempt(DiskOperation::write, target.path, [&] {
            while (done < bytes.size()) {
                done += target.file.write_some(bytes.subspan(done));
            }
        });
    } catch (const DosError& error) {
        // To DOS a full disk is no error, only a short count.
        if (error.code != ErrorCode::disk_full) {
            throw;
        }
    }
    return done;
}

void Drive::commit(FileHandle handle) {
    const OpenFile& target = file_of(handle);
    attempt(DiskOperation::commit, target.path, [&] { target.file.flush_to_disk(); });
}

void Drive::close(FileHandle handle) {
    // The path is a view into the entry that abandon() destroys. This works because attempt()
    // shows it to the hook before the work and does not touch it afterwards. If a fault ends the
    // call, the entry is still there and the handle stays open.
    attempt(DiskOperation::close, file_of(handle).path, [&] { abandon(handle); });
}

void Drive::abandon(FileHandle handle) noexcept {
    open_files_.erase(handle);
}

void Drive::remove(std::string_view path) {
    attempt(DiskOperation::remove, path, [&] {
        // fs::remove() returns false, without an error, when there was nothing to delete. DOS
        // callers expect a failure then.
        if (!fs::remove(path_for_writing(path))) {
            throw DosError{ErrorCode::file_not_found};
        }
    });
}

void Drive::discard(std::string_view path) const {
    std::error_code ignored;
    // Goes around attempt(), so neither the fault hook nor the critical-error handler is called.
    fs::remove(match_path(config_.working_directory, path), ignored);
}

void Drive::rename(std::string_view from, std::string_view to) {
    // The fault hook is shown the new name, not the old one. Both names must pass
    // path_for_writing(), so a read-only file on either side is refused.
    attempt(DiskOperation::rename, to,
            [&] { fs::rename(path_for_writing(from), path_for_writing(to)); });
}

void Drive::attempt(DiskOperation operation, std::string_view path,
                    const std::function<void()>& work) {
    // Goes round once for each retry the handler asks for, and the hook is asked again each time.
    // A DosError thrown by the work is no std::system_error, so it passes straight through to the
    // caller.
    for (;;) {
        try {
            if (const auto fault = config_.fault ? config_.fault(operation, path) : std::nullopt) {
                // Made into the same exception that the host's failures raise, so both take one
                // route through translate().
                throw std::system_error(std::make_error_code(*fault));
            }
            return work();
        } catch (const std::system_error& error) {
            const auto trouble = translate(error.code().value(), operation);
            if (const auto* code = std::get_if<ErrorCode>(&trouble)) {
                throw DosError{*code};
            }
            if (vectors_.critical_error(std::get<CriticalError>(trouble)) == CriticalAction::fail) {
                throw DosError{ErrorCode::access_denied};
            }
        }
    }
}

FileHandle Drive::free_handle() const {
    // One past the highest handle in use, not the lowest gap: with 5 and 7 open the next is 8, and
    // 6 is not reused until 7 has been closed.
    return open_files_.empty() ? first_handle : nth_after(open_files_.rbegin()->first, 1);
}

Drive::OpenFile& Drive::file_of(FileHandle handle) {
    const auto found = open_files_.find(handle);
    if (found == open_files_.end()) {
        throw DosError{ErrorCode::handle_invalid};
    }
    return found->second;
}

fs::path Drive::path_for_reading(std::string_view path) const {
    bool directory_found = false;
    for (const fs::path& directory : {config_.working_directory, config_.program_directory}) {
        fs::path candidate = match_path(directory, path);
        if (fs::exists(candidate)) {
            return candidate;
        }
        directory_found = directory_found || fs::is_directory(candidate.parent_path());
    }
    // The path counts as missing only if its directory exists in neither place; if either has it,
    // just the file is missing.
    throw DosError{directory_found ? ErrorCode::file_not_found : ErrorCode::path_not_found};
}

fs::path Drive::path_for_writing(std::string_view path) const {
    fs::path target = match_path(config_.working_directory, path);
    if (!fs::is_directory(target.parent_path())) {
        throw DosError{ErrorCode::path_not_found};
    }
    // The host would let us rename over a read-only file, or delete it. DOS would not.
    if ((fs::status(target).permissions() & fs::perms::owner_write) == fs::perms::none) {
        throw DosError{ErrorCode::access_denied};
    }
    return target;
}

} // namespace brackmoor::pc
