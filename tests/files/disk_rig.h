// A machine with two empty directories and a disk that fails on request.
#pragma once

#include "pc/machine.h"
#include "support/fake_host.h"
#include "support/temporary_directory.h"

namespace brackmoor {

struct DiskRig {
    pc::MachineConfig config() {
        pc::MachineConfig result;
        // The function keeps a pointer to the rig and reads fault at each operation, so fail()
        // works on a machine already built.
        result.dos.drive = {working.path(), program.path(),
                            [this](pc::DiskOperation operation, std::string_view) {
                                return operation == failing ? fault : std::nullopt;
                            }};
        return result;
    }

    void fail(pc::DiskOperation operation, std::errc error) {
        failing = operation;
        fault = error;
    }

    // config() runs while machine is being initialised, so the directories and the fault must stay
    // declared above it.
    TemporaryDirectory working;
    TemporaryDirectory program;
    pc::DiskOperation failing{};
    std::optional<std::errc> fault;
    FakeHost host;
    pc::Machine machine{host, config()};
    pc::Dos& dos = machine.dos();
};

} // namespace brackmoor
