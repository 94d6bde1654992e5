/*
 * Drives one pedestrian through the simulation, one step at a time, and checks where and in what
 * state it ends up. Each test draws a scrap of map, places the person and calls step, which
 * advances nobody else, so a train changes only when a test sets its fields. Random choices are
 * fixed by load_dice, called before the step that draws on them. The last test works on the whole
 * population instead and checks what a respawn resets.
 */
#include "citizens/pedestrians.h"
#include "citizens/persons.h"
#include "citizens/walking.h"
#include "support/world_fixture.h"
#include "world/railway.h"

#include <set>

namespace brackmoor {
namespace {

using enum Heading;

class Pedestrians : public WorldTest {
protected:
    static constexpr MobileId id{100};
    // A reference into the world, so what a test sets here is what step_pedestrian reads.
    Mobile& person = world[id];

    /// About to decide where to go.
    void put(Cell cell, Heading heading) {
        // Wipes target, flags and state, so nothing carries over when a loop places the person
        // again.
        person = {};
        person.heading = heading;
        person.quarter_step = person.decide_phase = 1;
        place_person_at(world.map, person, cell);
    }

    void step(int count = 1) {
        for (int done = 0; done < count; ++done) {
            step_pedestrian(world, events, id);
        }
    }
};

TEST_F(Pedestrians, CrossACellInFourStepsAndTakeTheirMarkAlong) {
    draw({5, 5}, {"...."});
    put({5, 5}, east);
    step(3);
    EXPECT_EQ(person.position, (Cell{6, 5}));
    // The first cell is reached on step 3 and the next on step 7, so three more steps must not yet
    // change the position.
    step(3);
    EXPECT_EQ(person.position, (Cell{6, 5}));
    step();
    EXPECT_FALSE((world.map[{6, 5}].has(CellFlag::bod)));
    EXPECT_TRUE((world.map[{7, 5}].has(CellFlag::bod)));
    EXPECT_EQ(world.random_seed, 0) << "there was nothing to decide";
}

TEST_F(Pedestrians, ChooseTheirWayAtACorner) {
    const struct {
        std::string_view ahead, across;
        std::optional<Cell> target;
        int dice;
        Heading expected;
    } corners[] = {
        {"#.#", ".+.", {}, 0, west},           {"#.#", ".+.", {}, 7, north},
        {"#.#", ".+.", {}, 5, east},           {"#.#", ".+#", {}, 5, west},
        {"###", ".+.", {}, 1, east},           {"###", "#+#", {}, 1, south},
        {"#.#", "...", Cell{20, 0}, 0, north}, // not a corner
        {"#.#", ".+.", Cell{20, 0}, 0, east},  {"#.#", ".+#", Cell{20, 0}, 0, north},
        {"###", ".+#", Cell{20, 0}, 2, west},  {"#.#", ".+.", Cell{5, 20}, 0, south},
    };
    // Target {20, 0} lies 15 cells east and 5 north of {5, 5}: the person goes east while that
    // side is open and north once it is shut. With both shut the dice decide, here for west.
    // Target {5, 20} lies straight behind, and for it the person turns round.
    for (const auto& corner : corners) {
        draw({4, 4}, {corner.ahead, corner.across, "#.#"});
        put({5, 5}, north);
        if (corner.target) {
            set_pedestrian_target(person, *corner.target);
        }
        load_dice([&](u16 word) { return word % 8 == corner.dice; });
        step();
        EXPECT_EQ(person.heading, corner.expected) << "case " << &corner - corners;
    }
}

TEST_F(Pedestrians, NeverTurnBackOffTheMap) {
    put({0, 0}, east);
    person.quarter_step = person.decide_phase = 0;
    step();
    // The person turns round on the spot; a step west from column 0 would leave the map.
    EXPECT_EQ(person.heading, west);
    EXPECT_EQ(person.position, (Cell{0, 0}));
}

TEST_F(Pedestrians, OnlyDrinkersGetDrunk) {
    draw({5, 5}, {"..."});
    world.map[{6, 5}].set(CellFlag::drnk);
    for (const bool drinker : {false, true}) {
        put({5, 5}, east);
        person.flags.assign(MobileFlag::drinker, drinker);
        // Three steps bring the person onto {6, 5}, the cell marked above.
        step(3);
        set_walker_frame(person);
        EXPECT_EQ(person.frame, (drinker ? Sprite::drunk : person.sprite_base) + 4);
        EXPECT_EQ(person.step_period == 13, drinker);
    }
}

TEST_F(Pedestrians, RideAStandingTrainToAnotherStationAndWalkOff) {
    draw({52, 48}, {".T"});
    draw({52, 76}, {".T", ".T", ".T", ".T"});
    Mobile& train = world[west_track.train[0]];
    train.position = {54, 46};
    put({52, 48}, east);
    step(20);
    ASSERT_EQ(person.state, PersonState::waiting_on_platform);

    train.state = TrainState::standing;
    load_dice([](u16 word) { return word % 4 == 1; }); // this very station
    // The draw names the station they board at, yet the person must still be inside afterwards.
    step(5);
    ASSERT_TRUE(is_inside_train(person));
    EXPECT_EQ(person.draw_mode, DrawMode::hidden);
    EXPECT_FALSE((world.map[{53, 48}].has(CellFlag::bod)));

    train.position.y = 76;
    load_dice([](u16 word) { return word % 4 == 2; });
    step();
    // The exit keeps the offset of boarding: a train at {54, 46} was entered at {53, 48}, so one
    // at {54, 76} is left at {53, 78}.
    EXPECT_EQ(person.position, (Cell{53, 78}));
    EXPECT_EQ(person.draw_mode, DrawMode::normal);
    step(4);
    EXPECT_EQ(person.position, (Cell{52, 78}));
    EXPECT_FALSE(person.has(MobileFlag::left_train));
}

TEST_F(Pedestrians, GetUpByThemselvesAtThePrecinctsCostUnlessHeld) {
    knock_down_person(person, 3);
    person.flags = MobileFlag::stopped;
    // Steps while stopped use up none of the three: after these ten, two free steps leave the
    // person lying and the third raises them.
    step(10);
    person.flags = {};
    step(2);
    EXPECT_EQ(person.state, PersonState::lying);
    step();
    EXPECT_EQ(person.state, PersonState::walking);
    EXPECT_EQ(world.rating, full_rating - 10);
}

TEST_F(Pedestrians, NoTwoShareAFaceOrANameEvenAfterRespawning) {
    assign_identities(world);
    person.flags = {MobileFlag::criminal, MobileFlag::stopped};
    person.notoriety = 40;
    world[OfficerId(2)].target_person = id;
    const FaceWord old_face = person.face_word;
    for (const MobileId other : pedestrians) {
        respawn_person(world, other);
    }
    EXPECT_NE(person.face_word, old_face);
    // Respawning drops stopped but keeps criminal.
    EXPECT_EQ(person.flags, MobileFlags(MobileFlag::criminal));
    EXPECT_EQ(person.notoriety, 0);
    EXPECT_EQ(world[OfficerId(2)].target_person, std::nullopt);

    std::set<u16> faces;
    std::set<u16> names;
    for (const MobileId other : named_persons) {
        const FaceWord face = world[other].face_word;
        EXPECT_TRUE(!face.is_female() || face.variant(0) == face.variant(1));
        faces.insert(face.bits);
        names.insert(world[other].name_word.bits);
    }
    // A set swallows duplicates, so its size reaches the count only if all the values differ.
    EXPECT_EQ(faces.size(), named_persons.count);
    EXPECT_EQ(names.size(), named_persons.count);
}

} // namespace
} // namespace brackmoor
