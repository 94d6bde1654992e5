// The desktop's audio device. It is opened for the first sound that can be heard, so it neither
// delays the start nor costs anything in a silent game. If it cannot be opened, the game is silent.
#pragma once

#include "host/sound_pacer.h"

#include <SDL_audio.h>

namespace brackmoor::host {

class SdlAudio {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio();

    void queue(const FrameSound& sound);

private:
    bool tried_to_open_ = false;
    SDL_AudioDeviceID device_ = 0;
    SoundPacer pacer_;
};

} // namespace brackmoor::host
