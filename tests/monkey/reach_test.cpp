#include "monkey/monkey.h"

#include <gmock/gmock.h>

namespace brackmoor {
namespace {

TEST(Monkey, GetsIntoEveryPartOfTheGame) {
    Tally tally;
    const auto unreached = [&] {
        std::vector<std::string_view> names;
        for (const auto& [name, count] : tally) {
            if (count == 0) {
                names.push_back(name);
            }
        }
        return names;
    };
    // It stops as soon as it has; the limit leaves room for a change of rules to change its luck.
    int seed = 100;
    do {
        Monkey(seed, tally).play(100'000);
    } while (!unreached().empty() && ++seed < 150);
    EXPECT_THAT(unreached(), testing::IsEmpty());
}

} // namespace
} // namespace brackmoor
