// Plays the sound module on the OPL2. Every effect is a position of the module; the player never
// stops by itself, so an effect ends by jumping to a silent loop.
#pragma once

#include "sound/sound_module.h"

#include <array>
#include <optional>

namespace brackmoor {

namespace pc {
class Opl2;
}

class AdlibPlayer {
public:
    /// `module` must pass is_valid_sound_module by the time an effect starts.
    AdlibPlayer(pc::Opl2& chip, Bytes module) : chip_(chip), module_(module) {}

    /// The speed carries over from the last effect.
    void start_adlib_effect(u8 position);
    void stop_adlib();
    /// Called 50 times a second. A row is played every speed + 1 ticks.
    void tick_adlib_player();
    /// The game has no use for it at present.
    void reload_adlib_instruments();

private:
    struct AdlibChannel {
        int slide = 0;
        u16 pitch = 0; ///< block and F-number, which slide as one number
        std::optional<int> instrument;
    };

    void reset_adlib_chip();
    void init_adlib_chip();
    void silence_adlib_channel(int channel);
    void load_adlib_instrument(int instrument, int channel);
    void write_adlib_frequency(int channel, u16 frequency);
    void strike(int channel, u16 pitch);
    void play_adlib_row();
    void play_adlib_cell(AdlibPatternCell cell, int channel);
    void obey(AdlibPatternCell command);

    pc::Opl2& chip_;
    SoundModule module_;
    std::array<AdlibChannel, module_layout::channel_count> channels_;
    bool playing_ = false;
    u8 position_ = 0; ///< wraps
    int row_ = 0;
    /// An effect sets its own speed in its first row, but that row waits for the speed before it.
    /// Every effect ends in a loop at the top speed, so the first one starts as if after another,
    /// at once, and not 140 ms late.
    u8 speed_ = 0;
    u8 tick_ = 0;
};

} // namespace brackmoor
