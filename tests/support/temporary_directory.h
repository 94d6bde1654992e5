// An empty directory of a test's own, removed with all it holds when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brackmoor {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return path_; }

    /// Makes the folders that `name` lies in, too.
    void write(const std::filesystem::path& name, std::string_view content) const;
    std::string read(const std::filesystem::path& name) const;
    /// The names in the directory itself, sorted.
    std::vector<std::string> list() const;

private:
    std::filesystem::path path_;
};

/// Throws if the file cannot be opened.
std::string read_whole_file(const std::filesystem::path& path);

} // namespace brackmoor
