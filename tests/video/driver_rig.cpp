/*
 * Builds a simulated machine with one display driver and fills the driver's data files with
 * repeatable noise in the formats it reads. The screen kind selects a row of a table, which gives
 * the adapter, the file table and the driver. The constructor makes the files, keeps a copy of
 * them and only then lets the driver start up and convert its graphics. Tests can later cover the
 * screen with noise through scribble().
 */
#include "video/driver_rig.h"

#include "files/load_tables.h"
#include "video/cga/make_driver.h"
#include "video/ega/make_driver.h"
#include "video/tandy/make_driver.h"

#include <algorithm>

namespace brackmoor {

namespace {

// The array of these is indexed by the number of a ScreenKind, so a new kind needs its row at the
// same position.
struct Build {
    pc::Adapter adapter;
    FileLoadTable (*load_table)();
    std::unique_ptr<DisplayDriver> (*make_driver)(pc::Machine&, DataFiles&);
};

/// In the order of `ScreenKind`.
constexpr std::array<Build, 4> builds{{
    {pc::Adapter::ega, ega_load_table, make_ega_driver},
    {pc::Adapter::vga, ega_load_table, make_ega_driver},
    {pc::Adapter::tandy, tandy_load_table, make_tandy_driver},
    {pc::Adapter::cga, cga_load_table, make_cga_driver},
}};

pc::MachineConfig config_for(ScreenKind screen) {
    pc::MachineConfig config;
    config.video.adapter = builds[number_of(screen)].adapter;
    return config;
}

} // namespace

DriverRig::DriverRig(ScreenKind kind)
    : screen(kind), machine(host, config_for(kind)), files(builds[number_of(kind)].load_table()),
      driver(builds[number_of(kind)].make_driver(machine, files)), on_disk(files.table()) {
    for (const FileLoadEntry& entry : files.table()) {
        make_file(entry);
    }
    // The copy has to be taken before convert_graphics, which may change the files in place.
    on_disk = files;

    driver->find_crtc_ports();
    driver->enter_game_mode(kind == ScreenKind::vga ? DisplayVersion::vga : DisplayVersion::ega);
    driver->upload_map_blocks();
    driver->convert_graphics();
}

void DriverRig::scribble() {
    pc::VideoHardware& hardware = machine.video().hardware();
    if (screen == ScreenKind::tandy || screen == ScreenKind::cga) {
        std::ranges::generate(hardware.banked.memory(), [this] { return noise(); });
        return;
    }
    // One plane of the visible screen is 320 * 200 / 8 = 8000 bytes.
    std::vector<u8> bytes(8000);
    for (int plane = 0; plane < pc::plane_count; ++plane) {
        std::ranges::generate(bytes, [this] { return noise(); });
        // Each plane is opened alone. With several open, they would receive the same bytes and
        // only some colours would occur.
        hardware.planar.program({.map_mask = pc::only_plane(plane)});
        hardware.planar.update({0, 8000}, {bytes});
    }
    // Comparisons expect the card's registers in their resting state.
    hardware.planar.program({});
}

void DriverRig::make_file(const FileLoadEntry& entry) {
    // Seeding by file number makes the contents independent of the order of the table.
    random_.seed(number_of(entry.file));
    if (entry.path.ends_with(".cmp")) {
        make_picture(entry.file);
    } else if (entry.file == DataFile::prop_font) {
        make_prop_font();
    } else {
        // Thinned out where something should be left transparent, outline and all.
        const bool sprites =
            entry.file == DataFile::pointer ||
            (entry.buffer == Buffer::sprite_segment && entry.file != DataFile::block_masks);
        // Each thinning halves the number of set bits. The CGA outline leaves a pixel transparent
        // only if its neighbours are empty too, so it needs three: one bit in 16 stays set, and
        // about three pixels in ten stay transparent away from the edges.
        const int thinnings = !sprites ? 0 : screen == ScreenKind::cga ? 3 : 1;
        for (u8& byte : files.area(entry.file)) {
            byte = noise();
            for (int count = 0; count < thinnings; ++count) {
                byte &= noise();
            }
        }
    }
}

// Writes the packed stream and its unpacked bytes side by side. After the leading escape byte come
// triples of escape, run length and value, so five bytes of 0x20 become 55 05 20. A run of length
// 0 ends the stream.
void DriverRig::make_picture(DataFile file) {
    constexpr u8 escape = 0x55;
    const std::size_t size = screen == ScreenKind::cga ? 16'384 : 32'032;
    std::vector<u8>& picture = unpacked_pictures[file];
    std::vector<u8> stream{escape};
    while (picture.size() < size) {
        const std::size_t longest = picture.size() < 32 ? 1 : 20; // a palette of distinct colours
        // The limit cuts the last run so that the picture ends exactly at its size.
        const std::size_t run = std::min(1 + noise() % longest, size - picture.size());
        const u8 value = noise();
        picture.insert(picture.end(), run, value);
        stream.insert(stream.end(), {escape, static_cast<u8>(run), value});
    }
    stream.insert(stream.end(), {escape, 0, 0});
    std::ranges::copy(stream, files.area(file).begin());
}

/// Character n of the font is 1 + n % 20 pixels wide.
void DriverRig::make_prop_font() {
    const MutableBytes font = files.area(DataFile::prop_font);
    std::ranges::generate(font, [this] { return noise(); });
    int offset = 96 * 4;
    for (int index = 0; index < 96; ++index) {
        const int width = 1 + index % 20;
        // The stored offset is 0x76 more than the position in the file. Character 0 lies at 384,
        // so its entry is 1, 0, 0xF6, 0x01.
        const auto stored = static_cast<u16>(offset + 0x76);
        std::ranges::copy(
            std::array<u8, 4>{static_cast<u8>(width), 0, low_byte(stored), high_byte(stored)},
            font.begin() + index * 4);
        // A character takes 16 bytes for every eight pixels of width begun: 16 for width 8, 32 for
        // width 9.
        offset += (width + 7) / 8 * 16;
    }
}

} // namespace brackmoor
