// Damages a data file, puts it through the check at start-up, and has the game use what it holds.
#include "fuzz/targets.h"
#include "game/data_loading.h"
#include "simulation/simulation.h"
#include "ui/status_line.h"
#include "ui/text_window.h"

#include <algorithm>

namespace brackmoor {
namespace {

constexpr int longest_pattern = 8;
constexpr int most_texts_printed = 4;
constexpr int frames_for_an_effect = 20;

/// Cuts the file short, which leaves zeros, or repeats a few bytes at even intervals.
void damage(MutableBytes file, FuzzInput& input) {
    std::size_t at = input.below(file.size());
    std::vector<u8> pattern(input.below(longest_pattern + 1));
    if (pattern.empty()) {
        std::ranges::fill(file.subspan(at), 0);
        return;
    }
    std::ranges::generate(pattern, [&] { return input.byte(); });
    const std::size_t interval = pattern.size() + input.byte();
    const int times = input.byte();
    for (int left = 1 + times * times * times / 1024;
         left > 0 && at + pattern.size() <= file.size(); --left, at += interval) {
        std::ranges::copy(pattern, &file[at]);
    }
}

void use_map(FuzzedGame& game, FuzzInput& input) {
    Ui& ui = game.ui();
    load_map(ui.world.map, ui.files.area(DataFile::map));
    init_world(ui.world);
    game.play_on(input);
}

/// A text can come to the status line as well as to a window.
void print_text(Ui& ui, Text text) {
    show_status_text(ui, text);
    TextWindow(ui.windows, whole_screen, {}, Opening::over_the_screen)
        .print_window_text(ui.texts.get_language_page(text));
}

/// Clicks at random would take hours to come upon them. False if the language has none.
bool print_damaged_texts(FuzzedGame& game, Language language) {
    Ui& ui = game.ui();
    LanguageTexts good;
    good.load(game.good_files().area(DataFile::language), language);
    ui.texts.load(ui.files.area(DataFile::language), language);
    int printed = 0;
    for (int slot = 0; slot < text_slot_count && printed < most_texts_printed; ++slot) {
        const auto text = static_cast<Text>(slot);
        if (ui.texts.get_language_text(text) != good.get_language_text(text)) {
            print_text(ui, text);
            ++printed;
        }
    }
    return printed != 0;
}

void use_language(FuzzedGame& game, FuzzInput& input) {
    using enum Language;
    for (const Language language : {english, french, german, italian, spanish}) {
        if (print_damaged_texts(game, language)) {
            return game.play_on(input);
        }
    }
}

void use_font(FuzzedGame& game, FuzzInput& input) {
    TextWindow window(game.ui().windows, whole_screen, {}, Opening::over_the_screen);
    std::string text(4 * longest_pattern, ' ');
    std::ranges::generate(text, [&] { return static_cast<char>(input.below(0x80)); });
    window.print_window_centred(text);
    window.clear_window_line_end();
}

/// Any position of the module, since a jump can lead to any.
void use_sound_module(FuzzedGame& game, FuzzInput& input) {
    Ui& ui = game.ui();
    AdlibPlayer player(ui.machine.opl2(), ui.files.area(DataFile::sound_module));
    player.start_adlib_effect(input.byte());
    for (int frame = 0; frame < frames_for_an_effect; ++frame) {
        for (int ticks = 1 + input.byte(); ticks > 0; --ticks) {
            player.tick_adlib_player();
        }
        ui.machine.wait_for_retrace();
    }
    player.stop_adlib();
}

void use_picture(FuzzedGame& game, FuzzInput& /*input*/) {
    game.ui().driver.unpack_picture(Picture::court);
    game.ui().driver.show_picture(PaletteNumber::court);
}

struct Use {
    DataFile file;
    void (*run)(FuzzedGame&, FuzzInput&);
};

/// The game takes offsets and counts from these, and from the other pictures as from this one. The
/// remaining files are mere pixels.
constexpr auto uses = std::to_array<Use>({
    {DataFile::map, use_map},
    {DataFile::language, use_language},
    {DataFile::prop_font, use_font},
    {DataFile::sound_module, use_sound_module},
    {DataFile::court_picture, use_picture},
});

} // namespace

Outcome fuzz_data_files(FuzzedGame& game, FuzzInput input) {
    DataFiles& files = game.files();
    for (const Use& use : uses) {
        std::ranges::copy(game.good_files().area(use.file), files.area(use.file).begin());
    }
    const Use& use = input.one_of(uses);
    if (!files.has(use.file)) {
        return Outcome::refused;
    }
    for (int damages = 1 + input.below(4); damages > 0; --damages) {
        damage(files.area(use.file), input);
    }
    if (!is_usable(game.build(), use.file, files.area(use.file))) {
        return Outcome::refused;
    }
    game.start_afresh(input);
    use.run(game, input);
    return Outcome::played;
}

} // namespace brackmoor
