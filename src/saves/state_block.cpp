/*
 * Turns a saved game, apart from its map, into a block of bytes and back. One list of fields
 * serves both directions: with a `FieldWriter` it yields bytes, with a `FieldReader` it fills the
 * game, and its calls also state the range that a field must keep. The same walk over a default
 * game gives the block's size and a layout marker, which is itself stored in the block. On
 * loading, the marker is compared before the ranges are judged.
 */
#include "saves/state_block.h"

#include "saves/mobile_fields.h"
#include "ui/language.h"
#include "ui/pointer.h"
#include "world/buildings.h"

namespace brackmoor {
namespace {

/// The layout marker follows the list by itself. Raise this when a field changes only its meaning,
/// or changes places with one of the same range.
constexpr u32 layout_revision = 1;

constexpr RadioCode last_radio_code = radio_code_of(BuildingId(BuildingId::count - 1));

void list_fields(Archive& archive, MenuStack& stack) {
    // Here and in the lists below, a field added to the struct changes the count and stops the
    // build until the list has been looked at again.
    static_assert(count_fields<MenuStack>() == 2);
    for (MenuLevel& level : stack.levels) {
        for (MenuItem& item : level) {
            // The upper bound still lets through every item below `arrest`. Of those, the next
            // check keeps only `none` and the items that open a submenu.
            archive.up_to(item, MenuItem::take_description);
            archive.require(item == MenuItem::none || item >= MenuItem::arrest ||
                            opens_submenu(item));
        }
    }
    archive.below(stack.menu_depth, MenuStack::level_count);
}

void list_fields(Archive& archive, MapView& view) {
    static_assert(count_fields<MapView>() == 4);
    archive.cell(view.origin);
    archive.up_to(view.size, ViewSize::full);
    // An origin on the map is not enough, since the view's far edges must lie on it too. This has
    // to follow the origin and the size, because it uses the values just read.
    archive.require(view.origin.x + view.width() <= map_size &&
                    view.origin.y + view.height() <= map_size);
    archive.id(view.followed_mobile);
    archive.any(view.follow_enabled);
}

void list_fields(Archive& archive, GridTextState& grid) {
    static_assert(count_fields<GridTextState>() == 6 && count_fields<GridPen>() == 4);
    archive.below(grid.column, grid_columns);
    archive.below(grid.row, grid_rows);
    archive.below(grid.left_margin, grid_columns);
    archive.below(grid.right_margin, grid_columns);
    archive.below(grid.top_row, grid_rows);
    archive.up_to(grid.pen.style, TextStyle::narrow_two_colour);
    archive.below(grid.pen.fg, colour_count);
    archive.below(grid.pen.bg, colour_count);
    archive.any(grid.pen.right_half);
}

/// What the clock and a crime's time stamp have in common.
template <typename Dated>
void list_time(Archive& archive, Dated& dated) {
    archive.below(dated.minute, minutes_per_hour);
    archive.below(dated.hour, hours_per_day);
    archive.below(dated.weekday, days_per_week);
    archive.below(dated.month, months_per_year);
}

void list_fields(Archive& archive, GameClock& clock) {
    static_assert(count_fields<GameClock>() == 10);
    archive.any(clock.running, clock.fraction, clock.days_left);
    archive.flags(clock.dirty, clock_part_count);
    archive.below(clock.second, seconds_per_minute);
    // The clock's day may be 0 and stays below `longest_month`, while a crime's runs from 1 up to
    // `longest_month` itself. That is why `list_time` leaves the day to its callers.
    archive.below(clock.day, longest_month);
    list_time(archive, clock);
}

void list_fields(Archive& archive, StreetLightState& lights) {
    static_assert(count_fields<StreetLightState>() == 3);
    archive.any(lights.brightening, lights.countdown);
    archive.below(lights.step, StreetLightState::step_count);
}

// Whom a unit may have as its job or in its queue. The coroner is listed with pedestrians only,
// the paramedics with officers on foot as well.
enum class Fetches : u8 { citizens, citizens_and_officers };

// Nobody at all is a valid entry. An officer on foot passes for the paramedics, but the same id
// makes the coroner's entry bad.
void list_casualty(Archive& archive, std::optional<MobileId>& person, Fetches fetches) {
    archive.id(person);
    archive.require(
        !person || pedestrians.contains(*person) ||
        (fetches == Fetches::citizens_and_officers && officers_on_foot.contains(*person)));
}

void list_fields(Archive& archive, ServiceUnit& unit, Fetches fetches) {
    static_assert(count_fields<ServiceUnit>() == 5);
    archive.cell(unit.return_pos);
    archive.id(unit.building);
    list_casualty(archive, unit.job, fetches);
    archive.any(unit.delivered);
    for (std::optional<MobileId>& slot : unit.queue) {
        list_casualty(archive, slot, fetches);
    }
}

void list_fields(Archive& archive, SwatUnit& swat) {
    static_assert(count_fields<SwatUnit>() == 5);
    archive.any(swat.arrived);
    // The second argument narrows the id to one block of mobiles, so a target who is no criminal
    // is not accepted.
    archive.id(swat.target, criminals);
    archive.cell(swat.door_cell);
    archive.up_to(swat.phase, SwatPhase::returning);
    archive.any(swat.message_given);
}

void list_fields(Archive& archive, Ticker& ticker) {
    static_assert(count_fields<Ticker>() == 7);
    archive.any(ticker.open, ticker.read_index);
    archive.up_to(ticker.current, last_radio_code);
    // The two must agree: an open ticker has a message, and a closed one has `none`.
    archive.require(ticker.open == (ticker.current != RadioCode::none));
    // It may lie past the end of its text: a game can be loaded in another language.
    archive.up_to(ticker.position, LanguageTexts::capacity);
    archive.below(ticker.countdown, Ticker::ticks_per_character);
    for (u8& pixels : ticker.strip.ticker_glyph) {
        archive.any(pixels);
    }
    for (u8& pixels : ticker.strip.ticker_strip) {
        archive.any(pixels);
    }
    for (RadioCode& code : ticker.message_ring) {
        archive.up_to(code, last_radio_code);
    }
}

void list_fields(Archive& archive, CrimeRecord& crime) {
    static_assert(count_fields<CrimeRecord>() == 12);
    archive.below(crime.type, crime_type_count);
    archive.id(crime.criminal, criminals);
    archive.id(crime.victim, pedestrians);
    list_fields(archive, crime.criminal_face);
    list_fields(archive, crime.victim_face);
    list_fields(archive, crime.victim_name);
    archive.id(crime.building);
    // This day counts from 1, unlike the clock's, so a stored 0 is out of range here.
    archive.between(crime.day, 1, longest_month);
    list_time(archive, crime);
}

void list_fields(Archive& archive, CrimeRegister& crimes) {
    static_assert(count_fields<CrimeRegister>() == 4 && count_fields<CourtCase>() == 2);
    archive.any(crimes.crimes_reported, crimes.crimes_solved);
    for (std::optional<CourtCase>& entry : crimes.court_queue) {
        archive.maybe(entry, {}, [&](CourtCase& court_case) {
            archive.id(court_case.officer);
            archive.id(court_case.crime);
        });
    }
    for (CrimeRecord& crime : crimes.crime_table) {
        list_fields(archive, crime);
    }
}

/// All but his menus, with which the block opens.
void list_fields(Archive& archive, OfficerRecord& officer) {
    static_assert(count_fields<OfficerRecord>() == 9);
    archive.any(officer.available, officer.assisted_arrests, officer.solo_arrests, officer.warnings,
                officer.shots_hit, officer.rest_count);
    archive.id(officer.target_person, pedestrians);
    archive.id(officer.crime);
}

void list_fields(Archive& archive, RookieRecord& rookie) {
    static_assert(count_fields<RookieRecord>() == 2);
    archive.id(rookie.assigned_officer);
    archive.cell(rookie.car_cell);
}

// What one walk over the field list tells about the block: its length in bytes and the number that
// identifies its layout.
struct Layout {
    std::size_t size;
    u32 marker;
};

// The walk runs on the first call only, and its result is kept for the rest of the program. Nobody
// has to keep the size by hand, as it follows the list.
const Layout& get_layout() {
    static const Layout layout = [] {
        SavedGame any_game;
        // The true marker is known only after the walk, so 0 takes its place here. It is listed
        // like any other field, so the size includes its bytes.
        u32 marker = 0;
        FieldWriter archive;
        list_fields(archive, any_game, marker);
        // The revision is simply added, so raising it from 1 to 2 moves the marker by one and old
        // blocks no longer match, even if the list itself is unchanged.
        return Layout{archive.bytes().size(), archive.layout() + layout_revision};
    }();
    return layout;
}

} // namespace

// The order of the calls is the order of the bytes. Moving, adding or removing one changes the
// format of the file for writer and reader alike.
void list_fields(Archive& archive, SavedGame& game, u32& layout_marker) {
    static_assert(count_fields<SavedGame>() == 4 && count_fields<World>() == 23);
    World& world = game.world;
    for (OfficerRecord& officer : world.officer_table) {
        list_fields(archive, officer.menus);
    }
    archive.any(world.random_seed);
    list_fields(archive, world.map_view);
    archive.id(world.computer_crime);
    archive.below(game.pointer.x, pointer_range.width);
    archive.below(game.pointer.y, pointer_range.height);
    list_fields(archive, game.grid_text_state);
    list_fields(archive, world.game_clock);
    list_fields(archive, world.street_light_state);
    archive.any(world.rating);
    archive.id(world.picked_building);
    archive.maybe(world.direction_order, {},
                  [&](Heading& heading) { archive.up_to(heading, Heading::west); });
    list_fields(archive, world.coroner, Fetches::citizens);
    list_fields(archive, world.paramedics, Fetches::citizens_and_officers);
    list_fields(archive, world.swat);
    list_fields(archive, game.ticker);
    archive.any(world.crime_interval, world.tick_counter);
    archive.maybe(world.taken_description, {}, [&](FaceWord& face) { list_fields(archive, face); });
    archive.id(world.selected_officer);
    archive.id(world.selected_rookie);
    for (u16& danger : world.zone_grid) {
        archive.any(danger);
    }
    // On writing, this puts the caller's marker into the block. On reading, it replaces the
    // caller's 0 with the stored one, for `read_state_block` to compare.
    archive.any(layout_marker);
    list_fields(archive, world.crimes);
    for (OfficerRecord& officer : world.officer_table) {
        list_fields(archive, officer);
    }
    for (RookieRecord& rookie : world.rookie_table) {
        list_fields(archive, rookie);
    }
    for (const MobileId id : all<MobileId>) {
        list_fields(archive, world[id], id);
    }
}

std::size_t state_block_size() {
    return get_layout().size;
}

// `game` is a copy because the shared list takes its fields by mutable reference, even when it
// only writes them out.
std::vector<u8> write_state_block(SavedGame game) {
    u32 marker = get_layout().marker;
    FieldWriter archive;
    list_fields(archive, game, marker);
    return archive.bytes();
}

void read_state_block(Bytes block, SavedGame& game) {
    u32 marker = 0;
    FieldReader archive(block);
    list_fields(archive, game, marker);
    // This must come before the check for soundness. In a block of another layout, bytes land in
    // the wrong fields and may well break their ranges, and it would then be refused as `bad_data`
    // instead of `other_version`.
    if (marker != get_layout().marker) {
        throw SaveRefused{SaveFault::other_version};
    }
    if (!archive.is_sound()) {
        throw SaveRefused{SaveFault::bad_data};
    }
}

} // namespace brackmoor
