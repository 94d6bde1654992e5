/*
 * Plays the script from inside the game's own frame loop. Each wait for a frame runs commands
 * until one grants frames, while sound goes to the open recordings as it is queued. A failed
 * command is kept, the game is closed, and finish() throws the error afterwards.
 */
#include "replay/replay_host.h"

#include "replay/png_file.h"

#include <utility>

namespace brackmoor::replay {

ReplayHost::ReplayHost(Script script, std::ostream& console)
    : script_(std::move(script)), console_(console) {}

void ReplayHost::finish() {
    for (Recording& recording : recordings_) {
        recording.file.finish();
        // Only the first failure is kept, so an earlier failed command is not masked by a
        // recording.
        if (!recording.file.good() && !failure_) {
            failure_.emplace(recording.line, "cannot write the recording");
        }
    }
    recordings_.clear();
    if (failure_) {
        throw ScriptError(*failure_);
    }
}

// After "frames 3" this call and the next two return; the fourth runs further commands. "frames 0"
// goes straight on to the next command.
void ReplayHost::wait_for_frame(host::Monitor& monitor) {
    while (frames_left_ == 0) {
        // A failed command closes the host too, so that the game goes through its shutdown.
        if (failure_ || next_command_ == script_.size()) {
            reached_end_ = true;
            throw host::Closed{};
        }
        run(script_[next_command_++], monitor);
    }
    --frames_left_;
}

void ReplayHost::queue_sound(const host::FrameSound& sound) {
    for (Recording& recording : recordings_) {
        recording.file.append(sound);
    }
}

void ReplayHost::write_console(char character) {
    console_ << character;
}

void ReplayHost::run(const Command& command, host::Monitor& monitor) {
    if (const auto* event = std::get_if<host::InputEvent>(&command.action)) {
        send(*event);
    } else if (const auto* time = std::get_if<host::TimeOfDay>(&command.action)) {
        time_ = *time;
    } else if (const auto* frames = std::get_if<RunFrames>(&command.action)) {
        frames_left_ = frames->count;
    } else if (const auto& request = std::get<WriteFile>(command.action);
               !write(request, command.line, monitor)) {
        // Not thrown here: no frames are left, so the loop in wait_for_frame() sees the failure
        // next and closes the host.
        failure_.emplace(command.line, "cannot write " + request.path);
    }
}

bool ReplayHost::write(const WriteFile& request, int line, host::Monitor& monitor) {
    switch (request.content) {
    case WriteFile::Content::screen:
        return write_png(request.path, monitor.scan_out());
    case WriteFile::Content::sound:
        // The line is kept so that an error found only in finish() still names its command.
        recordings_.push_back({line, WavFile(request.path)});
        return recordings_.back().file.good();
    case WriteFile::Content::dump:
        // A missing source counts as a failure. The flush brings write errors out before good() is
        // asked.
        return dump_source_ && (std::ofstream(request.path) << dump_source_() << std::flush).good();
    }
    return false;
}

} // namespace brackmoor::replay
