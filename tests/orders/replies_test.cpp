// What each order answers, and what it does to the person it is used on.
#include "citizens/persons.h"
#include "orders/on_duty.h"
#include "world/names.h"

namespace brackmoor {
namespace {

using enum MenuItem;
using testing::Matcher;

class Replies : public OnDuty {
protected:
    /// A citizen in view, in that state.
    Mobile& meet(PersonState state) {
        // Leaves him standing, so the wanted state can only be written afterwards. Callers can
        // keep the returned reference to watch the live person.
        bring_into_view(citizen);
        world[citizen].state = state;
        world[citizen].timer = down_when_robbed;
        return world[citizen];
    }
};

TEST_F(Replies, OfAnOfficerWhoHoldsNobodyAndHasNoDestination) {
    const std::vector<std::pair<MenuItem, Matcher<std::string>>> cases{
        {arrest, says(Text::arrest_whom)},
        {warn, says(Text::warn_whom)},
        {take_description, says(Text::describe_whom)},
        {walk_to_destination, "Go to where ?"},
    };
    for (const auto& [item, reply] : cases) {
        player.order(item);
        EXPECT_THAT(player.status_line(), reply);
    }
    board_car();
    // At the wheel the question is the same, and with no building picked the car must stay where
    // it is.
    player.order(drive_to_destination);
    EXPECT_EQ(player.status_line(), "Go to where ?");
    EXPECT_EQ(car().state, VehicleState::parked);
}

TEST_F(Replies, OrdersThatWaitForTheMapPromptAndLeaveThePanelAloneUntilCancelled) {
    for (const auto& [item, prompt] : {std::pair{identify, Text::identify_prompt},
                                       {approach, Text::approach_prompt},
                                       {road_block, Text::road_block_prompt},
                                       {call_coroner, Text::point_at_body_prompt},
                                       {call_ambulance, Text::point_at_body_prompt},
                                       {open_fire, Text::shoot_prompt}}) {
        SCOPED_TRACE(player.text(prompt));
        player.order(item);
        // A copy, to compare with after a click on a cell that would otherwise change the depth: a
        // submenu from the base menu, back from any other.
        const MenuStack menus = record().menus;
        player.choose(menus.menu_depth == 0 ? support_menu : back);
        EXPECT_EQ(record().menus, menus);
        EXPECT_THAT(player.status_line(), says(prompt));
        player.cancel();
        // Of these six, shooting alone leaves its prompt on the line after cancelling.
        EXPECT_EQ(player.status_line(), item == open_fire ? player.text(prompt) : "");
    }
}

TEST_F(Replies, DependOnTheStateOfThePersonClicked) {
    struct Case {
        MenuItem item;
        PersonState state;
        Matcher<std::string> reply;
    };
    using enum PersonState;
    // The order of the rows matters. The queues are not emptied between them, so the first call
    // for a dead or lying citizen enlists him and the repeat finds him already dealt with.
    const std::vector<Case> cases{
        {call_coroner, standing, says(Text::person_is_alive)},
        {call_coroner, lying, says(Text::not_dead_yet)},
        {call_coroner, dead, says(Text::coroner_is_coming)},
        {call_coroner, dead, says(Text::already_dealt_with)},
        {call_ambulance, standing, says(Text::not_hurt)},
        {call_ambulance, dead, says_one_of(Text::get_the_coroner_lines)},
        {call_ambulance, lying, says(Text::ambulance_is_coming)},
        {call_ambulance, lying, says(Text::already_dealt_with)},
        {open_fire, dead, says(Text::already_dead)},
        {open_fire, lying, says(Text::already_wounded)},
    };
    for (const Case& each : cases) {
        meet(each.state);
        EXPECT_THAT(use_on(each.item, citizen), each.reply);
    }
    EXPECT_EQ(world.rating, full_rating) << "no shot was fired";
}

TEST_F(Replies, ANewlyQueuedBodyOutranksWhoeverElseIsOnTheCell) {
    // The dead citizen and a living person share the cell. Picking the wrong one would bring the
    // answer that the person is alive.
    move(other_citizen, meet(PersonState::dead).position);
    world[other_citizen].state = PersonState::standing;
    EXPECT_THAT(use_on(call_coroner, citizen), says(Text::coroner_is_coming));
    EXPECT_THAT(use_on(call_coroner, citizen), says(Text::already_dealt_with));
}

TEST_F(Replies, OfServicesThatAreTooBusy) {
    for (ServiceUnit* unit : {&world.coroner, &world.paramedics}) {
        // Filled with somebody else, since the citizen himself in the queue would be answered as
        // already dealt with. The vehicles are marked as ordered too, so neither is free for him.
        unit->queue.fill(other_citizen);
    }
    for (const MobileId vehicle : {coroner_van, ambulance}) {
        world[vehicle].flags.set(MobileFlag::ordered);
    }
    meet(PersonState::dead);
    EXPECT_EQ(use_on(call_coroner, citizen), "\"Hold on a while. I'm too busy.\"");
    meet(PersonState::lying);
    EXPECT_EQ(use_on(call_ambulance, citizen), "Woah! I'm too busy right now.");
}

TEST_F(Replies, FiveRookiesAnswerAndThenNoneUntilTheyAreReleased) {
    // Runs once more than there are rookies: with five, calls 0 to 4 are answered and call 5 is
    // not.
    for (int call = 0; call <= RookieId::count; ++call) {
        player.order(call_backup);
        EXPECT_THAT(player.status_line(),
                    says(call < RookieId::count ? Text::rookie_answers : Text::no_rookie_answers));
    }
    // Going to the car releases them, so the next call finds one free.
    player.order(go_to_car);
    player.order(call_backup);
    EXPECT_THAT(player.status_line(), says(Text::rookie_answers));
}

TEST_F(Replies, AWarningCostsAQuarterOfTheMeterWithAnInnocentAndTamesACriminal) {
    meet(PersonState::standing);
    hold(citizen);
    // Before the warning, because that lets him go and there would be nobody left to describe.
    player.order(take_description);
    EXPECT_THAT(player.status_line(), says(Text::description_taken));
    EXPECT_EQ(world.taken_description, world[citizen].face_word);
    player.order(warn);
    EXPECT_THAT(player.status_line(), says_one_of(Text::warned_protests));
    EXPECT_EQ(world.rating, full_rating - 16'374);
    EXPECT_FALSE(world[citizen].has(MobileFlag::stopped));

    bring_into_view(snatcher);
    make_wanted(snatcher, 33); // so notorious that he is too proud to run
    // Taken afresh, as the innocent's warning has already lowered it; this one has to leave it
    // alone.
    const u16 rating = world.rating;
    hold(snatcher);
    player.order(warn);
    EXPECT_THAT(player.status_line(), says_one_of(Text::warnings_to_criminal));
    // Down from 33, and now below notoriety_to_flee.
    EXPECT_EQ(world[snatcher].notoriety, 4);
    EXPECT_EQ(world.rating, rating);
    // Two warnings were given, but the one to the innocent is not counted.
    EXPECT_EQ(record().warnings, 1);
}

TEST_F(Replies, EveryShotCostsPopularityAndAboutHalfOfThemHit) {
    constexpr int shots = 60;
    Mobile& target = meet(PersonState::standing);
    player.order(open_fire);
    int hits = 0;
    for (int shot = 0; shot < shots; ++shot) {
        // Puts him back on his feet after a hit; a wounded man would only be answered as already
        // wounded, with no shot fired. Refilling the meter then lets the cost of each shot, 654,
        // be read by itself.
        bring_into_view(citizen);
        world.rating = full_rating;
        player.click_on(citizen);
        ASSERT_EQ(world.rating, full_rating - 654);
        if (target.state == PersonState::lying) {
            ++hits;
        } else {
            EXPECT_THAT(player.status_line(), says_one_of(Text::shot_at_protests));
        }
    }
    EXPECT_EQ(record().shots_hit, hits);
    // Allows 15 to 45 hits out of 60, which leaves room for chance.
    EXPECT_NEAR(hits, shots / 2, shots / 4);
}

TEST_F(Replies, ASuspectBelongsToOneOfficerUntilHisHoldRunsOut) {
    meet(PersonState::standing);
    hold(citizen);
    player.select(tolvar);
    challenge(citizen);
    // The click took no effect: the order is still waiting for a person, which is why one more
    // click is enough once the hold has ended.
    EXPECT_THAT(player.status_line(), says(Text::approach_prompt));
    EXPECT_EQ(record().target_person, std::nullopt);

    await("the end of the hold", [&] { return !world[citizen].has(MobileFlag::stopped); });
    player.click_on(citizen);
    EXPECT_EQ(record().target_person, citizen);
}

TEST_F(Replies, TheDeadAreNeitherWarnedNorArrestedAndStayDeadWhenLetGo) {
    const Mobile& body = meet(PersonState::dead);
    const Cell place = body.position;
    hold(citizen);
    player.order(warn);
    EXPECT_THAT(player.status_line(), says_one_of(Text::get_the_coroner_lines));
    player.order(arrest);
    // The same answer as when he holds nobody.
    EXPECT_THAT(player.status_line(), says(Text::arrest_whom));

    // Walking off lets go of the suspect; the 200 frames give a body time to stir if the release
    // had set it walking.
    player.order(north);
    player.run(200);
    EXPECT_EQ(record().target_person, std::nullopt);
    EXPECT_EQ(body.state, PersonState::dead);
    EXPECT_EQ(body.position, place);
}

TEST_F(Replies, ASuspectMenuLeftOpenDoesNotWorkFromInsideTheCar) {
    empty_the_roads();
    player.order(go_to_car);
    player.choose(suspect_menu);
    await_state(officer(), OfficerState::riding);
    // Only now, since the citizen is placed near the officer, who has just moved to his car.
    meet(PersonState::standing);
    EXPECT_TRUE(is_refused(approach));
    // The refusal alone is not enough: this checks that no approach was left waiting for a person.
    player.click_on(citizen);
    EXPECT_EQ(officer().state, OfficerState::riding);
    EXPECT_EQ(record().target_person, std::nullopt);
}

TEST_F(Replies, NorDoesAnApproachThatWasBegunBeforeHeGotIn) {
    player.order(go_to_car);
    // Given while he still walks, so the order is accepted and already waiting for a person when
    // he gets in.
    player.order(approach);
    await_state(officer(), OfficerState::riding);
    meet(PersonState::standing);
    player.click_on(citizen);
    EXPECT_EQ(officer().state, OfficerState::riding);
    EXPECT_EQ(record().target_person, std::nullopt);
}

TEST_F(Replies, NorDoesAnApproachWhoseOfficerWasShotMeanwhile) {
    player.order(approach);
    knock_down_person(officer(), down_when_shot);
    record().available = false;
    meet(PersonState::standing);
    player.click_on(citizen);
    // An order still waiting would show the approach prompt here.
    EXPECT_EQ(player.status_line(), "") << "the order has ended";
    EXPECT_EQ(officer().state, OfficerState::lying);
    EXPECT_EQ(record().target_person, std::nullopt);
    EXPECT_FALSE(world[citizen].has(MobileFlag::stopped));
}

} // namespace
} // namespace brackmoor
