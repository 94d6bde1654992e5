/*
 * Collects the finished data files in memory and writes them out together. The game's own load
 * tables decide which names exist and how large each file must be, and every file is held to them
 * as it is added. `missing` compares the same tables with what has been added; `write` does not
 * ask it, so completeness is for the caller to check.
 */
#include "datac/core/output.h"

#include "files/load_tables.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace brackmoor::datac {
namespace {

/// The byte count of every file that any build loads, by its name as the host writes it.
std::map<std::string, std::size_t> byte_counts() {
    // The map joins the three tables and holds each name once. If a path occurs in more than one,
    // the count read last stands, with CGA after Tandy and EGA.
    std::map<std::string, std::size_t> counts;
    for (const FileLoadTable table : {ega_load_table(), tandy_load_table(), cga_load_table()}) {
        for (const FileLoadEntry& entry : table) {
            std::string name(entry.path);
            // The tables separate folders with backslashes, while callers and `write` use forward
            // slashes.
            std::ranges::replace(name, '\\', '/');
            counts[name] = entry.byte_count;
        }
    }
    return counts;
}

[[noreturn]] void refuse(std::string_view name, const std::string& message) {
    throw std::runtime_error(std::string(name) + ": " + message);
}

} // namespace

std::size_t byte_count_of(std::string_view name) {
    const auto counts = byte_counts();
    const auto file = counts.find(std::string(name));
    if (file == counts.end()) {
        refuse(name, "the game loads no such file");
    }
    return file->second;
}

void Output::add(std::string_view name, Data data) {
    const std::size_t byte_count = byte_count_of(name);
    const bool packed = name.ends_with(".cmp");
    // A packed picture may be shorter than its entry, but any other file must match it to the
    // byte.
    if (packed ? data.size() > byte_count : data.size() != byte_count) {
        refuse(name, "has " + std::to_string(data.size()) + " bytes, but must have " +
                         (packed ? "at most " : "") + std::to_string(byte_count));
    }
    // `emplace` keeps the first file when the name is taken, and the second is reported.
    if (!files_.emplace(name, std::move(data)).second) {
        refuse(name, "is made twice");
    }
}

const Data& Output::file(std::string_view name) const {
    const auto found = files_.find(std::string(name));
    if (found == files_.end()) {
        refuse(name, "has not been made");
    }
    // The reference stays good as long as the `Output` does, since files are never removed or
    // replaced.
    return found->second;
}

std::vector<std::string> Output::missing() const {
    std::vector<std::string> names;
    for (const auto& [name, byte_count] : byte_counts()) {
        if (!files_.contains(name)) {
            names.push_back(name);
        }
    }
    return names;
}

// Stops at the first failure and leaves the files already written in place.
void Output::write(const std::filesystem::path& folder) const {
    for (const auto& [name, data] : files_) {
        const std::filesystem::path path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data.data()), std::ssize(data));
        // Closing flushes what is still buffered, so the test after it also catches a late
        // failure, such as a full disk, as well as a file that never opened.
        file.close();
        if (!file) {
            refuse(path.string(), "cannot be written");
        }
    }
}

} // namespace brackmoor::datac
