#include "fuzz/targets.h"

#include <gtest/gtest.h>

#include <vector>

namespace brackmoor {
namespace {

struct KeptCase {
    const char* name;
    Outcome outcome;
    std::vector<u8> recipe;
};

/// Each recipe is followed by the same run of clicks, keys and waits.
void run_cases(Outcome (*target)(Bytes), const std::vector<KeptCase>& cases) {
    for (const KeptCase& kept : cases) {
        SCOPED_TRACE(kept.name);
        std::vector<u8> input = kept.recipe;
        for (int i = 0; i < 100; ++i) {
            input.push_back(static_cast<u8>(i * i / 3));
        }
        EXPECT_EQ(target(input), kept.outcome);
    }
}

// The build; one field in 2^n scrambled; a seed; how many bytes to change, then each place and
// byte.
TEST(KeptCases, SavedGames) {
    using enum Outcome;
    run_cases(fuzz_saved_game, {
                                   {"every field", played, {0, 0, 0, 1, 0}},
                                   {"fault boxes without end", played, {0, 1, 0, 6, 0}},
                                   {"one field in 8, on the Tandy", played, {1, 3, 0, 2, 0}},
                                   {"one field in 64, on the CGA", played, {2, 6, 0, 3, 0}},
                                   {"another banner", refused, {0, 11, 0, 4, 1, 0, 0, 0, 'X'}},
                               });
}

// The build, version, sound and language; damages less one; then for each the file, the place, how
// many bytes (0 cuts the file short), their interval less one, a value, and 1 to set or 0 to flip.
TEST(KeptCases, DataFiles) {
    using enum Outcome;
    run_cases(
        fuzz_data_files,
        {
            {"stop lines along a street", played, {0, 0, 1, 0, 0, 0, 0x0F, 2, 63, 3, 0x40, 0}},
            {"layout codes in the texts", played, {1, 0, 0, 0, 0, 1, 2, 0, 63, 60, 0x17, 1}},
            {"texts cut short", played, {2, 0, 1, 4, 0, 1, 0x62, 0, 0}},
            {"no map", refused, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
            {"a slot outside its block", refused, {2, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0xFF, 1}},
        });
}

} // namespace
} // namespace brackmoor
