/*
 * Checks how plain text and XPM sheets are read, above all that a refusal names the right line of
 * the source. A bad sheet is small_xpm with one replacement made by Spoilt, and refusal_of gives
 * the message to compare. small_rules fixes the size at 3 x 2 and leaves out colour 2, the x of
 * the sheet.
 */
#include "datac/core/sources.h"
#include "refusal.h"

#include <gmock/gmock.h>

namespace brackmoor::datac {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

SourceText small_xpm() {
    return {"a.xpm", R"(/* XPM */
static const char* a[] = {
"3 2 4 1",
"  c None",
"# c #FF8001",
"x c #000000",
"o c #FFFFFF",
/* a "comment" */
"o# ",
" #o"};
)"};
}

ImageRules small_rules() {
    return {3, 2, only_colours({0, 1, 3})};
}

TEST(SourceText, KeepsLineNumbersPastCommentsAndBlanks) {
    // Only a # that opens a line starts a comment, so the later one is a word of its own. The two
    // lines kept are 4 and 5 of the text.
    const auto lines = SourceText{"a.txt", "# note\r\n\r\n  \none # 0x1F \r\n-7"}.lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].text, "one # 0x1F");
    EXPECT_EQ(lines[0].integer(lines[0].words()[2], 0, 31), 31);
    EXPECT_EQ(lines[1].integer("-7", -7, 0), -7);
    for (const char* word : {"", "0x", "3x", "-1", "10", "99999999999"}) {
        EXPECT_THAT(refusal_of([&] { lines[1].integer(word, 0, 9); }), StartsWith("a.txt:5: "))
            << word;
    }
}

TEST(Sources, NamesAFileThatIsMissing) {
    EXPECT_EQ(refusal_of([] { Sources("nowhere").text("a.txt"); }),
              "nowhere/a.txt: cannot be read");
}

TEST(Xpm, NumbersColoursByTheirPlaceInTheTable) {
    const Xpm xpm = read_xpm(small_xpm(), small_rules());
    EXPECT_THAT(std::vector(xpm.image.pixels().begin(), xpm.image.pixels().end()),
                ElementsAre(3, 1, 0, 0, 1, 3));
    EXPECT_EQ(xpm.palette[1], (Rgb{0xFF, 0x80, 0x01}));
}

TEST(Xpm, RefusesABadSheetNamingTheLine) {
    // Dropping a row leaves 5 strings where the header announces 4 colours + 2 rows = 6, so the
    // header's line is named.
    const Spoilt cases[] = {
        {"3 2 4 1", "4 2 4 1", "a.xpm:3: the image must be 3 x 2"},
        {"3 2 4 1", "3 2 4 2", "a.xpm:3: expected width"},
        {"\"o# \",\n", "", "a.xpm:3: announces 6 lines"},
        {"#FF8001", "orange", "a.xpm:5: expected a character"},
        {"x c", "# c", "a.xpm:6: this character already"},
        {"o# \"", "o# ", "a.xpm:9: the closing quote"},
        {" #o\"", " #oo\"", "a.xpm:10: the row has 4 pixels"},
        {" #o\"", " ?o\"", "a.xpm:10: colour '?' at x 1"},
        {" #o\"", " #x\"", "a.xpm:10: colour 'x' at x 2"},
    };
    for (const Spoilt& spoilt : cases) {
        EXPECT_THAT(refusal_of([&] { read_xpm(spoilt.applied_to(small_xpm()), small_rules()); }),
                    StartsWith(spoilt.message));
    }
}

} // namespace
} // namespace brackmoor::datac
