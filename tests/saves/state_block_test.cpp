/*
 * Checks the state block and the save file built around it. A game filled with unusual values must
 * come back equal after being written and read, and a sound game with one value spoilt must be
 * refused on reading. The last test pins the file's byte order: banner, map, state block, then the
 * checksum twice.
 */
#include "saves/save_file.h"
#include "support/calverly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace brackmoor {
namespace {

/// Records are filled by position, so that the compiler objects when one gains a field.
SavedGame make_game_without_defaults() {
    const MobileId person = pedestrians[299];
    SavedGame game;
    World& world = game.world;
    // clang-format off
    world[criminals[41]] = {
        {119, 2}, {3, 118}, {MobileFlag::criminal, MobileFlag::covers_walkway}, Sprite::drunk,
        Sprite::map_cursor, CriminalState::prisoner, Heading::west, DrawMode::hidden, 4, 5, 3,
        ZoneId(24), 2, 1, 6, 109, 0x1234, {0x3F01}, {0x8ABC}, CrimeType::serial_murder, 7, 8, 9,
        0xFEDC, person, -4, 3, 10, 11, 12, 13, 14, 15, 16};
    world.game_clock = {true, ClockPart::colon, 0x4321, 59, 58, 23, 30, 11, 6, 3};
    world.street_light_state = {true, 2, 999};
    world[CrimeId(255)] = {CrimeType::drugs, criminals[41], person, {0x0123}, {0x8456}, {0x0203},
                           BuildingId(141), 57, 22, 5, 31, 10};
    // The numbers 301 to 305 differ from one another, so a reader that mixed up two of these
    // fields would be noticed.
    world[OfficerId(8)] = {false, 301, 302, 303, 304, 305, person, CrimeId(255),
                           {{make_base_menu(true), {}, {}, {MenuItem::back}}, 3}};
    world[RookieId(4)] = {OfficerId(8), {5, 6}};
    world.coroner = {{std::nullopt, person}, pedestrians[1], BuildingId(7), {8, 9}, 306};
    world.paramedics = {{officers_on_foot[8]}, officers_on_foot[0], BuildingId(8), {9, 8}, 307};
    world.swat = {SwatPhase::returning, 5, true, criminals[40], {10, 11}};
    world.map_view = {{108, 113}, ViewSize::narrow, ambulance, true};
    game.ticker = {{RadioCode::none, RadioCode::first_building}, 200, true, RadioCode::all_units,
                   300, 7, {}};
    game.grid_text_state = {39, 24, 1, 2, 3, {TextStyle::narrow, 4, 5, true}};
    // clang-format on
    world.crimes.court_queue.back() = {OfficerId(8), CrimeId(255)};
    // These counts are above 255 on purpose: written as a single byte, 308 would come back as 52.
    world.crimes.crimes_reported = 308;
    world.crimes.crimes_solved = 309;
    world.random_seed = 310;
    world.tick_counter = 311;
    world.crime_interval = 312;
    world.rating = 313;
    // Setting the last element shows up an array that is written or read one element short.
    world.zone_grid.back() = 314;
    world.selected_officer = OfficerId(8);
    world.selected_rookie = RookieId(4);
    world.picked_building = BuildingId(0);
    world.direction_order = Heading::south;
    world.taken_description = FaceWord{0x8001};
    world.computer_crime = CrimeId(9);
    game.ticker.strip.ticker_strip.back() = 0x12;
    game.ticker.strip.ticker_glyph.back() = 0x34;
    // The pointer may go down to row 187; the next test has 188 refused.
    game.pointer = {317, 187};
    return game;
}

TEST(StateBlock, CarriesEveryField) {
    const SavedGame saved = make_game_without_defaults();
    const std::vector<u8> block = write_state_block(saved);
    // The block has a fixed size whatever the game holds, and the file layout depends on it.
    ASSERT_EQ(block.size(), state_block_size());

    SavedGame loaded;
    read_state_block(block, loaded);
    EXPECT_TRUE(loaded.world == saved.world);
    EXPECT_TRUE(loaded.ticker == saved.ticker);
    EXPECT_TRUE(loaded.grid_text_state == saved.grid_text_state);
    EXPECT_EQ(loaded.pointer, saved.pointer);

    // And the other way: nothing of the game before is left.
    read_state_block(write_state_block({}), loaded);
    // Reading into the game just loaded shows that a default value overwrites an old one and is
    // not skipped.
    EXPECT_TRUE(loaded.world == World{});
}

TEST(StateBlock, RefusesWhatTheGameCouldNotPlayOnFrom) {
    // A case spoils one value through either the game or its world, whichever is shorter to write,
    // and its name is printed if the block is accepted.
    struct Case {
        const char* name;
        std::function<void(SavedGame&, World&)> spoil;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"position", [](auto&, World& w) { w[ambulance].position.x = map_size; }},
        {"target", [](auto&, World& w) { w[swat_van].target.y = -1; }},
        {"off the map", [](auto&, World& w) { w[police_cars[0]].flags.set(MobileFlag::off_map); }},
        {"criminal", [](auto&, World& w) { w[pedestrians[42]].flags.set(MobileFlag::criminal); }},
        {"sprite", [](auto&, World& w) { w[map_cursor].frame = Sprite::map_cursor + 1; }},
        {"state", [](auto&, World& w) { w[train_a[0]].state = VehicleState::parked; }},
        {"heading", [](auto&, World& w) { w[swat_van].heading = Heading{4}; }},
        {"zone", [](auto&, World& w) { w[rookie_cars[0]].Spr_Zone = ZoneId(25); }},
        {"officer number", [](auto&, World& w) { w[officers_on_foot[0]].Spr_Zone = ZoneId(9); }},
        {"face", [](auto&, World& w) { w[pedestrians[0]].face_word.bits = 0x1000; }},
        {"victim", [](auto&, World& w) { w[criminals[0]].victim = rookies[0]; }},
        {"crime's criminal", [](auto&, World& w) { w[CrimeId(3)].criminal = pedestrians[42]; }},
        {"crime's day", [](auto&, World& w) { w[CrimeId(3)].day = 0; }},
        {"suspect", [](auto&, World& w) { w[OfficerId(1)].target_person = police_cars[0]; }},
        {"body", [](auto&, World& w) { w.coroner.job = officers_on_foot[0]; }},
        {"patient", [](auto&, World& w) { w.paramedics.queue.back() = civilian_cars[0]; }},
        {"court case", [](auto&, World& w) { w.crimes.court_queue[9] = {OfficerId(9), {}}; }},
        {"building", [](auto&, World& w) { w.picked_building = BuildingId(142); }},
        {"month", [](auto&, World& w) { w.game_clock.month = 12; }},
        {"view", [](auto&, World& w) { w.map_view.origin.x = 101; }},
        {"menu depth", [](auto&, World& w) { w[OfficerId(2)].menus.menu_depth = 4; }},
        {"submenu", [](auto&, World& w) { w[OfficerId(2)].menus.base()[0] = MenuItem{0x7F}; }},
        {"order", [](auto&, World& w) { w[OfficerId(2)].menus.base()[0] = MenuItem{0xB2}; }},
        {"radio code", [](SavedGame& g, auto&) { g.ticker.message_ring[7] = RadioCode{0xCE}; }},
        {"text position", [](SavedGame& g, auto&) { g.ticker.position = 0xFFFF; }},
        {"idle ticker", [](SavedGame& g, auto&) { g.ticker.open = true; }},
        {"pointer", [](SavedGame& g, auto&) { g.pointer.y = 188; }},
        {"grid cursor", [](SavedGame& g, auto&) { g.grid_text_state.row = grid_rows; }},
    };
    // clang-format on
    SavedGame sound;
    // The cases start from a game that is accepted, so a refusal can only come from the spoilt
    // value. Many lie just past a limit: zone 25 where 24 is accepted above, building 142 after
    // 141, menu depth 4 after 3. Others are in range but wrong for their place, such as a
    // pedestrian as a crime's criminal. Spr_Zone is judged by the kind of mobile: 9 is refused for
    // an officer on foot, though a criminal may have 24.
    sound.world = start_in_calverly(1);
    SavedGame loaded;
    ASSERT_NO_THROW(read_state_block(write_state_block(sound), loaded));
    for (const Case& bad : cases) {
        // A fresh copy for each case keeps one case's damage out of the next.
        SavedGame game = sound;
        bad.spoil(game, game.world);
        EXPECT_THROW(read_state_block(write_state_block(game), loaded), SaveRefused) << bad.name;
    }
}

TEST(SaveFile, IsBannerMapStateBlockAndTheChecksumTwice) {
    // The letters are 0x61, 0x62 and 0x63. Their exclusive or is 0x60, and their sum is 0x126,
    // whose low byte is 0x26; this pair is then given a second time.
    EXPECT_EQ(checksum_words(std::to_array<u8>({'a', 'b', 'c'})),
              (ChecksumWords{0x60, 0x26, 0x60, 0x26}));

    SavedGame game = make_game_without_defaults();
    // The second cell of the first row gets three different bytes, which shows both the order of
    // the cells and the order of the bytes in a cell.
    game.world.map[Cell{1, 0}] = CellFlags::from_bits(0x030201);
    const std::vector<u8> file = make_save_file("Hi$", game);
    // The banner goes in as its three characters, with its dollar sign and no terminating zero.
    // The 43'200 bytes of map come next, at three bytes a cell, and the four bytes beyond the
    // content are the checksum.
    const std::size_t content_size = 3 + 43'200 + state_block_size();
    ASSERT_EQ(file.size(), content_size + 4);
    // Banner, then three zero bytes for cell 0,0, then 0x030201 for cell 1,0 with its low byte
    // first.
    EXPECT_EQ(std::vector(file.begin(), file.begin() + 9),
              (std::vector<u8>{'H', 'i', '$', 0, 0, 0, 1, 2, 3}));
    // The checksum covers all that stands before it, the banner included.
    EXPECT_TRUE(std::ranges::equal(std::span(file).last(4),
                                   checksum_words(std::span(file).first(content_size))));
}

} // namespace
} // namespace brackmoor
