/*
 * Fills the buffers at start-up, one table row at a time: it opens the file, reads it into its
 * area and has the caller's check pass it before going on. A missing file leads to a prompt and
 * another try, while any other DOS error, or content that the check refuses, ends the load with a
 * report.
 */
#include "files/loader.h"

#include "files/dos_console.h"
#include "files/error_texts.h"
#include "files/file.h"

namespace brackmoor {

namespace {

std::string_view disk_name(Disk disk) {
    switch (disk) {
    case Disk::program:
        return "PROGRAM";
    case Disk::intro:
        return "INTRO";
    case Disk::colour_data:
        return "VGA, EGA & TGA DATA";
    default:
        return "CGA DATA";
    }
}

char prompt_for_disk(pc::Dos& dos, Disk disk) {
    print_dos_string(dos, "Please insert the ");
    print_dos_string(dos, disk_name(disk));
    print_dos_string(dos, " disk into drive ");
    // Drives count from 0, so 2 prints as C.
    print_dos_char(dos, static_cast<char>('A' + pc::Dos::current_drive()));
    print_dos_string(dos, ":, then press any key.\r\n\n");
    return read_dos_key(dos);
}

void report_dos_error(pc::Dos& dos, pc::ErrorCode code) {
    print_dos_string(dos, describe_dos_error(code));
    print_dos_newline(dos);
}

/// False if the file is not there.
bool load_file_entry(pc::Dos& dos, const FileLoadEntry& entry, MutableBytes area) {
    try {
        File file = open_file(dos, entry.path);
        // A short read is accepted here, and the rest of the area keeps the zeros it was created
        // with.
        file.read_bytes(area);
        file.close_file();
        return true;
    } catch (const pc::DosError& error) {
        if (error.code == pc::ErrorCode::file_not_found ||
            error.code == pc::ErrorCode::path_not_found) {
            return false;
        }
        // Goes up to load_file_table, so the player gets a report and no disk prompt.
        throw;
    }
}

} // namespace

bool load_file_table(pc::Dos& dos, DataFiles& files, const ContentCheck& is_usable) {
    try {
        for (const FileLoadEntry& entry : files.table()) {
            const MutableBytes area = files.area(entry.file);
            // Any key but Escape tries the same row again.
            while (!load_file_entry(dos, entry, area)) {
                if (prompt_for_disk(dos, entry.disk) == escape_char) {
                    return false;
                }
            }
            if (!is_usable(entry.file, area)) {
                // Caught just below, so refused content is reported in the same way as a DOS
                // error.
                throw pc::DosError{pc::ErrorCode::data_invalid};
            }
        }
        return true;
    } catch (const pc::DosError& error) {
        print_dos_string(dos, "Error while loading:\r\n");
        report_dos_error(dos, error.code);
        return false;
    }
}

} // namespace brackmoor
