// The data files that the game loads. Each has a fixed place in the game's memory, so each is held
// to its byte count in files/load_tables.cpp before anything is written.
#pragma once

#include "datac/core/encode.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace brackmoor::datac {

/// The size of a data file such as "graphics/icons.dat"; for a .cmp picture, the most it may have.
std::size_t byte_count_of(std::string_view name);

class Output {
public:
    /// Throws std::runtime_error for an unknown name, a wrong size or a file made twice.
    void add(std::string_view name, Data data);
    /// A file that has been added.
    const Data& file(std::string_view name) const;
    /// The names of the files that have not.
    std::vector<std::string> missing() const;
    void write(const std::filesystem::path& folder) const;

private:
    std::map<std::string, Data> files_;
};

} // namespace brackmoor::datac
