/*
 * Checks unpack_rle() on whole and broken streams, and unpacks_to_size() on one stream of known
 * length. The first byte of a stream names its escape; escape, count and value make a run, and an
 * escape with two zeros ends the stream.
 */
#include "files/rle.h"

#include <gtest/gtest.h>

namespace brackmoor {
namespace {

using Data = std::vector<u8>;

TEST(UnpackRle, DecodesWholeStreamsThatFitAndNoOthers) {
    const struct {
        const char* what;
        Data stream;
        std::optional<Data> unpacked;
    } cases[] = {
        {"literals and a run", {0x55, 1, 2, 0x55, 3, 7, 0x55, 0, 0}, Data{1, 2, 7, 7, 7}},
        {"the escape itself", {0x55, 0x55, 1, 0x55, 0x55, 0, 0}, Data{0x55}},
        {"bytes after the end", {9, 1, 9, 0, 4, 2, 2, 2}, Data{1}},
        {"nothing at all", {}, {}},
        {"no end marker", {9, 1, 2, 3, 4}, {}},
        {"a cut end marker", {9, 1, 9, 0}, {}},
        {"a run too long", {9, 1, 9, 5, 7, 9, 0, 0}, {}},
        {"a literal too many", {9, 9, 5, 7, 1, 9, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        // Five bytes hold the first case exactly; the last two cases come to six and must be
        // refused.
        Data destination(5);
        const auto size = unpack_rle(c.stream, destination);
        destination.resize(size.value_or(0));
        EXPECT_EQ(size ? std::optional(destination) : std::nullopt, c.unpacked) << c.what;
    }
}

TEST(UnpackRle, APictureMustFillItsSizeExactly) {
    // Escape 9, a run of 255 ones, then the end, so one less and one more must both fail.
    const Data stream{9, 9, 255, 1, 9, 0, 0};
    EXPECT_FALSE(unpacks_to_size(stream, 254));
    EXPECT_TRUE(unpacks_to_size(stream, 255));
    EXPECT_FALSE(unpacks_to_size(stream, 256));
}

} // namespace
} // namespace brackmoor
