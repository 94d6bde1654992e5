// Arithmetic for meters and counters that stop at their ends.
#pragma once

#include <algorithm>
#include <concepts>
#include <limits>

namespace brackmoor {

/// A negative `amount` lowers the value, at most to 0.
template <std::unsigned_integral Number>
constexpr void add_saturating(Number& value, int amount) {
    value =
        static_cast<Number>(std::clamp<int>(value + amount, 0, std::numeric_limits<Number>::max()));
}

} // namespace brackmoor
