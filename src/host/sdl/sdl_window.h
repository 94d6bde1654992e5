// The game's window: resizable, with the screen at 4:3 in the middle of it.
#pragma once

#include "base/geometry.h"
#include "host/frame.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace brackmoor::host {

class SdlWindow {
public:
    /// Throws std::runtime_error if there is no display.
    explicit SdlWindow(const char* title);

    /// Does nothing if the window shows this very picture already.
    void show(const Frame& frame);
    /// The window has been uncovered or resized, and must be drawn again.
    void invalidate() { stale_ = true; }

    /// `point` is in the units of SDL's mouse events, which on a HiDPI display are not pixels.
    Point game_pixel(Point point) const;

private:
    /// Starts and stops SDL.
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { SDL_Quit(); }
    };

    struct Destroy {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    template <typename Resource>
    using Owned = std::unique_ptr<Resource, Destroy>;

    void fit_texture(Owned<SDL_Texture>& texture, SDL_TextureAccess access, Point size);
    void upload(const Frame& frame);
    void draw_smoothed(const Frame& frame, Rect viewport);
    void draw_changed_rows(const Frame& frame, Rect viewport);

    Library library_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    Owned<SDL_Texture> screen_;
    Owned<SDL_Texture> enlarged_;
    bool accelerated_ = false;
    bool stale_ = true;
    std::vector<u8> shown_pixels_;
    decltype(Frame::palette) shown_palette_{};
};

} // namespace brackmoor::host
