// Police work from the first click to its end, in the real city and its traffic.
#include "citizens/criminals.h"
#include "orders/on_duty.h"
#include "police/rookies.h"
#include "world/names.h"

namespace brackmoor {
namespace {

using enum MenuItem;
using testing::AnyOf;
using testing::Contains;
using testing::Not;

// Strings single orders into whole cases. Its helpers play the game on until an awaited state is
// reached, so they have to be called in the order in which the events happen.
class Scenario : public OnDuty {
protected:
    using OnDuty::OnDuty;

    /// He confesses at the door.
    void see_prisoner_in() {
        // The count is compared with exactly 1, so this serves only the first crime solved in a
        // test. With one solved already, the wait would be over before this prisoner reached the
        // door.
        await("the confession", [&] { return world.crimes.crimes_solved == 1; });
        EXPECT_THAT(player.status_line(),
                    AnyOf(says(Text::man_confesses), says(Text::woman_confesses)));
        EXPECT_EQ(officer().position, precinct_door);
        EXPECT_EQ(record().target_person, std::nullopt);
    }

    void arrest_on_foot() {
        const BuildingId next_door = find_building({54, 62}).value();
        player.pick(next_door);
        player.order(walk_to_destination);
        await("the end of the walk", [&] { return officer().has(MobileFlag::stopped); });
        EXPECT_EQ(officer().position, get_building_region(next_door).corner);

        bring_into_view(snatcher);
        make_wanted(snatcher);
        // A copy, not a reference: the last check compares this face with the one the same slot
        // has after the arrest, and a reference would compare it with itself.
        const Mobile wanted = world[snatcher];
        hold(snatcher);
        EXPECT_EQ(player.status_line(),
                  std::string_view(make_person_name(wanted.name_word, wanted.face_word)));

        player.order(arrest);
        EXPECT_THAT(player.status_line(), says_one_of(Text::arrest_lines));
        EXPECT_EQ(officer().state, OfficerState::escorting_to_precinct);
        see_prisoner_in();
        EXPECT_EQ(record().solo_arrests, 1);
        EXPECT_EQ(world.rating, full_rating);
        // Once the prisoner is handed in, his slot carries another face, so a MobileId does not
        // stand for one person for the whole game.
        EXPECT_NE(world[snatcher].face_word, wanted.face_word);
    }

    /// Nobody else is left for a gunman to shoot at.
    void clear_the_street_but_for(MobileId gunman) {
        // This looks once, around the place where the officer is now, so call it after he has
        // arrived. People who walk up later are not held back.
        for (const MobileId id : pedestrians) {
            if (id != gunman && is_within(world[id].position, officer().position, {15, 15})) {
                move(id, respawn_cell);
            }
        }
    }

    // Pass the vehicle in the world itself, not a copy, which would never move and so never end
    // the wait. Distance is measured from where it stands at the call, so call this while it is
    // still at its stop.
    void await_back_on_its_round(const Mobile& vehicle) {
        const Cell stop = vehicle.position;
        await("the vehicle to drive off", [&] {
            return !is_within(vehicle.position, stop, {5, 5});
        });
    }
};

TEST_F(Scenario, AnArrestOnFoot) {
    arrest_on_foot();
}

TEST_F(Scenario, AnArrestByCar) {
    drive_to(across_town);
    EXPECT_EQ(find_building(officer().position), across_town);
    bring_into_view(snatcher);
    make_wanted(snatcher);
    // Both pictures of the officer on foot, this one and the one at the precinct, are taken after
    // the radio falls silent, so that like is compared with like.
    await_radio_silence();
    const std::vector<u8> on_foot = look_at(officer_picture);
    hold(snatcher);
    player.order(arrest);

    // By car an arrest passes through two states. During the ride the suspect is hidden and his
    // menu is withdrawn; both come back when the officer walks him from the parked car to the
    // door.
    await_state(officer(), OfficerState::riding_with_prisoner);
    EXPECT_NE(look_at(officer_picture), on_foot);
    EXPECT_EQ(world[snatcher].draw_mode, DrawMode::hidden);
    EXPECT_THAT(record().menus.base(), Not(Contains(suspect_menu)));

    await_state(officer(), OfficerState::escorting_to_precinct);
    EXPECT_TRUE(world.map[car().position].has(CellFlag::pspc));
    EXPECT_TRUE(is_within(car().position, precinct_door, {6, 10}));
    EXPECT_EQ(world[snatcher].draw_mode, DrawMode::normal);
    EXPECT_THAT(record().menus.base(), Contains(suspect_menu));
    see_prisoner_in();
    await_radio_silence();
    EXPECT_EQ(look_at(officer_picture), on_foot);

    drive_to(across_town);
    EXPECT_EQ(find_building(officer().position), across_town) << "the car still heads for home";
}

// The citizen is never made wanted, and that is what makes this arrest wrong. The price is four of
// the units that rating_per_cent stands for, taken from a full rating.
TEST_F(Scenario, AWrongArrestCostsPopularityAtTheDoor) {
    bring_into_view(citizen);
    hold(citizen);
    player.order(arrest);
    await_state(officer(), OfficerState::waiting);
    EXPECT_THAT(player.status_line(), says(Text::innocent_released));
    EXPECT_EQ(world.rating, full_rating - 4 * rating_per_cent);
    await("him to walk off", [&] {
        return !is_within(world[citizen].position, precinct_door, {2, 2});
    });
}

TEST_F(Scenario, ACriminalFlees) {
    const Cell met_at = bring_into_view(snatcher);
    // Notoriety decides how a challenged criminal reacts: this value makes him run, while
    // notoriety_to_shoot makes him fire in the ambulance scenario.
    make_wanted(snatcher, notoriety_to_flee);
    challenge(snatcher);
    EXPECT_THAT(player.status_line(), says_one_of(player.ui().texts.group_member(
                                          nth_after(Text::reaction_groups, 1), 0)));
    EXPECT_EQ(world[snatcher].state, CriminalState::fleeing);
    EXPECT_EQ(officer().state, OfficerState::waiting);

    // His flight ends with him back at picking a spot, away from where he was met. An arrest
    // ordered now finds nobody to take, so it only asks whom and leaves no target on record.
    await_state(world[snatcher], CriminalState::picking_spot);
    EXPECT_FALSE(is_within(world[snatcher].position, met_at, {3, 3}));
    player.order(arrest);
    EXPECT_THAT(player.status_line(), says(Text::arrest_whom));
    EXPECT_EQ(record().target_person, std::nullopt);
}

TEST_F(Scenario, AnOfficerIsShotFetchedByTheAmbulanceAndReturnsToDuty) {
    drive_to(across_town);
    // The clearing is centred on the officer, so it has to follow the drive. The gunman is spared
    // by his id, although he is only brought here on the next line.
    clear_the_street_but_for(snatcher);
    move(snatcher, officer().position);
    make_wanted(snatcher, notoriety_to_shoot);
    challenge(snatcher);
    await_state(officer(), OfficerState::lying);
    // The second officer is about to drive to this same building, so the gunman is taken away
    // first.
    move(snatcher, respawn_cell);

    // Another officer has to be selected before the wounded one is tried: the refusal then shows
    // as a selection that stays with Tolvar.
    player.select(tolvar);
    player.select(dravin);
    EXPECT_THAT(player.status_line(), says_one_of(Text::officer_unavailable_lines));
    EXPECT_EQ(world.selected_officer, tolvar);

    drive_to(across_town);
    EXPECT_THAT(use_on(call_ambulance, person_of(dravin)), says(Text::ambulance_is_coming));
    // From here officer() means Tolvar, so the wounded man is followed by his own id.
    const Mobile& patient = world[person_of(dravin)];
    await_state(world[ambulance_crew], CrewState::carrying);
    await_state(patient, OfficerState::resting);
    EXPECT_EQ(world.paramedics.delivered, 1);
    await_back_on_its_round(world[ambulance]);

    await("his return", [&] { return world[dravin].available; });
    player.select(dravin);
    EXPECT_EQ(officer().position, precinct_door);
    board_car(); // where he left it
}

TEST_F(Scenario, TwoBodiesAreCollectedInOneStop) {
    drive_to(across_town);
    const FaceWord face = world[citizen].face_word;
    for (const MobileId body : {citizen, other_citizen}) {
        move(body, officer().position);
        world[body].state = PersonState::dead;
    }
    // The call names only the first body. The second lies in the same cell and has to be found by
    // the crew themselves.
    EXPECT_THAT(use_on(call_coroner, citizen), says(Text::coroner_is_coming));

    // Waiting for exactly 1 stops the game between the two bodies, when the first slot has a new
    // face and is back at the respawn cell. The count reaches 2 without another call, by the time
    // the van has left.
    await("the first body", [&] { return world.coroner.delivered == 1; });
    EXPECT_NE(world[citizen].face_word, face);
    EXPECT_EQ(world[citizen].position, respawn_cell);
    await_back_on_its_round(world[coroner_van]);
    EXPECT_EQ(world.coroner.delivered, 2);
}

TEST_F(Scenario, BackupTurnsAFlightIntoASurrender) {
    drive_to(across_town);
    player.order(call_backup);
    EXPECT_THAT(player.status_line(), says(Text::rookie_answers));
    const Mobile& rookie = world[rookies[0]];
    // Following is not enough: he must also stand in the officer's own cell before the criminal is
    // brought in.
    await("the rookie", [&] {
        return rookie.state == RookieState::following && rookie.position == officer().position;
    });

    bring_into_view(snatcher);
    // The same notoriety made the criminal run from a lone officer in ACriminalFlees. With the
    // rookie there the arrest succeeds, and it is counted as assisted, not as solo.
    make_wanted(snatcher, notoriety_to_flee);
    hold(snatcher);
    player.order(arrest);
    EXPECT_EQ(record().assisted_arrests, 1);
    EXPECT_EQ(record().solo_arrests, 0);

    await_state(rookie, RookieState::riding);
    await_back_on_its_round(world[rookie_cars[0]]);
    // The rookie who was called is the first one, and he can be called again once his car has
    // driven off.
    EXPECT_EQ(find_free_rookie(world), RookieId(0));
}

class Robbery : public Scenario, public testing::WithParamInterface<Cell> {
protected:
    /// In the aisle beside its leader's car, on its way out like a car that has left its space.
    void bring_swat_van_into_car_park() {
        Mobile& van = world[swat_van];
        // The map marks the cells that hold cars, apart from the van's own position. The old cell
        // must be cleared before the position changes and the new one set after it, or a mark
        // would stay behind where no car stands.
        world.map[van.position].clear(CellFlag::car);
        van.position = world[car_of(swat_leader)].position + Cell{1, 1};
        van.heading = Heading::north;
        van.state = VehicleState::leaving_car_park;
        world.map[van.position].set(CellFlag::car);
    }
};

TEST_P(Robbery, EndsWithTheRobberTakenByTheSwatTeam) {
    const Cell site = GetParam();
    Mobile& hidden = world[robber];
    move(robber, site);
    // The robber stores his site as an index into robbery_sites: the third site gives 2. The
    // parameters come from that same array, so the search finds a match each time.
    hidden.robbery_site =
        static_cast<u8>(std::ranges::find(robbery_sites, site) - robbery_sites.begin());
    hidden.state = CriminalState::pursuing;
    await_state(hidden, CriminalState::hiding);

    // Garrod and the van both set out from the car park.
    player.select(swat_leader);
    bring_swat_van_into_car_park();
    player.order(call_swat);
    EXPECT_THAT(player.status_line(), says(Text::swat_on_its_way));
    drive_to(find_building(site).value());
    await("the cordon", [&] { return world.swat.phase == SwatPhase::surrounding; });

    // These are assertions because the rest depends on them: with the robber gone, or no robbery
    // recognised, the wait for him to fall could not be met.
    ASSERT_EQ(hidden.state, CriminalState::hiding) << "he is gone before the team is in place";
    player.order(open_fire);
    ASSERT_THAT(player.status_line(), Not(says(Text::no_robbery_here)));
    await_state(hidden, CriminalState::lying);
    EXPECT_EQ(hidden.draw_mode, DrawMode::normal);
    await("the team to board", [&] { return world.swat.phase == SwatPhase::idle; });
    await_back_on_its_round(world[swat_van]);
}

// One run for each entry of robbery_sites, so a site added there is tested without a change here.
INSTANTIATE_TEST_SUITE_P(AtEverySite, Robbery, testing::ValuesIn(robbery_sites));

// No robbery is staged here, so the order to fire gets only an answer. The same order that calls
// the team then recalls it, since it is already out.
TEST_F(Scenario, TheSwatTeamFindsNoRobberyAndIsRecalled) {
    player.select(swat_leader);
    drive_to(across_town);
    player.order(call_swat);
    await("the cordon", [&] { return world.swat.phase == SwatPhase::surrounding; });
    player.order(open_fire);
    EXPECT_THAT(player.status_line(), says(Text::no_robbery_here));
    player.order(call_swat);
    EXPECT_THAT(player.status_line(), says(Text::swat_recalled));
    await("the team to board", [&] { return world.swat.phase == SwatPhase::idle; });
    await_back_on_its_round(world[swat_van]);
}

TEST_F(Scenario, TheSirenFallsSilentAtTheStopLineWhomeverTheViewFollows) {
    // Other traffic could stop the car early; with the roads empty, the stop line is what it
    // meets.
    empty_the_roads();
    board_car();
    player.select(dravin); // the view follows him now, and not his car
    player.order(east);
    await("the open road", [&] { return car().state == VehicleState::driving; });
    player.order(siren);
    // Without this check, a siren that never started would satisfy the next wait at once.
    ASSERT_TRUE(car().has(MobileFlag::siren));
    await("the stop line", [&] { return !car().has(MobileFlag::siren); });

    // Recording begins a little after the siren is switched off, so that the end of its sound is
    // not taken for a siren still running.
    player.run(2);
    player.host().recording = true;
    player.run(1);
    EXPECT_THAT(player.host().samples, testing::Each(0));
}

class WithoutAMouse : public Scenario {
protected:
    // Only the mouse differs from the usual machine, so the arrest below runs through the same
    // steps as the one made with a mouse.
    WithoutAMouse() : Scenario({.dos = {}, .video = {}, .mouse_present = false}) {}
};

TEST_F(WithoutAMouse, CursorKeysSpaceAndEscapeDoForAnArrest) {
    player.order(road_block);
    EXPECT_THAT(player.status_line(), says(Text::road_block_prompt));
    // Cancelling must take the prompt away and leave nothing pending that could disturb the
    // arrest.
    player.cancel();
    EXPECT_EQ(player.status_line(), "");
    arrest_on_foot();
}

/// The frames that an officer usually takes for a cell: on foot, and by car.
std::pair<int, int> time_a_cell_each_way(const std::string& command_tail) {
    pc::MachineConfig config;
    config.dos.command_tail = command_tail;
    Player player(ega_build(), config);
    player.go_on_duty();
    // Takes the median of 21 steps. The first may be timed from the middle of a step, and others
    // may include a halt; sorted, such odd times lie at the ends and leave times[10] alone, where
    // a mean would shift.
    const auto usual_time_of = [&](const Mobile& mobile) {
        std::array<int, 21> times{};
        for (int& time : times) {
            const Cell from = mobile.position;
            const int start = player.host().frames;
            EXPECT_TRUE(player.run_until([&] { return mobile.position != from; }));
            time = player.host().frames - start;
        }
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    const Mobile& person = get_officer_person(player.world());
    player.order(north);
    const int on_foot = usual_time_of(person);
    player.order(go_to_car);
    // The car is timed only once he is in it, and the walk had to be timed before he was sent
    // there.
    EXPECT_TRUE(player.run_until([&] { return is_riding(person); }));
    player.order(east);
    return {on_foot, usual_time_of(get_officer_car(player.world()))};
}

// The two command tails differ only in their last word, so a match on the beginning alone would
// fail the second case. The phrase makes a cell take 4 frames instead of 24 on foot, and 1 instead
// of 8 by car.
TEST(HiddenPhrase, MakesOfficersAndTheirCarsStepEveryTick) {
    const std::string question = " are the officers of Calverly really so ";
    EXPECT_EQ(time_a_cell_each_way(question + "quick"), std::pair(4, 1));
    EXPECT_EQ(time_a_cell_each_way(question + "slow"), std::pair(24, 8));
}

} // namespace
} // namespace brackmoor
