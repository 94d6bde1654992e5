/*
 * Holds the dialogue on the DOS console: it compares the command tail with a phrase kept
 * scrambled, prints notices and menus with `print_dos_text`, and reads the answers key by key.
 * Both menus share `read_choice`, which turns a digit into an enumerator, so the printed numbers
 * and the order of the enumerators must agree. Nothing is kept between calls; the answers go back
 * to the caller.
 */
#include "game/console_menus.h"

#include "base/key.h"
#include "files/dos_console.h"
#include "pc/dos.h"

#include <algorithm>
#include <array>

namespace brackmoor {
namespace {

// XOR with the same value undoes itself, so this one function both scrambles and restores: a
// space, 0x20, becomes 0x7A and then 0x20 again.
constexpr char scrambled(char character) {
    return static_cast<char>(character ^ 0x5A);
}

/// Scrambled while compiling, so that the phrase cannot be read in the program's file.
constexpr auto hidden_phrase = [] {
    constexpr std::string_view phrase = " are the officers of Calverly really so quick";
    std::array<char, phrase.size()> stored{};
    std::ranges::transform(phrase, stored.begin(), scrambled);
    return stored;
}();

/// The menu's lines are numbered from 1, and stand for `first` to `last`.
template <typename Choice>
std::optional<Choice> read_choice(pc::Dos& dos, Choice first, Choice last) {
    for (char key = read_dos_key(dos); key != escape_char; key = read_dos_key(dos)) {
        if (const int line = key - '1'; line >= 0 && line <= number_of(last) - number_of(first)) {
            return nth_after(first, line);
        }
    }
    return std::nullopt;
}

} // namespace

bool check_hidden_switch(pc::Dos& dos) {
    // The projection restores the stored side while comparing. Length, case and the leading space
    // must all match.
    const bool matches = std::ranges::equal(dos.command_tail(), hidden_phrase, {}, {}, scrambled);
    if (matches) {
        print_dos_text(dos, "Yes, they are.\r\n\n");
    }
    return matches;
}

void show_mouse_notice(pc::Dos& dos) {
    print_dos_text(dos, "*** Microsoft compatible mouse driver not found. ***\r\n\n"
                        "Use the cursor keys to move the mouse pointer.\r\n"
                        "The SPACE and ESCape keys emulate the left and right mouse buttons,\r\n"
                        "respectively.\r\n\n"
                        "Press any key to continue.\r\n\n");
    read_dos_key(dos);
}

std::optional<DisplayVersion> choose_display_version(pc::Dos& dos) {
    print_dos_text(dos, "Please select version:\r\n\n"
                        " <1>....EGA\r\n"
                        " <2>....VGA / MCGA\r\n\n");
    return read_choice(dos, DisplayVersion::ega, DisplayVersion::vga);
}

std::optional<SoundType> choose_sound_type(pc::Dos& dos) {
    print_dos_text(dos, "Please select sound effect type:\r\n\n"
                        "  <1>....No sound FX\r\n"
                        "  <2>....Standard PC Beeper\r\n"
                        "  <3>....Adlib sound board\r\n\n");
    return read_choice(dos, SoundType::none, SoundType::adlib);
}

} // namespace brackmoor
