// What the stand-in PC costs a frame: in silence, with the speaker, and with the OPL2 at full load.

#include "pc/machine.h"
#include "support/fake_host.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace brackmoor::pc {
namespace {

void run_frames(benchmark::State& state, void (*start_sound)(Machine&)) {
    FakeHost host;
    host.frame_limit = std::numeric_limits<int>::max();
    Machine machine(host);
    start_sound(machine);
    for ([[maybe_unused]] auto frame : state) {
        machine.wait_for_retrace();
    }
    state.counters["times_real_time"] = benchmark::Counter(
        1.0 / host::frames_per_second, benchmark::Counter::kIsIterationInvariantRate);
}

void stay_silent(Machine& /*machine*/) {}

void beep(Machine& machine) {
    machine.speaker().set_divisor(1000);
    machine.speaker().set_gate(true);
}

/// Nine held notes with feedback, tremolo and vibrato.
void play_chord(Machine& machine) {
    Opl2& chip = machine.opl2();
    for (int channel = 0; channel < opl2::channel_count; ++channel) {
        for (const int offset : {opl2::modulator_offset(channel), opl2::carrier_offset(channel)}) {
            chip.write(opl2::character + offset, 0xE1);
            chip.write(opl2::level + offset, 0x50);
            chip.write(opl2::attack_decay + offset, 0xF0);
        }
        chip.write(opl2::feedback_connection + channel, 0x0A);
        chip.write(opl2::frequency_low + channel, static_cast<u8>(channel * 20));
        chip.write(opl2::frequency_high + channel, 0x32);
    }
}

BENCHMARK_CAPTURE(run_frames, silence, stay_silent);
BENCHMARK_CAPTURE(run_frames, speaker, beep);
BENCHMARK_CAPTURE(run_frames, nine_opl2_channels, play_chord);

} // namespace
} // namespace brackmoor::pc
