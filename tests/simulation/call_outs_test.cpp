// The support units at work in the living city.
#include "citizens/criminals.h"
#include "citizens/persons.h"
#include "citizens/walking.h"
#include "police/services.h"
#include "police/swat.h"
#include "support/calverly.h"
#include "support/world_fixture.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"
#include "world/buildings.h"

namespace brackmoor {
namespace {

// Each test gets a city started from the same seed, with events to record faults. The tests put
// people into a state by hand, then let the whole world tick until the units have dealt with them.
class CallOuts : public WorldTest {
protected:
    CallOuts() { world = start_in_calverly(11); }

    template <typename Condition>
    void tick_until(Condition is_done) {
        repeat_until([&] { run_world_tick(world, events); }, is_done, 60'000);
    }

    /// A citizen who happens to be walking, wherever he happens to be: zebras and platforms too.
    MobileId next_passer_by() {
        // Goes forward only and starts beyond the criminals, so nobody is picked twice. It needs a
        // walker further on in the table: the sixty calls use up 120 of them.
        while (world[pedestrians[++passer_by_]].state != PersonState::walking) {
        }
        return pedestrians[passer_by_];
    }

private:
    int passer_by_ = criminals.count;
};

TEST_F(CallOuts, TheCoronerAndTheAmbulanceAnswerEveryCall) {
    for (int calls = 1; calls <= 60; ++calls) {
        const MobileId wounded = next_passer_by();
        knock_down_person(world[wounded], down_when_shot);
        world[wounded].flags.set(MobileFlag::victim_chosen); // so that no murderer gets there first
        queue_for_ambulance(world, wounded);
        const MobileId body = next_passer_by();
        world[body].state = PersonState::dead;
        queue_for_coroner(world, body);

        SCOPED_TRACE(testing::Message() << world[wounded].position << world[body].position);
        // The coroner must have delivered every body so far, but the paramedics only need to have
        // nothing left to do. Their own total is checked at the end, where two of sixty may be
        // missing.
        tick_until([&] {
            return world.coroner.delivered == calls && !world.paramedics.job &&
                   world.paramedics.queue_count() == 0;
        });
        // Stops at the first call that goes wrong, since later rounds count on the earlier
        // deliveries.
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GE(world.paramedics.delivered, 58);
    EXPECT_THAT(events.faults, testing::IsEmpty());
}

TEST_F(CallOuts, TheSwatTeamTakesARobberAtEverySite) {
    Mobile& car = world[car_of(swat_leader)];
    constexpr MobileId robber = criminals[27];
    for (const Cell site : robbery_sites) {
        SCOPED_TRACE(testing::Message() << site);
        world[robber].position = site;
        world[robber].state = CriminalState::hiding;
        // Keeps him in hiding while the car is still on its way.
        world[robber].timer = longest_timer;

        // From the second site on, the car stands parked at the last door and must be released
        // before it is sent on.
        unpark_vehicle(world.map, car);
        send_vehicle_to(car, get_building_door(find_building(site).value()));
        tick_until([&] { return car.state == VehicleState::parked; });
        dispatch_swat_team(world, events);
        tick_until([&] { return world.swat.phase == SwatPhase::surrounding; });
        ASSERT_EQ(find_robber_in_building(world), robber);

        send_in_marksmen(world, robber);
        // The team must be idle again before the next round can dispatch it.
        tick_until([&] { return world.swat.phase == SwatPhase::idle; });
        EXPECT_EQ(world[robber].state, CriminalState::lying);
    }
}

} // namespace
} // namespace brackmoor
