// Carries fields to or from a run of bytes, so that one list of fields serves saving, loading and
// checking. Every field is given with the values that it may hold.
#pragma once

#include "base/flags.h"
#include "world/cell.h"
#include "world/ids.h"

#include <limits>
#include <optional>
#include <vector>

namespace brackmoor {

class Archive {
public:
    /// For what a range cannot say.
    virtual void require(bool condition) = 0;

    /// A number or an enumerator.
    template <typename Value>
    void between(Value& value, std::type_identity_t<Value> lowest,
                 std::type_identity_t<Value> highest) {
        value = static_cast<Value>(
            carry(static_cast<u32>(value), static_cast<u32>(lowest), static_cast<u32>(highest)));
    }

    template <typename Value>
    void up_to(Value& value, std::type_identity_t<Value> highest) {
        between(value, Value{}, highest);
    }

    template <typename Value>
    void below(Value& value, int count) {
        up_to(value, static_cast<Value>(count - 1));
    }

    /// Numbers and truth values in which every value is harmless.
    template <std::unsigned_integral... Numbers>
    void any(Numbers&... values) {
        (up_to(values, std::numeric_limits<Numbers>::max()), ...);
    }

    void any(i8& value);

    /// A word in which only the bits of `mask` may be set.
    void masked(u16& word, u16 mask);

    /// The lowest `count` flags.
    template <typename Flag>
    void flags(Flags<Flag>& set, int count) {
        auto bits = set.bits();
        below(bits, 1 << count);
        set = Flags<Flag>::from_bits(bits);
    }

    /// A place on the map.
    void cell(Cell& place);

    template <typename AnyId>
    void id(AnyId& record, IdRange<AnyId> range = all<AnyId>) {
        between(record.index, range[0].index, range[range.count - 1].index);
    }

    template <typename AnyId>
    void id(std::optional<AnyId>& record, IdRange<AnyId> range = all<AnyId>) {
        maybe(record, range[0], [&](AnyId& present) { id(present, range); });
    }

    /// Whether there is a value, then the value's own fields. Those of `filler` keep the place of
    /// a missing one.
    template <typename Value, typename Fields>
    void maybe(std::optional<Value>& field, Value filler, Fields fields) {
        bool present = field.has_value();
        Value value = field.value_or(filler);
        any(present);
        fields(value);
        field = present ? std::optional(value) : std::nullopt;
    }

protected:
    ~Archive() = default;

private:
    /// Is shown a field and returns what it is to hold, which the rest of the list relies on to be
    /// in range.
    virtual u32 carry(u32 value, u32 lowest, u32 highest) = 0;
};

/// A field takes as many bytes as its highest value needs, low byte first.
class FieldWriter final : public Archive {
public:
    const std::vector<u8>& bytes() const { return bytes_; }
    /// A digest of the ranges so far, which changes with the list but not with the values.
    u32 layout() const { return layout_; }

    void require(bool /*condition*/) override {}

private:
    u32 carry(u32 value, u32 lowest, u32 highest) override;

    std::vector<u8> bytes_;
    u32 layout_ = 0;
};

class FieldReader final : public Archive {
public:
    /// `source` must hold every field that is asked for.
    explicit FieldReader(Bytes source) : source_(source) {}

    /// False once a field has been out of its range, or a requirement has not been met.
    bool is_sound() const { return sound_; }

    void require(bool condition) override { sound_ = sound_ && condition; }

private:
    u32 carry(u32 value, u32 lowest, u32 highest) override;

    Bytes source_;
    bool sound_ = true;
};

/// Converts to the type of any field. Only ever named, never called.
struct AnyField {
    template <typename Field>
    operator Field() const;
};

/// How many fields a plain record has. Each list asserts its record's count, so a new field does
/// not compile until it has been given a place in the saved game.
template <typename Record, typename... Fields>
constexpr int count_fields() {
    if constexpr (requires { Record{Fields{}..., AnyField{}}; }) {
        return count_fields<Record, Fields..., AnyField>();
    } else {
        return sizeof...(Fields);
    }
}

} // namespace brackmoor
