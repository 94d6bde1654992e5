/*
 * Works the office screens the way a player does, by clicks and cancels, and checks the picture,
 * the texts shown and the world behind them. The fixture goes on duty and opens the office, so
 * each test starts there. The tests also write straight into the player's own world, mostly before
 * they open a screen, since some screens take up data as they open. Crimes are filed under ids
 * counted from 0, and the expected pages and faces follow from that order.
 */
#include "screens/crime_page.h"
#include "support/places.h"
#include "support/player.h"
#include "world/names.h"

#include <gtest/gtest.h>

#include <numeric>

namespace brackmoor {
namespace {

using namespace std::string_view_literals;

using namespace places;

struct OfficeTest : testing::Test {
    OfficeTest() {
        player.go_on_duty();
        player.choose(MenuItem::office);
    }

    // Files the crimes under the next free ids, all at building 7. Whoever clears the crime table
    // must set crime_count back to 0 as well.
    void add_crimes(int count, CrimeType type, int criminal) {
        for (int i = 0; i < count; ++i) {
            world[CrimeId(crime_count++)] = {.type = type,
                                             .criminal = criminals[criminal],
                                             .victim{},
                                             .criminal_face{},
                                             .victim_face{},
                                             .victim_name{},
                                             .building = BuildingId(7)};
        }
    }

    // Tells whether the city's clock runs behind the screen. Only a difference counts, so the
    // 16-bit counter may wrap round. The call itself moves the game on.
    bool city_moves() {
        const u16 before = world.tick_counter;
        player.run(5);
        return world.tick_counter != before;
    }

    Player player;
    // Refers into player, which must therefore be declared first.
    World& world = player.world();
    int crime_count = 0;
};

TEST_F(OfficeTest, EveryScreenLeadsBackToTheOfficeAndOnlySomeStopTheCity) {
    // The clicks move the pointer, so only a strip 20 pixels wide at the left edge is compared.
    constexpr Rect away_from_the_pointer{0, 0, 20, 200};
    const auto office = player.pixels(away_from_the_pointer);
    const std::pair<Point, bool> screens[] = {
        {notice_board, true}, {computer, false}, {status_screens, true}, {zone_map, false}};
    for (const auto& [object, moves] : screens) {
        player.click(object);
        player.run(2);
        EXPECT_NE(player.pixels(away_from_the_pointer), office);
        EXPECT_EQ(city_moves(), moves);
        player.cancel();
        EXPECT_EQ(player.pixels(away_from_the_pointer), office);
    }
    player.click({60, 51}); // just beside the board
    EXPECT_EQ(player.pixels(away_from_the_pointer), office);
}

TEST_F(OfficeTest, TheMapComesBackEvenIfTheOfficerWasShotMeanwhile) {
    world[world.selected_officer].available = false;
    player.cancel();
    EXPECT_TRUE(world.map_view.is_on());
    EXPECT_EQ(player.status_line(), "Officer Dravin");
}

TEST_F(OfficeTest, ThePinsOfTheNoticeBoardLeaveNoTrail) {
    player.click(notice_board);
    player.run(5);
    const auto before = player.pixels();
    player.run(2000);
    const auto after = player.pixels();

    // Only the five rookies drive, and each pin has left four pixels and covered four others.
    const int changed = std::transform_reduce(before.begin(), before.end(), after.begin(), 0,
                                              std::plus{}, std::not_equal_to{});
    // At least one pin must have moved, or the upper limit would prove nothing.
    EXPECT_GT(changed, 0);
    EXPECT_LE(changed, 5 * 8);
}

TEST_F(OfficeTest, TheComputerSaysWhenThereIsNothingAndKeepsADescriptionForLater) {
    // The description is blank but present, and presence is all that is tested. An empty computer
    // leaves it alone; a visit with a crime on file uses it up.
    world.taken_description = FaceWord{};
    player.click(computer);
    EXPECT_TRUE(player.shows("There are no crimes listed on the computer."));
    player.cancel();
    EXPECT_TRUE(world.taken_description);

    add_crimes(1, CrimeType::drugs, 6);
    player.click(computer);
    EXPECT_FALSE(world.taken_description);
    for (const std::string_view text : {"1st of 1"sv, "Witness"sv, "(No associated crimes)"sv,
                                        get_building_name(BuildingId(7))}) {
        EXPECT_TRUE(player.shows(text)) << text;
    }
}

TEST_F(OfficeTest, TheComputerPagesRoundTheTableAndAssignsInvestigators) {
    constexpr Point on_button{8, 12};
    // The officers stand 32 pixels apart, so officer 8 is clicked at x 264 and officer 4 at x 136.
    const auto assign = [&](int officer) {
        player.click(assign_button.top_left() + on_button);
        player.click({32 * officer + 8, 180});
    };
    // Crimes 0 and 1 share criminal 3, and crime 2 has another. From the first page, "previous"
    // therefore wraps to the 3rd, "next" wraps back to the 1st, and the only associated face there
    // is the 2nd.
    add_crimes(2, CrimeType::mugging, 3);
    add_crimes(1, CrimeType::random_murder, 40);
    world[OfficerId(4)].available = false;
    player.click(computer);

    player.click(previous_crime_button.top_left() + on_button);
    EXPECT_TRUE(player.shows("3rd of 3"));
    player.click(next_crime_button.top_left() + on_button);
    player.click({40, 180}); // the same mugger's other victim
    EXPECT_TRUE(player.shows("2nd of 3"));

    assign(8);
    EXPECT_TRUE(player.shows("Inspector Dorran"));
    assign(4);
    // This is officer 0, who joins officer 8 on the case and makes two.
    player.click({8, 180}); // the row is still waiting, since he cannot go
    EXPECT_TRUE(player.shows("2 Officers"));
    EXPECT_EQ(world[OfficerId(4)].crime, std::nullopt);

    // The next visit opens at the selected officer's crime.
    player.click(next_crime_button.top_left() + on_button);
    player.cancel();
    player.click(computer);
    EXPECT_TRUE(player.shows("2nd of 3"));
}

TEST_F(OfficeTest, AssociatedFacesOverlapWhenThereAreMany) {
    // Crime 0 is on the screen, and the others are numbered from 1. Up to eight faces stand 32
    // pixels apart from x 32, so the second ends at 95. Nine or more stand 16 apart: x 52 is the
    // second, and the ninth runs from 160 to 191. Of twenty, the 15th is the last in the row and
    // still covers x 280.
    const struct {
        CrimeType type;
        int others;
        int x;
        // The id of the crime under the click, or none if the click hits no face. A serial murder
        // offers no faces, even with others by the same criminal.
        std::optional<int> picked;
    } cases[] = {
        {CrimeType::mugging, 2, 95, 2},    {CrimeType::mugging, 2, 96, {}},
        {CrimeType::mugging, 8, 287, 8},   {CrimeType::mugging, 9, 52, 2},
        {CrimeType::mugging, 9, 191, 9},   {CrimeType::mugging, 9, 192, {}},
        {CrimeType::mugging, 20, 280, 15}, {CrimeType::serial_murder, 3, 40, {}},
    };
    for (const auto& test : cases) {
        world.crimes = {};
        crime_count = 0;
        add_crimes(1 + test.others, test.type, 3);
        EXPECT_EQ(AssociatedCrimes(world, CrimeId(0)).crime_at({test.x, 180}),
                  test.picked ? std::optional(CrimeId(*test.picked)) : std::nullopt)
            << test.others << " others, x " << test.x;
    }
}

TEST_F(OfficeTest, TheZoneScreenShowsLevelsAndMovesRookies) {
    // The highest level has to show as two digits, not as 100%.
    world.zone_grid[3] = 0xFFFF;
    player.click(zone_map);
    EXPECT_TRUE(player.shows("99%"));

    player.click({10, 170}); // back from the first to the last
    const Mobile& rookie = world[rookies[4]];
    EXPECT_TRUE(player.shows(make_person_name(rookie.name_word, rookie.face_word)));
    for (const int zone : {7, 24}) {
        // Zones are 64 by 32 pixels, five to a row. Zone 7 is in column 2 of row 1, so the click
        // goes to (188, 62), close to the zone's far corner.
        player.click({64 * (zone % 5) + 60, 32 * (zone / 5) + 30});
        EXPECT_EQ(rookie.Spr_Zone, ZoneId(zone));
        EXPECT_EQ(world[rookie_cars[4]].Spr_Zone, ZoneId(zone));
    }
}

TEST_F(OfficeTest, TheStatusPagesShowTheRecord) {
    // 700 of 800 is 87.5%, which is cut to 87 and not rounded up.
    world.crimes.crimes_solved = 700;
    world.crimes.crimes_reported = 800;
    world.rating = 0;
    add_crimes(1, CrimeType::armed_robbery, 27);
    world[OfficerId(8)].crime = CrimeId(0);
    world[OfficerId(8)].shots_hit = 65535;

    player.click(status_screens);
    EXPECT_TRUE(player.shows("87%"));
    EXPECT_TRUE(player.shows("Extremely poor"));

    player.click({303, 170});
    EXPECT_TRUE(player.shows("Inspector Dorran"));
    EXPECT_TRUE(player.shows(player.text(get_crime_type_name(CrimeType::armed_robbery))));
    EXPECT_TRUE(player.shows("65535"));

    // The rating changes while the officer's page is open, so the page that cancel returns to must
    // be drawn afresh.
    world.rating = full_rating;
    player.cancel();
    EXPECT_TRUE(player.shows("Excellent"));
}

} // namespace
} // namespace brackmoor
