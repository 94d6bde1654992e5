/*
 * Puts up the pages of text around a game, each in a whole-screen TextWindow that lasts for one
 * function call. Credits and introduction stay until a key or a timer ends them, while the title
 * and the menus wait for one of their own keys. Both menus share one path: read_menu prints and
 * returns a number from 1, the caller applies it to the shared Ui, and mark_choice shows which
 * line was taken. The introduction reads its page from ui.texts, which choose_language loads, so
 * the language has to be chosen first.
 */
#include "game/title_screens.h"

#include "files/data_files.h"
#include "simulation/simulation.h"
#include "ui/text_window.h"
#include "ui/ui.h"

namespace brackmoor {
namespace {

constexpr std::string_view game_name = "Brackmoor";

constexpr std::array<std::string_view, 8> credit_lines{
    "Nine officers. Eight days. One city.", "Game design - Brackmoor Design Squad",
    "Programming - Brackmoor Night Shift",  "Streets and railway - Calverly Public Works",
    "Pictures - Calverly Identikit Bureau", "Sound - Precinct Radio Room",
    "Translation - The Court Interpreters", "Coffee - Desk Sergeant Voskamp",
};

constexpr u32 credits_timer_ticks = 720;
constexpr u32 choice_timer_ticks = 72;

constexpr WindowColours intro_colours{colours::white, colours::black};
constexpr int intro_row = 5;

// Each line must read "<n>" and then dots, with n its place counted from 1, because mark_choice
// takes the digit from index 1 and cuts the label at the first dot.
struct NumberedMenu {
    int column;
    std::array<std::string_view, 5> lines;
    std::string_view prompt;
};

// The heading fills rows 0 to 3 (blank, name, motto, blank), so a change to print_heading must be
// matched here or mark_choice rewrites the wrong row.
constexpr int first_menu_row = 4;

constexpr NumberedMenu language_menu{
    27,
    {"<1>....English", "<2>....French", "<3>....German", "<4>....Italian", "<5>....Spanish"},
    "Please select the language 1-5.",
};

constexpr NumberedMenu difficulty_menu{
    22,
    {"<1>....Professional", "<2>....Expert", "<3>....Intermediate", "<4>....Novice",
     "<5>....Beginner"},
    "Please select the difficulty level 1-5.",
};

void print_heading(TextWindow& window) {
    window.print_window_newline();
    window.print_centred_line(game_name);
    window.print_centred_line("Eight days to win back the streets of Calverly");
    window.print_window_newline();
}

/// Returns the number chosen, from 1, and leaves the cursor on the prompt's line.
int read_menu(Ui& ui, TextWindow& window, const NumberedMenu& menu) {
    print_heading(window);
    for (const std::string_view line : menu.lines) {
        window.set_window_column(menu.column);
        window.print_window_text(line);
        window.print_window_newline();
    }
    window.print_window_newline();
    window.print_window_centred(menu.prompt);

    const Key key = ui.keyboard.wait_for_key(
        {Key::digit_1, Key::digit_2, Key::digit_3, Key::digit_4, Key::digit_5});
    // Relies on the five digit keys having consecutive numbers: digit_3 lies 2 above digit_1 and
    // gives 3.
    return number_of(key) - number_of(Key::digit_1) + 1;
}

/// "<3>" becomes ">3<". Glyphs have no background, so the line is wiped and printed afresh.
void mark_choice(Ui& ui, TextWindow& window, const NumberedMenu& menu, int number) {
    const std::string_view line = menu.lines[number - 1];
    // Number 3 goes to row 4 + 3 - 1 = 6, where read_menu printed that line.
    window.set_window_text_cell(menu.column, first_menu_row + number - 1);
    window.clear_window_line_end();
    for (const char character : {'>', line[1], '<'}) {
        window.print_window_char(character);
    }
    // For "<3>....German" this adds "....German" after ">3<", so the label keeps its column.
    window.print_window_text(line.substr(line.find('.')));
    ui.sound.wait_ticks_or_key(choice_timer_ticks);
}

} // namespace

void show_credits(Ui& ui) {
    TextWindow window(ui.windows, whole_screen, ui.traits.menu_colours);
    window.print_centred_line(game_name);
    window.print_window_newline();
    for (const std::string_view line : credit_lines) {
        window.print_centred_line(line);
    }
    window.print_window_newline();
    window.print_window_centred("Press any key to report for duty.");
    ui.sound.wait_ticks_or_key(credits_timer_ticks);
}

void choose_language(Ui& ui) {
    TextWindow window(ui.windows, whole_screen, ui.traits.menu_colours);
    const int number = read_menu(ui, window, language_menu);
    // Menu numbers start at 1 and the offset at 0, so <1> stays on English and <3> moves 2
    // languages on.
    ui.texts.load(ui.files.area(DataFile::language), nth_after(Language::english, number - 1));
    mark_choice(ui, window, language_menu, number);
}

void choose_difficulty(Ui& ui) {
    TextWindow window(ui.windows, whole_screen, ui.traits.menu_colours);
    const int number = read_menu(ui, window, difficulty_menu);
    // The interval grows with the number: Beginner, 5, gets five times that of Professional, 1.
    ui.world.crime_interval = static_cast<u16>(number * crime_interval_per_level);
    // read_menu left the cursor on the prompt's line, so this wipes the prompt. It has to come
    // before mark_choice, which moves the cursor away.
    window.set_window_column(0);
    window.clear_window_line_end();
    mark_choice(ui, window, difficulty_menu, number);
}

void show_intro_text(Ui& ui) {
    TextWindow window(ui.windows, whole_screen, intro_colours);
    window.set_window_text_cell(0, intro_row);
    window.print_window_text(ui.texts.get_language_page(Text::introduction));
    ui.sound.wait_ticks_or_key(ui.traits.intro_timer_ticks);
}

bool show_title_screen(Ui& ui) {
    TextWindow window(ui.windows, whole_screen, ui.traits.title_colours);
    print_heading(window);
    window.print_window_newline();
    window.print_centred_line("Press 'S' to start a new game.");
    window.print_window_newline();
    window.print_window_centred("Press 'ESC' to return to DOS.");
    // Other keys are passed over, so false can only mean Escape.
    return ui.keyboard.wait_for_key({Key::s, Key::escape}) == Key::s;
}

} // namespace brackmoor
