/*
 * Creates a uniquely named directory, keeps its path and resolves the names given to write() and
 * read() against it. The destructor deletes the tree.
 */
#include "support/temporary_directory.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace brackmoor {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory() {
    std::string name = fs::temp_directory_path() / "brackmoor-XXXXXX";
    // mkdtemp replaces the X's in place, so `name` holds the real path afterwards.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot create " + name);
    }
    path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code remove_all reports failure without throwing a filesystem_error, which
    // would end the program if it left a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TemporaryDirectory::write(const fs::path& name, std::string_view content) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << content;
}

std::string TemporaryDirectory::read(const fs::path& name) const {
    return read_whole_file(path_ / name);
}

std::vector<std::string> TemporaryDirectory::list() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
        names.push_back(entry.path().filename());
    }
    // The iterator promises no order.
    std::ranges::sort(names);
    return names;
}

std::string read_whole_file(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path.string());
    }
    std::ostringstream content;
    // An empty file sets the fail bit of `content`, yet str() still gives "".
    content << file.rdbuf();
    return content.str();
}

} // namespace brackmoor
