/*
 * Saves and loads games through the menus of a simulated player, and checks the messages, the
 * files on the disk and how the game goes on. Two players, one of them loaded from the other's
 * file, must stay equal tick by tick. The fixture saves a good game first; tests then damage that
 * file or make a disk operation fail through the fault hook. Loading opens the file twice, so a
 * fault at the first pass leaves the old game running, while bad contents at the second end it.
 */
#include "support/listening.h"
#include "support/saving.h"

#include <gmock/gmock.h>

namespace brackmoor {
namespace {

using pc::DiskOperation;
using testing::ElementsAre;

constexpr Rect above_status_line{0, 0, 320, 192};
constexpr std::string_view prompt = "Press the Space bar or the left mouse button to";
constexpr std::string_view saved = "Saved game O.K.";
constexpr std::string_view loaded = "The saved game has been loaded O.K.";
constexpr std::string_view bad_data = "The saved game contains bad data.";
constexpr std::string_view corrupted = "The saved game is corrupted.";
constexpr std::string_view incomplete = "DOS Error:240, The file is incomplete.";
constexpr std::string_view other_version = "The saved game was saved with a different";

/// A game on its map screen, whose disk fails as `fault` says.
struct SavedGamesTest : testing::Test {
    // The machine gets a lambda that looks up the fixture's fault at each disk operation, so a
    // test can set or replace it long after the player was built. An empty fault means that
    // nothing fails.
    pc::MachineConfig config(pc::DosVersion version) {
        pc::MachineConfig result;
        result.dos.version = version;
        result.dos.drive.fault = [this](DiskOperation operation, std::string_view) {
            return fault ? fault(operation) : std::nullopt;
        };
        return result;
    }

    // The game is saved once and the prompt dismissed, so a test starts with a running game and a
    // good file in the first slot. Its bytes are kept as the pattern for damaged copies.
    explicit SavedGamesTest(pc::DosVersion version = {3, 10})
        : player(ega_build(), config(version)) {
        player.go_on_duty();
        save_to_slot(player);
        player.press(Key::space);
        good_file = slot_file();
    }

    std::string slot_file() { return player.directory().read("CALVRYSG.GM1"); }
    void write_slot_file(std::string_view file) { player.directory().write("CALVRYSG.GM1", file); }

    // The operation fails each time it is tried, until fault is replaced, so a retry meets the
    // same error.
    void fail(DiskOperation failing, std::errc error) {
        fault = [=](DiskOperation operation) {
            return operation == failing ? std::optional(error) : std::nullopt;
        };
    }

    void expect_game_goes_on() {
        EXPECT_TRUE(player.shows(prompt));
        // The clock is copied before the key press. A changed fraction afterwards shows that time
        // passes again and that the game is not merely redrawn.
        const GameClock clock = player.world().game_clock;
        player.press(Key::space);
        EXPECT_FALSE(player.shows(prompt));
        EXPECT_NE(player.world().game_clock.fraction, clock.fraction);
    }

    std::string spoilt(const std::function<void(std::string&)>& spoil, bool repaired) const {
        std::string file = good_file;
        spoil(file);
        // With a repaired checksum the damage gets past the checksum test and must be caught by a
        // later one. Without it, the checksum itself is what is tested.
        if (repaired) {
            repair_checksum(file);
        }
        return file;
    }

    /// Finds the layout marker by trying byte after byte.
    std::string with_other_layout() const {
        // Each round raises one byte of a fresh block and reads it back. Refusals for other
        // reasons are ignored, and so are bytes whose change is accepted. If no byte were the
        // marker, at() would throw out_of_range past the end, which the handler does not catch, so
        // the search cannot run forever.
        const std::vector<u8> block = write_state_block({});
        for (std::size_t at = 0;; ++at) {
            std::vector<u8> changed = block;
            ++changed.at(at);
            try {
                SavedGame game;
                read_state_block(changed, game);
            } catch (const SaveRefused& refused) {
                if (refused.fault == SaveFault::other_version) {
                    // The marker lies at the same offset in the good file's state block. The
                    // checksum is repaired, as the file would otherwise be refused as corrupted.
                    return spoilt([&](std::string& file) { ++file[state_start + at]; }, true);
                }
            }
        }
    }

    const std::size_t map_start = ega_build().title_banner.size();
    // The file is banner, map, state block and checksum in that order. map_start must stay
    // declared before this member, which is computed from it.
    const std::size_t state_start = map_start + 43'200;
    // Declared before the player, so that it already exists if the machine touches its disk while
    // the player is being built, and still exists while the player is destroyed.
    std::function<std::optional<std::errc>(DiskOperation)> fault;
    Player player;
    std::string good_file;
};

auto palette_of(Player& player) {
    return player.machine().video().scan_out().palette;
}

/// The game that is saved has the ticker open or closed, and the one that loads has it the other
/// way.
void expect_loaded_game_to_play_as_the_saved_one(const Build& build, bool ticker_open) {
    // Emptying the ring lets the ticker run out and close. If it is wanted open, a single message
    // then starts it afresh, so both games reach a known ticker state.
    const auto wait_for_ticker = [](Player& player, bool open) {
        player.ui().ticker.message_ring = {};
        ASSERT_TRUE(player.run_until([&] { return !player.ui().ticker.open; }));
        if (open) {
            post_message(player.ui().ticker, RadioCode::start_of_duty);
        }
    };
    Player first(build);
    first.go_on_duty({.difficulty = 1});
    // Hour, selection, car order and a first active crime take the game well away from its
    // starting state, so that the file has something to carry.
    first.world().game_clock.hour = 8; // the lamps go out
    mark_clock_dirty(first.world().game_clock);
    first.select(OfficerId(4));
    first.choose(MenuItem::go_to_car);
    ASSERT_TRUE(first.run_until([&] { return count_active_crimes(first.world()) > 0; }));
    wait_for_ticker(first, ticker_open);
    save_to_slot(first, 2);
    // Slots are counted from 0 in the code but from 1 on the screen and in the file name: slot 2
    // is game 3 and CALVRYSG.GM3.
    EXPECT_TRUE(first.shows("Saving game 3") && first.shows(saved));
    ASSERT_EQ(first.ui().ticker.open, ticker_open);
    ASSERT_THAT(first.directory().list(), ElementsAre("CALVRYSG.GM3"));

    Player second(build);
    second.directory().write("CALVRYSG.GM3", first.directory().read("CALVRYSG.GM3"));
    // Another seed and no difficulty given, so the two worlds cannot agree just because they
    // started alike.
    second.go_on_duty({.seed{.seconds = 1}});
    // The ticker is put in the opposite state, so loading has to open or close it.
    wait_for_ticker(second, !ticker_open);
    load_from_slot(second, 2);
    EXPECT_TRUE(second.shows("Loading game 3") && second.shows(loaded));

    // Both prompts are dismissed with the same key, which keeps the two games in step for the
    // comparison below.
    first.press(Key::space);
    second.press(Key::space);
    EXPECT_EQ(second.status_line(), "Officer Merrit");
    EXPECT_TRUE(first.pixels(above_status_line) == second.pixels(above_status_line));
    EXPECT_TRUE(palette_of(first) == palette_of(second));
    // The worlds are compared before each tick, first without any tick run. A value lost in the
    // file may show only later, when the game uses it, hence the long run; the assertion stops at
    // the first tick that differs.
    for (int tick = 0; tick < 1500; ++tick) {
        ASSERT_TRUE(first.world() == second.world()) << "tick " << tick;
        ASSERT_TRUE(first.ui().ticker == second.ui().ticker) << "tick " << tick;
        first.run(1);
        second.run(1);
    }
}

TEST(LoadedGame, LooksAndPlaysAsTheSavedOne) {
    expect_loaded_game_to_play_as_the_saved_one(ega_build(), true);
    expect_loaded_game_to_play_as_the_saved_one(ega_build(), false);
    expect_loaded_game_to_play_as_the_saved_one(tandy_build(), true);
    expect_loaded_game_to_play_as_the_saved_one(cga_build(), false);
}

TEST(LoadedGame, KeepsTheRunsFastFlagButNotItsSiren) {
    for (const SoundType sound : {SoundType::speaker, SoundType::adlib}) {
        Player player;
        player.go_on_duty({.sound = sound});
        // The file is written before the flag is set and the siren started, so the flag seen after
        // loading comes from the running game.
        save_to_slot(player);
        player.press(Key::space);
        player.choose(MenuItem::back);
        player.choose(MenuItem::load_game_menu);

        player.world().fast_officers_flag = true;
        player.ui().sound.play_sound_effect(Effect::siren);
        player.choose(MenuItem::load_game);
        ASSERT_TRUE(player.shows(loaded));
        EXPECT_TRUE(player.world().fast_officers_flag);
        // Sixty ticks pass unrecorded before the sixty that must be silent, so a sound dying away
        // just after the load is not counted.
        player.run(60);
        player.host().recording = true;
        player.run(60);
        EXPECT_EQ(peak_of(player.host().samples), 0);
    }
}

TEST_F(SavedGamesTest, DamagedSlotIsRefusedAndTheGameGoesOnUnchanged) {
    // Officer 8 is the last that a game accepts, so 9 gives a file that is whole, with a right
    // checksum, and still has to be refused for its contents.
    SavedGame unsafe = capture_game(player.ui());
    unsafe.world.selected_officer = OfficerId(9);
    const auto flip = [](std::size_t at) { return [at](std::string& file) { file[at] ^= 1; }; };
    // The map is overwritten with as many zero bytes, so what follows it keeps its place.
    const auto clear_map = [&](std::string& file) { file.replace(map_start, 43'200, 43'200, 0); };

    // No string means no file at all. The last four bytes hold two copies of a two-byte checksum,
    // so size - 3 damages the first copy and size - 1 the second: both have to match. The banner,
    // unsafe and cleared map cases carry a right checksum.
    const std::vector<std::pair<std::optional<std::string>, std::string_view>> cases{
        {std::nullopt, "DOS Error:2, File not found."},
        {"", incomplete},
        {good_file.substr(0, state_start + 100), incomplete},
        {good_file.substr(0, good_file.size() - 1), incomplete},
        {spoilt(flip(map_start - 1), true), bad_data},
        {as_text(make_save_file(cga_build().title_banner, capture_game(player.ui()))), bad_data},
        {spoilt(flip(map_start), false), corrupted},
        {spoilt(flip(state_start), false), corrupted},
        {spoilt(flip(good_file.size() - 3), false), corrupted},
        {spoilt(flip(good_file.size() - 1), false), corrupted},
        {as_text(make_save_file(ega_build().title_banner, unsafe)), bad_data},
        {spoilt(clear_map, true), bad_data},
        {with_other_layout(), other_version},
    };
    SavedGame before;
    // The state is captured whenever a file is opened, which leaves the game as it was when
    // loading reached the disk. The hook then lets the operation succeed.
    fault = [&](DiskOperation operation) {
        if (operation == DiskOperation::open) {
            before = capture_game(player.ui());
        }
        return std::nullopt;
    };
    for (int number = 0; const auto& [file, message] : cases) {
        SCOPED_TRACE(testing::Message() << "case " << number++);
        // The file of the case before must go, or the case without a file would find it.
        std::filesystem::remove(player.directory().path() / "CALVRYSG.GM1");
        if (file) {
            write_slot_file(*file);
        }
        load_from_slot(player);
        // Thirty ticks with the message up must not change the world, as the comparison below is
        // with the state before the load.
        player.run(30);
        EXPECT_TRUE(player.shows(message));
        EXPECT_EQ(player.shows("attempting to load a saved game."), !message.starts_with("DOS"));
        EXPECT_TRUE(player.world() == before.world && player.ui().ticker == before.ticker);
        expect_game_goes_on();
    }

    // Bytes after the checksum do no harm.
    write_slot_file(good_file + "more");
    load_from_slot(player);
    EXPECT_TRUE(player.shows(loaded));
}

// Wherever the save breaks off, the slot keeps its old bytes and no other file stays behind in the
// directory.
TEST_F(SavedGamesTest, FailedSaveLeavesTheSlotsOldGameWhole) {
    for (const DiskOperation operation :
         {DiskOperation::create, DiskOperation::write, DiskOperation::commit, DiskOperation::close,
          DiskOperation::rename}) {
        fail(operation, std::errc::no_space_on_device);
        save_to_slot(player);
        EXPECT_TRUE(player.shows("DOS Error:0, The disk is full."));
        EXPECT_FALSE(player.shows(saved));
        EXPECT_TRUE(slot_file() == good_file);
        EXPECT_THAT(player.directory().list(), ElementsAre("CALVRYSG.GM1"));
        expect_game_goes_on();
    }
}

TEST_F(SavedGamesTest, WriteProtectedDiskCanBeRetriedOrFailed) {
    fail(DiskOperation::create, std::errc::read_only_file_system);
    save_to_slot(player);
    // R tries again and fails again, so the same message comes back for the second round. F then
    // gives up, and the save ends with error 5.
    for (const Key answer : {Key::r, Key::f}) {
        EXPECT_EQ(player.status_line(), "Disk error: The disk is write protected");
        // The message gives way to the choice of keys after a while; 150 ticks are enough for
        // that.
        player.run(150);
        EXPECT_EQ(player.status_line(), "Disk error: (R)etry or (F)ail.");
        player.press(answer);
    }
    EXPECT_TRUE(player.shows("DOS Error:5, Access denied."));
    EXPECT_EQ(player.status_line(), "");
    EXPECT_TRUE(slot_file() == good_file);
    expect_game_goes_on();
}

struct SavedGamesOnOldDos : SavedGamesTest {
    SavedGamesOnOldDos() : SavedGamesTest({3, 0}) {}
};

TEST_F(SavedGamesOnOldDos, WriteProtectedDiskCanOnlyBeRetried) {
    fail(DiskOperation::write, std::errc::read_only_file_system);
    save_to_slot(player);
    player.run(150);
    // F is not offered on DOS 3.0 and must do nothing: the same question stays up.
    player.press(Key::f);
    EXPECT_EQ(player.status_line(), "Disk error: (R)etry");
    EXPECT_TRUE(slot_file() == good_file);

    // The fault has to be lifted before R is pressed, so that this retry completes the save that
    // was waiting.
    fault = nullptr;
    player.press(Key::r);
    EXPECT_TRUE(player.shows(saved));
    // The game has moved on since the fixture's save, so a completed save gives other bytes.
    EXPECT_FALSE(slot_file() == good_file);
    expect_game_goes_on();
}

TEST_F(SavedGamesTest, FileThatCannotBeOpenedASecondTimeLeavesTheGameRunning) {
    // The count lives in the lambda, which must be mutable for it. It goes up for open alone, so
    // the first pass succeeds and the second open fails, before anything of the running game is
    // replaced.
    fault = [opens = 0](DiskOperation operation) mutable {
        const bool fails = operation == DiskOperation::open && ++opens == 2;
        return fails ? std::optional(std::errc::permission_denied) : std::nullopt;
    };
    load_from_slot(player);
    EXPECT_TRUE(player.shows("DOS Error:5, Access denied."));
    expect_game_goes_on();
}

TEST_F(SavedGamesTest, FileThatGoesBadBetweenThePassesEndsTheGame) {
    // In turn: the state block is absent, the banner is shifted by one byte, a byte disagrees with
    // the checksum, and the layout marker differs.
    const std::vector<std::pair<std::string, std::string_view>> cases{
        {good_file.substr(0, state_start), incomplete},
        {"X" + good_file, bad_data},
        {spoilt([&](std::string& file) { ++file[state_start]; }, false), corrupted},
        {with_other_layout(), other_version},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.second);
        write_slot_file(good_file);
        // The good file passes the first check and is swapped while the second open is being asked
        // for. A new lambda for each case starts the count at 0 again.
        fault = [&, opens = 0](DiskOperation operation) mutable {
            if (operation == DiskOperation::open && ++opens == 2) {
                write_slot_file(bad.first);
            }
            return std::nullopt;
        };
        load_from_slot(player);
        const u16 tick = player.world().tick_counter;
        // None of these keys may bring the game back. F10 followed by N leaves the message
        // standing, whereas F10 and Y below do abort.
        for (const Key key : {Key::space, Key::escape, Key::f10, Key::n}) {
            player.press(key);
        }
        EXPECT_TRUE(player.shows(bad.second) && player.shows("Press the F10 key to abort."));
        // The tick counter stands still, so the game does not run on from a half-loaded state.
        EXPECT_EQ(player.world().tick_counter, tick);

        player.press(Key::f10);
        player.press(Key::y);
        player.run(60);
        player.press(Key::enter);
        ASSERT_TRUE(player.shows("Press 'S' to start a new game."));
        player.press(Key::s);
        // A new game is begun so that the next case has a running one to load into.
        player.start_game();
    }
}

} // namespace
} // namespace brackmoor
