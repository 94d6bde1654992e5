/*
 * Checks the game clock, the street lights that follow its hour, and the texts made from dates,
 * times and names. A clock moves only once started, carries from fractions of a second up to the
 * calendar, and notes which parts changed so that they can be shown again. The lights need the map
 * view as well, since a new step is handed out only while it is enabled.
 */
#include "support/world_fixture.h"
#include "world/names.h"

namespace brackmoor {
namespace {

using enum ClockPart;

TEST(Clock, AnHourTakes32404TicksButOnlyWhileItRuns) {
    GameClock clock;
    init_clock(clock);
    const GameClock at_start = clock;
    tick_clock(clock);
    EXPECT_EQ(clock, at_start);

    start_clock(clock);
    clock.dirty = {};
    int ticks = 0;
    for (; clock.hour == 7; ++ticks) {
        tick_clock(clock);
    }
    // An hour is 3,600 seconds of 65,536 fractions, 235,929,600 in all. That fits 7,281 a tick:
    // 32,403 ticks fall 3,357 short and the next one carries into the hour.
    EXPECT_EQ(ticks, 32'404);
    EXPECT_EQ(clock.dirty, ClockParts(minutes, hours));
}

TEST(Clock, MidnightTurnsTheCalendar) {
    struct Date {
        u8 day, month, weekday;
        u16 days_left;
    };
    const std::pair<Date, Date> nights[] = {
        {{0, 0, 0, 8}, {1, 0, 1, 7}},
        {{30, 0, 6, 1}, {0, 1, 0, 0}},
        {{27, 1, 2, 0}, {0, 2, 3, 0}},
        {{30, 11, 2, 0}, {0, 0, 3, 0}},
    };
    for (const auto& [from, to] : nights) {
        // One fraction short of midnight, with day, month and weekday counted from 0. The clock is
        // not running and still moves, so advance_clock does not ask; the changed parts are
        // returned and not added to the clock's own.
        GameClock clock{false, {},       0xFFFF,     59,           59,
                        23,    from.day, from.month, from.weekday, from.days_left};
        ClockParts changed{minutes, hours, day};
        changed.assign(month, to.month != from.month);
        EXPECT_EQ(advance_clock(clock), changed);
        clock.fraction = 0;
        EXPECT_EQ(clock,
                  (GameClock{false, {}, 0, 0, 0, 0, to.day, to.month, to.weekday, to.days_left}));
    }
}

using StreetLights = WorldTest;

TEST_F(StreetLights, WarmUpAtDuskAndGoOutAtEight) {
    enable_map_view(world);
    world.game_clock.hour = 19;
    std::vector<std::pair<int, int>> shown;
    for (int tick = 0; tick < 10'000; ++tick) {
        if (const auto step = update_street_lights(world)) {
            shown.emplace_back(tick, *step);
        }
        world.game_clock.hour = 20;
    }
    // The first step comes at once, each later one 1,001 ticks after the last, and none follows
    // the seventh.
    EXPECT_EQ(shown,
              (decltype(shown){
                  {1, 1}, {1002, 2}, {2003, 3}, {3004, 4}, {4005, 5}, {5006, 6}, {6007, 7}}));

    world.game_clock.hour = 8;
    disable_map_view(world);
    // The lights go out even while the view is disabled; the news is kept until the view is
    // enabled again.
    EXPECT_EQ(update_street_lights(world), std::nullopt);
    EXPECT_EQ(world.street_light_state.step, 0);
    enable_map_view(world);
    EXPECT_EQ(update_street_lights(world), 0);
}

TEST(Names, DatesAndTimes) {
    EXPECT_EQ(format_date(0, 1, 0).view(), "Monday, 1st of January");
    EXPECT_EQ(format_date(2, 22, 8).view(), "Wednesday, 22nd of September");
    EXPECT_EQ(format_date(6, 13, 11).view(), "Sunday, 13th of December");
    EXPECT_EQ(format_date(4, 23, 4).view(), "Friday, 23rd of May");
    EXPECT_EQ(format_time(7, 5).view(), "07:05");
    EXPECT_EQ(format_time(23, 0).view(), "23:00");
}

TEST(Names, TheFaceChoosesTheFirstNameOnly) {
    const NameWord name{0x3F3F};
    const std::string his(make_person_name(name, {}).view());
    const std::string hers(make_person_name(name, {FaceWord::female_bit}).view());
    EXPECT_NE(his, hers);
    EXPECT_EQ(his.substr(his.find(' ')), hers.substr(hers.find(' ')));
}

TEST(FixedString, DropsWhatDoesNotFit) {
    // "No. 7" takes five of the six places, so only the t of "th" fits.
    EXPECT_EQ(FixedString<6>("No.").append_decimal(7, 2).append("th").view(), "No. 7t");
}

} // namespace
} // namespace brackmoor
