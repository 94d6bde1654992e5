/*
 * Joins SDL's window, audio and events to the Host interface. The program drives it all through
 * wait_for_frame, which shows a picture, sleeps until the next frame is due and then turns SDL's
 * waiting events into input for take_input. Closing the window sets a flag, which wait_for_frame
 * turns into a Closed exception that unwinds the program back to run_in_window.
 */
#include "host/sdl/sdl_host.h"

#include "host/frame_pacer.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_keys.h"
#include "host/sdl/sdl_window.h"

#include <ctime>
#include <iostream>
#include <thread>

namespace brackmoor::host {

namespace {

class SdlHost final : public Host {
public:
    explicit SdlHost(const char* title) : window_(title) {}

    void wait_for_frame(Monitor& monitor) override;
    void queue_sound(const FrameSound& sound) override { audio_.queue(sound); }
    TimeOfDay time_of_day() override;
    void write_console(char character) override;

private:
    void handle(const SDL_Event& event);
    void handle_button(const SDL_MouseButtonEvent& event);
    void handle_window(const SDL_WindowEvent& event);

    // Must stay ahead of audio_: members are destroyed in reverse, so the audio device is closed
    // before the window's library shuts SDL down.
    SdlWindow window_;
    SdlAudio audio_;
    FramePacer pacer_;
    bool closed_ = false;
};

void SdlHost::wait_for_frame(Monitor& monitor) {
    if (!closed_) {
        window_.show(monitor.scan_out());
        std::this_thread::sleep_until(pacer_.next_frame(FramePacer::Clock::now()));
        // Polled after the sleep, so the program gets input that arrived during it. The queue is
        // emptied even when a quit event turns up midway.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            handle(event);
        }
    }
    if (closed_) {
        throw Closed{};
    }
}

TimeOfDay SdlHost::time_of_day() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole_seconds = system_clock::to_time_t(now);
    // localtime returns a pointer to storage that later calls overwrite, hence the copy.
    const std::tm local = *std::localtime(&whole_seconds);
    // The remainder drops the whole seconds: 12.345 s leaves 0.345 s, which gives 34.
    const auto hundredths = now.time_since_epoch() % seconds(1) / milliseconds(10);
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(hundredths)};
}

void SdlHost::write_console(char character) {
    std::cout << character;
    if (character == '\n') {
        std::cout.flush();
    }
}

void SdlHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Drops keys that the PC lacks, and the desktop's repeats, which SDL marks with a nonzero
        // count.
        if (const auto key = key_at(event.key.keysym.scancode); key && event.key.repeat == 0) {
            send(KeyChanged{*key, event.type == SDL_KEYDOWN});
        }
        break;
    case SDL_MOUSEMOTION:
        send(MouseMoved{window_.game_pixel({event.motion.x, event.motion.y})});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handle_button(event.button);
        break;
    case SDL_WINDOWEVENT:
        handle_window(event.window);
        break;
    case SDL_QUIT:
        closed_ = true;
        break;
    default:
        break;
    }
}

void SdlHost::handle_button(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT || event.button == SDL_BUTTON_RIGHT) {
        const Button button = event.button == SDL_BUTTON_LEFT ? Button::left : Button::right;
        // A ButtonChanged has no position of its own, so the place of the click is sent ahead of
        // it.
        send(MouseMoved{window_.game_pixel({event.x, event.y})});
        send(ButtonChanged{button, event.state == SDL_PRESSED});
    }
}

void SdlHost::handle_window(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        send(FocusLost{});
    }
    // Done for every window event, not just resizing or uncovering. One too many costs no more
    // than a redraw.
    window_.invalidate();
}

} // namespace

int run_in_window(const char* title, const std::function<int(Host&)>& program) {
    try {
        // Built inside the try, so a window that cannot be opened is reported like any other
        // error. By the time a catch block runs, the host is destroyed and the window gone.
        SdlHost host(title);
        return program(host);
    } catch (const Closed&) {
        return 0;
    } catch (const std::exception& error) {
        std::cerr << title << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace brackmoor::host
