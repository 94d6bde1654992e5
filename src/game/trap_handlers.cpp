/*
 * Swaps the game's own handlers into the machine's interrupt vectors and puts the old ones back on
 * removal. The handlers talk to the player on the status line and wait for a key before they
 * return. They capture this object, so it must outlive their stay in the vectors.
 */
#include "game/trap_handlers.h"

#include "files/error_texts.h"
#include "pc/machine.h"
#include "ui/status_line.h"
#include "ui/ui.h"

#include <utility>

namespace brackmoor {
namespace {

constexpr int error_text_retraces = 150;
constexpr pc::DosVersion first_dos_that_can_fail{3, 10};

} // namespace

void TrapHandlers::install_divide_handler() {
    // Calls must pair up: a second install without a removal would save our own handler as the old
    // one.
    old_divide_vector_ = std::exchange(ui_.machine.vectors().divide_overflow,
                                       [this](u16 address) { handle_divide_overflow(address); });
}

void TrapHandlers::remove_divide_handler() {
    ui_.machine.vectors().divide_overflow = old_divide_vector_;
}

void TrapHandlers::install_critical_error_handler() {
    old_critical_error_vector_ =
        std::exchange(ui_.machine.vectors().critical_error,
                      [this](pc::CriticalError error) { return handle_critical_error(error); });
}

void TrapHandlers::remove_critical_error_handler() {
    ui_.machine.vectors().critical_error = old_critical_error_vector_;
}

void TrapHandlers::handle_divide_overflow(u16 address) {
    // Keeps the pointer lifted until the function returns, through the message and the wait.
    const PointerLifted lifted(ui_.pointer);
    print_status_line(ui_, "Divide overflow-RETURN to recover @");
    ui_.grid.print_grid_hex(address);
    ui_.keyboard.wait_for_key({Key::enter});
    ui_.keyboard.clear_last_scan_code();
    blank_status_line(ui_);
}

pc::CriticalAction TrapHandlers::handle_critical_error(pc::CriticalError error) {
    print_status_line(ui_, "Disk error: ", critical_error_text(error));
    // The question below goes on the same status line, so the error text gets its time first.
    ui_.machine.wait_for_retraces(error_text_retraces);

    const bool can_fail = ui_.machine.dos().version() >= first_dos_that_can_fail;
    print_status_line(ui_, "Disk error: (R)etry", can_fail ? " or (F)ail." : "");
    // Below DOS 3.10 only R is accepted, so the result there is always retry and the disk call is
    // tried again until it succeeds.
    const Key key = can_fail ? ui_.keyboard.wait_for_key({Key::r, Key::f})
                             : ui_.keyboard.wait_for_key({Key::r});
    blank_status_line(ui_);
    return key == Key::r ? pc::CriticalAction::retry : pc::CriticalAction::fail;
}

} // namespace brackmoor
