// The four bit planes of an EGA or VGA, and the graphics controller that stands between them and
// the processor. Each address holds one byte of every plane; a read loads all four into the
// latches, and a write passes through
//
//     set/reset -> function (with the latches) -> bit mask (else the latches) -> map mask
//
// The four bytes of an address are kept in one word, so each stage is one operation for all planes.
#pragma once

#include "base/geometry.h"
#include "base/types.h"

#include <vector>

namespace brackmoor::pc {

inline constexpr int plane_count = 4;
inline constexpr int planar_pitch = 40; ///< addresses from one screen line to the next

/// Bit n stands for plane n.
using PlaneSet = u8;
inline constexpr PlaneSet all_planes = 0x0F;

constexpr PlaneSet only_plane(int plane) {
    return static_cast<PlaneSet>(1 << plane);
}

enum class WriteMode : u8 {
    data = 0,    ///< the byte written, or the set/reset colour on the planes where that is enabled
    latches = 1, ///< the latches, whatever is written
    stencil = 3, ///< the set/reset colour, the byte written narrowing the bit mask
};

enum class Function : u8 { replace, bit_and, bit_or, bit_xor };

/// The graphics controller's registers and the sequencer's map mask. The defaults are the resting
/// state, in which a byte goes unchanged to all planes.
struct PlanarRegisters {
    PlaneSet map_mask = all_planes;
    WriteMode write_mode = WriteMode::data;
    Function function = Function::replace;
    u8 set_reset = 0;
    PlaneSet enable_set_reset = 0;
    u8 bit_mask = 0xFF;
    u8 read_map = 0;

    friend constexpr bool operator==(const PlanarRegisters&, const PlanarRegisters&) = default;
};

/// A rectangle of addresses.
struct PlanarBlock {
    int offset = 0;
    int width = 1;
    int lines = 1;
    int pitch = planar_pitch;

    constexpr int address(int column, int line) const { return offset + line * pitch + column; }
};

/// Lines of bytes in system memory.
struct ByteRows {
    Bytes bytes;
    int pitch = 0;
};

/// The processor's loops over video memory are offered whole, and inline, so that the compiler can
/// drop the stages that the registers have switched off.
class PlanarCard {
public:
    static constexpr int address_count = 0x10000;

    void reset();

    void program(const PlanarRegisters& registers) { registers_ = registers; }
    const PlanarRegisters& registers() const { return registers_; }

    /// Loads the latches, and returns the byte of the plane that `read_map` selects.
    u8 read(int offset) {
        latches_ = memory_[offset];
        return static_cast<u8>(latches_ >> 8 * (registers_.read_map % plane_count));
    }

    /// Writes `value` to every address without reading any, so the latches keep what they hold.
    void fill(PlanarBlock to, u8 value) {
        write_each(to, [value, held = latches_](Word, int, int) { return Access{held, value}; });
    }

    /// Writes the bytes of `from`, each after a read of its destination.
    void update(PlanarBlock to, ByteRows from) {
        write_each(to, [from](Word old, int column, int line) {
            return Access{old, from.bytes[line * from.pitch + column]};
        });
    }

    /// Reads each address of `from` and writes to its place in `to`, top line first. It is meant
    /// for the latches and for set/reset, where the byte written does not matter.
    void move(PlanarBlock to, PlanarBlock from) {
        write_each(to, [from, memory = std::span{memory_}](Word, int column, int line) {
            return Access{memory[from.address(column, line)], 0};
        });
    }

    /// A colour number for each pixel of the screen that begins at address `display_start`.
    Bytes pixels(u16 display_start);

private:
    /// Plane n is byte n, counted from the low end.
    using Word = u32;

    struct Access {
        Word latches;
        u8 value;
    };

    static constexpr Word on_every_plane(u8 value) { return value * 0x01010101U; }

    /// 0xFF in the bytes of the given planes.
    static constexpr Word lanes_of(PlaneSet planes) {
        return ((planes & all_planes) * 0x00204081U & 0x01010101U) * 0xFF;
    }

    static constexpr Word blend(Word chosen, Word other, Word choice) {
        return (chosen & choice) | (other & ~choice);
    }

    static constexpr Word apply(Function function, Word data, Word latches) {
        switch (function) {
        case Function::bit_and:
            return data & latches;
        case Function::bit_or:
            return data | latches;
        case Function::bit_xor:
            return data ^ latches;
        default:
            return data;
        }
    }

    /// What the graphics controller hands to the planes.
    static constexpr Word output(const PlanarRegisters& registers, Access access) {
        if (registers.write_mode == WriteMode::latches) {
            return access.latches;
        }
        const bool stencil = registers.write_mode == WriteMode::stencil;
        const Word written = on_every_plane(access.value);
        const Word forced = lanes_of(stencil ? all_planes : registers.enable_set_reset);
        const Word data = blend(lanes_of(registers.set_reset), written, forced);
        const Word mask = on_every_plane(registers.bit_mask) & (stencil ? written : ~Word{0});
        return blend(apply(registers.function, data, access.latches), access.latches, mask);
    }

    template <typename AccessAt>
    void write_each(PlanarBlock to, AccessAt access_at) {
        const PlanarRegisters registers = registers_;
        const Word enabled = lanes_of(registers.map_mask);
        const std::span memory{memory_};
        Word latches = latches_;
        for (int line = 0; line < to.lines; ++line) {
            for (int column = 0; column < to.width; ++column) {
                Word& word = memory[to.address(column, line)];
                const Access access = access_at(word, column, line);
                word = blend(output(registers, access), word, enabled);
                latches = access.latches;
            }
        }
        latches_ = latches;
        written_ = true;
    }

    PlanarRegisters registers_;
    Word latches_ = 0;
    std::vector<Word> memory_ = std::vector<Word>(address_count);

    std::vector<u8> pixels_ = std::vector<u8>(whole_screen.width * whole_screen.height);
    u16 shown_start_ = 0;
    bool written_ = true; ///< since `pixels_` was made
};

} // namespace brackmoor::pc
