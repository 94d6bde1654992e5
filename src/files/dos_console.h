// The text that the game shows, and the keys it reads, before and after graphics mode.
#pragma once

#include "pc/dos.h"

namespace brackmoor {

/// Prints `text` up to its "$", or all of it if it has none.
void print_dos_text(pc::Dos& dos, std::string_view text);
void print_dos_string(pc::Dos& dos, std::string_view text);
void print_dos_char(pc::Dos& dos, char character);
void print_dos_newline(pc::Dos& dos);

/// Works only while the game's keyboard handler is not installed.
char read_dos_key(pc::Dos& dos);

// The game has no use for these at present.
void print_dos_decimal(pc::Dos& dos, u16 value);
char flush_and_read_dos_key(pc::Dos& dos);
bool check_dos_key(const pc::Dos& dos);

constexpr char to_upper(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                                : character;
}

} // namespace brackmoor
