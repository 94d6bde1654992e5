/*
 * Holds the load tables of the EGA, Tandy and CGA builds, joined at compile time from shared and
 * separate parts. A row ties a file to its disk, its place in a 64 KB buffer and its size, and the
 * order of rows is the order of loading. Nothing here checks that areas fit or stay apart, so a
 * new size means working out again the offsets that follow it in the same buffer. A file that a
 * build lacks has no row: EGA has no identikit_women, CGA no swat_picture, and Tandy neither of
 * these nor a sound_module.
 */
#include "files/load_tables.h"

#include <algorithm>
#include <array>

namespace brackmoor {

namespace {

using enum DataFile;
using enum Disk;
using enum Buffer;

// clang-format off
constexpr auto city_and_texts = std::to_array<FileLoadEntry>({
    {map, program, map_segment, 0x0000, 57'600, "calvry.map"},
    {language, program, scratch_segment, 0x0000, 30'355, "all_lang.bin"},
});

// Starts 0x01F2 (498) bytes into its buffer and ends at 0x1A50. No row covers the bytes before it,
// so DataFiles::buffer() reaches them, but area() and from() do not.
constexpr auto adlib_effects = std::to_array<FileLoadEntry>({
    {sound_module, program, sound_segment, 0x01F2, 6238, "calvfx.etd"},
});

// Within each buffer the areas touch, so offset plus size gives the next offset. font8 ends at
// 0x0300, where prop_font starts, and the 4852 (0x12F4) bytes of that end at 0x15F4, where
// narrow_font starts. The rows are not in address order, as prop_font and block_masks show, so
// look for a file's neighbour by its offset. A file that grew by one byte would overlap the next,
// and whichever loads later would overwrite the shared part. The fullest buffer here,
// sprite_segment, ends at 0xEA00 and has 0x1600 bytes to spare.
constexpr auto colour_graphics = std::to_array<FileLoadEntry>({
    {font8, colour_data, small_graphics_segment, 0x0000, 768, "graphics\\font2.dat"},
    {narrow_font, colour_data, small_graphics_segment, 0x15F4, 768, "graphics\\64column.inv"},
    {colour_font, colour_data, small_graphics_segment, 0x18F4, 1888, "graphics\\digichar.ega"},
    {pointer, colour_data, small_graphics_segment, 0x2054, 1920, "graphics\\mouseptr.rot"},
    {identikit, colour_data, small_graphics_segment, 0x27D4, 16'384, "graphics\\identik2.dat"},
    {officer_heads, colour_data, small_graphics_segment, 0x67D4, 4608, "graphics\\digoffic.dat"},
    {mini_map, colour_data, small_graphics_segment, 0x79D4, 7680, "graphics\\mini_map.bpl"},
    {prop_font, colour_data, small_graphics_segment, 0x0300, 4852, "graphics\\helv16.fnt"},
    {map_blocks, colour_data, block_segment, 0x0000, 32'768, "graphics\\calvbloc.ega"},
    {block_masks, colour_data, sprite_segment, 0xCA00, 8192, "graphics\\calvmask.dat"},
    {car_sprites, colour_data, sprite_segment, 0x0000, 30'720, "graphics\\allcars.ega"},
    {police_car_sprites, colour_data, sprite_segment, 0x7800, 6144, "graphics\\newofcar.ega"},
    {swat_van_sprites, colour_data, sprite_segment, 0x9000, 2048, "graphics\\swatvan.ega"},
    {officer_sprites, colour_data, sprite_segment, 0x9800, 1152, "graphics\\officers.ega"},
    {pedestrian_sprites, colour_data, sprite_segment, 0x9C80, 4608, "graphics\\allpedest.ega"},
    {drunk_sprites, colour_data, sprite_segment, 0xAE80, 1152, "graphics\\drunk.ega"},
    {light_sprites, colour_data, sprite_segment, 0xB300, 1536, "graphics\\alllight.ega"},
    {train_sprites, colour_data, sprite_segment, 0xB900, 512, "graphics\\train.ega"},
    {signal_sprites, colour_data, sprite_segment, 0xBB00, 1536, "graphics\\trsignal.ega"},
    {road_block_sprites, colour_data, sprite_segment, 0xC100, 384, "graphics\\pathbloc.ega"},
    {zone_tile, colour_data, sprite_segment, 0xC280, 1024, "graphics\\dronebox.ega"},
    {marker_sprites, colour_data, sprite_segment, 0xC680, 512, "graphics\\crimptr.ega"},
    {arrow_sprites, colour_data, sprite_segment, 0xC880, 256, "graphics\\mappoint.ega"},
    {cursor_sprite, colour_data, sprite_segment, 0xC980, 128, "graphics\\cursor.ega"},
    {panels, colour_data, panel_segment, 0x0000, 15'360, "graphics\\pcpanels.dat"},
    {court_faces, colour_data, panel_segment, 0x3C00, 4096, "graphics\\c_faces.dat"},
    {court_mouths, colour_data, panel_segment, 0x4C00, 2304, "graphics\\c_mouths.dat"},
    {sergeant_mouths, colour_data, panel_segment, 0x5500, 3072, "graphics\\voskmth.dat"},
    {dock_people, colour_data, panel_segment, 0x6100, 5120, "graphics\\crtpeopl.ega"},
    {icons, colour_data, icon_segment, 0x0000, 19'200, "graphics\\icons.dat"},
    {hashed_heads, colour_data, icon_segment, 0x4B00, 3456, "graphics\\hashface.dat"},
    {computer_pictures, colour_data, icon_segment, 0x5880, 2048, "graphics\\investig.dat"},
    {office_picture, colour_data, first_picture_segment, 0x0000, 17'474, "graphics\\office.cmp"},
    {notice_board_picture, colour_data, first_picture_segment, 0x4442, 14'450, "graphics\\noticebd.cmp"},
    {court_picture, colour_data, first_picture_segment, 0x7CB4, 18'602, "graphics\\court.cmp"},
});

// The pictures lie end to end: 12,964 is 0x32A4, where roll_call_picture starts, and adding its
// 16,573 (0x40BD) bytes gives 0x7361, where bad_ending_picture starts. The last one ends at
// 0xF772, which leaves only 2190 bytes of the buffer.
constexpr auto ega_pictures = std::to_array<FileLoadEntry>({
    {swat_picture, colour_data, second_picture_segment, 0x0000, 12'964, "graphics\\swatpic.cmp"},
    {roll_call_picture, colour_data, second_picture_segment, 0x32A4, 16'573, "graphics\\rollcall.cmp"},
    {bad_ending_picture, colour_data, second_picture_segment, 0x7361, 17'621, "graphics\\castell1.cmp"},
    {good_ending_picture, colour_data, second_picture_segment, 0xB836, 16'188, "graphics\\castell2.cmp"},
});

// Without swat_picture, each of the others lies 0x32A4 lower than in the EGA table: 0x7361 becomes
// 0x40BD. Code must therefore find a picture by its DataFile and not by a fixed offset. The files
// are the same ones, so a new size has to go into both tables.
constexpr auto tandy_pictures = std::to_array<FileLoadEntry>({
    {roll_call_picture, colour_data, second_picture_segment, 0x0000, 16'573, "graphics\\rollcall.cmp"},
    {bad_ending_picture, colour_data, second_picture_segment, 0x40BD, 17'621, "graphics\\castell1.cmp"},
    {good_ending_picture, colour_data, second_picture_segment, 0x8592, 16'188, "graphics\\castell2.cmp"},
});

/// Icon n lies at n * 192: the file holds icons 1-49, and the hashed heads follow as 50-58.
constexpr auto cga_graphics = std::to_array<FileLoadEntry>({
    {font8, cga_data, small_graphics_segment, 0x0000, 768, "cgagraph\\font2.dat"},
    {narrow_font, cga_data, small_graphics_segment, 0x15F4, 768, "cgagraph\\64column.inv"},
    {colour_font, cga_data, small_graphics_segment, 0x18F4, 1888, "cgagraph\\digichar.ega"},
    {pointer, cga_data, small_graphics_segment, 0x2054, 64, "cgagraph\\mouseptr.rot"},
    {identikit, colour_data, small_graphics_segment, 0x27D4, 8192, "cgagraph\\cgafoto.con"},
    {identikit_women, colour_data, small_graphics_segment, 0x47D4, 8192, "cgagraph\\cgafoto2.con"},
    {officer_heads, cga_data, small_graphics_segment, 0x67D4, 2304, "cgagraph\\digoffic.dat"},
    {mini_map, cga_data, small_graphics_segment, 0x70D4, 3840, "cgagraph\\mini_map.bpl"},
    {prop_font, cga_data, small_graphics_segment, 0x0300, 4852, "cgagraph\\helv16.fnt"},
    {map_blocks, cga_data, block_segment, 0x0000, 16'384, "cgagraph\\calvbloc.ega"},
    {block_masks, cga_data, sprite_segment, 0xCE80, 8192, "cgagraph\\calvmask.dat"},
    {car_sprites, cga_data, sprite_segment, 0x0000, 15'360, "cgagraph\\allcars.ega"},
    {police_car_sprites, cga_data, sprite_segment, 0x7800, 3072, "cgagraph\\newofcar.ega"},
    {swat_van_sprites, cga_data, sprite_segment, 0x9000, 1024, "cgagraph\\swatvan.ega"},
    {officer_sprites, cga_data, sprite_segment, 0x9800, 576, "cgagraph\\officers.ega"},
    {pedestrian_sprites, cga_data, sprite_segment, 0x9C80, 2880, "cgagraph\\allpedest.ega"},
    {drunk_sprites, cga_data, sprite_segment, 0xAE80, 1152, "cgagraph\\drunk.ega"},
    {light_sprites, cga_data, sprite_segment, 0xB300, 768, "cgagraph\\alllight.ega"},
    {train_sprites, cga_data, sprite_segment, 0xB900, 256, "cgagraph\\train.ega"},
    {signal_sprites, cga_data, sprite_segment, 0xBD00, 768, "cgagraph\\trsignal.ega"},
    {road_block_sprites, cga_data, sprite_segment, 0xC300, 192, "cgagraph\\pathbloc.ega"},
    {zone_tile, cga_data, sprite_segment, 0xC900, 512, "cgagraph\\dronebox.ega"},
    {marker_sprites, cga_data, sprite_segment, 0xCB00, 256, "cgagraph\\crimptr.ega"},
    {arrow_sprites, cga_data, sprite_segment, 0xCD00, 128, "cgagraph\\mappoint.ega"},
    {cursor_sprite, cga_data, sprite_segment, 0xCE00, 64, "cgagraph\\cursor.ega"},
    {panels, cga_data, panel_segment, 0x0000, 8704, "cgagraph\\pcpanels.dat"},
    {court_faces, cga_data, panel_segment, 0x2400, 2048, "cgagraph\\c_faces.dat"},
    {court_mouths, cga_data, panel_segment, 0x2C00, 1152, "cgagraph\\c_mouths.dat"},
    {sergeant_mouths, cga_data, panel_segment, 0x3080, 768, "cgagraph\\voskmth.dat"},
    {dock_people, cga_data, panel_segment, 0x3380, 5120, "cgagraph\\crtpeopl.ega"},
    {icons, cga_data, icon_segment, 0x00C0, 9408, "cgagraph\\icons.dat"},
    {hashed_heads, cga_data, icon_segment, 0x2580, 1728, "cgagraph\\hashface.dat"},
    {computer_pictures, cga_data, icon_segment, 0x33C0, 1024, "cgagraph\\investig.dat"},
    {office_picture, cga_data, first_picture_segment, 0x0000, 9379, "cgagraph\\office.cmp"},
    {notice_board_picture, cga_data, first_picture_segment, 0x24A3, 7974, "cgagraph\\noticebd.cmp"},
    {court_picture, cga_data, first_picture_segment, 0x43C9, 8904, "cgagraph\\court.cmp"},
    {roll_call_picture, cga_data, second_picture_segment, 0x0000, 7651, "cgagraph\\rollcall.cmp"},
    {bad_ending_picture, cga_data, second_picture_segment, 0x1DE3, 8554, "cgagraph\\castell1.cmp"},
    {good_ending_picture, cga_data, second_picture_segment, 0x3F4D, 8727, "cgagraph\\castell2.cmp"},
});
// clang-format on

template <std::size_t... Sizes>
constexpr auto joined(const std::array<FileLoadEntry, Sizes>&... parts) {
    // The length is the sum of the parts' lengths, so the copies fill it exactly. A row left blank
    // would pass for DataFile::map, whose value is 0, with an empty path.
    std::array<FileLoadEntry, (Sizes + ...)> table{};
    // Each copy returns the place after its last row, where the next part starts. The comma fold
    // runs from left to right, so the order of the arguments becomes the order of loading. In the
    // EGA table the parts start at rows 0, 2, 3 and 38.
    auto next = table.begin();
    ((next = std::ranges::copy(parts, next).out), ...);
    return table;
}

// Gives 2 + 1 + 35 + 4 = 42 rows. The files of the program disk lead, so any prompt for the data
// disk comes after them.
constexpr auto ega_table = joined(city_and_texts, adlib_effects, colour_graphics, ega_pictures);
// Gives 2 + 35 + 3 = 40 rows. As adlib_effects is left out, has(DataFile::sound_module) is false
// in this build.
constexpr auto tandy_table = joined(city_and_texts, colour_graphics, tandy_pictures);
// Here the areas do not always touch: car_sprites take 15,360 (0x3C00) bytes, yet
// police_car_sprites stay at 0x7800, as in the colour builds. The two halves of the identikit do
// touch, as 0x27D4 + 0x2000 is 0x47D4, so from(identikit) sees both in one run.
constexpr auto cga_table = joined(city_and_texts, adlib_effects, cga_graphics);

} // namespace

// The span points at a constant that lasts for the whole run. DataFiles relies on that, because it
// keeps the span and makes no copy of the rows.
FileLoadTable ega_load_table() {
    return ega_table;
}

FileLoadTable tandy_load_table() {
    return tandy_table;
}

FileLoadTable cga_load_table() {
    return cga_table;
}

} // namespace brackmoor
