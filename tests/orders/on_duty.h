// The real game on its map screen, with the means to set a scene in the city and to play it.
#pragma once

#include "police/roster.h"
#include "support/player.h"
#include "support/world_fixture.h"
#include "world/buildings.h"

namespace brackmoor {

// Of the 42 criminals, one of each kind that a scene needs; and people who have done nothing.
inline constexpr MobileId snatcher = criminals[0];
inline constexpr MobileId robber = criminals[27];
inline constexpr MobileId citizen = pedestrians[criminals.count];
inline constexpr MobileId other_citizen = pedestrians[criminals.count + 1];

// Against an officer who is alone.
inline constexpr u8 notoriety_to_flee = 8;
inline constexpr u8 notoriety_to_shoot = 16;

inline constexpr OfficerId dravin{0};
inline constexpr OfficerId tolvar{1};

/// So far from the precinct that a prisoner is taken there by car.
inline constexpr BuildingId across_town{105};

/// Shows him on foot or at the wheel, unless the radio has the place.
inline constexpr Rect officer_picture{0, 120, 160, 64};

class OnDuty : public testing::Test {
protected:
    explicit OnDuty(const pc::MachineConfig& config = {});

    Player player;
    World& world;

    // The selected officer's.
    OfficerRecord& record() { return get_selected_officer(world); }
    Mobile& officer() { return get_officer_person(world); }
    Mobile& car() { return get_officer_car(world); }

    // Setting the scene

    /// Takes the civilians' cars off the road, so that no horn drowns another sound.
    void empty_the_roads();
    void move(MobileId person, Cell cell);
    /// Onto the pavement a few cells from the selected officer, away from other people.
    Cell bring_into_view(MobileId person);
    /// He has committed a crime where he stands, and lurks there.
    void make_wanted(MobileId criminal, u8 notoriety = 0);

    // Playing. All of these throw when the game does not do as it should.

    void await(const std::string& what, const std::function<bool()>& done);
    void await_state(const Mobile& mobile, MobileState state);
    void await_radio_silence();

    void board_car();
    /// From wherever he is, until he stands beside his car.
    void drive_to(BuildingId building);
    void challenge(MobileId person);
    /// Challenges him and waits until he is held.
    void hold(MobileId person);
    /// Gives an order that goes on until it is cancelled. Returns the status line after the click.
    std::string use_on(MenuItem item, MobileId person);

    /// Clicks the item's icon, or an empty cell for `none`, and listens.
    bool is_refused(MenuItem item);

    /// With the arrow out of the way.
    std::vector<u8> look_at(Rect area);

    /// Match a status line.
    testing::Matcher<std::string> says(Text slot);
    testing::Matcher<std::string> says_one_of(Text first_of_four);
};

} // namespace brackmoor
