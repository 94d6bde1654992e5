/*
 * Leaves the city alone for eight days from each of three seeds. It must stay alive and see every
 * kind of crime, and with nobody playing, the ending is bad.
 */
#include "simulation/census.h"

namespace brackmoor {
namespace {

class EightDays : public testing::TestWithParam<u16> {};

TEST_P(EightDays, SeeEveryKindOfCrimeAndNoGridlock) {
    World world = start_in_calverly(GetParam());
    Census census;
    census.watch(world, 8);
    census.expect_a_living_city();
    // Entry 0 is left out and may be zero.
    EXPECT_THAT(std::span(census.crimes).subspan(1), testing::Each(testing::Gt(0)));
    EXPECT_EQ(find_ending(world), Ending::bad);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EightDays, testing::Values(1, 0x1234, 0x3B63));

} // namespace
} // namespace brackmoor
