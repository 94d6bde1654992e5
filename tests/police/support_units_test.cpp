/*
 * Exercises the units that come when called: the coroner, the ambulance, the rookies and the SWAT
 * team. A test puts a call in a queue or assigns a unit, ticks the precinct while the vehicle
 * drives up, parks and lets its crew out, and then checks both the outcome and that the unit is
 * free again. That last part matters because every unit is used repeatedly, and a flag or job left
 * over would spoil the next call. Several tests change the person or break off the call halfway to
 * see that the crew still finds its way back.
 */
#include "citizens/persons.h"
#include "police/precinct_fixture.h"
#include "police/suspects.h"

namespace brackmoor {
namespace {

using testing::ElementsAre;

class Services : public PrecinctTest {
protected:
    // An empty queue is not enough, since the last call leaves the queue before the work is done.
    // The vehicle must also have lost its ordered flag.
    void tick_until_roaming(MobileId vehicle, const ServiceUnit& unit) {
        tick_until(
            [&] { return unit.queue_count() == 0 && !world[vehicle].has(MobileFlag::ordered); });
        EXPECT_EQ(world[vehicle].state, VehicleState::driving);
        EXPECT_EQ(unit.job, std::nullopt);
    }
};

TEST_F(Services, TakeEachCallOnceAnd32AtMost) {
    // The job in hand is kept apart from the queue, but a call for the same person still counts as
    // a repeat.
    world.coroner.job = MobileId(200);
    EXPECT_EQ(queue_for_coroner(world, MobileId(200)), CallResult::already_queued);
    // The loop makes 33 calls. Numbers 0 to 31 fill the queue and number 32 is turned away.
    for (int number = 0; number <= 32; ++number) {
        EXPECT_EQ(queue_for_coroner(world, MobileId(number)),
                  number < 32 ? CallResult::queued : CallResult::full);
    }
    // With a hole at the front, the search for repeats must go on to the last entry. Stopping at
    // the free place would queue person 31 twice.
    world.coroner.queue[0].reset();
    EXPECT_EQ(queue_for_coroner(world, MobileId(31)), CallResult::already_queued);
}

TEST_F(Services, TheCoronerClearsOneBlockInOneStopAndThenDrivesOn) {
    // The block spans columns 37 to 46 and rows 68 to 73, so the first two bodies lie in it and
    // the third, in column 12, needs a second stop.
    const MobileId bodies[] = {put_person(100, {46, 72}, PersonState::dead),
                               put_person(101, {37, 70}, PersonState::dead),
                               put_person(102, {12, pavement_row}, PersonState::dead)};
    for (const MobileId body : bodies) {
        queue_for_coroner(world, body);
    }
    tick_until(world[coroner_van], VehicleState::parked);
    tick_until(world[coroner_van], VehicleState::driving);
    // Checked as soon as the van drives off again: both bodies of the block went in one stop.
    EXPECT_EQ(world.coroner.delivered, 2);
    tick_until_roaming(coroner_van, world.coroner);
    for (const MobileId body : bodies) {
        EXPECT_EQ(world[body].position, respawn_cell);
        EXPECT_EQ(world[body].state, PersonState::walking);
        // The person slot is used again for a newcomer, who has been given a name.
        EXPECT_NE(world[body].name_word, NameWord{});
    }
    EXPECT_FALSE(world.map[world.coroner.return_pos].has(CellFlag::bod));
}

TEST_F(Services, TheAmbulanceHealsACitizenAndAnOfficerRestsFirst) {
    const MobileId citizen = put_person(100, {46, 72}, PersonState::lying);
    const OfficerId officer(3);
    world[person_of(officer)].position = {37, 70};
    // The officer is knocked down and made unavailable by hand, as he would be after a shot. He is
    // queued second, so his rest begins only after the citizen has been delivered.
    knock_down_person(world[person_of(officer)], down_when_shot);
    world[officer].available = false;
    queue_for_ambulance(world, citizen);
    queue_for_ambulance(world, person_of(officer));

    tick_until(world[person_of(officer)], OfficerState::resting);
    EXPECT_EQ(world[citizen].position, respawn_cell);
    // The name is still unset, unlike after the coroner: he is the same citizen, healed, and not a
    // newcomer.
    EXPECT_EQ(world[citizen].name_word, NameWord{});
    EXPECT_EQ(world.paramedics.delivered, 2);
    // The rest lasts 6000 ticks, with 6 to spare either way, and ends with him visible at the
    // door.
    EXPECT_NEAR(tick_until([&] { return world[officer].available; }), 6000, 6);
    EXPECT_EQ(world[person_of(officer)].position, precinct_door);
    EXPECT_EQ(world[person_of(officer)].draw_mode, DrawMode::normal);
}

TEST_F(Services, TheAmbulanceLeavesAloneWhoeverGetsUpMeanwhile) {
    for (const CrewState moment :
         {CrewState::riding, CrewState::walking_to_person, CrewState::carrying}) {
        const MobileId id = put_person(100, {46, 72}, PersonState::lying);
        queue_for_ambulance(world, id);
        tick_until(world[ambulance_crew], moment);
        // Placing the same person again stands in for his getting up. The crew must notice in each
        // of the three phases, or it would carry off a healthy man and count him as delivered.
        put_person(100, {80, pavement_row});
        tick_until_roaming(ambulance, world.paramedics);
        EXPECT_EQ(world[id].position, (Cell{80, pavement_row}));
    }
    EXPECT_EQ(world.paramedics.delivered, 0);
}

TEST_F(Services, ACrewThatCannotWalkThereIsNotLost) {
    // Column 39 of row 70 is inside a building, where the crew cannot walk. The body is collected
    // all the same and the crew gets back to its van.
    queue_for_coroner(world, put_person(100, {39, 70}, PersonState::dead));
    tick_until_roaming(coroner_van, world.coroner);
    EXPECT_EQ(world.coroner.delivered, 1);
}

class Rookies : public PrecinctTest {
protected:
    static constexpr RookieId first{0};
    Mobile& rookie = world[person_of(first)];
    Mobile& car = world[car_of(first)];

    // The selected officer's car is parked at column 30, and the tests below expect the rookies to
    // park around it.
    Rookies() { park_at_kerb(get_officer_car(world), 30); }
};

TEST_F(Rookies, EachWaypointCalmsTheZoneItLiesIn) {
    set_rookie_zone(world, first, ZoneId(10));
    // The car is put on its last waypoint, with the target on the test street so that it can get
    // there. After 2 the count starts again at 0.
    car.waypoint = 2;
    car.target = {30, street_row};
    world.zone_grid.fill(2000);
    tick_until([&] { return car.waypoint == 0; });
    // The calming of 1280, from 2000 to 720, falls on zone 11, where the waypoint lies, and not on
    // zone 10, which the rookies were given.
    EXPECT_EQ(world.zone_grid[11], 720);
    EXPECT_EQ(car.target, (Cell{3, 53}));
}

TEST_F(Rookies, FollowTheirOfficerOnFootUntilHeLetsThemGo) {
    // Each pass adds one rookie to those already there. The first four follow n * n + 1, so three
    // give 10, and the fifth raises the strength to 255.
    for (const int strength : {2, 5, 10, 17, 255}) {
        const RookieId called = find_free_rookie(world).value();
        assign_rookie(world, called);
        tick_until([&] { return world[person_of(called)].position == precinct_door; });
        EXPECT_EQ(get_backup_strength(world, world.selected_officer), strength);
    }
    EXPECT_EQ(find_free_rookie(world), std::nullopt);
    EXPECT_EQ(get_backup_strength(world, OfficerId(1)), 0);
    credit_arrest(world);
    EXPECT_EQ(get_selected_officer(world).assisted_arrests, 1);

    release_rookies(world);
    // The strength drops as soon as they are released, before any of them is back in his car.
    EXPECT_EQ(get_backup_strength(world, world.selected_officer), 0);
    tick_until(rookie, RookieState::riding);
    EXPECT_EQ(car.state, VehicleState::driving);
    EXPECT_EQ(find_free_rookie(world), first);
}

TEST_F(Rookies, ReleasedWhileLookingForTheKerbTheyDoNotStopShortNextTime) {
    assign_rookie(world, first);
    // Released at this moment, the car still carries the request to pull in. If it stayed set, the
    // next call would make the car park at the first free kerb instead of at column 31, one past
    // the officer's car.
    tick_until([&] { return car.has(MobileFlag::pull_in); });
    release_rookies(world);
    tick(200);
    assign_rookie(world, first);
    tick_until(rookie, RookieState::following);
    EXPECT_EQ(car.position.x, 31);
}

TEST_F(Rookies, GiveUpWhereTheyMayNotGetOut) {
    // The mark lies on the pavement where they would get out. The call then ends with a reported
    // fault, and the rookies must be free for another.
    world.map[{32, pavement_row}].set(CellFlag::park_check);
    assign_rookie(world, first);
    tick_until([&] { return !events.faults.empty(); });
    EXPECT_EQ(find_free_rookie(world), first);
    EXPECT_EQ(car.state, VehicleState::driving);
}

class Swat : public PrecinctTest {
protected:
    // The team comes to its leader's car, so the column chosen here also chooses the block.
    void call_to(int column) {
        park_at_kerb(world[car_of(swat_leader)], column);
        dispatch_swat_team(world, events);
    }

    void tick_until_phase(SwatPhase phase) {
        tick_until([&] { return world.swat.phase == phase; });
    }

    // The robber's traits must be set after put_person, which makes him an innocent walker. Hidden
    // and hiding together mean that he is inside a building.
    MobileId put_robber(int number, Cell cell) {
        const MobileId id = put_person(number, cell);
        world[id].crime_kind = CrimeType::armed_robbery;
        world[id].state = CriminalState::hiding;
        world[id].draw_mode = DrawMode::hidden;
        world[id].notoriety = 20;
        return id;
    }

    // Back on patrol, the van has no leftover flags that would block the next call, and all
    // members are out of sight aboard.
    void expect_roaming() {
        tick_until_phase(SwatPhase::idle);
        EXPECT_EQ(world[swat_van].state, VehicleState::driving);
        EXPECT_FALSE(world[swat_van].flags.has_any({MobileFlag::assigned, MobileFlag::ordered}));
        for (const MobileId member : swat_team) {
            EXPECT_EQ(world[member].draw_mode, DrawMode::hidden);
        }
    }
};

TEST_F(Swat, SurroundsTheBlockAndTakesTheRobberInIt) {
    // This robber stands at column 50, outside the block, so the search of the building must not
    // find him.
    put_robber(27, {50, pavement_row});
    call_to(39);
    tick_until_phase(SwatPhase::surrounding);
    std::vector<Cell> posts;
    for (const MobileId member : swat_team) {
        posts.push_back(world[member].position);
    }
    // Four of the team take the corners of the block in turn, and the fifth stays on the pavement
    // at column 40, beside the van.
    EXPECT_EQ(posts, (std::vector<Cell>{{37, 68}, {46, 68}, {46, 73}, {37, 73}, {40, 68}}));
    EXPECT_THAT(events.others, ElementsAre("swat arrived"));
    EXPECT_EQ(find_robber_in_building(world), std::nullopt);

    const MobileId robber = put_robber(28, {42, 73});
    ASSERT_EQ(find_robber_in_building(world), robber);
    send_in_marksmen(world, robber);
    expect_roaming();
    EXPECT_EQ(world[robber].state, CriminalState::lying);
    EXPECT_EQ(world[robber].draw_mode, DrawMode::normal);
    EXPECT_EQ(world[robber].notoriety, 0);
}

TEST_F(Swat, DoesNotFellARobberWhoHasLeft) {
    call_to(39);
    tick_until_phase(SwatPhase::surrounding);
    const MobileId robber = put_robber(28, {42, 73});
    send_in_marksmen(world, robber);
    // The same slot now holds a prisoner far from the block. The marksmen must look again on
    // entering, and not shoot whoever they were sent for.
    put_person(28, {80, pavement_row}, PersonState::prisoner);
    expect_roaming();
    EXPECT_EQ(world[robber].state, PersonState::prisoner);
}

TEST_F(Swat, CanBeRecalledAtAnyMomentAndIsAnnouncedOnce) {
    for (const int column : {39, 42}) {
        call_to(column);
        tick_until_phase(SwatPhase::deploying);
        // The column doubles as a number of ticks, so the recall begins at a different moment in
        // each pass.
        tick(column);
        repeat_until(
            [&] {
                // The recall is repeated before every tick, so it must do no harm in any phase on
                // the way back, nor once the team is idle.
                recall_swat_team(world);
                tick();
            },
            [&] { return world.swat.phase == SwatPhase::idle; });
        recall_swat_team(world);
        expect_roaming();
    }
    EXPECT_THAT(events.radio, ElementsAre(RadioCode::swat_called));
}

TEST_F(Swat, GivesUpWhereThereIsNoBuildingOrItMayNotGetOut) {
    // Column 47 is one past the block, so there is nothing to surround. That is no fault, unlike
    // the blocked pavement below, which is reported once.
    call_to(47);
    expect_roaming();
    EXPECT_TRUE(events.faults.empty());

    world.map[{41, pavement_row}].set(CellFlag::park_check);
    call_to(39);
    expect_roaming();
    EXPECT_THAT(events.faults, ElementsAre("parking place"));
}

} // namespace
} // namespace brackmoor
