#include "host/sdl/sdl_window.h"

#include "host/viewport.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brackmoor::host {

namespace {

constexpr Point smallest_window{320, 240};

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

template <typename Resource>
Resource* checked(Resource* resource) {
    if (resource == nullptr) {
        fail("cannot draw in a window");
    }
    return resource;
}

/// Without a display SDL falls back, unasked, on a driver that shows nothing.
bool has_display() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool asked_for = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    return asked_for || (driver != "offscreen" && driver != "dummy");
}

/// Three times the smallest size on most desktops, less if that does not fit, more on a tall one.
Point first_window_size() {
    constexpr int usual_scale = 3;
    int scale = usual_scale;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        const int most = viewport_in(desktop.w, desktop.h).height / smallest_window.y;
        scale = most <= usual_scale ? std::max(most, 1) : most * 4 / 5;
    }
    return {smallest_window.x * scale, smallest_window.y * scale};
}

bool is_graphics_mode(const Frame& frame) {
    return frame.width == whole_screen.width;
}

Bytes row_of(Bytes pixels, int width, int y) {
    return pixels.subspan(y * width, width);
}

bool same(Bytes a, Bytes b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

int divide_rounding_up(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

} // namespace

SdlWindow::Library::Library() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail("there is no display to open a window on");
    }
    if (!has_display()) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
    SDL_StopTextInput(); // or an input method may swallow keys
}

SdlWindow::SdlWindow(const char* title) {
    const Point size = first_window_size();
    // Hidden at first, because making a renderer may close the window and open another.
    window_.reset(checked(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)));
    SDL_SetWindowMinimumSize(window_.get(), smallest_window.x, smallest_window.y);

    // No vertical sync: the game's pace must not depend on the monitor's.
    renderer_.reset(checked(SDL_CreateRenderer(window_.get(), -1, 0)));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    SDL_ShowWindow(window_.get());
}

void SdlWindow::show(const Frame& frame) {
    stale_ =
        stale_ || frame.palette != shown_palette_ || frame.pixels.size() != shown_pixels_.size();
    if (!stale_ && same(frame.pixels, shown_pixels_)) {
        return;
    }
    // In graphics mode the game draws its own pointer.
    SDL_ShowCursor(is_graphics_mode(frame) ? SDL_DISABLE : SDL_ENABLE);
    upload(frame);

    Point size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    if (accelerated_) {
        draw_smoothed(frame, viewport_in(size.x, size.y));
    } else {
        draw_changed_rows(frame, viewport_in(size.x, size.y));
    }
    SDL_RenderPresent(renderer_.get());

    shown_palette_ = frame.palette;
    shown_pixels_.assign(frame.pixels.begin(), frame.pixels.end());
    stale_ = false;
}

Point SdlWindow::game_pixel(Point point) const {
    Point size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return game_pixel_at(point, viewport_in(size.x, size.y));
}

void SdlWindow::fit_texture(Owned<SDL_Texture>& texture, SDL_TextureAccess access, Point size) {
    Point old_size;
    if (texture) {
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &old_size.x, &old_size.y);
    }
    if (old_size != size) {
        texture.reset(checked(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, access, size.x, size.y)));
    }
}

void SdlWindow::upload(const Frame& frame) {
    fit_texture(screen_, SDL_TEXTUREACCESS_STREAMING, {frame.width, frame.height});
    void* memory = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(screen_.get(), nullptr, &memory, &pitch) != 0) {
        return;
    }
    for (int y = 0; y < frame.height; ++y) {
        u32* row = static_cast<u32*>(memory) + y * (pitch / sizeof(u32));
        std::ranges::transform(row_of(frame.pixels, frame.width, y), row,
                               [&](u8 colour) { return frame.palette[colour]; });
    }
    SDL_UnlockTexture(screen_.get());
}

/// Enlarges the screen by whole factors to just beyond the viewport, and smooths it down from
/// there: its pixels stay crisp, and yet are all the same size.
void SdlWindow::draw_smoothed(const Frame& frame, Rect viewport) {
    fit_texture(enlarged_, SDL_TEXTUREACCESS_TARGET,
                {frame.width * divide_rounding_up(viewport.width, frame.width),
                 frame.height * divide_rounding_up(viewport.height, frame.height)});
    SDL_SetTextureScaleMode(enlarged_.get(), SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer_.get(), enlarged_.get());
    SDL_RenderCopy(renderer_.get(), screen_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer_.get(), nullptr);

    const SDL_Rect place{viewport.left, viewport.top, viewport.width, viewport.height};
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), enlarged_.get(), nullptr, &place);
}

/// For the software renderer, which cannot afford smoothing but does keep its last picture.
void SdlWindow::draw_changed_rows(const Frame& frame, Rect viewport) {
    if (stale_) {
        SDL_RenderClear(renderer_.get());
    }
    const auto top_of = [&](int y) { return viewport.top + y * viewport.height / frame.height; };
    for (int y = 0; y < frame.height; ++y) {
        if (stale_ ||
            !same(row_of(frame.pixels, frame.width, y), row_of(shown_pixels_, frame.width, y))) {
            const SDL_Rect row{0, y, frame.width, 1};
            const SDL_Rect place{viewport.left, top_of(y), viewport.width,
                                 top_of(y + 1) - top_of(y)};
            SDL_RenderCopy(renderer_.get(), screen_.get(), &row, &place);
        }
    }
}

} // namespace brackmoor::host
