// Lays the score out as the AdLib module. An effect's voices take the first channels of its
// position, and the last channel conducts: it sets the speed, and says where to go afterwards.

#include "datac/sound/score.h"
#include "datac/topics.h"

#include <algorithm>

namespace brackmoor::datac {
namespace {

using namespace module_layout;
using ModuleCell = AdlibPatternCell;

/// The silent loop in which effects end. Its speed is the highest, so the next one starts at once.
constexpr int resting_position = 0;
constexpr int conductor_channel = channel_count - 1;

u16 command(int note, int parameter) {
    return static_cast<u16>(note << ModuleCell::note_shift | parameter);
}

ModulePattern conductor(int ticks_per_row, int next_position) {
    ModulePattern pattern{};
    pattern.front() = command(ModuleCell::set_speed, ticks_per_row - 1);
    pattern.back() = command(ModuleCell::jump, next_position);
    return pattern;
}

/// Striking a note that is still sounding would click.
ScoredEffect without_notes(ScoredEffect effect) {
    for (ModulePattern& voice : effect.voices) {
        for (u16& cell : voice) {
            cell %= 1 << ModuleCell::note_shift;
        }
    }
    return effect;
}

class ModuleWriter {
public:
    void place(const ScoredEffect& effect, int position, int next_position) {
        if (effect.voices.size() > conductor_channel) {
            effect.heading.fail("an effect has at most eight voices");
        }
        std::vector<ModulePattern> channels = effect.voices;
        channels.resize(conductor_channel);
        channels.push_back(conductor(effect.ticks_per_row, next_position));
        for (int channel = 0; channel < channel_count; ++channel) {
            module_[order_offset(position, channel)] = static_cast<u8>(
                index_in(patterns_, channels[channel], pattern_count, effect.heading, "patterns"));
        }
    }

    Data finish(const std::vector<Instrument>& instruments) {
        for (int index = 0; index < std::ssize(instruments); ++index) {
            std::ranges::copy(instruments[index],
                              &module_[instrument_offset(index) + instrument_name_size]);
        }
        for (int index = 0; index < std::ssize(patterns_); ++index) {
            for (int row = 0; row < row_count; ++row) {
                module_[cell_offset(index, row)] = low_byte(patterns_[index][row]);
                module_[cell_offset(index, row) + 1] = high_byte(patterns_[index][row]);
            }
        }
        return module_;
    }

private:
    Data module_ = Data(file_size);
    std::vector<ModulePattern> patterns_{
        ModulePattern{}}; ///< unused positions play the empty pattern 0
};

} // namespace

void compile_sound(const Sources& sources, Output& output) {
    const Score score = read_score(sources.text("sound/effects.score"));
    ModuleWriter writer;
    writer.place({}, resting_position, resting_position);

    int free_position = number_of(score.effects.rbegin()->first) + 1;
    for (const auto& [effect, scored] : score.effects) {
        if (scored.loops) {
            const int loop_position = free_position++;
            writer.place(scored, number_of(effect), loop_position);
            writer.place(without_notes(scored), loop_position, loop_position);
        } else {
            writer.place(scored, number_of(effect), resting_position);
        }
    }
    output.add("calvfx.etd", writer.finish(score.instruments));
}

} // namespace brackmoor::datac
