#include "files/rle.h"

#include <algorithm>
#include <vector>

namespace brackmoor {

std::optional<std::size_t> unpack_rle(Bytes source, MutableBytes destination) {
    constexpr std::size_t run_size = 3;
    std::size_t written = 0;
    // The end marker is a run, so a stream with less than a run left is broken.
    for (std::size_t at = 1; at + run_size <= source.size();) {
        const bool is_run = source[at] == source.front();
        const std::size_t count = is_run ? source[at + 1] : 1;
        if (count == 0) {
            return written;
        }
        if (count > destination.size() - written) {
            break;
        }
        at += is_run ? run_size : 1;
        std::ranges::fill(destination.subspan(written, count), source[at - 1]);
        written += count;
    }
    return std::nullopt;
}

bool unpacks_to_size(Bytes source, std::size_t size) {
    std::vector<u8> unpacked(size);
    return unpack_rle(source, unpacked) == size;
}

} // namespace brackmoor
