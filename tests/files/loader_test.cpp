/*
 * Runs load_file_table on a table of two small files and checks the buffers, the prompts on the
 * console and the errors reported. The fixture provides only the first file, so a load that gets
 * as far as the second stops at the prompt. The last test checks the real tables for files that
 * overlap.
 */
#include "disk_rig.h"
#include "files/error_texts.h"
#include "files/load_tables.h"
#include "files/loader.h"

#include <gmock/gmock.h>

namespace brackmoor {
namespace {

using testing::ElementsAre;

// Both entries ask for 3 bytes. long.map has 6 and is cut to abc; short.dat has 1, which is
// accepted and lands at offset 2.
constexpr auto table = std::to_array<FileLoadEntry>({
    {DataFile::map, Disk::program, Buffer::map_segment, 0, 3, "long.map"},
    {DataFile::font8, Disk::colour_data, Buffer::icon_segment, 2, 3, "graphics\\short.dat"},
});

const std::string prompt =
    "Please insert the VGA, EGA & TGA DATA disk into drive A:, then press any key.\n\n";

class LoaderTest : public testing::Test, protected DiskRig {
protected:
    LoaderTest() { program.write("long.map", "abcdef"); }

    bool load() {
        return load_file_table(dos, files, [](DataFile, Bytes bytes) { return bytes[0] != '!'; });
    }

    DataFiles files{table};
};

TEST_F(LoaderTest, AsksForAMissingDiskUntilItIsThere) {
    // The space answers the first prompt while the file is still missing, which brings the second.
    host.tap(Key::space);
    host.on_frame = [&] {
        if (host.frames == 50) {
            program.write("graphics/short.dat", "x");
            host.tap(Key::enter);
        }
    };
    EXPECT_TRUE(load());
    EXPECT_EQ(host.console, prompt + prompt);
    EXPECT_THAT(files.from(DataFile::map).first(4), ElementsAre('a', 'b', 'c', 0));
    EXPECT_THAT(files.buffer(Buffer::icon_segment).first(4), ElementsAre(0, 0, 'x', 0));
}

TEST_F(LoaderTest, EscapeGivesUp) {
    host.tap(Key::escape);
    EXPECT_FALSE(load());
    EXPECT_EQ(host.console, prompt);
}

TEST_F(LoaderTest, AnyOtherErrorIsReported) {
    fail(pc::DiskOperation::read, std::errc::permission_denied);
    EXPECT_FALSE(load());
    EXPECT_EQ(host.console, "Error while loading:\nDOS Error:5, Access denied.\n");
    EXPECT_EQ(describe_dos_error(pc::ErrorCode{16}),
              "DOS Error:16, (See MS-DOS manual for description)");
}

TEST_F(LoaderTest, RefusedContentIsInvalidData) {
    // The working directory comes first, so this file hides the good one, and the check in load()
    // refuses its first byte.
    working.write("long.map", "!");
    EXPECT_FALSE(load());
    EXPECT_EQ(host.console, "Error while loading:\nDOS Error:13, Data invalid.\n");
}

TEST(LoadTables, NoFileLiesOnAnother) {
    for (const FileLoadTable build : {ega_load_table(), tandy_load_table(), cga_load_table()}) {
        DataFiles files(build);
        for (const FileLoadEntry& entry : build) {
            ASSERT_LE(entry.byte_count, files.from(entry.file).size()) << entry.path;
            const MutableBytes area = files.area(entry.file);
            // Each area is filled with ones once checked, so a one found here belongs to an
            // earlier file of the same build.
            EXPECT_EQ(std::ranges::count(area, 1), 0) << entry.path;
            std::ranges::fill(area, 1);
        }
    }
    EXPECT_TRUE(DataFiles(tandy_load_table()).area(DataFile::sound_module).empty());
}

} // namespace
} // namespace brackmoor
