/*
 * Plays the criminals' behaviour on a small drawn pavement, from lurking and striking to fleeing,
 * shooting and being marked for an officer. The fixture builds the scene, and the tests then set
 * states, positions or dice by hand to reach the moment they check. Mostly one criminal is stepped
 * by himself, so whatever changes in the others is his doing.
 */
#include "citizens/challenge.h"
#include "citizens/criminal_marker.h"
#include "citizens/criminals.h"
#include "citizens/pedestrians.h"
#include "support/world_fixture.h"
#include "world/buildings.h"

namespace brackmoor {
namespace {

using testing::ElementsAre;
using enum CrimeType;

/// A criminal and a woman on one pavement of zone 0. Everybody else is far away.
class Criminals : public WorldTest {
protected:
    static constexpr MobileId id{0};
    static constexpr MobileId woman_id{100};
    static constexpr OfficerId officer{2};
    // These references outlive `world = {}` in `set_scene`, because the assignment overwrites the
    // mobiles in place.
    Mobile& criminal = world[id];
    Mobile& woman = world[woman_id];
    Mobile& policeman = world[person_of(officer)];

    Criminals() { set_scene(mugging); }

    void set_scene(CrimeType type) {
        world = {};
        world.crime_interval = 8000;
        for (Mobile& mobile : world.mobile_table) {
            mobile.position = {100, 100};
        }
        // The `m` is the third cell, (13, 12), where the criminals are later expected to lurk.
        draw({11, 12}, {"..m......"});
        draw({70, 70}, {"m"});
        criminal.position = {11, 12};
        criminal.flags = MobileFlag::criminal;
        criminal.crime_kind = type;
        woman.position = {18, 12};
        // The female bit matters: with an empty face word she is passed over as a victim.
        woman.face_word = {FaceWord::female_bit};
    }

    void step() { step_pedestrian(world, events, id); }

    // Asks through `get_criminal_state`, since the stored number for waiting and pursuing depends
    // on the kind of crime.
    int step_until(CriminalState state) {
        return repeat_until([&] { step(); }, [&] { return get_criminal_state(criminal) == state; });
    }
};

TEST_F(Criminals, AreTheFirst42AndFallDueInTurn) {
    init_criminals(world);
    std::array<int, crime_type_count> count{};
    for (const MobileId person : pedestrians) {
        EXPECT_EQ(world[person].has(MobileFlag::criminal), criminals.contains(person));
        ++count[number_of(world[person].crime_kind)];
    }
    // In the order of the crime types' numbers: 258 people of type 0, then 42 criminals, which
    // makes 300.
    EXPECT_THAT(count, ElementsAre(258, 10, 10, 10, 5, 3, 2, 2));
    // The delays fit equal shares of the interval: 8000 / 42 is 190 rounded down, and the last of
    // the 42 waits 42 * 190 = 7980.
    EXPECT_EQ(criminal.crime_delay, 190);
    EXPECT_EQ(world[criminals[41]].crime_delay, 7980);
    EXPECT_EQ(world[criminals[41]].notoriety, 12);
}

TEST_F(Criminals, LurkWaitPursueAndStrike) {
    const struct {
        CrimeType type;
        PersonState victim_state;
        int notoriety;
        int steps_waiting;
        int stored_while_waiting;
    } crimes[] = {
        {bag_snatching, PersonState::lying, 1, 31, 4},
        {pick_pocketing, PersonState::lying, 1, 31, 4},
        {drugs, PersonState::lying, 2, 31, 3},
        {random_murder, PersonState::dead, 5, 1, 3},
        {serial_murder, PersonState::dead, 4, 31, 3},
    };
    for (const auto& crime : crimes) {
        // A new world for every row empties the crime register too, so the crime is expected in
        // slot 0 each time.
        set_scene(crime.type);
        world.game_clock.hour = 23;
        // A delay of 30 makes 31 steps of waiting. The random murderer takes one step in spite of
        // it, as the hour is already 23.
        criminal.crime_delay = 30;
        step_until(CriminalState::waiting);
        EXPECT_EQ(criminal.position, (Cell{13, 12}));
        // Read raw on purpose: the two kinds of petty thief store 4 here and the others 3, though
        // all five count as waiting.
        EXPECT_EQ(criminal.state.number, crime.stored_while_waiting);
        EXPECT_EQ(step_until(CriminalState::pursuing), crime.steps_waiting);
        step_until(CriminalState::picking_spot);
        EXPECT_EQ(woman.state, crime.victim_state);
        EXPECT_EQ(world[CrimeId(0)].type, crime.type);
        EXPECT_EQ(criminal.notoriety, crime.notoriety);
        // The strike starts the full `crime_interval` again.
        EXPECT_EQ(criminal.crime_delay, 8000);
    }
}

TEST_F(Criminals, TheRandomMurdererWaitsForElevenAtNight) {
    set_scene(random_murder);
    world.game_clock.hour = 22;
    set_criminal_state(criminal, CriminalState::waiting);
    step();
    EXPECT_EQ(get_criminal_state(criminal), CriminalState::waiting);
}

TEST_F(Criminals, PassOverUnsuitableVictims) {
    void (*const unsuitable[])(Mobile&) = {
        [](Mobile& person) { person.face_word = {}; },
        [](Mobile& person) { person.position.x = 24; },
        [](Mobile& person) { person.state = PersonState::dead; },
        [](Mobile& person) { person.state = PersonState::lying; },
        [](Mobile& person) { person.state = PersonState::riding_train; },
        [](Mobile& person) { person.flags = MobileFlag::in_custody; },
        [](Mobile& person) { person.flags = MobileFlag::victim_chosen; },
    };
    for (const auto& make_unsuitable : unsuitable) {
        // Starting afresh leaves one reason at a time for turning her down.
        set_scene(bag_snatching);
        make_unsuitable(woman);
        // The loop variable is a reference into the array, so the subtraction gives the index of
        // the failing case. A copy would break that.
        EXPECT_EQ(pick_victim(world, criminal), std::nullopt) << &make_unsuitable - unsuitable;
    }
}

TEST_F(Criminals, HoldBackOnTheRoadAndGiveUpAtTheTrain) {
    set_criminal_state(criminal, CriminalState::pursuing);
    criminal.victim = woman_id;
    // He already stands on her cell, so distance is no reason for him to hold back.
    woman.position = criminal.position;
    for (const CellFlag cover : {CellFlag::bit0, CellFlag::hide}) {
        world.map[woman.position] = {CellFlag::walk, cover};
        step();
        EXPECT_EQ(get_criminal_state(criminal), CriminalState::pursuing);
    }
    // Boarding ends the pursuit, whereas the covered cells merely delayed it. No crime is
    // recorded.
    woman.state = PersonState::riding_train;
    step();
    EXPECT_EQ(criminal.state, CriminalState::picking_spot);
    EXPECT_EQ(count_active_crimes(world), 0);
}

TEST_F(Criminals, ARobberHidesInsideAndNeverWitnessesHisOwnCrime) {
    set_scene(armed_robbery);
    set_criminal_state(criminal, CriminalState::waiting);
    step();
    // Puts him straight at the site that the previous step chose, to skip the walk.
    criminal.position = criminal.target;
    // These dice point at mobile 0, the robber himself. The crime must name mobile 1 instead.
    load_dice([](u16 word) { return word % pedestrians.count == id.index; });
    step();
    EXPECT_EQ(criminal.draw_mode, DrawMode::hidden);
    EXPECT_EQ(world[CrimeId(0)].victim, MobileId(1));
    EXPECT_EQ(world[CrimeId(0)].building, find_building(robbery_sites[criminal.robbery_site]));
    EXPECT_EQ(step_until(CriminalState::picking_spot), 2000);
    EXPECT_EQ(criminal.draw_mode, DrawMode::normal);
}

TEST_F(Criminals, AnswerAChallengeByNotorietyAndBackup) {
    using enum Reaction;
    // The expected reactions fit the remainder of notoriety less backup, divided by 32: 12 - 5 = 7
    // gives up, 40 leaves 8 and flees, 200 - 17 = 183 leaves 23 and resists. More notoriety
    // therefore does not always mean more defiance.
    const struct {
        u8 notoriety;
        int backup;
        Reaction reaction;
    } challenges[] = {{7, 0, gives_up},  {12, 0, flees}, {12, 5, gives_up},  {16, 0, resists},
                      {32, 0, gives_up}, {40, 0, flees}, {200, 17, resists}, {255, 255, gives_up}};
    for (const auto& challenge : challenges) {
        events.texts.clear();
        criminal.notoriety = challenge.notoriety;
        EXPECT_EQ(react_to_challenge(world, events, id, challenge.backup), challenge.reaction);
        // Giving up is the one silent answer in the table, which is why the texts are cleared
        // before each challenge.
        EXPECT_EQ(events.texts.empty(), challenge.reaction == gives_up);
    }
    EXPECT_EQ(react_to_challenge(world, events, woman_id, 0), not_a_criminal);
    criminal.state = CriminalState::lying;
    // The last row left his notoriety at 255, but lying down settles the answer.
    EXPECT_EQ(react_to_challenge(world, events, id, 0), on_the_ground);
}

TEST_F(Criminals, FleeToAHidingPlaceAndAlwaysChangeZone) {
    criminal.Spr_Zone = ZoneId(24);
    // The dice offer zone 24, where he already is, so he must end up in another.
    load_dice([](u16 word) { return low_byte(word) == 24; });
    flee_to_other_zone(world, criminal);
    EXPECT_EQ(criminal.Spr_Zone, ZoneId(0));
    EXPECT_TRUE(is_hiding_place(world.map[criminal.target]));
}

TEST_F(Criminals, ShootThreeInRangeCitizensFirstAndThenFlee) {
    start_shooting(criminal);
    // Four columns away is out of reach: no shot is heard, and none is used up. Three columns and
    // three rows away, below, is within reach.
    woman.position = criminal.position + Cell{4, 0};
    step();
    EXPECT_TRUE(events.sounds.empty());

    // A prisoner held by the officer, still far from the shooting. He shows what becomes of a
    // prisoner when his captor falls.
    Mobile& prisoner = world[MobileId(200)];
    prisoner.flags = {MobileFlag::stopped, MobileFlag::in_custody, MobileFlag::arrested};
    prisoner.state = PersonState::prisoner;
    world[officer].target_person = MobileId(200);
    // Both targets share a cell, so distance cannot decide who is hit first.
    woman.position = policeman.position = criminal.position + Cell{3, 3};
    step();
    EXPECT_EQ(woman.state, PersonState::lying);
    EXPECT_TRUE(world[officer].available);

    step();
    EXPECT_EQ(policeman.state, OfficerState::lying);
    EXPECT_FALSE(world[officer].available);
    EXPECT_THAT(events.radio, ElementsAre(RadioCode::officer_down, radio_code_of(BuildingId(16)),
                                          RadioCode::end_of_message));
    // The officer's fall frees his prisoner completely: he walks again and keeps none of his three
    // flags.
    EXPECT_EQ(prisoner.state, PersonState::walking);
    EXPECT_TRUE(prisoner.flags.empty());

    // The freed man is brought close as the third target. After that shot the criminal runs.
    prisoner.position = criminal.position;
    step();
    EXPECT_EQ(criminal.state, CriminalState::fleeing);
    EXPECT_EQ(events.sounds, std::vector(3, Effect::gunshot));
}

TEST_F(Criminals, CannotHitAnybodyInATrainACarOrThePrecinct) {
    start_shooting(criminal);
    woman.state = PersonState::riding_train;
    policeman.state = OfficerState::resting;
    for (Mobile* inside : {&woman, &policeman}) {
        // On the criminal's own cell they would be well within range, so being inside is what
        // protects them.
        inside->position = criminal.position;
        inside->draw_mode = DrawMode::hidden;
    }
    step();
    // Still the three shots he began with.
    EXPECT_EQ(criminal.shots_left, 3);
}

TEST_F(Criminals, AreMarkedForTheOfficerWhoIsAfterThemAndNear) {
    const auto is_marked = [&] {
        // Hidden first, so that a marker left by an earlier call cannot pass for a new one.
        hide_criminal_marker(world);
        update_criminal_marker(world);
        return !world[criminal_marker].has(MobileFlag::off_map);
    };
    init_criminal_marker(world);
    world[officer].crime = CrimeId(0);
    // The farthest columns that still count: 20 is near enough and 21, tried below, is not.
    policeman.position = criminal.position + Cell{20, -7};
    // Having the case is not enough; the officer must also be the selected one.
    EXPECT_FALSE(is_marked());
    world.selected_officer = officer;
    for (int tick = 0; tick < 4; ++tick) {
        EXPECT_TRUE(is_marked());
    }
    EXPECT_EQ(world[criminal_marker].position, criminal.position);
    // The marker stayed visible through the four ticks and now shows the frame after its first.
    EXPECT_EQ(world[criminal_marker].frame, Sprite::criminal_marker + 1);

    ++policeman.position.x;
    EXPECT_FALSE(is_marked());
    // Back in range, so that the changed crime kind alone removes the mark.
    --policeman.position.x;
    criminal.crime_kind = serial_murder;
    EXPECT_FALSE(is_marked());
    criminal.crime_kind = mugging;
    criminal.flags.set(MobileFlag::arrested);
    EXPECT_FALSE(is_marked());
}

} // namespace
} // namespace brackmoor
