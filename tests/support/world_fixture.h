// An empty world for testing one rule at a time, and small maps drawn as text.
#pragma once

#include "support/recorded_events.h"
#include "world/random.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <ostream>

namespace brackmoor {

inline std::ostream& operator<<(std::ostream& out, Cell cell) {
    return out << '(' << cell.x << ", " << cell.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, MobileState state) {
    return out << "state " << int{state.number};
}

/// `^ > v <` lanes, `N E S W` stop lines, `n e s w` junction exits, `.` pavement, `+` a corner of
/// it, `m` a hiding place, `T` platform, `P` parking space; anything else is a building.
inline CellFlags flags_drawn_as(char symbol) {
    using enum CellFlag;
    const auto lane_with = [&](std::string_view symbols, CellFlags more) {
        const std::size_t heading = symbols.find(symbol);
        more.set(lane(static_cast<Heading>(heading & 3)));
        return heading == std::string_view::npos ? CellFlags{} : more;
    };
    CellFlags cell = lane_with("^>v<", {});
    cell.set(lane_with("NESW", {junc, tcrs}));
    cell.set(lane_with("nesw", {jexi, tcrs}));
    cell.assign(walk, std::string_view(".+mT").find(symbol) != std::string_view::npos);
    cell.assign(deca, symbol == '+');
    cell.assign(mask, symbol == 'm');
    cell.assign(tali, symbol == 'T');
    cell.assign(pspc, symbol == 'P');
    return cell;
}

class WorldTest : public testing::Test {
protected:
    World world;
    RecordedEvents events;

    void draw(Cell corner, std::initializer_list<std::string_view> rows) {
        for (const std::string_view row : rows) {
            for (std::size_t x = 0; x < row.size(); ++x) {
                world.map[corner + Cell{static_cast<int>(x), 0}] = flags_drawn_as(row[x]);
            }
            ++corner.y;
        }
    }

    /// Winds the generator on until its next word passes `test`.
    template <typename Test>
    void load_dice(Test test) {
        while (!test(next_random(world.random_seed))) {
            get_random(world);
        }
    }

    /// Calls `step` until `is_done`, at most `limit` times. Returns how often it did.
    template <typename Step, typename Condition>
    static int repeat_until(Step step, Condition is_done, int limit = 18'000) {
        int count = 0;
        for (; !is_done() && count < limit; ++count) {
            step();
        }
        EXPECT_TRUE(is_done()) << "not done after " << limit << " steps";
        return count;
    }
};

} // namespace brackmoor
