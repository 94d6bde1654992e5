/*
 * Loads the build's table of files, handing the loader a check that picks the test for each kind
 * of file. Pictures are judged by their unpacked size, and a kind without a test of its own is
 * accepted as it is.
 */
#include "game/data_loading.h"

#include "files/loader.h"
#include "files/rle.h"
#include "sound/sound_module.h"
#include "ui/language.h"
#include "video/prop_font.h"
#include "world/map.h"

namespace brackmoor {
namespace {

bool is_picture(DataFile file) {
    // Relies on the pictures standing together in `DataFile`, with no other kind between these
    // two.
    return file >= DataFile::office_picture && file <= DataFile::good_ending_picture;
}

bool is_valid_map_file(Bytes content) {
    // A scratch map, so that the test leaves the world's own map alone.
    CityMap map;
    load_map(map, content);
    return is_map_playable(map);
}

} // namespace

bool is_usable(const Build& build, DataFile file, Bytes content) {
    switch (file) {
    case DataFile::map:
        return is_valid_map_file(content);
    case DataFile::language:
        return is_valid_language_file(content);
    case DataFile::sound_module:
        return is_valid_sound_module(content);
    case DataFile::prop_font:
        return PropFont::is_valid(content);
    default:
        return !is_picture(file) || unpacks_to_size(content, build.picture_size);
    }
}

bool load_data_files(pc::Dos& dos, const Build& build, DataFiles& files) {
    return load_file_table(dos, files, [&build](DataFile file, Bytes content) {
        return is_usable(build, file, content);
    });
}

} // namespace brackmoor
