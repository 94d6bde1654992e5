/*
 * Lays a build's files out in one block of memory, cut into ten buffers of 64 KB. Each lookup goes
 * through the load table to a buffer and an offset, and a file without a row gives an empty span.
 */
#include "files/data_files.h"

#include <algorithm>

namespace brackmoor {

namespace {

// A u16 offset can't pass the end of a buffer of this size.
constexpr std::size_t buffer_size = 0x10000;
constexpr std::size_t buffer_count = number_of(Buffer::second_picture_segment) + 1;

/// The bytes of `memory` from the start of `file` to the end of its buffer.
template <typename Byte>
std::span<Byte> rest_of_buffer(std::span<Byte> memory, const FileLoadEntry* file) {
    if (file == nullptr) {
        return {};
    }
    // Court mouths at 0x4C00 in panel_segment, buffer 6, start at 0x64C00 and leave 0xB400 bytes.
    return memory.subspan(number_of(file->buffer) * buffer_size, buffer_size).subspan(file->offset);
}

const FileLoadEntry* find_entry(FileLoadTable table, DataFile file) {
    const auto found = std::ranges::find(table, file, &FileLoadEntry::file);
    return found == table.end() ? nullptr : &*found;
}

std::size_t byte_count(FileLoadTable table, DataFile file) {
    const FileLoadEntry* entry = find_entry(table, file);
    return entry == nullptr ? 0 : entry->byte_count;
}

} // namespace

DataFiles::DataFiles(FileLoadTable table) : table_(table), memory_(buffer_count * buffer_size) {}

bool DataFiles::has(DataFile file) const {
    return find_entry(table_, file) != nullptr;
}

MutableBytes DataFiles::area(DataFile file) {
    // The size in the table must fit in what is left of the buffer, as first() doesn't check it.
    // Without a row, this takes 0 bytes of an empty span.
    return from(file).first(byte_count(table_, file));
}

Bytes DataFiles::area(DataFile file) const {
    return from(file).first(byte_count(table_, file));
}

MutableBytes DataFiles::from(DataFile file) {
    return rest_of_buffer(MutableBytes(memory_), find_entry(table_, file));
}

Bytes DataFiles::from(DataFile file) const {
    return rest_of_buffer(Bytes(memory_), find_entry(table_, file));
}

MutableBytes DataFiles::buffer(Buffer buffer) {
    return MutableBytes(memory_).subspan(number_of(buffer) * buffer_size, buffer_size);
}

} // namespace brackmoor
