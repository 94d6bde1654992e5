// How plans become a map and its blocks, and what the game's rules ask of Calverly's cells. Whether
// its streets can be walked and driven is tested with the simulation.

#include "datac/city/plan.h"
#include "datac/topics.h"
#include "refusal.h"
#include "support/temporary_directory.h"
#include "world/buildings.h"
#include "world/zones.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace brackmoor::datac {
namespace {

using testing::Each;
using testing::ElementsAre;

/// A grid that is all dots after the start of its first row.
std::string grid(std::string text, std::string first_row = "") {
    for (int y = 0; y < map_size; ++y) {
        first_row.resize(map_size, '.');
        text += std::to_string(y) + " " + first_row + "\n";
        first_row.clear();
    }
    return text;
}

/// Cells of colours 1, 2 and 3, and a tree: a row of crown, a row of shadow, the rest transparent.
std::string sheet() {
    // The header says 64 by 16 pixels, 5 colours and one character a pixel, which makes four cells
    // of 16 by 16 side by side.
    std::string text = "\"64 16 5 1\"\n";
    for (const char colour : std::string_view(".1234")) {
        text += std::string("\"") + colour + " c None\"\n";
    }
    // One character for each of the 16 pixel rows, used only in the fourth cell; the other three
    // cells have the same colour in every row.
    for (const char tree : std::string_view("14..............")) {
        text += '"';
        for (const char colour : {'1', '2', '3', tree}) {
            text.append(tile_size, colour);
        }
        text += "\"\n";
    }
    return text;
}

// A tiny city held as text in memory. A test may edit files before it calls compile, which writes
// all of them to the folder again, so an entry put back to its old text also replaces the spoilt
// one on disk.
class SmallTown : public testing::Test {
protected:
    Output compile() const {
        for (const auto& [name, contents] : files) {
            folder.write("city/" + name, contents);
        }
        // A fresh Output for each call, because adding the same file twice is refused.
        Output output;
        compile_city(Sources(folder.path()), output);
        return output;
    }

    TemporaryDirectory folder;
    // Paving is cell 1,0 of the sheet, which is also the middle of the three cells of the terrace.
    // In lots.txt places count from the lot's corner: the lawn at 0,1 lands on {10, 21} and the
    // terrace covers {11, 20} to {15, 20}.
    std::map<std::string, std::string> files{
        {"sheet.xpm", sheet()},
        {"pieces.txt", "tint park C m\n"
                       "pattern checks wk/kw\n"
                       "sheet sheet.xpm 4x1 2=checks\n"
                       "paving 1,0 1x1\n"
                       "lawn 1,0 1x1 2>C park\n"
                       "terrace 0,0 3x1\n"
                       "tree 3,0 1x1 front=1\n"},
        {"ground.txt", grid("key . paving\nkey - paving walk\nkey < lawn west\n", "--<")},
        {"traffic.txt", grid("key . -\nkey R - rlx tcrs\n", "..R")},
        {"furniture.txt", grid("key . -\nkey t tree\n", ".t.t")},
        {"lots.txt", "lot 10,20\nlawn 0,1; terrace 1,0 5x1\n"},
    };
};

// Reads the map back from the compiled bytes, so the tests judge the file itself and not the
// compiler's own data.
CityMap map_of(const Output& output) {
    CityMap map;
    load_map(map, output.file("calvry.map"));
    return map;
}

TEST_F(SmallTown, TheGridsAddUpAndOnlyWalkersUnderATreeAreMasked) {
    using enum CellFlag;
    const Output output = compile();
    const CityMap map = map_of(output);

    // The third cell adds up two grids: bit0 to bit2 come from west on the ground, rlx and tcrs
    // from the traffic. The fourth has a tree like the second but no walk, and so gets no mask.
    EXPECT_THAT(std::span(map.flags).first(4),
                ElementsAre(CellFlags(walk), CellFlags(walk, mask),
                            CellFlags(bit0, bit1, bit2, rlx, tcrs), CellFlags()));
    // A mask has one bit a pixel, so a row is 2 bytes and a cell 32. Only the crown, colour 1 in
    // the first row, is listed as front.
    const Bytes tree =
        Bytes(output.file("graphics/calvmask.dat")).subspan(map.tile({1, 0}) * 32, 32);
    EXPECT_THAT(tree.first(2), Each(0xFF));
    EXPECT_THAT(tree.subspan(2), Each(0)) << "its shadow lies under the walker";
}

TEST_F(SmallTown, AStretchedPieceRepeatsItsMiddleAndEqualCellsShareABlock) {
    // Blocks are numbered as they are met: paving 0, tree 1, lawn 2, then the terrace's left end 3
    // and right end 4. The second tree on row 0 takes no number of its own.
    const CityMap map = map_of(compile());

    // Paving, the tree and the lawn are met first, and the terrace's middle is paving.
    EXPECT_THAT(std::span(map.tiles).subspan(cell_number({10, 20}), 7),
                ElementsAre(0, 3, 0, 0, 0, 4, 0));
    EXPECT_EQ(map.tile({10, 21}), 2);
}

TEST_F(SmallTown, ARecolouredPieceKeepsItsMaterialsCgaPatternAndTintsTheMiniMap) {
    const Output output = compile();
    const int lawn = map_of(output).tile({2, 0});

    // 16 by 16 pixels in four planes of one bit make 128 bytes a block.
    EXPECT_TRUE(
        std::ranges::equal(Bytes(output.file("graphics/calvbloc.ega")).subspan(lawn * 128, 128),
                           encode_plane_sequential(Image(16, 16, 0xC))));
    // The lawn's material is still 2, whose pattern is checks, although its colour is now C. A row
    // is 2 bytes of one plane and 2 of the other. With w as 3 and k as 0 both planes hold the same
    // bits, so wk gives 0xAA four times and kw 0x55 four times.
    EXPECT_THAT(Bytes(output.file("cgagraph/calvbloc.ega")).subspan(lawn * 64, 8),
                ElementsAre(0xAA, 0xAA, 0xAA, 0xAA, 0x55, 0x55, 0x55, 0x55));

    Image mini_map(128, 120);
    // The map is 120 cells wide and the picture 128, so cell x is drawn at 4 + x. The two lawns,
    // at {2, 0} and {10, 21}, are the only cells with a tint.
    mini_map.at(4 + 2, 0) = mini_map.at(4 + 10, 21) = 0xC;
    EXPECT_EQ(output.file("graphics/mini_map.bpl"), encode_plane_sequential(mini_map));
}

TEST_F(SmallTown, ABadSourceIsRefusedAtItsLine) {
    // Each message is looked for straight after the file name, so most cases pin the line too. In
    // the last one the terrace would cover columns 116 to 120, while the map ends at 119.
    const std::vector<std::pair<std::string, Spoilt>> cases{
        {"pieces.txt", {"0,0 3x1", "2,0 3x1", ":6:"}},
        {"pieces.txt", {"wk/kw", "wk/k", ":2: the rows of the pattern"}},
        {"pieces.txt", {"front=1", "above", ":7: unknown option"}},
        {"pieces.txt", {"terrace", "lawn", ":6: there already is"}},
        {"ground.txt", {"--<", "--?", ":4: '?' in column 2"}},
        {"ground.txt", {"--<", "--", ":4: expected the number 0 and 120"}},
        {"ground.txt", {"walk", "run", ":2: unknown flag"}},
        {"traffic.txt", {"\n119 ", "\n# ", ": the grid has 119 rows"}},
        {"lots.txt", {"lawn", "moat", ":2: there is no piece"}},
        {"lots.txt", {"10,20", "115,20", ":2:"}},
    };
    for (const auto& [name, spoilt] : cases) {
        const std::string good = files[name];
        // The edit replaces the first match only, so the text to look for must first occur at the
        // intended place.
        files[name] = spoilt.applied_to({name, good}).contents;
        EXPECT_THAT(refusal_of([&] { compile(); }), testing::HasSubstr(name + spoilt.message));
        files[name] = good;
    }
}

TEST_F(SmallTown, MoreThan256DifferentCellsAreRefused) {
    const std::string digits = "0123456789ABCDEF";
    // Each tree has its own pair of colours for crown and shadow. Offsets 0 to 15 across and 2 to
    // 17 down keep them clear of the lawn and the terrace, so none hides a block that is counted.
    for (int number = 0; number < 256; ++number) {
        const std::string name = "tree" + std::to_string(number);
        files["pieces.txt"] +=
            name + " 3,0 1x1 1>" + digits[number / 16] + " 4>" + digits[number % 16] + "\n";
        files["lots.txt"] +=
            name + " " + std::to_string(number / 16) + "," + std::to_string(2 + number % 16) + "\n";
    }
    // The five blocks of the plain town and 256 trees make 261. tree20 maps 1 to 1 and 4 to 4, yet
    // it still counts apart from the plain tree, which has front=1.
    EXPECT_THAT(refusal_of([&] { compile(); }),
                testing::ContainsRegex("\\.txt:[0-9]+: the city needs 261 different blocks"));
}

TEST(Calverly, EveryPavementHasAnAddressAndEveryZoneItsHidingPlaces) {
    const City city = read_city(Sources(BRACKMOOR_ASSETS_DIR));
    // One count for each zone, so compute_zone must give an index from 0 to 24 for a hiding place.
    std::array<int, 25> hiding_places{};
    for (int number = 0; number < map_cell_count; ++number) {
        const Cell cell = nth_cell(number);
        const CellFlags flags = city[number].flags;
        EXPECT_TRUE(!is_pavement(flags) || find_building(cell)) << cell.x << "," << cell.y;
        if (is_hiding_place(flags)) {
            ++hiding_places[compute_zone(cell).index];
        }
    }
    EXPECT_THAT(hiding_places, Each(testing::Ge(12)));
}

/// How much of a figure, without its dark outline, is not behind the mask.
int percent_showing(const Image& figure, const Image& mask) {
    constexpr u8 outline = 7;
    int drawn = 0;
    int showing = 0;
    for (int y = 0; y < tile_size; ++y) {
        for (int x = 0; x < tile_size; ++x) {
            // Colour 0 is the empty ground round the figure. Neither it nor the outline counts as
            // something the player could spot.
            if (figure.at(x, y) != 0 && figure.at(x, y) != outline) {
                ++drawn;
                showing += mask.at(x, y) == 0 ? 1 : 0;
            }
        }
    }
    // Rounds down: 50 of 120 pixels give 41. The max avoids a division by zero, and a figure with
    // nothing drawn comes out as 0.
    return 100 * showing / std::max(drawn, 1);
}

// A murderer gets no marker, so the player has to spot him where he waits.
TEST(Calverly, AboutHalfOfAPersonShowsAtEveryStepThroughAHidingPlace) {
    const Sources sources(BRACKMOOR_ASSETS_DIR);
    const City city = read_city(sources);
    const auto figures = sources.image("sprites/walkers.xpm", {9 * tile_size, 6 * tile_size})
                             .cells(tile_size, tile_size);
    for (int number = 0; number < map_cell_count; ++number) {
        if (!is_hiding_place(city[number].flags)) {
            continue;
        }
        for (const Image& figure : figures) {
            // An assertion that ends the test, so one bad cell is reported once and not for each
            // of the 54 figures.
            ASSERT_GE(percent_showing(figure, city[number].block.mask), 40)
                << "at " << nth_cell(number).x << "," << nth_cell(number).y;
        }
    }
}

} // namespace
} // namespace brackmoor::datac
