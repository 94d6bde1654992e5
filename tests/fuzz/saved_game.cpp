// Damages a saved game, repairs its checksum, loads it in the real game and plays on.
#include "fuzz/fuzz_play.h"
#include "fuzz/targets.h"
#include "saves/archive.h"
#include "support/calverly.h"
#include "support/recorded_events.h"
#include "support/saving.h"

#include <random>
#include <set>

namespace brackmoor {
namespace {

constexpr int ticks_before_the_clicks = 60;

/// Some way into a game, with crimes on the register.
const SavedGame& good_game() {
    static const SavedGame game = [] {
        SavedGame saved;
        saved.world = start_in_calverly(1);
        for (const MobileId id : criminals) {
            saved.world[id].crime_delay = 0;
        }
        RecordedEvents events;
        while (count_active_crimes(saved.world) < 4) {
            run_world_tick(saved.world, events);
        }
        return saved;
    }();
    return game;
}

/// Gives one field in `rarity` any value of its range. Changing bytes blindly would get nearly
/// every file refused, and leave untried what the game makes of the ones that it accepts.
class Scrambler final : public Archive {
public:
    Scrambler(u32 seed, u32 rarity) : seed_(seed), rarity_(rarity) {}

    /// Starts again, sparing the fields at fault, until every requirement is met.
    SavedGame scramble(const SavedGame& good) {
        for (;;) {
            SavedGame game = good;
            u32 marker = 0;
            const std::size_t spared_before = spared_.size();
            random_.seed(seed_);
            field_ = 0;
            list_fields(*this, game, marker);
            if (spared_.size() == spared_before) {
                scramble_map(game.world.map);
                return game;
            }
        }
    }

    void require(bool condition) override {
        if (!condition) {
            spared_.insert(last_changed_);
        }
    }

private:
    u32 carry(u32 value, u32 lowest, u32 highest) override {
        const u64 chance = random_();
        const u64 drawn = random_();
        if (++field_; chance % rarity_ != 0 || spared_.contains(field_)) {
            return value;
        }
        last_changed_ = field_;
        return static_cast<u32>(lowest + drawn % (u64{highest} - lowest + 1));
    }

    void scramble_map(CityMap& map) {
        for (CellFlags& cell : map.flags) {
            if (random_() % (4 * rarity_) == 0) {
                cell.toggle(static_cast<CellFlag>(1U << random_() % cell_flag_count));
            }
        }
    }

    u32 seed_;
    u32 rarity_;
    std::minstd_rand random_;
    std::set<int> spared_;
    int field_ = 0;
    int last_changed_ = 0;
};

std::string make_damaged_file(const Build& build, FuzzInput& input) {
    const u32 rarity = 1U << input.below(12);
    const u32 seed = input.below(0x10000);
    std::string file =
        as_text(make_save_file(build.title_banner, Scrambler(seed, rarity).scramble(good_game())));
    for (int changes = input.below(4); changes > 0; --changes) {
        const int at = input.below(file.size());
        file[at] = static_cast<char>(input.byte());
    }
    repair_checksum(file);
    return file;
}

/// So that it is the file that is tried, and not the way to the load icon.
bool load(Player& player) {
    player.world()[player.world().selected_officer].menus.base()[0] = MenuItem::load_game;
    player.choose(MenuItem::load_game);
    return player.shows("The saved game has been loaded O.K.");
}

/// A range that the rules can leave would cost a player his saved game.
void expect_game_can_be_saved_again(Player& player) {
    try {
        SavedGame again;
        read_state_block(write_state_block(capture_game(player.ui())), again);
    } catch (const SaveRefused&) {
        throw std::logic_error("the game has played itself into a state that cannot be loaded");
    }
}

} // namespace

Outcome fuzz_saved_game(Bytes bytes) {
    FuzzInput input(bytes);
    const Build build = choose_build(input);
    Player player(build);
    player.directory().write(save_file_name(0), make_damaged_file(build, input));
    player.go_on_duty();
    if (!load(player)) {
        return Outcome::refused;
    }
    player.press(Key::space);
    player.run(ticks_before_the_clicks);
    play_on(player, input);
    expect_game_can_be_saved_again(player);
    expect_a_way_out(player);
    return Outcome::played;
}

} // namespace brackmoor
