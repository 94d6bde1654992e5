/*
 * Queues the characters of pressed keys and hands them out oldest first.
 */
#include "pc/bios.h"

#include "base/key.h"

#include <algorithm>
#include <array>

namespace brackmoor::pc {

namespace {

constexpr std::size_t type_ahead_size = 15;

constexpr std::array shift_keys{Key::left_shift, Key::right_shift, Key::control,    Key::alt,
                                Key::caps_lock,  Key::num_lock,    Key::scroll_lock};

} // namespace

void Bios::type(u8 scan_code) {
    // Releases and shift keys add nothing. With 15 characters waiting, a further press is lost and
    // the earlier ones stay.
    if (is_make_code(scan_code) && std::ranges::count(shift_keys, key_of(scan_code)) == 0 &&
        typed_.size() < type_ahead_size) {
        typed_.push_back(scan_to_char(scan_code));
    }
}

std::optional<char> Bios::take_key() {
    if (typed_.empty()) {
        return std::nullopt;
    }
    const char key = typed_.front();
    typed_.pop_front();
    return key;
}

} // namespace brackmoor::pc
