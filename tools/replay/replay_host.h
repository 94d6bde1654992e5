// A host with no window and no sleep, whose player is a script. The script's end closes it.
#pragma once

#include "replay/script.h"
#include "replay/wav_file.h"

#include <functional>
#include <optional>
#include <utility>

namespace brackmoor::replay {

/// Makes the text that the `dump` command writes.
using DumpSource = std::function<std::string()>;

class ReplayHost final : public host::Host {
public:
    ReplayHost(Script script, std::ostream& console);

    void set_dump_source(DumpSource source) { dump_source_ = std::move(source); }

    bool reached_end() const { return reached_end_; }
    /// Completes the recordings. Throws ScriptError for the command that failed, if one has.
    void finish();

    void wait_for_frame(host::Monitor& monitor) override;
    void queue_sound(const host::FrameSound& sound) override;
    host::TimeOfDay time_of_day() override { return time_; }
    void write_console(char character) override;

private:
    struct Recording {
        int line;
        WavFile file;
    };

    void run(const Command& command, host::Monitor& monitor);
    bool write(const WriteFile& request, int line, host::Monitor& monitor);

    Script script_;
    std::ostream& console_;
    DumpSource dump_source_;
    std::size_t next_command_ = 0;
    int frames_left_ = 0;
    bool reached_end_ = false;
    std::optional<ScriptError> failure_;
    host::TimeOfDay time_;
    std::vector<Recording> recordings_;
};

} // namespace brackmoor::replay
