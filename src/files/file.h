// Files, through DOS. Everything here reports failure by throwing pc::DosError.
#pragma once

#include "pc/dos.h"

namespace brackmoor {

/// An open file. If an error unwinds past it, its handle is freed without another word.
class File {
public:
    File(pc::Drive& drive, pc::FileHandle handle) : drive_(drive), handle_(handle) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    /// Returns the number of bytes read, which is short at the end of the file.
    std::size_t read_bytes(MutableBytes into);
    /// A short read is the error `file_incomplete`.
    void read_exactly(MutableBytes into);
    /// A short write is the error `disk_full`.
    void write_bytes(Bytes bytes);
    void flush_to_disk();
    void close_file();

private:
    pc::Drive& drive_;
    pc::FileHandle handle_;
    bool open_ = true;
};

File open_file(pc::Dos& dos, std::string_view path);
File create_file(pc::Dos& dos, std::string_view path);
void rename_file(pc::Dos& dos, std::string_view from, std::string_view to);
/// The game has no use for it at present.
void delete_file(pc::Dos& dos, std::string_view path);

/// Creates or replaces a whole file. The bytes are written beside it and flushed to disk before
/// they take its place, so whatever goes wrong, the old file stays whole.
void write_file(pc::Dos& dos, std::string_view path, Bytes bytes);

} // namespace brackmoor
