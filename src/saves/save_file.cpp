/*
 * Builds the bytes of a saved game and reads them back. Writing and reading walk the map's flags
 * through one function, `list_map_state`, so they agree on the order of the cells. A reader takes
 * the banner, then the body, then the checksum, and decodes fields only once all three have
 * passed.
 */
#include "saves/save_file.h"

#include "files/file.h"
#include "saves/archive.h"

namespace brackmoor {
namespace {

constexpr std::size_t map_state_size = map_cell_count * cell_flag_count / 8;

void list_map_state(Archive& archive, CityMap& map) {
    for (CellFlags& cell : map.flags) {
        archive.flags(cell, cell_flag_count);
    }
}

std::vector<u8> write_map_state(CityMap map) {
    FieldWriter archive;
    list_map_state(archive, map);
    return archive.bytes();
}

void read_map_state(Bytes bytes, CityMap& map) {
    FieldReader archive(bytes);
    list_map_state(archive, map);
    if (!is_map_playable(map)) {
        throw SaveRefused{SaveFault::bad_data};
    }
}

void append(std::vector<u8>& file, Bytes bytes) {
    file.insert(file.end(), bytes.begin(), bytes.end());
}

} // namespace

std::string save_file_name(int slot) {
    return std::string("CALVRYSG.GM") + digit_of_slot(slot);
}

// The sum wraps at 256. Bytes F0 and 20 give parity D0 and sum 10 (from 110), so the words are D0
// 10 D0 10.
ChecksumWords checksum_words(Bytes content) {
    u8 parity = 0;
    u8 sum = 0;
    for (const u8 byte : content) {
        parity ^= byte;
        sum += byte;
    }
    return {parity, sum, parity, sum};
}

std::vector<u8> make_save_file(std::string_view banner, const SavedGame& game) {
    std::vector<u8> file(banner.begin(), banner.end());
    append(file, write_map_state(game.world.map));
    append(file, write_state_block(game));
    // The argument is computed before `append` grows the file, so the checksum covers everything
    // but itself.
    append(file, checksum_words(file));
    return file;
}

SavedGame read_saved_game(File& file, std::string_view banner, SavedGame game) {
    std::vector<u8> content(banner.size() + map_state_size + state_block_size());
    // Both are views into `content`, so reading into them also fills what the checksum is taken
    // over.
    const MutableBytes header = std::span(content).first(banner.size());
    const MutableBytes body = std::span(content).subspan(banner.size());

    file.read_exactly(header);
    if (std::string(header.begin(), header.end()) != banner) {
        throw SaveRefused{SaveFault::bad_data};
    }
    file.read_exactly(body);
    ChecksumWords stored{};
    file.read_exactly(stored);
    if (stored != checksum_words(content)) {
        throw SaveRefused{SaveFault::corrupted};
    }
    // The state block goes first, so that another layout is refused as `other_version` before the
    // map is judged.
    read_state_block(body.subspan(map_state_size), game);
    read_map_state(body.first(map_state_size), game.world.map);
    return game;
}

} // namespace brackmoor
