/*
 * Carries out the outcome of a case on the crime records, the criminal and the rating. Confession
 * and conviction both go through put_away, while an acquittal touches just the tried crime and the
 * man himself. Jury and parade draw on the world's random numbers.
 */
#include "citizens/justice.h"

#include "citizens/persons.h"
#include "world/random.h"
#include "world/world.h"

#include <algorithm>

namespace brackmoor {
namespace {

constexpr u16 shortest_crime_interval = 10;
constexpr u8 lowest_acquitting_draw = 0xF3;

// The criminal is still read from the record after its crimes are closed, so closing must leave
// that field intact.
void put_away(World& world, CrimeId crime) {
    close_criminal_crimes(world, crime);
    respawn_person(world, world[crime].criminal);
}

} // namespace

void accept_confession(World& world, CrimeId crime) {
    put_away(world, crime);
    if (world.crime_interval > shortest_crime_interval) {
        --world.crime_interval;
    }
}

FaceWord pick_decoy(World& world, FaceWord accused) {
    const FaceWord face = pick_face_word(world);
    // A word never equals its own complement, so one draw is enough.
    return face == accused ? face.complement() : face;
}

bool does_jury_convict(World& world) {
    return high_byte(get_random(world)) < lowest_acquitting_draw;
}

int count_offences(const World& world, MobileId criminal) {
    return static_cast<int>(
        std::ranges::count_if(world.crimes.crime_table, [criminal](const CrimeRecord& crime) {
            return crime.is_active() && crime.criminal == criminal;
        }));
}

int severity_of(int offence_count) {
    constexpr std::array harsher_from{3, 5, 8};
    // Counts the thresholds reached: 2 offences give 0, 3 give 1, 5 give 2, and 8 or more give 3.
    return static_cast<int>(std::ranges::upper_bound(harsher_from, offence_count) -
                            harsher_from.begin());
}

void convict_accused(World& world, CrimeId crime) {
    // Copied first, because put_away closes the record.
    const CrimeType type = world[crime].type;
    put_away(world, crime);
    raise_rating(world, type);
}

void acquit_accused(World& world, CrimeId crime) {
    Mobile& accused = world[world[crime].criminal];
    accused.flags.clear(MobileFlag::stopped);
    accused.state = CriminalState::picking_spot;
    strike_crime(world, crime);
}

} // namespace brackmoor
