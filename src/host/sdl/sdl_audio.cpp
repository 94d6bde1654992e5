/*
 * Feeds the game's sound to SDL's audio queue one frame at a time, opening the device at the first
 * frame that is not all zeros.
 */
#include "host/sdl/sdl_audio.h"

#include <SDL.h>

namespace brackmoor::host {

namespace {

// 48000 / 100 = 480 samples, a hundredth of a second.
constexpr int device_buffer_samples = samples_per_second / 100;

/// 0 if there is no device.
SDL_AudioDeviceID open_device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return 0;
    }
    SDL_AudioSpec format{};
    format.freq = samples_per_second;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = device_buffer_samples;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device != 0) {
        // SDL opens a device paused.
        SDL_PauseAudioDevice(device, 0);
    }
    return device;
}

} // namespace

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
}

void SdlAudio::queue(const FrameSound& sound) {
    if (!tried_to_open_ && sound != FrameSound{}) {
        // Set before the attempt, so a failed one is not repeated every frame.
        tried_to_open_ = true;
        device_ = open_device();
    }
    if (device_ != 0) {
        // SDL counts bytes and the pacer samples: 1600 bytes are 800 samples, one frame.
        const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(i16));
        const auto samples = pacer_.fit(sound, queued);
        SDL_QueueAudio(device_, samples.data(), static_cast<u32>(samples.size_bytes()));
    }
}

} // namespace brackmoor::host
