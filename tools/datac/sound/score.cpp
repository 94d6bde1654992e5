/*
 * Reads the text score of the sound effects, one line at a time, into instruments and voices of
 * packed pattern cells. The first word of a line says what it is: a heading opens an instrument or
 * an effect, and the lines below add to whichever is open. An instrument gets its number only when
 * a voice first plays it, so definitions have to precede the voices that use them. After the last
 * line, read_score checks that no effect is absent.
 */
#include "datac/sound/score.h"

#include <sstream>

namespace brackmoor::datac {
namespace {

using ModuleCell = AdlibPatternCell;

// In the order of Effect, from click on. Both start_effect and read_score turn a position in this
// list into an effect by counting, so a name out of place would label the wrong sound.
constexpr std::array<std::string_view, 11> effect_names{
    "click",       "refusal",   "siren",         "car_door",    "driving_off", "low_horn",
    "middle_horn", "high_horn", "woman_screams", "man_screams", "gunshot"};

constexpr std::array<std::string_view, 12> note_names{"C",  "C#", "D",  "D#", "E",  "F",
                                                      "F#", "G",  "G#", "A",  "A#", "B"};

/// Some bits of an instrument. One that can only be 0 or 1 is written without a number.
struct Setting {
    std::string_view name;
    int byte;
    int shift;
    // Also the mask of the field, so it has to be all ones in binary, such as 1, 3, 7, 15 or 63.
    int most;
};

// Where each group of settings starts in an instrument.
constexpr int modulator_start = 0;
constexpr int carrier_start = 5;
constexpr int channel_start = 10;

constexpr Setting attack{"attack", 1, 4, 15};
constexpr Setting multiple{"multiple", 3, 0, 15};
constexpr Setting held{"held", 3, 5, 1};
constexpr auto operator_settings = std::to_array<Setting>({
    {"wave", 0, 0, 3},
    attack,
    {"decay", 1, 0, 15},
    {"sustain", 2, 4, 15},
    {"release", 2, 0, 15},
    {"tremolo", 3, 7, 1},
    {"vibrato", 3, 6, 1},
    held,
    multiple,
    {"level", 4, 0, 63},
});
constexpr auto channel_settings =
    std::to_array<Setting>({{"feedback", 0, 1, 7}, {"additive", 0, 0, 1}});

// Replaces one field and leaves its neighbours in the byte alone. Setting attack to 9 in a byte of
// 0xF3 first clears the upper half to give 0x03, then adds 0x90 for 0x93. The value is not masked,
// so one above setting.most would spill into other bits; callers keep it in range.
void set(Instrument& instrument, int start, const Setting& setting, int value) {
    u8& byte = instrument.at(start + setting.byte);
    byte = static_cast<u8>((byte & ~(setting.most << setting.shift)) | value << setting.shift);
}

// What an instrument holds before its settings are read: attack 15 and multiple 1 in both
// operators, all other bits zero. The score can switch a flag on but not off, so it relies on the
// zeros here.
Instrument plain_instrument() {
    Instrument instrument{};
    for (const int start : {modulator_start, carrier_start}) {
        set(instrument, start, attack, attack.most);
        set(instrument, start, multiple, 1);
    }
    return instrument;
}

/// The player cannot lift a key. A note is let go by swapping its instrument for this one.
Instrument released(Instrument instrument) {
    for (const int start : {modulator_start, carrier_start}) {
        set(instrument, start, held, 0);
    }
    return instrument;
}

/// Takes the first word off `words`.
const std::string& take(Words& words, const SourceLine& line) {
    if (words.empty()) {
        line.fail("the line ends too soon");
    }
    const std::string& word = words.front();
    words = words.subspan(1);
    return word;
}

// Each name is followed by a number unless it is a flag: "attack 9 held" is two settings in three
// words. A setting given twice keeps the later value.
void read_settings(const SourceLine& line, Words words, std::span<const Setting> known, int start,
                   Instrument& instrument) {
    while (!words.empty()) {
        const std::string& name = take(words, line);
        const auto setting = std::ranges::find(known, name, &Setting::name);
        if (setting == known.end()) {
            line.fail("unknown setting '" + name + "'");
        }
        set(instrument, start, *setting,
            setting->most == 1 ? 1 : line.integer(take(words, line), 0, setting->most));
    }
}

// Spells out each note in turn and compares. The first is semitone 1, C#0. At semitone 12 the
// remainder is 0 and the quotient 1, so C1 lies eleven above lowest_note. Only sharps are spelled,
// so a flat is refused.
int note_number(const SourceLine& line, const std::string& name) {
    for (int note = ModuleCell::lowest_note; note <= ModuleCell::highest_note; ++note) {
        const int semitones = note - ModuleCell::lowest_note + 1; // the lowest note is C#0
        if (name == std::string(note_names[semitones % 12]) + std::to_string(semitones / 12)) {
            return note;
        }
    }
    line.fail("'" + name + "' is no note, slide or release");
}

int slide_bits(const SourceLine& line, const std::string& slide) {
    const int amount = line.integer(slide.substr(1), 0, ModuleCell::steepest_slide);
    // "Down by nothing" ends a slide; with all four bits clear it would go on.
    return slide.front() == '-' || amount == 0 ? ModuleCell::slide_down | amount : amount;
}

// At most one of instrument_ and effect_ is set, as opening either clears the other. Both are null
// at first, so a score has to begin with a heading.
class ScoreReader {
public:
    void read(const SourceLine& line) {
        const std::vector<std::string> all_words = line.words();
        Words words = all_words;
        const std::string& keyword = take(words, line);
        if (keyword == "instrument") {
            start_instrument(line, words);
        } else if (keyword == "effect") {
            start_effect(line, words);
        } else if (instrument_ != nullptr && (keyword == "modulator" || keyword == "carrier")) {
            read_settings(line, words, operator_settings,
                          keyword == "carrier" ? carrier_start : modulator_start, *instrument_);
        } else if (effect_ != nullptr && keyword == "voice") {
            effect_->voices.push_back(read_voice(line, words));
        } else {
            line.fail("'" + keyword + "' does not belong here");
        }
    }

    const Score& score() const { return score_; }

private:
    void start_instrument(const SourceLine& line, Words words) {
        const auto [entry, is_new] = instruments_.emplace(take(words, line), plain_instrument());
        if (!is_new) {
            line.fail("there is an instrument of this name already");
        }
        effect_ = nullptr;
        // A std::map does not move its entries when others are added, so this pointer stays good
        // until the next heading replaces it.
        instrument_ = &entry->second;
        read_settings(line, words, channel_settings, channel_start, *instrument_);
    }

    void start_effect(const SourceLine& line, Words words) {
        const auto* name = std::ranges::find(effect_names, take(words, line));
        // For an unknown name this counts one past the last effect. The test below looks at the
        // name first, so that value is not searched for.
        const Effect effect =
            nth_after(Effect::click, static_cast<int>(name - effect_names.begin()));
        if (name == effect_names.end() || score_.effects.contains(effect)) {
            line.fail("the game has no such effect, or it is scored already");
        }
        instrument_ = nullptr;
        effect_ = &score_.effects[effect];
        effect_->heading = line;
        while (!words.empty()) {
            if (const std::string& word = take(words, line); word == "ticks") {
                effect_->ticks_per_row = line.integer(take(words, line), 1, 255);
            } else if (word == "loop") {
                effect_->loops = true;
            } else {
                line.fail("unknown setting '" + word + "'");
            }
        }
    }

    ModulePattern read_voice(const SourceLine& line, Words words) {
        const std::string& name = take(words, line);
        const auto instrument = instruments_.find(name);
        if (instrument == instruments_.end()) {
            line.fail("unknown instrument '" + name + "'");
        }
        ModulePattern pattern{};
        int first_free_row = 0;
        for (const std::string& word : words) {
            const std::size_t colon = word.find(':');
            if (colon == std::string::npos) {
                line.fail("'" + word + "' is not ROW:EVENT");
            }
            // The lower bound makes the rows rise strictly: after row 4 the next may be 5 or
            // later, and a repeated row is refused.
            const int row =
                line.integer(word.substr(0, colon), first_free_row, module_layout::row_count - 1);
            pattern.at(row) = read_cell(line, word.substr(colon + 1), instrument->second);
            first_free_row = row + 1;
        }
        return pattern;
    }

    // Packs the events of one row, separated by slashes, into note, instrument and slide bits.
    // "C#2/+3" sets all three; "release" sets only the instrument, and a slide alone leaves the
    // instrument at 0. Of two events of the same kind the last one counts.
    u16 read_cell(const SourceLine& line, const std::string& events, const Instrument& instrument) {
        int note = ModuleCell::no_note;
        int instrument_number = 0;
        int slide = 0;
        std::istringstream list(events);
        for (std::string event; std::getline(list, event, '/');) {
            if (event == "release") {
                instrument_number = number_in_module(line, released(instrument));
            } else if (event.starts_with('+') || event.starts_with('-')) {
                slide = slide_bits(line, event);
            } else {
                note = note_number(line, event);
                instrument_number = number_in_module(line, instrument);
            }
        }
        return static_cast<u16>(note << ModuleCell::note_shift |
                                instrument_number << ModuleCell::instrument_shift | slide);
    }

    // Numbers run from 1, as a cell without an instrument holds 0. Instruments are compared by
    // content, so two names with equal settings share a number. A played instrument can no longer
    // change: opening an effect closes it, and its name cannot be opened again.
    int number_in_module(const SourceLine& line, const Instrument& instrument) {
        return 1 + index_in(score_.instruments, instrument, module_layout::instrument_count, line,
                            "instruments");
    }

    Score score_;
    std::map<std::string, Instrument> instruments_;
    Instrument* instrument_ = nullptr; ///< the one being read
    ScoredEffect* effect_ = nullptr;   ///< likewise
};

} // namespace

Score read_score(const SourceText& source) {
    ScoreReader reader;
    for (const SourceLine& line : source.lines()) {
        reader.read(line);
    }
    Effect effect = Effect::click;
    for (const std::string_view name : effect_names) {
        if (!reader.score().effects.contains(effect)) {
            source.fail("the effect '" + std::string(name) + "' is missing");
        }
        effect = nth_after(effect, 1);
    }
    return reader.score();
}

} // namespace brackmoor::datac
