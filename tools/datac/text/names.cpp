/*
 * Checks the lists of people and buildings for their characters, length, width on screen and
 * number of names, and produces no output.
 */
#include "datac/text/names.h"

#include "datac/topics.h"

#include <algorithm>

namespace brackmoor::datac {

void check_name_list(const SourceText& list, const NameRules& rules, const ProportionalFont& font) {
    const std::vector<SourceLine> names = list.lines();
    for (const SourceLine& name : names) {
        // Has to come before the width is measured, which looks up a glyph for each character.
        if (!std::ranges::all_of(name.text, [](char c) { return c >= ' ' && c <= '~'; })) {
            name.fail("a name must be printable ASCII");
        }
        if (std::ssize(name.text) > rules.most_characters) {
            name.fail("a name has at most " + std::to_string(rules.most_characters) +
                      " characters");
        }
        font.check_fits(name, name.text, rules.most_pixels);
    }
    // Comes last, so that a faulty name is reported at its own line first.
    if (std::ssize(names) != rules.count) {
        list.fail("has " + std::to_string(names.size()) + " names, not " +
                  std::to_string(rules.count));
    }
}

void check_names(const Sources& sources) {
    const ProportionalFont font(sources);
    check_name_list(sources.text("text/people.txt"), person_name_rules, font);
    check_name_list(sources.text("city/buildings.txt"), building_name_rules, font);
}

} // namespace brackmoor::datac
