/*
 * Wraps DOS file handles so that a short transfer can become an error and an unclosed handle is
 * given up when its File goes out of scope. Whole files are replaced through a draft.
 */
#include "files/file.h"

namespace brackmoor {

File::~File() {
    if (open_) {
        drive_.abandon(handle_);
    }
}

std::size_t File::read_bytes(MutableBytes into) {
    return drive_.read(handle_, into);
}

void File::read_exactly(MutableBytes into) {
    if (read_bytes(into) < into.size()) {
        throw pc::DosError{pc::ErrorCode::file_incomplete};
    }
}

void File::write_bytes(Bytes bytes) {
    if (drive_.write(handle_, bytes) < bytes.size()) {
        throw pc::DosError{pc::ErrorCode::disk_full};
    }
}

void File::flush_to_disk() {
    drive_.commit(handle_);
}

void File::close_file() {
    drive_.close(handle_);
    // Cleared only once the close has returned: if that throws, the destructor still gives up the
    // handle.
    open_ = false;
}

File open_file(pc::Dos& dos, std::string_view path) {
    return {dos.drive(), dos.drive().open(path)};
}

File create_file(pc::Dos& dos, std::string_view path) {
    return {dos.drive(), dos.drive().create(path)};
}

void delete_file(pc::Dos& dos, std::string_view path) {
    dos.drive().remove(path);
}

void rename_file(pc::Dos& dos, std::string_view from, std::string_view to) {
    dos.drive().rename(from, to);
}

void write_file(pc::Dos& dos, std::string_view path, Bytes bytes) {
    const std::string draft_path = std::string(path) + ".new";
    // Stands outside the try, so that a failure to create the draft does not lead to discarding
    // it.
    File draft = create_file(dos, draft_path);
    try {
        draft.write_bytes(bytes);
        // The bytes must be on disk before the rename, or a crash could leave the final name on a
        // file that isn't whole.
        draft.flush_to_disk();
        draft.close_file();
        rename_file(dos, draft_path, path);
    } catch (...) {
        // The player has given up on this disk: tidying up must not ask about it again.
        dos.drive().discard(draft_path);
        throw;
    }
}

} // namespace brackmoor
