/*
 * Drives one officer through his orders on foot, in his car and with a suspect, and checks what
 * each order leaves behind in the world, his menu and the recorded events. A test places people
 * and cars, gives an order and then ticks the precinct until the officer reaches the state it
 * waits for. An arrest needs a suspect who is already held, and a ride needs a car at the kerb,
 * which is what the helpers of the fixture prepare. Where a test loops, the world carries over
 * from one pass to the next, so it also shows whether the previous pass was cleared up.
 */
#include "police/precinct_fixture.h"
#include "police/suspects.h"

namespace brackmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Officers : public PrecinctTest {
protected:
    // These are bound when the fixture is built, to the officer selected then. Selecting another
    // one later does not move them.
    OfficerRecord& record = get_selected_officer(world);
    Mobile& officer = get_officer_person(world);
    Mobile& car = get_officer_car(world);

    // The flag alone does not make a court case: crime 5 must also name him, and its number is
    // what the court gets. Each call reuses pedestrian 0 and crime 5, so a second call moves the
    // same man and drops his old flags.
    MobileId put_wanted_criminal(Cell cell) {
        const MobileId id = put_person(0, cell);
        world[id].flags = MobileFlag::criminal;
        world[CrimeId(5)].type = CrimeType::mugging;
        world[CrimeId(5)].criminal = id;
        return id;
    }

    // A failed ASSERT here ends only this helper, and the calling test goes on.
    void hold(MobileId id) {
        ASSERT_TRUE(approach_person(world, events, id));
        tick_until(officer, OfficerState::holding);
    }

    // The car must be at the kerb before the officer is sent to it, or the order may be refused.
    void board() {
        park_at_kerb(car, 44);
        ASSERT_TRUE(send_officer_to_car(world, world.selected_officer));
        tick_until(officer, OfficerState::riding);
    }
};

TEST_F(Officers, OnlyTheSelectedOneTakesADirectionAndWalksToTheEdge) {
    set_selected_officer(world, OfficerId(4));
    Mobile& walker = get_officer_person(world);
    walker.position = {100, pavement_row};
    world.direction_order = Heading::east;
    const int ticks = tick_until([&] { return walker.has(MobileFlag::stopped); });
    EXPECT_EQ(walker.position, (Cell{119, pavement_row}));
    // From column 100 to 119 are 19 cells at 24 ticks each. One cell of slack allows for where in
    // his step he starts.
    EXPECT_NEAR(ticks, 19 * 24, 24);
    EXPECT_EQ(officer.position, precinct_door);
}

TEST_F(Officers, BoardingAndLeavingTheCarChangeTheMenu) {
    using enum MenuItem;
    board();
    EXPECT_EQ(record.menus.base(), (MenuLevel{office, pick_destination, drive_to_destination,
                                              select_officer_menu, identify, leave_car, road_block,
                                              support_menu, car_direction_menu, siren}));
    EXPECT_EQ(world.map_view.followed_mobile, police_cars[0]);
    EXPECT_THAT(events.others, ElementsAre("boarded", "orders changed"));
    // Once aboard he no longer occupies the cell he got in from, so it must not keep his mark.
    EXPECT_FALSE(world.map[officer.position].has(CellFlag::bod));

    unpark_vehicle(world.map, car);
    tick(100);
    // The namespace has to be spelled out, because using enum brings in a MenuItem of the same
    // name that hides the function. The call is refused here as the car is under way.
    EXPECT_FALSE(brackmoor::leave_car(world, events));
    request_pull_in(world, events, car);
    // This extra item must be gone after he gets out, which shows that the whole base menu is
    // replaced.
    add_menu_item(record.menus.base(), park);
    ASSERT_TRUE(brackmoor::leave_car(world, events));
    tick(100);
    EXPECT_EQ(officer.position, (Cell{car.position.x, pavement_row}));
    EXPECT_EQ(record.menus.base(), (MenuLevel{office, pick_destination, walk_to_destination,
                                              select_officer_menu, identify, go_to_car, road_block,
                                              support_menu, foot_direction_menu, suspect_menu}));
}

TEST_F(Officers, HoldASuspectFor256Steps) {
    const MobileId id = put_person(100, {50, pavement_row});
    hold(id);
    EXPECT_THAT(events.suspects_reached, ElementsAre(id));
    // He steps once in 6 ticks, so 256 steps are 1536 ticks. After that the suspect is let go with
    // no flag left on him.
    EXPECT_EQ(tick_until([&] { return !record.target_person; }), 256 * 6);
    EXPECT_TRUE(world[id].flags.empty());
}

TEST_F(Officers, WalkACriminalToTheCourtAndAnInnocentToFreedom) {
    const MobileId criminal = put_wanted_criminal({50, pavement_row});
    const MobileId innocent = put_person(100, {30, pavement_row});
    for (const MobileId id : {criminal, innocent}) {
        hold(id);
        ASSERT_TRUE(arrest_target(world));
        tick_until(officer, OfficerState::waiting);
        EXPECT_EQ(officer.position, precinct_door);
        // The prisoner trails by one step, so adding the officer's heading to his cell gives the
        // door.
        EXPECT_EQ(world[id].position + step_of(officer.heading), precinct_door) << "a step behind";
        // The criminal stays put for the court, while the innocent is free to move at once.
        EXPECT_EQ(world[id].has(MobileFlag::stopped), id == criminal);
    }
    // Of the two arrests only the criminal's reaches the court, so the second call finds nothing.
    EXPECT_EQ(take_court_case(world), (CourtCase{OfficerId(0), CrimeId(5)}));
    EXPECT_EQ(take_court_case(world), std::nullopt);
    EXPECT_EQ(world[innocent].state, PersonState::walking);
    EXPECT_THAT(events.texts, ElementsAre(Text::innocent_released));
    // The whole loss over both arrests is 2620, the price of the innocent. Both count as solo
    // because no rookies were assigned.
    EXPECT_EQ(world.rating, full_rating - 2620);
    EXPECT_EQ(record.solo_arrests, 2);
}

TEST_F(Officers, ReleaseACriminalWithNoOpenCrimeAtTheCostOfAnInnocent) {
    for (const CrimeType kind :
         {CrimeType::mugging, CrimeType::armed_robbery, CrimeType::serial_murder}) {
        SCOPED_TRACE(testing::Message() << "crime kind " << int{number_of(kind)});
        // The rating is restored in each pass, so each loss is measured by itself and not added to
        // the last.
        world.rating = full_rating;
        // He has the flag and a crime kind, but no crime record names him, so there is nothing to
        // try him for.
        const MobileId id = put_person(7, {50, pavement_row});
        world[id].flags = MobileFlag::criminal; // before his first crime
        world[id].crime_kind = kind;
        hold(id);
        ASSERT_TRUE(arrest_target(world));
        tick_until(officer, OfficerState::waiting);
        EXPECT_EQ(world.rating, full_rating - 4 * rating_per_cent);
        EXPECT_EQ(world[id].crime_kind, kind) << "he is still what he was";
    }
    // Checked after the loop, this covers all three kinds: none of them left a case behind.
    EXPECT_EQ(take_court_case(world), std::nullopt);
}

TEST_F(Officers, TakeTheCarWhenItIsNearerAndWalkOnFromWhereverItParks) {
    for (const bool leaves_by_order : {false, true}) {
        const MobileId id = put_wanted_criminal({20, pavement_row});
        // The car stands four columns from the arrest, much closer than the precinct door, so the
        // officer heads for it with his prisoner.
        park_at_kerb(car, 24);
        hold(id);
        ASSERT_TRUE(arrest_target(world));
        tick_until(officer, OfficerState::riding_with_prisoner);
        EXPECT_EQ(car.target, car_park_approach);
        EXPECT_EQ(world[id].draw_mode, DrawMode::hidden);
        // A second arrest during the ride must be refused, or it would start the escort over
        // again.
        EXPECT_FALSE(arrest_target(world)) << "from the suspect menu that is still open";

        tick(100);
        request_pull_in(world, events, car);
        // In the first pass leave_car is not called at all, since the left side is already true,
        // and the officer has to get out by himself once the car has parked.
        EXPECT_TRUE(!leaves_by_order || leave_car(world, events));
        tick_until(officer, OfficerState::waiting);
        EXPECT_EQ(world[id].draw_mode, DrawMode::normal);
        // Taking the case also empties the queue, so the next pass can only succeed with a case of
        // its own.
        EXPECT_TRUE(take_court_case(world));
    }
    EXPECT_THAT(events.others, Contains("got out"));
}

// Each obstacle is removed before the next is set up, so every refusal has a single cause.
// Boarding comes last because it is not undone.
TEST_F(Officers, RefuseAnApproachThatCannotWork) {
    const MobileId id = put_person(100, {50, pavement_row}, PersonState::riding_train);
    EXPECT_FALSE(approach_person(world, events, id));
    world[id].state = PersonState::walking;

    world[OfficerId(1)].target_person = id;
    EXPECT_FALSE(approach_person(world, events, id));
    world[OfficerId(1)].target_person.reset();

    record.available = false;
    EXPECT_FALSE(approach_person(world, events, id));
    record.available = true;

    board();
    EXPECT_FALSE(approach_person(world, events, id));
    EXPECT_EQ(record.target_person, std::nullopt);
}

TEST_F(Officers, LeaveNobodyFrozenUnseenOrRisenFromTheDead) {
    const MobileId prisoner = put_person(100, {50, pavement_row});
    const MobileId body = put_person(101, {52, pavement_row}, PersonState::dead);
    hold(prisoner);
    arrest_target(world);
    // Turning to the body drops the prisoner he was escorting, who must walk on with no flags
    // left.
    hold(body);
    EXPECT_EQ(world[prisoner].state, PersonState::walking);
    EXPECT_TRUE(world[prisoner].flags.empty());
    release_target_person(world);
    // Letting go sets a living person walking again, but must leave a dead one dead.
    EXPECT_EQ(world[body].state, PersonState::dead);

    const MobileId robber = put_wanted_criminal({54, pavement_row});
    // A notoriety of 8 is enough for him to run when approached, so the officer is back to waiting
    // at once.
    world[robber].notoriety = 8;
    approach_person(world, events, robber);
    EXPECT_EQ(officer.state, OfficerState::waiting) << "he has fled";
    world[robber].state = CriminalState::hiding;
    world[robber].draw_mode = DrawMode::hidden;
    // He went out of sight while still the officer's target. Letting him go must make him visible
    // again, or nobody would see him any more.
    release_target_person(world);
    EXPECT_EQ(world[robber].draw_mode, DrawMode::normal);
}

TEST_F(Officers, ASirenClearsTheLaneFlashesAndStopsAtTheStopLine) {
    draw({10, 10}, {">>>Ee"});
    Mobile& civilian = world[civilian_cars[0]];
    // The civilian stands directly ahead of the police car in the same lane, so without a siren
    // the car cannot advance.
    shift_vehicle(world.map, civilian, {11, 10});
    shift_vehicle(world.map, car, {10, 10});
    car.heading = Heading::east;
    switch_siren_on(events, car);
    EXPECT_FALSE(car.has(MobileFlag::siren)) << "while parked";
    car.state = VehicleState::driving;
    tick(16);
    EXPECT_EQ(car.position, (Cell{10, 10}));

    world.map_view.followed_mobile = police_cars[0];
    switch_siren_on(events, car);
    tick(8);
    // With the siren on, the car may enter the cell of a vehicle that yields, so both share one
    // position.
    EXPECT_EQ(car.position, civilian.position);
    EXPECT_TRUE(civilian.has(MobileFlag::yielding));
    EXPECT_EQ(car.frame, Sprite::police_car + 32 + 9);
    // The flash depends on this counter. Setting it by hand selects the other phase, so the next
    // frame differs.
    world.tick_counter = 8;
    tick(8);
    EXPECT_EQ(car.frame, Sprite::police_car + 16 + 2);
    tick(16);
    EXPECT_FALSE(car.has(MobileFlag::siren));
    EXPECT_THAT(events.others, ElementsAre("stop sound"));
}

TEST_F(Officers, TheFastModeStepsThemEveryTick) {
    // The flag must be set before the officers are initialised. The fixture has already done that
    // once, so it is repeated here.
    world.fast_officers_flag = true;
    init_officers_on_foot(world);
    officer.position = {100, pavement_row};
    world.direction_order = Heading::east;
    // Ten cells take about 40 ticks at 4 ticks a cell, six times as fast as the usual 24.
    EXPECT_NEAR(tick_until([&] { return officer.position.x == 110; }), 10 * 4, 4);
}

} // namespace
} // namespace brackmoor
