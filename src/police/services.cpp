/*
 * Runs the coroner and the ambulance with the same functions, each called with a Service that
 * holds the differences. A call puts a person into the unit's queue; a free vehicle takes the
 * first one out as its job and drives to the door of his building. There the crew walks to him,
 * carries him back and delivers him. Before it drives off, the crew looks whether the next in the
 * queue is at the same address. The crew's state decides the step, while the vehicle drives on its
 * own and is watched for being parked.
 */
#include "police/services.h"

#include "citizens/persons.h"
#include "citizens/walking.h"
#include "police/crewmen.h"
#include "police/officers.h"
#include "traffic/driving.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"
#include "world/buildings.h"

#include <algorithm>
#include <utility>

namespace brackmoor {
namespace {

constexpr u8 vehicle_step_period = 8;
constexpr u8 crew_step_period = 12;

// An officer goes back to the precinct to rest; anybody else walks on from the respawn cell, made
// visible again.
void discharge_patient(World& world, MobileId id) {
    if (officers_on_foot.contains(id)) {
        return_officer_to_precinct(world, officer_of(id));
        return;
    }
    Mobile& patient = world[id];
    place_person_at(world.map, patient, respawn_cell);
    patient.state = PersonState::walking;
    patient.draw_mode = DrawMode::normal;
}

/// All that tells the two units apart.
struct Service {
    ServiceUnit World::*unit;
    MobileId crew;
    MobileId vehicle;
    Sprite look;
    PersonState fetches;
    /// Decides who else can be fetched without moving the vehicle.
    std::optional<BuildingId> (*find_address)(Cell cell);
    void (*deliver)(World& world, MobileId person);
};

// The two units also differ in how they match addresses: the coroner uses find_building and the
// ambulance find_building_wide. Both use the wide search to choose where to drive.
constexpr Service coroner_service{
    .unit = &World::coroner,
    .crew = coroner_crew,
    .vehicle = coroner_van,
    .look = Sprite::coroner_van,
    .fetches = PersonState::dead,
    .find_address = find_building,
    .deliver = respawn_person,
};

constexpr Service ambulance_service{
    .unit = &World::paramedics,
    .crew = ambulance_crew,
    .vehicle = ambulance,
    .look = Sprite::ambulance,
    .fetches = PersonState::lying,
    .find_address = find_building_wide,
    .deliver = discharge_patient,
};

CallResult queue_person(ServiceUnit& unit, MobileId person) {
    // The present job has already left the queue, so it has to be compared separately, or the same
    // person could be fetched twice.
    if (unit.job == person || std::ranges::count(unit.queue, std::optional(person)) != 0) {
        return CallResult::already_queued;
    }
    // Takes the first gap, so people are fetched by slot and not strictly by time of call. With A
    // and B waiting and A taken out, a new C gets slot 0 and goes before B.
    for (auto& slot : unit.queue) {
        if (!slot) {
            slot = person;
            return CallResult::queued;
        }
    }
    return CallResult::full;
}

// Returns the slot itself and not the person, so the caller can look first and empty it only if he
// takes the job. Null means that nobody waits.
std::optional<MobileId>* find_first_in_queue(ServiceUnit& unit) {
    for (auto& slot : unit.queue) {
        if (slot) {
            return &slot;
        }
    }
    return nullptr;
}

/// The person being fetched. One who has meanwhile got up, died or been led away is no job any
/// more.
Mobile* check_job(World& world, const Service& service) {
    std::optional<MobileId>& job = (world.*service.unit).job;
    if (job && world[*job].state != service.fetches) {
        job.reset();
    }
    return job ? &world[*job] : nullptr;
}

void get_out_for_job(World& world, const Service& service) {
    Mobile& crew = world[service.crew];
    Mobile* const person = check_job(world, service);
    if (person == nullptr) {
        // Not riding: somebody else at this address may still be waiting, and if not,
        // take_next_person sends the vehicle off.
        crew.state = CrewState::taking_next;
        return;
    }
    person->timer = longest_timer;
    get_out_of(world.map, crew, world[service.vehicle]);
    (world.*service.unit).return_pos = crew.position;
    start_errand(crew, person->position);
    crew.state = CrewState::walking_to_person;
}

void set_out_for_next_job(World& world, const Service& service) {
    ServiceUnit& unit = world.*service.unit;
    auto* const next = find_first_in_queue(unit);
    if (next == nullptr) {
        return;
    }
    // Taken out of the queue before the building is looked up, so someone who is near no building
    // does not block those behind him.
    const MobileId person = *std::exchange(*next, std::nullopt);
    if (const auto building = find_building_wide(world[person].position)) {
        unit.job = person;
        unit.building = *building;
        send_vehicle_to(world[service.vehicle], get_building_door(*building));
    }
}

void ride_and_fetch(World& world, const Service& service) {
    const Mobile& vehicle = world[service.vehicle];
    world[service.crew].position = vehicle.position;
    if (vehicle.state == VehicleState::parked) {
        get_out_for_job(world, service);
    } else if (!vehicle.has(MobileFlag::ordered)) {
        set_out_for_next_job(world, service);
    }
}

void walk_to_person(World& world, const Service& service) {
    Mobile& crew = world[service.crew];
    if (run_errand(world, crew)) {
        start_errand(crew, (world.*service.unit).return_pos);
        crew.state = CrewState::carrying;
    }
}

void carry_to_vehicle(World& world, const Service& service) {
    Mobile& crew = world[service.crew];
    // Checked at each step of the way back. If the person is no longer to be fetched, the job is
    // emptied, the crew returns alone and nobody is delivered or counted.
    Mobile* const person = check_job(world, service);
    if (!run_errand(world, crew)) {
        if (person != nullptr) {
            // The person is moved along with the crew at each step that does not yet reach the
            // vehicle.
            person->position = crew.position;
        }
        return;
    }
    get_in(world.map, crew);
    crew.state = CrewState::taking_next;
    ServiceUnit& unit = world.*service.unit;
    // Emptying the job as it is read makes him count once and lets him be queued again later.
    if (const auto job = std::exchange(unit.job, std::nullopt)) {
        service.deliver(world, *job);
        ++unit.delivered;
    }
}

void take_next_person(World& world, const Service& service) {
    ServiceUnit& unit = world.*service.unit;
    auto* const next = find_first_in_queue(unit);
    // Looks only at the first in the queue. If he is at the building where the vehicle stands he
    // is fetched on foot; an address that is not found equals no building, so then the vehicle
    // leaves.
    if (next != nullptr && service.find_address(world[**next].position) == unit.building) {
        unit.job = std::exchange(*next, std::nullopt);
        get_out_for_job(world, service);
        return;
    }
    Mobile& vehicle = world[service.vehicle];
    // Both changes are needed before riding again: the flag would stop ride_and_fetch from taking
    // a new job, and a vehicle still parked would look as if it had arrived at one.
    vehicle.flags.clear(MobileFlag::ordered);
    unpark_vehicle(world.map, vehicle);
    world[service.crew].state = CrewState::riding;
}

void step_crew(World& world, const Service& service) {
    switch (world[service.crew].state.as<CrewState>()) {
    case CrewState::riding:
        return ride_and_fetch(world, service);
    case CrewState::walking_to_person:
        return walk_to_person(world, service);
    case CrewState::carrying:
        return carry_to_vehicle(world, service);
    case CrewState::taking_next:
        return take_next_person(world, service);
    }
}

void init_service(World& world, const Service& service) {
    world.*service.unit = {};
    Mobile& vehicle = world[service.vehicle];
    // The vehicle comes first because init_crewman is handed it to place the crew.
    init_roaming_vehicle(world, vehicle, service.look);
    set_pace(vehicle, vehicle_step_period);

    Mobile& crew = world[service.crew];
    crew = {};
    crew.state = CrewState::riding;
    init_crewman(crew, vehicle, crew_step_period, 0);
    set_pace(crew, crew_step_period);
    crew.decide_phase = 0;
}

// The crew is stepped before the vehicle, so while riding it is put where the vehicle stood before
// this tick's move.
void update_service(World& world, Events& events, const Service& service) {
    Mobile& crew = world[service.crew];
    if (is_crewman_due(world.map, crew)) {
        step_crew(world, service);
        set_walker_frame(crew);
    }
    Mobile& vehicle = world[service.vehicle];
    if (is_step_due(vehicle)) {
        step_vehicle(world, events, vehicle, drive_vehicle);
        set_vehicle_frame(vehicle);
    }
}

} // namespace

CallResult queue_for_coroner(World& world, MobileId body) {
    return queue_person(world.coroner, body);
}

CallResult queue_for_ambulance(World& world, MobileId wounded) {
    // Done before queueing and whatever the result, so it holds even if the queue is full or he is
    // already in it.
    world[wounded].timer = longest_timer;
    return queue_person(world.paramedics, wounded);
}

void init_coroner(World& world) {
    init_service(world, coroner_service);
}

void init_ambulance(World& world) {
    init_service(world, ambulance_service);
}

void update_coroner(World& world, Events& events) {
    update_service(world, events, coroner_service);
}

void update_ambulance(World& world, Events& events) {
    update_service(world, events, ambulance_service);
}

} // namespace brackmoor
