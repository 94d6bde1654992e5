// Cuts the painted city into blocks. Cells that look the same share a block, so the plans may use
// any piece anywhere for as long as 256 different cells are enough.

#include "datac/city/plan.h"
#include "datac/topics.h"
#include "video/picture_layout.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace brackmoor::datac {
namespace {

/// A block as the three files of blocks hold it.
struct EncodedBlock {
    Data colours;
    Data cga;
    Data mask;

    friend bool operator<(const EncodedBlock& a, const EncodedBlock& b) {
        return std::tie(a.colours, a.cga, a.mask) < std::tie(b.colours, b.cga, b.mask);
    }
};

EncodedBlock encode_block(const Block& block) {
    return {encode_plane_sequential(block.colours), encode_cga_two_plane(block.cga),
            encode_one_bit(block.mask)};
}

/// Numbers the blocks in the order in which they are first met.
class BlockSet {
public:
    std::size_t size() const { return numbers_.size(); }

    std::size_t number_of(const Block& block) {
        return numbers_.try_emplace(encode_block(block), size()).first->second;
    }

    /// One of the three files; the numbers that no cell uses are blank.
    Data file(Data EncodedBlock::*form) const {
        const std::size_t length = (encode_block({}).*form).size();
        Data data(map_block_count * length);
        for (const auto& [block, number] : numbers_) {
            std::ranges::copy(block.*form, &data[number * length]);
        }
        return data;
    }

private:
    std::map<EncodedBlock, std::size_t> numbers_;
};

/// No one line is to blame for too many blocks, so this names the one that is cheapest to change:
/// the painter of the block that the fewest cells show.
[[noreturn]] void refuse_rarest_block(const City& city, BlockSet& blocks) {
    std::vector<std::vector<int>> cells_of_block(blocks.size());
    for (int number = 0; number < map_cell_count; ++number) {
        cells_of_block[blocks.number_of(city[number].block)].push_back(number);
    }
    const int rarest = std::ranges::min(cells_of_block, {}, std::ranges::size).front();
    const Cell place = nth_cell(rarest);
    city[rarest].painter.fail("the city needs " + std::to_string(blocks.size()) +
                              " different blocks, and there are only " +
                              std::to_string(map_block_count) +
                              "; none is rarer than the one painted here at " +
                              std::to_string(place.x) + "," + std::to_string(place.y));
}

Data encode_map(const City& city, BlockSet& blocks) {
    CityMap map;
    for (int number = 0; number < map_cell_count; ++number) {
        map.tiles[number] = static_cast<u8>(blocks.number_of(city[number].block));
        map.flags[number] = city[number].flags;
    }
    if (blocks.size() > map_block_count) {
        refuse_rarest_block(city, blocks);
    }
    const auto file = store_map(map);
    return {file.begin(), file.end()};
}

Image draw_mini_map(const City& city, Pattern Tint::*form) {
    const Image cells = make_image(map_size, map_size, [&](int x, int y) {
        return (city[cell_number({x, y})].tint.*form).at(x, y);
    });
    Image image(mini_map_size.x, mini_map_size.y);
    image.paste(cells, mini_map_margin);
    return image;
}

} // namespace

void compile_city(const Sources& sources, Output& output) {
    const City city = read_city(sources);
    BlockSet blocks;
    output.add("calvry.map", encode_map(city, blocks));

    output.add("graphics/calvbloc.ega", blocks.file(&EncodedBlock::colours));
    output.add("graphics/calvmask.dat", blocks.file(&EncodedBlock::mask));
    output.add("graphics/mini_map.bpl",
               encode_plane_sequential(draw_mini_map(city, &Tint::colours)));

    output.add("cgagraph/calvbloc.ega", blocks.file(&EncodedBlock::cga));
    output.add("cgagraph/calvmask.dat", blocks.file(&EncodedBlock::mask));
    output.add("cgagraph/mini_map.bpl", encode_cga_two_plane(draw_mini_map(city, &Tint::cga)));
}

} // namespace brackmoor::datac
