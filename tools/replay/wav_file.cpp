/*
 * Streams samples to disk behind a provisional header whose sizes are still zero. Once the length
 * is known, finish() writes the header again over the first.
 */
#include "replay/wav_file.h"

namespace brackmoor::replay {

namespace {

constexpr int sample_size = sizeof(i16);

} // namespace

WavFile::WavFile(const std::string& path) : file_(path, std::ios::binary) {
    write_header();
}

void WavFile::append(const host::FrameSound& sound) {
    for (const i16 sample : sound) {
        write_number(static_cast<u16>(sample), sample_size);
        data_size_ += sample_size;
    }
}

// The header has a fixed length, so rewriting it leaves the samples untouched. Closing flushes,
// which lets good() report late errors.
void WavFile::finish() {
    file_.seekp(0);
    write_header();
    file_.close();
}

void WavFile::write_header() {
    // The header's 44 bytes less the first 8, which the RIFF size leaves out: 100 samples give 200
    // data bytes and a size of 236.
    constexpr u32 rest_of_header = 36;
    constexpr u32 format_size = 16;
    constexpr u32 plain_samples = 1;
    constexpr u32 channels = 1;

    file_ << "RIFF";
    write_number(rest_of_header + data_size_, 4);
    file_ << "WAVEfmt ";
    write_number(format_size, 4);
    write_number(plain_samples, 2);
    write_number(channels, 2);
    write_number(host::samples_per_second, 4);
    write_number(host::samples_per_second * sample_size, 4);
    write_number(sample_size, 2);
    write_number(sample_size * 8, 2);
    file_ << "data";
    write_number(data_size_, 4);
}

// Lowest byte first, whatever the machine's own order: 0x1234 in two bytes is 34 12.
void WavFile::write_number(u32 number, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        file_.put(static_cast<char>(number >> 8 * i));
    }
}

} // namespace brackmoor::replay
