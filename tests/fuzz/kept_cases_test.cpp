#include "builds/builds.h"
#include "fuzz/targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace brackmoor {
namespace {

using enum Outcome;
using Recipe = std::vector<u8>;

struct KeptCase {
    const char* name;
    Outcome outcome;
    Recipe recipe;
};

/// In every build, each recipe is followed by the same run of clicks, keys and waits.
void run_cases(Outcome (*target)(FuzzedGame&, FuzzInput), const std::vector<KeptCase>& cases) {
    for (const Build& build : {ega_build(), tandy_build(), cga_build()}) {
        FuzzedGame game(build);
        for (const KeptCase& kept : cases) {
            SCOPED_TRACE(kept.name);
            Recipe input = kept.recipe;
            for (int i = 0; i < 80; ++i) {
                input.push_back(static_cast<u8>(80 + i * i / 3));
            }
            EXPECT_EQ(target(game, FuzzInput(input)), kept.outcome);
        }
    }
}

/// The favourite value and one dose for every stretch of fields. In `rest`: how many map flags to
/// toggle, each with its interval less one; then 1, a place and a byte to change the file, or 0.
Recipe scrambled(u8 favourite, u8 dose, const Recipe& rest = {0, 0}) {
    constexpr u8 moment = 20;
    Recipe recipe(2 + field_stretch_count, dose);
    recipe[0] = moment;
    recipe[1] = favourite;
    std::ranges::copy(rest, std::back_inserter(recipe));
    return recipe;
}

TEST(KeptCases, SavedGames) {
    run_cases(fuzz_saved_game,
              {
                  {"every field, crowding into a corner", played, scrambled(119, 7)},
                  {"one field in 16", played, scrambled(46, 4)},
                  {"fault boxes without end", played, scrambled(0, 0, {1, 14, 2, 0})},
                  {"another banner", refused, scrambled(0, 0, {0, 1, 0, 0, 0, 'X'})},
              });
}

// The file: map, language, font, sound or picture; damages less one; then for each the place, a
// pattern's length (0 cuts the file short), the pattern, the gap after it, and how often it comes.
TEST(KeptCases, DataFiles) {
    run_cases(
        fuzz_data_files,
        {
            {"stop lines along a street", played, {0, 0, 0x0F, 2, 1, 0x40, 3, 40}},
            {"no map", refused, {0, 0, 0, 0, 0}},
            {"a colour that spoils the saved game", played, {1, 0, 1, 40, 2, 0x03, 0xF0, 9, 30}},
            {"a margin that spoils the saved game", played, {1, 0, 1, 40, 2, 0x09, 0xF0, 9, 30}},
            {"5,000 nested centrings", played, {1, 0, 1, 40, 1, 0x13, 0, 173}},
            {"texts cut short", played, {1, 0, 0x62, 0, 0}},
            {"a slot outside its block", refused, {1, 0, 0, 1, 1, 0xFF, 0, 0}},
            {"glyphs wider than the screen", played, {2, 0, 0, 0, 4, 0, 8, 0x76, 0, 0, 46}},
            {"a glyph outside its file", refused, {2, 0, 0, 1, 1, 0xFF, 0, 0}},
            {"a picture cut short", refused, {4, 0, 0, 9, 0}},
        });
}

} // namespace
} // namespace brackmoor
