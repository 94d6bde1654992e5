/*
 * Checks how crimes move through the world: a report fills a record, lowers the rating, raises the
 * danger of a zone and goes out on the radio, and closing a criminal's crimes gives rating back
 * and frees the records. The fixture's world holds the crime table, rating, clock and zone grid
 * that these calls share, while its events collect faults and radio codes. The last tests take the
 * danger grid and the rating by themselves, at the limits where they spill over, saturate or
 * decide the ending.
 */
#include "support/world_fixture.h"
#include "world/buildings.h"

namespace brackmoor {
namespace {

using testing::ElementsAre;
using enum CrimeType;

constexpr MobileId thief{0};
constexpr MobileId other_thief{1};
constexpr MobileId victim{100};

class Crimes : public WorldTest {
protected:
    bool report(CrimeType type, MobileId criminal = thief) {
        return report_crime(world, events, type, victim, criminal);
    }
};

TEST_F(Crimes, AReportIsStampedChargedAndBroadcast) {
    // The two stand in different zones to show whose place counts. The building comes from the
    // criminal's cell, but the danger goes to the victim's zone: {30, 30} in zones of 24 cells,
    // five to a row, is 1 * 5 + 1 = 6.
    world[thief].position = {11, 10};
    world[victim].position = {30, 30};
    world[victim].name_word = {0x0102};
    world[victim].flags = MobileFlag::victim_chosen;
    world.game_clock.hour = 9;
    world.game_clock.day = 2;
    ASSERT_TRUE(report(mugging));

    const CrimeRecord& crime = world[CrimeId(0)];
    EXPECT_EQ(crime.building, BuildingId(16));
    EXPECT_EQ(crime.victim_name, NameWord{0x0102});
    EXPECT_EQ(crime.hour, 9);
    EXPECT_EQ(crime.day, 3);
    EXPECT_FALSE(world[victim].has(MobileFlag::victim_chosen));
    EXPECT_EQ(world.rating, full_rating - 3275);
    EXPECT_EQ(world.zone_grid[6], 3275);
    EXPECT_THAT(events.radio, ElementsAre(RadioCode::all_units, RadioCode::crime_reported_at,
                                          RadioCode{0x50}, RadioCode::end_of_message));
}

TEST_F(Crimes, OnTheRoadOrInAFullTableTheyCostNothingButDanger) {
    world[thief].position = {8, 8};
    EXPECT_FALSE(report(bag_snatching));
    EXPECT_THAT(events.faults, ElementsAre("crime on road"));
    // The report on the road returns false and still takes up a record.
    EXPECT_EQ(count_active_crimes(world), 1);

    for (CrimeRecord& crime : world.crimes.crime_table) {
        crime.type = drugs;
    }
    EXPECT_FALSE(report(bag_snatching, other_thief));
    EXPECT_EQ(world.crimes.crimes_reported, 1);
    EXPECT_EQ(world.rating, full_rating);
    EXPECT_EQ(world.zone_grid[0], 2 * 2620);
    EXPECT_TRUE(events.radio.empty());
}

TEST_F(Crimes, ClosingACriminalsCrimesCreditsEachAndFreesTheirRecords) {
    report(bag_snatching);
    report(mugging, other_thief);
    report(drugs);
    world[OfficerId(3)].crime = CrimeId(2);
    world[OfficerId(4)].crime = CrimeId(1);
    world.rating = 0;

    // One crime stands for its criminal: records 0 and 2 both belong to the thief, so both are
    // credited and officer 3 loses his case, while record 1 and officer 4 are left alone.
    close_criminal_crimes(world, CrimeId(0));
    EXPECT_EQ(world.rating, 3930 + 6550);
    EXPECT_EQ(world.crimes.crimes_solved, 2);
    EXPECT_EQ(world[OfficerId(3)].crime, std::nullopt);
    EXPECT_EQ(world[OfficerId(4)].crime, CrimeId(1));
    EXPECT_FALSE(is_wanted_criminal(world, thief));
    EXPECT_EQ(get_crime_ordinal(world, CrimeId(1)), 1);
    report(mugging);
    EXPECT_EQ(find_crime_by_criminal(world, thief), CrimeId(0));
}

TEST_F(Crimes, TheCourtQueueHolds64AndServesTheLowestFirst) {
    for (int number = 0; number <= 64; ++number) {
        EXPECT_EQ(queue_court_case(world, {OfficerId(1), CrimeId(number)}), number < 64);
    }
    EXPECT_EQ(take_court_case(world).value().crime, CrimeId(0));
    EXPECT_EQ(count_court_cases_pending(world), 63);
}

TEST(Zones, DangerSpillsOverOnlyAboveAQuarterAndNotRoundTheEdge) {
    ZoneGrid grid{};
    grid[4] = 16'375 - 2620;
    raise_zone_danger(grid, bag_snatching, {119, 0});
    EXPECT_EQ(grid, (ZoneGrid{0, 0, 0, 0, 16'375}));
    grid[4] = 16'000;
    grid[9] = 65'000;
    // 16,000 + 2,620 = 18,620 is above the limit, so a sixteenth, 1,163, goes to each neighbour,
    // the diagonal one included. Zone 9 would reach 66,163 and stops at 65,535. Zone 5 starts the
    // next row and gets nothing.
    raise_zone_danger(grid, bag_snatching, {96, 23});
    EXPECT_EQ(grid, (ZoneGrid{0, 0, 0, 1163, 18'620, 0, 0, 0, 1163, 65'535}));
}

using Rating = WorldTest;

TEST_F(Rating, SaturatesAtBothEnds) {
    raise_rating(world, drugs);
    cut_rating(world, 5);
    EXPECT_EQ(world.rating, full_rating - 16'374);
    reset_rating(world);
    lower_rating(world, serial_murder);
    EXPECT_EQ(world.rating, 0);
    subtract_rating(world, 10);
    EXPECT_EQ(world.rating, 0);
}

TEST_F(Rating, DecidesTheEndingAfterTheLastDay) {
    const std::pair<u16, std::optional<Ending>> endings[] = {
        {0x0CCA, Ending::bad}, {0x0CCB, {}}, {0xF310, {}}, {0xF311, Ending::good}};
    for (const auto& [rating, ending] : endings) {
        world.rating = rating;
        EXPECT_EQ(find_ending(world), ending);
    }
    // The rating is still the 0xF311 that won a good ending; one day left is enough to withhold
    // it.
    world.game_clock.days_left = 1;
    EXPECT_EQ(find_ending(world), std::nullopt);
}

} // namespace
} // namespace brackmoor
