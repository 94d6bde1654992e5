/*
 * Checks the ways of putting text on the screen: windows with the proportional font, the grid of
 * 40 by 25 cells, the status line and typed input. The fixture starts the program and clears the
 * screen, so what a test finds there is its own. Control codes are embedded in the strings, and
 * the tests check them by the cursor they leave or by reading the screen back.
 */
#include "support/player.h"
#include "ui/line_input.h"
#include "ui/status_line.h"
#include "ui/text_window.h"

#include <gmock/gmock.h>

namespace brackmoor {
namespace {

using namespace std::string_view_literals;

struct TextTest : testing::Test {
    TextTest() {
        player.start_program();
        ui.driver.clear_screen();
    }

    static constexpr Rect area{20, 40, 100, 48};
    static constexpr WindowColours colours{1, 0};

    Player player;
    Ui& ui = player.ui();
};

// Lines are 16 pixels high, so the area from y = 40 holds three, and columns in codes count 4
// pixels: column 5 is 20 + 20 = 40. Code 0x17 takes two words, low byte first, and 0xFFFF leaves
// that coordinate alone. Code 0x13 centres what follows up to a zero about 20 + 50 = 70, and
// printing then goes on; elsewhere a zero ends the text. Tabs stop at multiples of 8 on the
// screen: 24, then 32.
TEST_F(TextTest, WindowCodesMoveTheCursor) {
    const int a = ui.font.width_of('A');
    const struct {
        std::string_view text;
        Point cursor;
    } cases[] = {
        {"\x07\x05", {40, 40}},
        {"\x07\x30", {0, 40}}, // past the right edge
        {"\x16\x02\x01", {28, 56}},
        {"\x16\x02\x03", {28, 0}}, // past the last line
        {"A\x17\xFF\xFF\x10\x00"sv, {20 + a, 56}},
        {"\x09\x09", {32, 40}},
        {"A\x0A", {20 + a, 56}},
        {"A\x0E\x0E\x0E\x0E", {20, 72}}, // it scrolls
        {"AA\x08\x08", {20 + a, 40}},    // only one step back is known
        {"\x0E\x41\x14", {20, 40}},
        {"\x13\x41\0\x41"sv, {70 - a / 2 + 2 * a, 40}},
        {"A\0A"sv, {20 + a, 40}},
        {"\x0E\x17\x08", {28, 40}}, // cut off: the missing bytes count as zeros
        {"\x80\xFF", {20, 40}},     // no glyphs
    };
    for (const auto& [text, cursor] : cases) {
        // Made anew for each case, so the cursor starts at the top left and the window's slot is
        // free again afterwards.
        TextWindow window(ui.windows, area, colours);
        window.print_window_text(text);
        EXPECT_EQ(window.record().cursor, cursor) << testing::PrintToString(text);
    }
}

TEST_F(TextTest, TextBreaksAtTheEdgeAndScrollsAtTheBottom) {
    TextWindow window(ui.windows, area, colours);
    window.print_window_text("first\x0Esecond\x0E");
    // Just the first word is tested: the long one behind the space does not matter here.
    EXPECT_TRUE(window.test_word_fits("short words-that-are-much-too-long"));
    EXPECT_FALSE(window.test_word_fits("words-that-are-much-too-long"));
    // Two pixels short of the right edge, with -1 keeping the line. The number must break to a new
    // line, and as this is the last, "first" scrolls out.
    window.set_window_cursor({area.width - 2, -1});
    window.print_window_number(1234);

    EXPECT_FALSE(player.shows("first"));
    EXPECT_TRUE(player.shows("second"));
    EXPECT_TRUE(player.shows("1234"));
    EXPECT_THAT(player.pixels({area.right(), 0, 100, 200}), testing::Each(0));
}

TEST_F(TextTest, WindowsAreTrimmedToTheScreenAndAFifthIsRefused) {
    {
        // The difficulty menu has the first.
        const TextWindow second(ui.windows, {316, 150, 3, 100}, colours);
        const TextWindow third(ui.windows, {320, -1, 3, 16}, colours);
        const TextWindow fourth(ui.windows, area, colours);
        // The width of 3 becomes 8, as the third window shows, but here only 320 - 316 = 4 are
        // left, and 200 - 150 = 50 in height.
        EXPECT_EQ(second.record().area, (Rect{316, 150, 4, 50}));
        EXPECT_EQ(third.record().area, (Rect{0, 0, 8, 16}));

        // The refused window can still be used, but what it prints goes nowhere.
        TextWindow fifth(ui.windows, area, {1, 2});
        fifth.print_window_text("lost");
        EXPECT_EQ(player.grid_row(0), "Error! All windows are already open!");
        EXPECT_THAT(player.pixels({0, 8, 320, 192}), testing::Each(0));
    }
    // Closing the refused window must not take the menu's slot with it.
    EXPECT_EQ(ui.windows.open_window_count(), 1);
}

TEST_F(TextTest, ALineIsTypedWithBackspaceUpToItsLimit) {
    // A keyboard of its own, so the running program does not take the keys. They are tapped
    // beforehand and wait to be read.
    FakeHost host;
    pc::Machine machine(host);
    Keyboard keyboard(machine);
    keyboard.install_keyboard_handler();
    for (const Key key :
         {Key::backspace, Key::a, Key::w, Key::backspace, Key::b, Key::c, Key::d, Key::enter}) {
        host.tap(key);
    }
    TextWindow window(ui.windows, area, colours);
    const TypedLine line = read_window_line(window, keyboard, 3);

    // The first backspace finds nothing to remove, the second takes the W away, and D is over the
    // limit of 3.
    EXPECT_EQ(line.text, "ABC");
    EXPECT_TRUE(line.accepted);
    EXPECT_TRUE(player.shows("ABC"));
}

// WRAP starts at column 38 of row 24, so two letters run over to row 0. TEN LETTER is centred: (40
// - 10) / 2 = 15. Its zero ends the centring, while the later one ends the text, and what follows
// is returned.
TEST_F(TextTest, GridCodesPlaceTheText) {
    const std::string_view rest = ui.grid.print_grid_text(
        "\x02\x26\x18WRAP\x02\x00\x02\x14TEN LETTER\0\x09\x04\x0FX\0more"sv);
    ui.grid.print_grid_hex(0x00AF);

    EXPECT_EQ(rest, "more");
    EXPECT_EQ(player.grid_row(24), std::string(38, ' ') + "WR");
    EXPECT_EQ(player.grid_row(0), "AP");
    EXPECT_EQ(player.grid_row(2), std::string(15, ' ') + "TEN LETTER");
    EXPECT_EQ(player.grid_row(4), "    X00AF");
}

TEST_F(TextTest, NarrowCharactersShareACell) {
    ui.grid.print_grid_text("\x12\x02\x05\x05XYZ");
    // X and Y fill cell 5, Z the left half of cell 6, and the pen waits at the right half.
    EXPECT_EQ(ui.grid.grid_text_state().column, 6);
    EXPECT_TRUE(ui.grid.grid_text_state().pen.right_half);
}

TEST_F(TextTest, TheStatusLineIsPaddedAndCanBeAddedTo) {
    print_status_line(ui, std::string(40, 'W'));
    // Forty letters fill the line exactly and must not run over to the top row.
    EXPECT_EQ(player.grid_row(0), "");
    print_status_line(ui, "Go to ", "the bank");
    ui.grid.print_grid_char('!');
    // The padding wipes the W's but leaves the cursor right behind the text, where the '!' goes.
    EXPECT_EQ(player.status_line(), "Go to the bank!");
}

TEST(Language, EachOfTheFiveHasItsOwnTexts) {
    // Equal texts would collapse into one entry, so a size of 5 shows that they differ.
    std::set<std::string> verdicts;
    for (int language = 0; language < 5; ++language) {
        Player player;
        player.start_program({.language = static_cast<Language>(language)});
        verdicts.insert(player.text(Text::guilty));
        // The numbers behind a group must be the same in whatever language is loaded.
        EXPECT_EQ(player.ui().texts.group_member(nth_after(Text::sentence_groups, 1), 3), Text{83});
    }
    EXPECT_THAT(verdicts, testing::AllOf(testing::SizeIs(5), testing::Not(testing::Contains(""))));
}

} // namespace
} // namespace brackmoor
