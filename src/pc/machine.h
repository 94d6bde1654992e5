// The stand-in PC that the game runs on.
//
// Its time is virtual: it moves only when the game waits for a retrace, and interrupts are
// delivered then, on the game's own thread. So nothing spins, nothing needs a lock, and the same
// input gives the same run.
#pragma once

#include "pc/bios.h"
#include "pc/dos.h"
#include "pc/interval_timer.h"
#include "pc/keyboard_controller.h"
#include "pc/mixer.h"
#include "pc/mouse_driver.h"
#include "pc/video/video_system.h"

namespace brackmoor::pc {

struct MachineConfig {
    DosConfig dos;
    VideoConfig video;
    bool mouse_present = true;
};

/// The machine for a program started with main()'s arguments: its command tail, and its data
/// files beside it.
MachineConfig config_for_command_line(std::span<char* const> arguments);

struct Division {
    u16 quotient;
    u16 remainder;
};

class Machine {
public:
    explicit Machine(host::Host& host, MachineConfig config = {});
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    /// Shows the screen and moves on to the next retrace, a sixtieth of a second later, delivering
    /// the interrupts on the way. Throws host::Closed when the window has been closed.
    void wait_for_retrace();
    void wait_for_retraces(int count);
    u64 retrace_count() const { return retrace_count_; }

    /// Keeps a failed program's last words on the screen for a few seconds, or until a key: a
    /// player who started it from a desktop has no console to find them in.
    void hold_screen();

    /// Divides as the processor does. A quotient beyond 16 bits raises the divide overflow, with
    /// the caller's source line for an address, and gives no result.
    std::optional<Division> divide(u32 dividend, u16 divisor, int line = __builtin_LINE()) const;

    InterruptVectors& vectors() { return vectors_; }
    Bios& bios() { return bios_; }
    Dos& dos() { return dos_; }
    VideoSystem& video() { return video_; }
    KeyboardController& keyboard_controller() { return keyboard_controller_; }
    MouseDriver& mouse() { return mouse_; }
    IntervalTimer& timer() { return timer_; }
    Speaker& speaker() { return mixer_.speaker(); }
    Opl2& opl2() { return mixer_.opl2(); }

private:
    void set_default_vectors();
    void deliver(const host::InputEvent& event);

    host::Host& host_;
    InterruptVectors vectors_;
    Bios bios_;
    VideoSystem video_;
    KeyboardController keyboard_controller_;
    MouseDriver mouse_;
    IntervalTimer timer_;
    Mixer mixer_;
    Dos dos_;
    u64 retrace_count_ = 0;
};

} // namespace brackmoor::pc
