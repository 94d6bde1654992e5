/*
 * Checks how open_file looks through the rig's two directories and how write_file keeps the old
 * file until the new one is complete. error_of turns a thrown DosError into its code, or into
 * nothing when the work succeeds. A fault set with fail() strikes one kind of disk operation, and
 * the directories are then read directly to see what was left.
 */
#include "disk_rig.h"
#include "files/file.h"

#include <gmock/gmock.h>

namespace brackmoor {
namespace {

using pc::DiskOperation;
using pc::ErrorCode;
using testing::ElementsAre;

constexpr std::array<u8, 3> new_bytes{'n', 'e', 'w'};

std::optional<ErrorCode> error_of(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const pc::DosError& error) {
        return error.code;
    }
}

TEST(Files, AreFoundWhateverTheCaseInTheWorkingDirectoryFirst) {
    DiskRig rig;
    rig.working.write("Graphics/BOTH.dat", "w");
    rig.program.write("graphics/both.dat", "p");
    rig.program.write("graphics/only.dat", "o");
    const auto first_byte = [&](std::string_view path) {
        std::array<u8, 1> byte{};
        open_file(rig.dos, path).read_exactly(byte);
        return byte[0];
    };
    EXPECT_EQ(first_byte("graphics\\both.dat"), 'w');
    EXPECT_EQ(first_byte("GRAPHICS/Only.DAT"), 'o');
    // A missing file and a missing directory have different codes, and opening a directory is
    // denied rather than not found.
    EXPECT_EQ(error_of([&] { first_byte("graphics\\none.dat"); }), ErrorCode::file_not_found);
    EXPECT_EQ(error_of([&] { first_byte("none\\both.dat"); }), ErrorCode::path_not_found);
    EXPECT_EQ(error_of([&] { first_byte("graphics"); }), ErrorCode::access_denied);
    rig.working.write("empty", "");
    // read_exactly refuses a file with fewer bytes than asked for, here none instead of one.
    EXPECT_EQ(error_of([&] { first_byte("empty"); }), ErrorCode::file_incomplete);
}

TEST(Files, WritingReplacesTheFileInTheWorkingDirectoryOnly) {
    DiskRig rig;
    rig.working.write("game.sav", "a longer old game");
    rig.program.write("city.map", "old");
    write_file(rig.dos, "GAME.SAV", new_bytes);
    write_file(rig.dos, "city.map", new_bytes);
    // city.map was only in the program's directory, so the write makes a new one here and leaves
    // the old one alone.
    EXPECT_THAT(rig.working.list(), ElementsAre("city.map", "game.sav"));
    EXPECT_EQ(rig.working.read("game.sav"), "new");
    EXPECT_EQ(rig.program.read("city.map"), "old");
}

TEST(Files, AFailedWriteLeavesTheOldFileWholeAndNothingElse) {
    // The stages of a write fail in turn, up to the rename that puts the new file in place. With
    // no handler set for critical errors, io_error ends as access_denied.
    const struct {
        DiskOperation operation;
        std::errc fault;
        ErrorCode code;
    } cases[] = {
        {DiskOperation::create, std::errc::too_many_files_open, ErrorCode::too_many_open_files},
        {DiskOperation::write, std::errc::no_space_on_device, ErrorCode::disk_full},
        {DiskOperation::write, std::errc::io_error, ErrorCode::access_denied},
        {DiskOperation::commit, std::errc::no_space_on_device, ErrorCode::disk_full},
        {DiskOperation::close, std::errc::bad_file_descriptor, ErrorCode::handle_invalid},
        {DiskOperation::rename, std::errc::permission_denied, ErrorCode::access_denied}};
    for (const auto& c : cases) {
        SCOPED_TRACE(+number_of(c.operation));
        DiskRig rig;
        rig.working.write("game.sav", "old");
        rig.fail(c.operation, c.fault);
        EXPECT_EQ(error_of([&] { write_file(rig.dos, "game.sav", new_bytes); }), c.code);
        EXPECT_EQ(rig.working.read("game.sav"), "old");
        EXPECT_THAT(rig.working.list(), ElementsAre("game.sav"));
    }
}

TEST(Files, AReadOnlyFileIsNotReplaced) {
    DiskRig rig;
    rig.working.write("game.sav", "old");
    // On POSIX systems a rename asks for rights on the directory, not on the file it replaces, so
    // the old file's own permission has to be looked at.
    std::filesystem::permissions(rig.working.path() / "game.sav",
                                 std::filesystem::perms::owner_read);
    EXPECT_EQ(error_of([&] { write_file(rig.dos, "game.sav", new_bytes); }),
              ErrorCode::access_denied);
    EXPECT_EQ(rig.working.read("game.sav"), "old");
}

TEST(Files, ACriticalErrorIsRetriedUntilTheDiskIsPutRight) {
    DiskRig rig;
    rig.fail(DiskOperation::write, std::errc::read_only_file_system);
    std::vector<pc::CriticalError> raised;
    rig.machine.vectors().critical_error = [&](pc::CriticalError error) {
        raised.push_back(error);
        // The first call swaps the fault for another and the second clears it. The write thus
        // fails twice, as write_protected and then as write_fault, and succeeds at the third try.
        rig.fault = raised.size() == 1 ? std::optional(std::errc::io_error) : std::nullopt;
        return pc::CriticalAction::retry;
    };
    write_file(rig.dos, "game.sav", new_bytes);
    EXPECT_THAT(raised,
                ElementsAre(pc::CriticalError::write_protected, pc::CriticalError::write_fault));
    EXPECT_EQ(rig.working.read("game.sav"), "new");
}

} // namespace
} // namespace brackmoor
