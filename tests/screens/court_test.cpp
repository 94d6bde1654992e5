/*
 * Plays trials from the queued case to the return of the map. The fixture ties crimes to one
 * criminal, finds his face in the parade by comparing pixels, and sets the random seed so that the
 * jury's decision is known. The tests then check the speeches, the rating, the crimes left over
 * and what becomes of the accused, and that an interrupted map order is taken up again. A last
 * test checks how severity grows with the number of offences.
 */
#include "citizens/justice.h"
#include "support/places.h"
#include "support/player.h"
#include "ui/faces.h"
#include "ui/hotspots.h"
#include "video/picture_layout.h"
#include "world/random.h"

#include <gtest/gtest.h>

namespace brackmoor {
namespace {

constexpr MobileId accused = criminals[27];
using places::parade;

struct CourtTest : testing::Test {
    CourtTest() {
        player.go_on_duty();
        // The rating starts from zero so that a test can compare it with the exact sum of the
        // points earned.
        world.rating = 0;
        world[accused].flags.set(MobileFlag::stopped);
        face = world[accused].face_word;
    }

    /// He is charged with the first.
    void charge_with(std::initializer_list<CrimeType> types) {
        int index = 0;
        for (const CrimeType type : types) {
            CrimeRecord& crime = world[CrimeId(index++)];
            crime.type = type;
            crime.criminal = accused;
        }
        // Officer 2 is put on the tried crime so that a test can see him taken off it. The further
        // crimes are not queued; the criminal field alone ties them to the accused.
        world[OfficerId(2)].crime = CrimeId(0);
        queue_court_case(world, {OfficerId(0), CrimeId(0)});
    }

    /// Finds the accused as the player does, by his face.
    int wait_for_parade() {
        // The pointer may still be enabled from before the trial, so a few ticks pass before it is
        // taken as the sign that the parade is ready.
        player.run(5);
        EXPECT_TRUE(player.run_until([this] { return player.ui().pointer.state().enabled; }));
        // The pointer's image would spoil the pixel comparison if it lay over a face, so it is off
        // the screen until the function returns.
        const PointerLifted lifted(player.ui().pointer);
        const auto face_at = [this](Point at) {
            return player.pixels({at.x, at.y, face_size, face_size});
        };
        // His face is drawn in the lower left corner as a pattern for the comparison. If no slot
        // matches, the loop stops at parade.columns and the check below fails.
        draw_face(player.ui().driver, face, {0, 168});
        int slot = 0;
        while (slot < parade.columns && face_at(parade.place_of(slot)) != face_at({0, 168})) {
            ++slot;
        }
        EXPECT_LT(slot, parade.columns);
        return slot;
    }

    void pick(int slot, u8 jurys_draw) {
        // The seed is raised until the next random number has the wanted high byte. The click has
        // to follow at once, as another draw in between would use that number up.
        while (high_byte(next_random(world.random_seed)) != jurys_draw) {
            ++world.random_seed;
        }
        player.click(places::middle_of_parade_face(slot));
    }

    /// Whether `words` are to be read at some time before the map comes back.
    bool is_said(std::string_view words) {
        // The search runs forward from the present screen, so calls must follow the order of the
        // speeches. It looks every ten ticks and gives up when the map is back.
        while (!world.map_view.is_on() && !player.shows(words)) {
            player.run(10);
        }
        return !world.map_view.is_on();
    }

    void wait_for_the_map() {
        ASSERT_TRUE(player.run_until([this] { return world.map_view.is_on(); }));
        EXPECT_EQ(player.status_line(), "Officer Dravin");
        EXPECT_EQ(player.ui().windows.open_window_count(), 0);
    }

    Player player;
    // Refers into the player, which must therefore stay declared before it.
    World& world = player.world();
    FaceWord face;
};

TEST_F(CourtTest, APettyCriminalConfessesToEverythingOnceTheMapIsUp) {
    const u16 interval = world.crime_interval;
    // The case has to wait while the office is on the screen: after 100 ticks both crimes are
    // still active.
    player.choose(MenuItem::office);
    world[accused].face_word.bits |= FaceWord::female_bit;
    charge_with({CrimeType::mugging, CrimeType::bag_snatching});
    player.run(100);
    EXPECT_EQ(count_active_crimes(world), 2);

    player.cancel();
    EXPECT_EQ(player.status_line(), player.text(Text::woman_confesses));
    EXPECT_EQ(world.crimes.crimes_solved, 2);
    EXPECT_EQ(world.rating, (7 + 6) * rating_per_cent);
    EXPECT_EQ(world.crime_interval, interval - 1);
    EXPECT_FALSE(world[accused].has(MobileFlag::stopped));
}

TEST_F(CourtTest, TheRightFaceBringsASentenceForAllHisCrimes) {
    // Three offences give severity 1, which picks the second sentence, counting from 0.
    charge_with({CrimeType::armed_robbery, CrimeType::drugs, CrimeType::drugs});
    const int slot = wait_for_parade();
    const u16 tick = world.tick_counter;
    // Neither a click outside the faces nor a cancel may count as a choice.
    player.click({10, 150}); // beside the parade
    player.cancel();
    // 0xF2 still convicts, while the acquittal test uses 0xF3, so the two together fix the jury's
    // limit.
    pick(slot, 0xF2);

    EXPECT_TRUE(is_said("THE JURY IS OUT..."));
    EXPECT_TRUE(is_said("2."));
    EXPECT_TRUE(is_said("TEN")); // the second of the four sentences for robbery
    // The game's time stands still during the trial.
    EXPECT_EQ(world.tick_counter, tick);
    wait_for_the_map();
    EXPECT_EQ(world.crimes.crimes_solved, 3);
    EXPECT_EQ(world.rating, (13 + 10 + 10 + 13) * rating_per_cent);
    EXPECT_NE(world[accused].face_word, face);
}

struct AcquittalTest : CourtTest, testing::WithParamInterface<bool> {};

TEST_P(AcquittalTest, StrikesOnlyTheTriedCrimeAndFreesHim) {
    const bool identified = GetParam();
    charge_with({CrimeType::random_murder, CrimeType::random_murder});
    const int slot = wait_for_parade();
    // slot ^ 1 swaps the two slots of a pair, 4 with 5 for example, so it is never the right one.
    // With the right face, the draw of 0xF3 makes the jury acquit; with the wrong one, the jury
    // does not go out at all.
    pick(identified ? slot : slot ^ 1, identified ? 0xF3 : 0x00);

    EXPECT_EQ(is_said("THE JURY IS OUT..."), identified);
    wait_for_the_map();
    EXPECT_EQ(count_active_crimes(world), 1);
    EXPECT_EQ(world.crimes.crimes_solved, 0);
    EXPECT_EQ(world.rating, 0);
    EXPECT_EQ(world[OfficerId(2)].crime, std::nullopt);
    EXPECT_EQ(world[accused].face_word, face);
    EXPECT_FALSE(world[accused].has(MobileFlag::stopped));
}

INSTANTIATE_TEST_SUITE_P(ByTheWrongFaceOrByTheJury, AcquittalTest, testing::Bool());

TEST_F(CourtTest, AButtonHeldSinceTheSpeechesPicksNobody) {
    charge_with({CrimeType::drugs});
    player.run(5);
    player.host().move(parade.place_of(0));
    // The button goes down over the first face before the parade and is never released. The
    // pointer still being enabled after 20 ticks shows that no choice was made.
    player.host().send(host::ButtonChanged{host::Button::left, true});
    wait_for_parade();
    player.run(20);
    EXPECT_TRUE(player.ui().pointer.state().enabled);
}

TEST_F(CourtTest, ATrialDuringADestinationPickGivesTheMiniMapBack) {
    constexpr Rect mini_map{192, 0, 128, 112};
    player.choose(MenuItem::pick_destination);
    const auto before = player.pixels(mini_map);
    charge_with({CrimeType::drugs});
    // A wrong face ends the trial without a jury, whatever the draw.
    pick(wait_for_parade() ^ 1, 0);
    ASSERT_TRUE(player.run_until([this] { return world.map_view.size == ViewSize::narrow; }));
    player.run(2);
    EXPECT_EQ(player.pixels(mini_map), before);
    EXPECT_EQ(player.status_line(), "") << "no officer's name";
}

struct TrialDuringAMapOrder : CourtTest, testing::WithParamInterface<std::pair<MenuItem, Text>> {};

TEST_P(TrialDuringAMapOrder, AsksAgainWhenTheMapIsBack) {
    const auto [order, prompt] = GetParam();
    player.order(order);
    ASSERT_EQ(player.status_line(), player.text(prompt));
    charge_with({CrimeType::drugs});
    pick(wait_for_parade() ^ 1, 0);
    ASSERT_TRUE(player.run_until([this] { return world.map_view.is_on(); }));
    player.run(2);
    EXPECT_EQ(player.status_line(), player.text(prompt));
}

INSTANTIATE_TEST_SUITE_P(
    OfEveryKind, TrialDuringAMapOrder,
    testing::Values(std::pair{MenuItem::open_fire, Text::shoot_prompt},
                    std::pair{MenuItem::approach, Text::approach_prompt},
                    std::pair{MenuItem::identify, Text::identify_prompt},
                    std::pair{MenuItem::road_block, Text::road_block_prompt},
                    std::pair{MenuItem::call_ambulance, Text::point_at_body_prompt}),
    [](const auto& each) { return std::to_string(number_of(each.param.first)); });

TEST(Sentences, GrowWithTheNumberOfOffences) {
    // The index is the number of offences, and entry 0 is not tested. One or two give 0, three or
    // four 1, five to seven 2, eight or nine 3.
    const int severities[] = {0, 0, 0, 1, 1, 2, 2, 2, 3, 3};
    for (int offences = 1; offences < std::ssize(severities); ++offences) {
        EXPECT_EQ(severity_of(offences), severities[offences]) << offences;
    }
}

} // namespace
} // namespace brackmoor
