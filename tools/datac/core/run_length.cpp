/*
 * Packs bytes into a stream that starts with its escape value. Long runs become the escape, a
 * count and a value; short ones stay as they are. The input is split into runs first, because the
 * escape is chosen from all of them. The bytes 5, 5, 5, 5, 7 become 0, then 0, 4, 5, then 7, then
 * 0, 0, 0.
 */
#include "datac/core/run_length.h"

#include <algorithm>

namespace brackmoor::datac {
namespace {

constexpr int longest_run = 255;
constexpr int escaped_size = 3;

struct Run {
    u8 value;
    u8 count;
};

std::vector<Run> find_runs(Bytes bytes) {
    std::vector<Run> runs;
    for (const u8 value : bytes) {
        // A full run is closed so that its count fits a byte: 300 equal bytes become runs of 255
        // and 45.
        if (runs.empty() || runs.back().value != value || runs.back().count == longest_run) {
            runs.push_back({value, 0});
        }
        ++runs.back().count;
    }
    return runs;
}

/// The escape itself can never be a literal, so it costs bytes wherever it occurs in a short run.
u8 cheapest_escape(const std::vector<Run>& runs) {
    std::array<int, 256> cost{};
    for (const Run run : runs) {
        // The bytes lost if this value were the escape: 2 for a single byte, 1 for a pair, none
        // from three up. A value that never occurs costs nothing, and the lowest of equals wins.
        cost[run.value] += std::max(0, escaped_size - run.count);
    }
    return static_cast<u8>(std::ranges::min_element(cost) - cost.begin());
}

} // namespace

Data pack_run_length(Bytes bytes) {
    const std::vector<Run> runs = find_runs(bytes);
    const u8 escape = cheapest_escape(runs);
    Data stream{escape};
    for (const Run run : runs) {
        // Three equal bytes take as much room either way, so only longer runs gain.
        if (run.value == escape || run.count > escaped_size) {
            append(stream, std::array{escape, run.count, run.value});
        } else {
            stream.insert(stream.end(), run.count, run.value);
        }
    }
    // A count of 0 marks the end, which no run can have. Empty input still gives the escape and
    // this mark.
    append(stream, std::array<u8, escaped_size>{escape, 0, 0});
    return stream;
}

} // namespace brackmoor::datac
