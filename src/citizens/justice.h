// What the court's decisions do to the city. How they are reached is a matter of the screens.
#pragma once

#include "world/crime_type.h"
#include "world/identity.h"
#include "world/ids.h"

namespace brackmoor {

struct World;

/// For anything less, the criminal confesses.
constexpr bool needs_trial(CrimeType type) {
    return type >= CrimeType::drugs;
}

/// All his crimes are solved and he leaves the city. Those who are left grow a little bolder.
void accept_confession(World& world, CrimeId crime);

/// A face for the identity parade that is not the accused's.
FaceWord pick_decoy(World& world, FaceWord accused);
/// Even a criminal who has been identified gets off 13 times in 256.
bool does_jury_convict(World& world);

/// His open crimes, the one being tried among them.
int count_offences(const World& world, MobileId criminal);
/// Which of a crime's four sentences he gets, from 0.
int severity_of(int offence_count);

/// As after a confession, and the tried crime is credited to the meter twice.
void convict_accused(World& world, CrimeId crime);
/// The tried crime is dropped unsolved. He walks free, with his other crimes still open.
void acquit_accused(World& world, CrimeId crime);

} // namespace brackmoor
