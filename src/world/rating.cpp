/*
 * Keeps a 16-bit meter in `World::rating` that crimes lower and solved crimes raise. Gains and
 * losses pass through `add_saturating`, so the meter stops at 0 and `full_rating` instead of
 * wrapping. The ending is read from it once no days are left.
 */
#include "world/rating.h"

#include "world/saturating.h"
#include "world/world.h"

namespace brackmoor {
namespace {

// In per cent, by crime type.
constexpr std::array<int, crime_type_count> crime_weights{0, 4, 5, 5, 7, 9, 10, 100};
constexpr std::array<int, crime_type_count> crime_solved_credits{0, 6, 7, 7, 10, 13, 15, 20};

constexpr int bad_ending_below = 5 * rating_per_cent;
constexpr int good_ending_from = 95 * rating_per_cent;

/// A hundred of the meter's whole per cents would fall just short of its full scale.
constexpr int from_per_cent(int per_cent) {
    return per_cent == 100 ? full_rating : per_cent * rating_per_cent;
}

} // namespace

int crime_weight(CrimeType type) {
    return from_per_cent(crime_weights[number_of(type)]);
}

void reset_rating(World& world) {
    world.rating = full_rating;
}

void raise_rating(World& world, CrimeType type) {
    add_saturating(world.rating, from_per_cent(crime_solved_credits[number_of(type)]));
}

void lower_rating(World& world, CrimeType type) {
    subtract_rating(world, crime_weight(type));
}

void cut_rating(World& world, int n) {
    // The product needs 64 bits: with `n` = 10 and a full meter it is about 4.29 billion, too much
    // for an int. With `n` = 5 a full meter loses 16375 * 65535 >> 16 = 16374.
    subtract_rating(world, static_cast<int>(i64{n} * n * rating_per_cent * world.rating >> 16));
}

void subtract_rating(World& world, int amount) {
    add_saturating(world.rating, -amount);
}

std::optional<Ending> find_ending(const World& world) {
    if (world.game_clock.days_left != 0) {
        return std::nullopt;
    }
    if (world.rating < bad_ending_below) {
        return Ending::bad;
    }
    if (world.rating >= good_ending_from) {
        return Ending::good;
    }
    return std::nullopt;
}

} // namespace brackmoor
