// The folder of assets, from which every topic reads by a name such as "fonts/narrow.xpm".
#pragma once

#include "datac/core/source_text.h"
#include "datac/core/xpm.h"

#include <filesystem>
#include <utility>

namespace brackmoor::datac {

class Sources {
public:
    explicit Sources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path path_of(std::string_view name) const { return folder_ / name; }
    SourceText text(std::string_view name) const;
    Xpm xpm(std::string_view name, const ImageRules& rules) const;
    Image image(std::string_view name, const ImageRules& rules) const;

private:
    std::filesystem::path folder_;
};

} // namespace brackmoor::datac
