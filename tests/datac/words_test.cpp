// The fonts, the languages and the lists of names.

#include "datac/text/languages.h"
#include "datac/text/names.h"
#include "datac/topics.h"
#include "refusal.h"
#include "video/prop_font.h"

#include <gmock/gmock.h>

namespace brackmoor::datac {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class Words : public testing::Test {
protected:
    // font is built from sources, so sources must stay declared first.
    Sources sources{BRACKMOOR_ASSETS_DIR};
    ProportionalFont font{sources};
};

// A block starts with a table of words, one for each slot, holding addresses counted from 0x100.
// An empty slot holds 0 and has no target, so it must be ruled out first.
std::size_t target_of(Bytes block, int slot) {
    return read_word(block, 2 * slot) - 0x100;
}

std::string text_at(Bytes block, int slot) {
    return reinterpret_cast<const char*>(&block[target_of(block, slot)]);
}

TEST_F(Words, TheGameReadsTheFontsAsTheyWereDrawn) {
    Output output;
    compile_fonts(sources, output);

    const Data& proportional = output.file("graphics/helv16.fnt");
    ASSERT_TRUE(PropFont::is_valid(proportional));
    const PropFont::Glyph m = PropFont(proportional).glyph('m');
    ASSERT_EQ(m.width, font.width_of("m"));
    constexpr int baseline = 12;
    // A glyph is stored in columns 8 pixels wide, each PropFont::height bytes long. The two bytes
    // of this row together read 1100110011, the three legs of the m, each two pixels wide.
    EXPECT_EQ(m.columns[baseline], 0b1100'1100);
    EXPECT_EQ(m.columns[PropFont::height + baseline], 0b1100'0000);

    // Glyphs take 8 bytes each from the blank on, and ink is a clear bit: 0x7F is the stem, 0x1F
    // the foot three pixels wide, 0xFF the empty last row.
    const auto narrow_l = output.file("cgagraph/64column.inv").begin() + ('L' - ' ') * 8;
    EXPECT_THAT(Data(narrow_l + 5, narrow_l + 8), ElementsAre(0x7F, 0x1F, 0xFF));
}

TEST_F(Words, TheScreensOwnLabelsFitTheirPlaces) {
    const std::pair<const char*, int> labels[] = {
        {"Investigator", 96},
        {"Currently investigating:", 160},
        {"Zone 25", 58},
        {"99%", 44},
        {"(prev)", 31},
        {"(next)", 35},
        {"(not currently investigated)", 216},
        {"Wednesday, 22nd of September", 216},
        {"Press the Space bar or the left mouse button to", 320},
    };
    for (const auto& [label, room] : labels) {
        EXPECT_LE(font.width_of(label), room) << label;
    }
    // The menus line up, and print ">3<" over "<3>".
    for (const char* choice : {"<2>", "<3>", "<4>", "<5>"}) {
        EXPECT_EQ(font.width_of(choice), font.width_of("<1>"));
    }
    EXPECT_EQ(font.width_of("<"), font.width_of(">"));
}

TEST_F(Words, EveryLanguageFillsItsSlotsAndJoinsIntoSentences) {
    Output output;
    compile_languages(sources, output);
    // Each block must start at its fixed place, so a block of another length would make the ones
    // after it fail here.
    for (const int start : {0x0000, 0x169D, 0x2E8B, 0x46DB, 0x5E8E}) {
        SCOPED_TRACE(start);
        const Bytes block = Bytes(output.file("all_lang.bin")).subspan(start);

        std::vector<int> empty;
        for (int slot = 0; slot < 145; ++slot) {
            if (read_word(block, 2 * slot) == 0) {
                empty.push_back(slot);
            }
        }
        ASSERT_THAT(empty, ElementsAre(14, 22, 103, 104, 113, 119, 120, 121, 122, 123, 124, 125,
                                       126, 127, 128));
        for (int group = 0; group < 4; ++group) {
            // These slots point back into the table, at groups of four slots: slot 53 leads to
            // byte 120, which is slot 60.
            EXPECT_EQ(target_of(block, 52 + group), 2U * (56 + 4 * group));
            EXPECT_EQ(target_of(block, 72 + group), 2U * (76 + 4 * group));
        }
        EXPECT_THAT(text_at(block, 101), StartsWith("%%"));
        EXPECT_THAT(text_at(block, 100), EndsWith(text_at(block, 101)));

        // Another text is joined on after these, so they must bring the blank between the words
        // themselves.
        for (const int followed : {12,  92,  94,  95,  96,  97,  98,  99,  100, 102,
                                   107, 108, 109, 114, 115, 116, 117, 118, 129, 130}) {
            EXPECT_THAT(text_at(block, followed), EndsWith(" ")) << followed;
        }
        // These follow a word directly, so they must open with a blank, a comma or a full stop.
        for (const int after_a_word : {96, 97, 98, 107, 108, 129}) {
            EXPECT_THAT(text_at(block, after_a_word), ContainsRegex("^[ ,.]")) << after_a_word;
        }
    }
}

TEST_F(Words, APageIsAChainOfCentredLines) {
    const Spoilt edit{"KEEP THE CITY'S TRUST FOR EIGHT DAYS.", "A\n B", ""};
    const Data block =
        compile_language(edit.applied_to(sources.text("text/english.txt")), font, 6000);
    const auto page = block.begin() + static_cast<int>(target_of(block, 112));
    // Each line is 0x13, its letters, a zero and 0x0E. The blank before B only marks a line that
    // continues the page and does not reach the block.
    EXPECT_THAT(Data(page, page + 8), ElementsAre(0x13, 'A', 0, 0x0E, 0x13, 'B', 0, 0x0E));
}

TEST_F(Words, RefusesABadLanguage) {
    // Each case replaces one piece of the English file and gives a pattern for the refusal. Where
    // the new piece ends in a #, the rest of the old line becomes a comment. The patterns for a
    // missing key and for the total size have no line number, as neither fault lies on one line.
    const Spoilt cases[] = {
        {"\nplea ", "\nplee ", ":[0-9]+: expected a known key"},
        {"\nplea ", "\nguilty ", ":[0-9]+: guilty is given twice"},
        {"\nplea ", "\n#", "txt: plea is missing"},
        {"\nplea ", "\nplea\n#", ":[0-9]+: plea has no text"},
        {"MUGGING", "Mugging", ":[0-9]+: a text must be ASCII capitals"},
        {"MUGGING", "AGRESI\xC3\x93N", ":[0-9]+: a text must be ASCII capitals"},
        {"MUGGING", "MUGGING\n ARSON", ":[0-9]+: crime_names needs 7"},
        {"MUGGING", std::string(20, 'M'), ":[0-9]+: .* room for 144"},
        {"\nnot_hurt ", "\nnot_hurt " + std::string(41, 'I') + "\n#", "41 .* room for 40"},
        {"GOING TO_", "HEADING TO_", "11 .* room for 10"},
        {"LISTEN UP.", std::string(200, 'I'), "room for 300"},
        {"THE JURY IS OUT", std::string(40, 'M'), "room for 320"},
        {"EIGHT DAYS.", "\n A\n B\n C\n D\n E", "at most 7 lines"},
        {": %%", "", "needs %%"},
        {"OF COURSE", std::string(3000, 'I'), "txt: the texts are [0-9]+ bytes too long"},
    };
    const SourceText english = sources.text("text/english.txt");
    for (const Spoilt& spoilt : cases) {
        // 5789 is 0x169D, the length of the first block in all_lang.bin.
        EXPECT_THAT(refusal_of([&] { compile_language(spoilt.applied_to(english), font, 5789); }),
                    ContainsRegex(spoilt.message));
    }
}

TEST_F(Words, RefusesABadListOfNames) {
    // The list must hold 2 names of at most 6 characters. Mmmmmm keeps to both rules and fails by
    // its width alone, while Lili shows that the rest of the list is good.
    const SourceText list{"names.txt", "# two\nAda\n\nO'Neil\n"};
    const Spoilt cases[] = {
        {"Ada", "Lili", "accepted"},
        {"Ada", "", "names.txt: has 1 names, not 2"},
        {"Ada", "Zo\xC3\xAB", "names.txt:2: a name must be printable"},
        {"O'Neil", "Lillian", "names.txt:4: a name has at most 6"},
        {"O'Neil", "Mmmmmm", "names.txt:4: the text is"},
    };
    for (const Spoilt& spoilt : cases) {
        EXPECT_THAT(refusal_of([&] {
                        check_name_list(spoilt.applied_to(list), {2, 6, 50}, font);
                    }),
                    StartsWith(spoilt.message));
    }
}

TEST_F(Words, RefusesABadFontSheet) {
    // The # lands past the four dots that are the paper of the blank. The row keeps its 12
    // characters, so its length gives no reason to refuse it.
    const Spoilt ink_off_the_paper{"\"....        ", "\"....  #     ", ""};
    const SourceText sheet = ink_off_the_paper.applied_to(sources.text("fonts/proportional.xpm"));
    EXPECT_THAT(refusal_of([&] { ProportionalFont{sheet}; }),
                ContainsRegex("xpm:[0-9]+: the paper of ' '"));
}

} // namespace
} // namespace brackmoor::datac
