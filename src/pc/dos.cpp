/*
 * Serves console output through the machine's video and the host's console, and key input from the
 * BIOS type-ahead buffer.
 */
#include "pc/dos.h"

#include "pc/machine.h"

#include <utility>

namespace brackmoor::pc {

Dos::Dos(Machine& machine, host::Host& host, DosConfig config)
    : machine_(machine), host_(host), version_(config.version),
      command_tail_(std::move(config.command_tail)),
      drive_(std::move(config.drive), machine.vectors()) {}

void Dos::write_char(char character) {
    machine_.video().write_teletype(character);
    // The host gets no carriage returns, so a CR LF pair reaches it as a bare line feed.
    if (character != '\r') {
        host_.write_console(character);
    }
}

char Dos::read_key() {
    for (;;) {
        if (const auto key = machine_.bios().take_key()) {
            return *key;
        }
        machine_.wait_for_retrace();
    }
}

bool Dos::key_waiting() const {
    return machine_.bios().key_waiting();
}

void Dos::flush_keys() {
    machine_.bios().flush_keys();
}

} // namespace brackmoor::pc
