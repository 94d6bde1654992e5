// The lists of names. They are built into the programs as they stand, so they are only checked.
#pragma once

#include "datac/text/proportional_font.h"
#include "world/names.h"

namespace brackmoor::datac {

struct NameRules {
    int count = 0;
    int most_characters = 0;
    int most_pixels = 0;
};

/// The police computer has 216 pixels for a building, or for a first name, a space and a surname.
inline constexpr NameRules building_name_rules{BuildingId::count, longest_building_name, 216};
inline constexpr NameRules person_name_rules{person_name_count, longest_person_name, 106};

void check_name_list(const SourceText& list, const NameRules& rules, const ProportionalFont& font);

} // namespace brackmoor::datac
