// Names for what the game draws. Each driver knows where its own files keep them, and in what form.
#pragma once

#include "base/types.h"

namespace brackmoor {

/// A colour number 0-15 (0-3 on CGA). What it looks like depends on the palette.
using Colour = u8;

inline constexpr int colour_count = 16;

/// The colours of the game palette that the code itself draws with.
namespace colours {
inline constexpr Colour black = 0;
inline constexpr Colour white = 1;
inline constexpr Colour red = 6;
inline constexpr Colour charcoal = 7;
inline constexpr Colour lamp = 9; ///< follows the street lamps
inline constexpr Colour dark_blue = 10;
inline constexpr Colour blue = 11;
inline constexpr Colour cream = 15;
} // namespace colours

/// The CGA's four, which never change.
namespace cga_colours {
inline constexpr Colour black = 0;
inline constexpr Colour cyan = 1;
inline constexpr Colour magenta = 2;
inline constexpr Colour white = 3;
inline constexpr int count = 4;
} // namespace cga_colours

enum class Picture : u8 {
    office,
    notice_board,
    court,
    swat,
    roll_call,
    bad_ending,
    good_ending,
};

/// The fixed palettes of the adapters that cannot take a picture's own colours.
enum class PaletteNumber : u8 { ending, notice_board, court, office, game, zone, roll_call };

/// The three pictures of the bottom-left corner.
enum class Panel : u8 { on_foot, in_car, message_window };

enum class ImageSet : u8 {
    identikit,         ///< 64 layers of 32 x 16: 32 x sex + 8 x layer + variant
    court_faces,       ///< 64 x 64: the defence counsel, the prosecutor
    court_mouths,      ///< 16 x 16, six each: the prosecutor, the defence counsel, the judge
    sergeant_mouths,   ///< six of 32 x 32 (CGA: 32 x 16)
    computer_pictures, ///< four of 32 x 32
    zone_tile,         ///< one of 64 x 32
    dock_people,       ///< a woman 64 pixels wide, a man 96
};

struct Image {
    ImageSet set;
    int index = 0;
};

} // namespace brackmoor
