/*
 * Passes text to the DOS console character by character, and reads keys from it. Each print
 * routine ends in the same single-character call.
 */
#include "files/dos_console.h"

namespace brackmoor {

void print_dos_text(pc::Dos& dos, std::string_view text) {
    // Without a "$", find gives npos, and substr then takes the whole text.
    print_dos_string(dos, text.substr(0, text.find('$')));
}

void print_dos_string(pc::Dos& dos, std::string_view text) {
    for (const char character : text) {
        print_dos_char(dos, character);
    }
}

void print_dos_char(pc::Dos& dos, char character) {
    dos.write_char(character);
}

void print_dos_newline(pc::Dos& dos) {
    print_dos_string(dos, "\r\n");
}

void print_dos_decimal(pc::Dos& dos, u16 value) {
    print_dos_string(dos, std::to_string(value));
}

char read_dos_key(pc::Dos& dos) {
    return dos.read_key();
}

char flush_and_read_dos_key(pc::Dos& dos) {
    dos.flush_keys();
    return dos.read_key();
}

bool check_dos_key(const pc::Dos& dos) {
    return dos.key_waiting();
}

} // namespace brackmoor
