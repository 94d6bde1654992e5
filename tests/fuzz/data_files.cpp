// Damages some of a build's data files, starts it, and has it use what they hold.
#include "fuzz/fuzz_play.h"
#include "fuzz/targets.h"
#include "ui/status_line.h"
#include "ui/text_window.h"

#include <algorithm>
#include <map>

namespace brackmoor {
namespace {

constexpr int frames_for_an_effect = 120;
constexpr int frames_for_a_trial = 4000;
constexpr int parade_row = 150;

/// The game takes offsets and counts from these. The rest are pixels, or pictures made of runs.
constexpr std::array structured_files{DataFile::map, DataFile::language, DataFile::sound_module,
                                      DataFile::prop_font};

const FileLoadEntry& choose_file(FileLoadTable table, FuzzInput& input) {
    const std::size_t choice = input.below(structured_files.size() + 2);
    if (choice < structured_files.size()) {
        const auto found = std::ranges::find(table, structured_files[choice], &FileLoadEntry::file);
        if (found != table.end()) {
            return *found;
        }
    }
    return table[input.below(table.size())];
}

/// Cuts the file short, or changes bytes at even intervals.
void damage(std::string& file, FuzzInput& input) {
    std::size_t at = input.below(file.size() + 1);
    const int count = input.below(64);
    if (count == 0) {
        file.resize(at);
        return;
    }
    const int interval = 1 + input.byte();
    const u8 value = input.byte();
    const bool flips = input.below(2) == 0;
    for (int done = 0; done < count && at < file.size(); ++done, at += interval) {
        file[at] = static_cast<char>(flips ? file[at] ^ value : value);
    }
}

/// A file in the working directory is found before the one beside the program.
void write_damaged_files(const TemporaryDirectory& directory, FileLoadTable table,
                         FuzzInput& input) {
    std::map<std::string, std::string> files;
    for (int damages = 1 + input.below(4); damages > 0; --damages) {
        std::string path(choose_file(table, input).path);
        std::ranges::replace(path, '\\', '/');
        if (!files.contains(path)) {
            files[path] = read_whole_file(BRACKMOOR_DATA_DIR "/" + path);
        }
        damage(files[path], input);
    }
    for (const auto& [path, content] : files) {
        directory.write(path, content);
    }
}

// Clicks at random would take hours to come upon what these three use.

void print_every_text(Ui& ui) {
    TextWindow window(ui.windows, whole_screen, ui.traits.jury_colours);
    for (int slot = 0; slot < text_slot_count; ++slot) {
        show_status_text(ui, static_cast<Text>(slot));
        window.home_window_cursor();
        window.print_window_text(ui.texts.get_language_page(static_cast<Text>(slot)));
    }
    for (const Text groups : {Text::reaction_groups, Text::sentence_groups}) {
        for (int group = 0; group < 4; ++group) {
            ui.events.show_group_text(nth_after(groups, group), 3);
        }
    }
}

void play_an_effect(Player& player, FuzzInput& input) {
    constexpr int effect_count = number_of(Effect::gunshot) - number_of(Effect::click) + 1;
    player.ui().sound.play_sound_effect(nth_after(Effect::click, input.below(effect_count)));
    player.run(frames_for_an_effect);
}

void hear_a_case(Player& player, FuzzInput& input) {
    World& world = player.world();
    world[CrimeId(0)].type = static_cast<CrimeType>(input.below(crime_type_count));
    world[CrimeId(1)] = world[CrimeId(0)];
    queue_court_case(world, {OfficerId(0), CrimeId(0)});
    const auto waits_for_a_click = [&] { return player.ui().pointer.state().enabled; };
    player.run(2);
    std::ignore = player.run_until(waits_for_a_click, frames_for_a_trial);
    player.click({input.byte(), parade_row});
    std::ignore = player.run_until(waits_for_a_click, frames_for_a_trial);
}

} // namespace

Outcome fuzz_data_files(Bytes bytes) {
    FuzzInput input(bytes);
    const Build build = choose_build(input);
    const StartChoices choices{
        .version = input.below(2) == 0 ? DisplayVersion::ega : DisplayVersion::vga,
        .sound = input.below(4) == 0 ? SoundType::speaker : SoundType::adlib,
        .language = static_cast<Language>(input.below(5)),
    };
    const TemporaryDirectory directory;
    write_damaged_files(directory, build.load_table, input);

    pc::MachineConfig config;
    config.dos.drive.working_directory = directory.path();
    Player player(build, config);
    if (player.exit_code()) {
        return Outcome::refused;
    }
    player.go_on_duty(choices);
    print_every_text(player.ui());
    play_an_effect(player, input);
    hear_a_case(player, input);
    play_on(player, input);
    expect_a_way_out(player);
    return Outcome::played;
}

} // namespace brackmoor
