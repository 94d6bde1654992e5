/*
 * Looks up the sixteen monitor colours that stand for a palette number in a constant table, and
 * returns them by value.
 */
#include "video/common/palette_table.h"

namespace brackmoor {

pc::RgbiPalette fixed_palette(PaletteNumber number) {
    using enum pc::Rgbi;
    // The palette number is the row index, so the rows must keep the order of PaletteNumber.
    // Within a row the position is the colour number: in the game row, colour 5 is light_red. Two
    // numbers may share a colour, as 2 and 3 are both grey in the zone screen row.
    static constexpr std::array<pc::RgbiPalette, 7> palette_table{{
        // ending
        {black, white, grey, white, grey, light_cyan, red, dark_grey, red, yellow, white,
         light_cyan, brown, red, cyan, dark_grey},
        // notice board
        {black, white, light_cyan, white, grey, dark_grey, light_red, dark_grey, red, cyan,
         dark_grey, light_blue, green, brown, black, grey},
        // court
        {black, white, cyan, grey, black, light_red, brown, dark_grey, red, yellow, white, black,
         dark_grey, grey, brown, white},
        // office
        {black, dark_grey, white, white, grey, black, green, black, light_red, cyan, blue,
         light_cyan, green, brown, red, grey},
        // game
        {black, white, grey, white, dark_grey, light_red, red, black, red, yellow, blue, light_blue,
         green, brown, yellow, white},
        // zone screen
        {black, white, grey, grey, yellow, light_red, black, blue, red, cyan, black, light_blue,
         green, dark_grey, yellow, light_blue},
        // roll call
        {black, white, grey, white, dark_grey, light_red, brown, red, brown, yellow, white, black,
         dark_grey, light_blue, cyan, white},
    }};
    return palette_table[number_of(number)];
}

} // namespace brackmoor
