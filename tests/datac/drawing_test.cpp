/*
 * Draws small SVG pictures with tones from a second text file and compares the painted pixels as
 * rows of digits. The fixture writes both sources to a folder of its own, builds a Drawing from
 * them and leaves the painting to the test, which picks depth, layers and background. One drawing
 * can so be painted several times in different ways. Bad tones are refused while the drawing is
 * built, but some faults in shapes show only when it is painted, so the test of bad shapes does
 * both.
 */
#include "datac/drawing/drawing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace brackmoor::datac {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Left of the bar stand the sixteen colours, right of it the CGA ones, where k, c, m and w come
// out as 0, 1, 2 and 3. In a mix such as 1+2 the second colour takes the pixels where x + y is
// even, so row 0 of check begins 2, 1.
constexpr std::string_view paint_box = R"(colour 5 9 2 1 darker 3
pattern rows ff 00
tone red    5 | m
tone blue   9 | c
tone check  1+2 | k+w
tone ruled  1+2:rows | w
tone fade   1 2 3 4 along 0 0 8 0 | k w
tone halo   1 2 around 3 0 4 9 | k
tone shadow dark | k+-
)";

class DrawingTest : public testing::Test {
protected:
    // The folder is named after the running test, so tests run side by side don't delete each
    // other's sources.
    DrawingTest() { std::filesystem::create_directories(folder_); }
    ~DrawingTest() override { std::filesystem::remove_all(folder_); }

    void write(const std::string& name, std::string_view contents) const {
        std::ofstream(folder_ / name) << contents;
    }

    /// The shapes begin on line 2.
    Drawing draw(const std::string& shapes, const std::string& size = R"(width="8" height="2")",
                 std::string_view tones = paint_box) const {
        // The file names matter: the messages expected below begin with a.svg or a.tones.
        write("a.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" )" + size + ">\n" + shapes + "\n</svg>");
        write("a.tones", tones);
        return {Sources(folder_), "a.svg", "a.tones"};
    }

private:
    std::filesystem::path folder_ =
        std::filesystem::path(testing::TempDir()) /
        (std::string("drawing-") + testing::UnitTest::GetInstance()->current_test_info()->name());
};

std::vector<std::string> rows_of(const Image& image) {
    std::vector<std::string> rows(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Readable for colours 0 to 9 only; 10 would come out as a colon.
            rows[y] += static_cast<char>('0' + image.at(x, y));
        }
    }
    return rows;
}

TEST_F(DrawingTest, TonesDitherAndGradeAtEachDepth) {
    const struct {
        std::string tone;
        Depth depth;
        std::vector<std::string> rows;
    } cases[] = {
        {"check", Depth::sixteen_colours, {"21212121", "12121212"}},
        {"check", Depth::cga, {"30303030", "03030303"}},
        {"ruled", Depth::sixteen_colours, {"22222222", "11111111"}},
        {"fade", Depth::sixteen_colours, {"11223344", "11223344"}},
        {"fade", Depth::cga, {"00003333", "00003333"}},
        {"halo", Depth::sixteen_colours, {"22111222", "22111222"}},
    };
    // The fade spreads its colours evenly over 8 pixels: four of them get 2 pixels each, the two
    // of CGA get 4 each.
    for (const auto& [tone, depth, rows] : cases) {
        const Drawing drawing = draw(R"(<rect width="8" height="2" fill=")" + tone + R"("/>)");
        EXPECT_EQ(rows_of(drawing.paint({depth})), rows) << tone;
    }
}

TEST_F(DrawingTest, AGlazeTintsOnlyWhatWasDrawnBeforeIt) {
    const Drawing drawing = draw(R"(<rect width="8" height="2" fill="red"/>
        <rect x="2" width="6" height="1" fill="shadow"/>
        <rect x="6" width="2" height="2" fill="red"/>)");
    // The shadow covers x from 2 to 7, but the last rectangle is drawn after it and keeps its 5 at
    // 6 and 7. In CGA the shadow is k+-, where the minus lets the ground through: only x = 3 and 5
    // turn to 0.
    EXPECT_THAT(rows_of(drawing.paint()), ElementsAre("55333355", "55555555"));
    EXPECT_THAT(rows_of(drawing.paint({Depth::cga})), ElementsAre("22202022", "22222222"));
}

TEST_F(DrawingTest, CurvesAndClipsLeaveNoFringe) {
    const Drawing drawing =
        draw(R"svg(<clipPath id="c"><circle cx="20" cy="20" r="13.3"/></clipPath>
        <ellipse cx="14" cy="20" rx="12.6" ry="17.1" fill="red" stroke="blue" clip-path="url(#c)"/>)svg",
             R"(width="40" height="40")");
    const Image image = drawing.paint({.background = 7});
    // Just the two tones and the background may occur. A smoothed edge would add a blended colour
    // to the set.
    EXPECT_THAT(std::set<u8>(image.pixels().begin(), image.pixels().end()), ElementsAre(5, 7, 9));
}

TEST_F(DrawingTest, AViewChoosesLayersAndItsDepthsRetouches) {
    const Drawing drawing = draw(R"(<g data-layer="a"><path d="M0 0h2v2H0z" fill="red"/></g>
        <g data-layer="b"><path d="M2 0h2v2H2z" fill="red"/></g>
        <path data-only="cga" d="M4 0h2v2H4z" fill="blue"/>
        <path data-only="sixteen" d="M6 0h2v2H6z" fill="blue"/>)");
    // Shapes outside any layer are painted whichever layers are chosen, as long as the depth fits:
    // here the sixteen-colour one at x = 6, in the next view the CGA one at x = 4.
    EXPECT_EQ(rows_of(drawing.paint({.layers = {"b"}}))[0], "00550099");
    EXPECT_EQ(rows_of(drawing.paint({Depth::cga, {"a"}}))[0], "22001100");
    EXPECT_THROW(drawing.paint({.layers = {"c"}}), SourceError);
}

TEST_F(DrawingTest, AnInsetLiesAmongTheShapes) {
    write("b.xpm", R"("4 2 2 1",
        ". c None",
        "o s blue c #0000FF",
        "oooo",
        "o.oo")");
    // Frame 1 of 2 is the picture's second row, o.oo, placed at x = 2. Its gap shows the red below
    // at x = 3, and the later rectangle covers its last pixel at x = 5.
    const Drawing drawing = draw(R"(<rect width="8" height="2" fill="red"/>
        <image href="b.xpm" x="2" y="1" width="4" height="1" frame="1" frames="2"/>
        <rect x="5" width="1" height="2" fill="red"/>)");
    EXPECT_THAT(rows_of(drawing.paint()), ElementsAre("55555555", "55959555"));
}

TEST_F(DrawingTest, BadShapesAreRefusedWithTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"\n<path fill=\"teal\"/>", "a.svg:3: there is no tone teal"},
        {"<text>A</text>", "a.svg:2: <text"},
        {"\n\n<path d=M0/>", "a.svg:4: "},
        {R"(<image href="b.xpm" height="1"/>)", "a.svg:2: "},
        {R"(<path d="M3 1h1v1H3z" fill="red" opacity ='.5'/>)", "a.svg: tones are blended at 3, 1"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { draw(bad.first).paint(); },
                    ThrowsMessage<SourceError>(HasSubstr(bad.second)));
    }
}

TEST_F(DrawingTest, BadTonesAreRefusedWithTheirLine) {
    for (const std::string bad :
         {"colour 1 13 0 0", "tone a 1 | k", "tone b 16 | k", "tone b 1 | 1", "tone b 1",
          "tone b 1>2 | k", "tone b 1>2 along 3 3 3 3 | k", "tone b 1+2:plaid | k"}) {
        EXPECT_THAT([&] { draw("", "", "tone a 1 | k\n" + bad); },
                    ThrowsMessage<SourceError>(HasSubstr("a.tones:2: ")))
            << bad;
    }
}

TEST_F(DrawingTest, APictureThatPacksTooLargeIsRefused) {
    const std::string screen = R"(width="320" height="200")";
    const Drawing plain = draw(R"(<rect width="320" height="200" fill="check"/>)", screen);
    // Dashes and gaps of 3 pixels repeat every 6, so at four pixels a byte no two neighbouring
    // bytes of a row are alike and packing runs gains nothing. The even dither above gives long
    // runs and fits.
    const Drawing striped = draw(
        R"(<path d="M0 100H320" stroke="red" stroke-width="200" stroke-dasharray="3"/>)", screen);
    Output output;
    plain.add_picture(output, "cgagraph/office.cmp", {Depth::cga});
    EXPECT_THAT([&] { striped.add_picture(output, "cgagraph/court.cmp", {Depth::cga}); },
                ThrowsMessage<SourceError>(HasSubstr("may have only 8904")));
}

} // namespace
} // namespace brackmoor::datac
