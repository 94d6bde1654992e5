// A short text that lives where it is declared, for formatting without the heap.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace brackmoor {

/// Whatever is appended past `Capacity` is dropped.
template <std::size_t Capacity>
class FixedString {
public:
    constexpr FixedString() = default;
    constexpr explicit FixedString(std::string_view text) { append(text); }

    constexpr FixedString& append(char character) {
        if (size_ < Capacity) {
            characters_[size_++] = character;
        }
        return *this;
    }

    constexpr FixedString& append(std::string_view text) {
        for (const char character : text) {
            append(character);
        }
        return *this;
    }

    /// A number of fewer than `width` digits is padded on the left with `fill`.
    FixedString& append_decimal(long long value, int width = 0, char fill = ' ') {
        std::array<char, sizeof "-9223372036854775808"> digits{};
        const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
        for (auto length = end - digits.data(); length < width; ++length) {
            append(fill);
        }
        return append(std::string_view(digits.data(), end));
    }

    constexpr std::string_view view() const { return {characters_.data(), size_}; }
    constexpr operator std::string_view() const { return view(); }

    friend constexpr bool operator==(const FixedString& a, std::string_view b) {
        return a.view() == b;
    }

private:
    std::array<char, Capacity> characters_{};
    std::size_t size_ = 0;
};

} // namespace brackmoor
