// The machine's display adapter, with its BIOS and the monitor that a host looks at.
#pragma once

#include "host/frame.h"
#include "pc/video/video_bios.h"
#include "pc/video/video_config.h"
#include "pc/video/video_hardware.h"

namespace brackmoor::pc {

class VideoSystem final : public host::Monitor {
public:
    explicit VideoSystem(const VideoConfig& config = {});
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

    VideoBios& bios() { return bios_; }
    VideoHardware& hardware() { return hardware_; }

    /// Console output. It shows in the text modes.
    void write_teletype(char character) { hardware_.text.write_teletype(character); }

    host::Frame scan_out() override;

private:
    VideoHardware hardware_;
    VideoBios bios_;
};

} // namespace brackmoor::pc
