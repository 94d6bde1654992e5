/*
 * Loads an asset below the folder as text, and builds the XPM and the bare image on top of that.
 */
#include "datac/core/sources.h"

#include <fstream>
#include <sstream>

namespace brackmoor::datac {

SourceText Sources::text(std::string_view name) const {
    const std::string path = path_of(name).string();
    // Binary mode leaves carriage returns in place; SourceText::all_lines drops them.
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw SourceError(path, 0, "cannot be read");
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return {path, contents.str()};
}

Xpm Sources::xpm(std::string_view name, const ImageRules& rules) const {
    return read_xpm(text(name), rules);
}

Image Sources::image(std::string_view name, const ImageRules& rules) const {
    return xpm(name, rules).image;
}

} // namespace brackmoor::datac
