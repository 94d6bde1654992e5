// Damages a saved game, repairs its checksum, loads it and plays on.
#include "files/file.h"
#include "fuzz/targets.h"
#include "saves/archive.h"
#include "support/saving.h"

#include <algorithm>
#include <bitset>

namespace brackmoor {
namespace {

constexpr int fields_per_stretch = 512;
constexpr std::array<u64, 8> changes_in_256{0, 0, 1, 4, 16, 64, 128, 256};
constexpr u64 narrow_range = 16;

/// Gives fields other values of their ranges. Changing bytes blindly would get nearly every file
/// refused, and leave untried what the game makes of the ones that it accepts.
class Scrambler final : public Archive {
public:
    explicit Scrambler(FuzzInput& input) : favourite_(input.byte()) {
        std::ranges::generate(doses_, [&] { return input.byte(); });
    }

    /// Starts again, sparing the fields at fault, until every requirement is met.
    SavedGame scramble(const SavedGame& good) {
        for (;;) {
            SavedGame game = good;
            u32 marker = 0;
            const auto spared_before = spared_;
            field_ = 0;
            list_fields(*this, game, marker);
            if (spared_ == spared_before) {
                return game;
            }
        }
    }

    void require(bool condition) override {
        if (!condition) {
            spared_.set(last_changed_);
        }
    }

private:
    /// A dose's low bits say how many fields change; the others, which ones and to what.
    u32 carry(u32 value, u32 lowest, u32 highest) override {
        const u8 dose = doses_[++field_ / fields_per_stretch];
        const u64 drawn = mixed(field_ << 16 | make_word(dose, favourite_));
        if (drawn % 256 >= changes_in_256[dose % changes_in_256.size()] || spared_[field_]) {
            return value;
        }
        last_changed_ = field_;
        return static_cast<u32>(lowest + choose_below(u64{highest} - lowest + 1, drawn >> 8));
    }

    /// In a wide range, mostly its ends or the one favourite: so timers run out, and mobiles meet
    /// and stand at their goals.
    u64 choose_below(u64 count, u64 drawn) const {
        const std::array<u64, 8> likely{0,          1,          count - 1,  favourite_,
                                        favourite_, favourite_, drawn >> 3, drawn >> 4};
        return (count <= narrow_range ? drawn : likely[drawn % likely.size()]) % count;
    }

    static u64 mixed(u64 number) {
        constexpr u64 golden_ratio = 0x9E37'79B9'7F4A'7C15;
        number *= golden_ratio;
        number = (number ^ number >> 32) * golden_ratio;
        return number ^ number >> 32;
    }

    u8 favourite_;
    std::array<u8, field_stretch_count> doses_{};
    std::bitset<field_stretch_count * fields_per_stretch> spared_;
    u64 field_ = 0;
    u64 last_changed_ = 0;
};

/// Toggles a flag in cells at even intervals.
void scramble_map(CityMap& map, FuzzInput& input) {
    for (int flags = input.below(4); flags > 0; --flags) {
        const auto flag = static_cast<CellFlag>(1U << input.below(cell_flag_count));
        for (int cell = 0, interval = 1 + input.byte(); cell < map_cell_count; cell += interval) {
            map.flags[cell].toggle(flag);
        }
    }
}

std::string make_damaged_file(FuzzedGame& game, FuzzInput& input) {
    SavedGame damaged = Scrambler(input).scramble(capture_game(game.ui()));
    scramble_map(damaged.world.map, input);
    std::string file = as_text(make_save_file(game.build().title_banner, damaged));
    if (input.below(4) == 1) {
        const int at = input.below(file.size());
        file[at] = static_cast<char>(input.byte());
        repair_checksum(file);
    }
    return file;
}

} // namespace

Outcome fuzz_saved_game(FuzzedGame& game, FuzzInput input) {
    Ui& ui = game.ui();
    game.start_afresh(input);
    game.directory().write(save_file_name(0), make_damaged_file(game, input));
    try {
        File file = open_file(ui.machine.dos(), save_file_name(0));
        restore_game(ui, read_saved_game(file, game.build().title_banner, capture_game(ui)));
    } catch (const SaveRefused&) {
        return Outcome::refused;
    }
    game.play_on(input);
    return Outcome::played;
}

} // namespace brackmoor
