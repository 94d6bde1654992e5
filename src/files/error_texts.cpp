/*
 * Turns DOS error numbers into English for the player through two tables, one for file errors and
 * one for disk faults. One routine searches both. They stay apart because a number means different
 * things in each: 2 is a missing file in one and a drive that is not ready in the other.
 */
#include "files/error_texts.h"

#include <algorithm>
#include <array>

namespace brackmoor {

namespace {

struct ErrorText {
    u16 code;
    std::string_view text;
};

constexpr auto file_error_table = std::to_array<ErrorText>({
    {0, "The disk is full."},
    {2, "File not found."},
    {3, "Path not found."},
    {4, "Too many open files."},
    {5, "Access denied."},
    {6, "Handle invalid."},
    {7, "Memory control blocks destroyed"},
    {8, "Insufficient memory."},
    {9, "Memory block address invalid."},
    {10, "Environment invalid."},
    {11, "Format invalid."},
    {12, "Access code invalid."},
    {13, "Data invalid."},
    {14, "Unknown unit."},
    {15, "Disk drive invalid."},
    {17, "Not same device."},
    {18, "No more files."},
    {240, "The file is incomplete."},
});

constexpr auto critical_error_table = std::to_array<ErrorText>({
    {0, "The disk is write protected"},
    {1, "Unknown unit"},
    {2, "Drive not ready"},
    {4, "Data Error - Bad CRC"},
    {6, "Seek error"},
    {7, "Unknown media type"},
    {8, "Sector not found"},
    {10, "Write fault"},
    {11, "Read fault"},
    {12, "General failure"},
    {15, "Invalid disk change"},
});

// Searches from the top, so the rows need no order, and the first of two equal codes would win. A
// gap in the numbers gives `otherwise`.
std::string_view look_up(std::span<const ErrorText> table, u16 code, std::string_view otherwise) {
    const auto found = std::ranges::find(table, code, &ErrorText::code);
    return found == table.end() ? otherwise : found->text;
}

} // namespace

std::string_view file_error_text(pc::ErrorCode code) {
    return look_up(file_error_table, number_of(code), "(See MS-DOS manual for description)");
}

std::string describe_dos_error(pc::ErrorCode code) {
    // A code without a row, such as 16, still shows its number: "DOS Error:16, (See MS-DOS manual
    // for description)".
    return "DOS Error:" + std::to_string(number_of(code)) + ", " +
           std::string(file_error_text(code));
}

std::string_view critical_error_text(pc::CriticalError code) {
    return look_up(critical_error_table, number_of(code), "");
}

} // namespace brackmoor
