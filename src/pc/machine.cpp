/*
 * Joins the devices into one machine and runs them a frame at a time. wait_for_retrace() plays the
 * sound and timer interrupts, shows the picture, then passes host input to the mouse and keyboard.
 * Interrupts go through vectors_, which starts with default handlers that a program can replace.
 */
#include "pc/machine.h"

#include <limits>
#include <utility>

namespace brackmoor::pc {

namespace {

constexpr int hold_screen_retraces = 4 * host::frames_per_second;

std::filesystem::path program_directory(const char* invoked_as) {
    // The name that we were started by may be a link, or a bare name found on the search path.
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::absolute(invoked_as) : program).parent_path();
}

} // namespace

MachineConfig config_for_command_line(std::span<char* const> arguments) {
    MachineConfig config;
    config.dos.drive.program_directory = program_directory(arguments.front());
    for (const char* argument : arguments.subspan(1)) {
        config.dos.command_tail.append(" ").append(argument);
    }
    return config;
}

Machine::Machine(host::Host& host, MachineConfig config)
    : host_(host), video_(config.video), mouse_(config.mouse_present),
      dos_(*this, host, std::move(config.dos)) {
    set_default_vectors();
}

void Machine::wait_for_retrace() {
    timer_.run_frame([this](int counts) {
        // The sound up to this moment must be rendered before the handler changes the speaker or
        // the OPL2, or the change would be heard too early.
        mixer_.play_until(counts);
        vectors_.timer();
    });
    host_.queue_sound(mixer_.finish_frame());
    host_.wait_for_frame(video_);
    ++retrace_count_;

    // Comes before the new input: it may drop old button changes, and a click arriving in this
    // retrace must not go with them.
    mouse_.advance();
    for (const host::InputEvent& event : host_.take_input()) {
        deliver(event);
    }
    if (keyboard_controller_.advance()) {
        vectors_.keyboard();
    }
}

void Machine::wait_for_retraces(int count) {
    for (int i = 0; i < count; ++i) {
        wait_for_retrace();
    }
}

void Machine::hold_screen() {
    // Keys typed earlier would otherwise end the wait at once.
    bios_.flush_keys();
    try {
        for (int i = 0; i < hold_screen_retraces && !bios_.key_waiting(); ++i) {
            wait_for_retrace();
        }
    } catch (const host::Closed&) {
        // The player has seen enough.
    }
}

std::optional<Division> Machine::divide(u32 dividend, u16 divisor, int line) const {
    // The zero test must come first, since the division after it would be undefined. 131,071 / 2
    // gives 65,535 and fits; 131,072 / 2 gives 65,536 and overflows.
    if (divisor == 0 || dividend / divisor > std::numeric_limits<u16>::max()) {
        vectors_.divide_overflow(static_cast<u16>(line));
        return std::nullopt;
    }
    return Division{static_cast<u16>(dividend / divisor), static_cast<u16>(dividend % divisor)};
}

void Machine::set_default_vectors() {
    vectors_.divide_overflow = [this](u16) {
        for (const char character : std::string_view("Divide overflow\r\n")) {
            dos_.write_char(character);
        }
    };
    vectors_.timer = [this] { bios_.count_tick(); };
    vectors_.keyboard = [this] { bios_.type(keyboard_controller_.scan_code()); };
    // With no handler of the program's own, a critical error is not retried, and Drive reports
    // access_denied.
    vectors_.critical_error = [](CriticalError) { return CriticalAction::fail; };
}

void Machine::deliver(const host::InputEvent& event) {
    if (const auto* key = std::get_if<host::KeyChanged>(&event)) {
        if (key->down) {
            keyboard_controller_.press(key->key);
        } else {
            keyboard_controller_.release(key->key);
        }
    } else if (const auto* motion = std::get_if<host::MouseMoved>(&event)) {
        mouse_.move_to(motion->position);
    } else if (const auto* button = std::get_if<host::ButtonChanged>(&event)) {
        mouse_.set_buttons(button->button, button->down);
    } else {
        // The remaining kind of event lets go of everything held. The releases take the usual
        // queues, so the program sees ordinary break codes and button changes.
        keyboard_controller_.release_all();
        mouse_.set_buttons({host::Button::left, host::Button::right}, false);
    }
}

} // namespace brackmoor::pc
