// What stands or moves on the map besides the road vehicles: people, trains, signals and markers.

#include "base/sprite.h"
#include "datac/core/graphics_set.h"
#include "datac/topics.h"

namespace brackmoor::datac {
namespace {

Images read_sprites(const GraphicsSet& set, const std::string& name, int columns, int rows = 1) {
    return set.cells("sprites/" + name, {tile_size, tile_size}, columns, rows);
}

void append_turned(Images& images, std::span<const Image> more, int quarter_turns) {
    for (const Image& image : more) {
        images.push_back(image.rotated(quarter_turns));
    }
}

void add_walkers(GraphicsSet& set) {
    constexpr std::size_t poses = images_per_walker;
    const Images sheet = read_sprites(set, "walkers", poses, 1 + pedestrian_looks + 1);
    const std::span walkers(sheet);

    set.add_sprites("officers.ega", walkers.first(poses));
    if (set.is_cga()) {
        // The citizens double in size at start-up and cover the drunk's file, so he comes along
        // with them and his own file only holds the place.
        set.add_sprites("allpedest.ega", walkers.subspan(poses));
        set.add("drunk.ega", Data(byte_count_of("cgagraph/drunk.ega")));
    } else {
        set.add_sprites("allpedest.ega", walkers.subspan(poses, pedestrian_looks * poses));
        set.add_sprites("drunk.ega", walkers.last(poses));
    }
}

/// For lanes running south, west, north and east.
void add_traffic_lights(GraphicsSet& set) {
    const Images southbound = read_sprites(set, "traffic_light", images_per_signal);
    Images lights;
    for (int quarter_turns = 0; quarter_turns < 4; ++quarter_turns) {
        append_turned(lights, southbound, quarter_turns);
    }
    set.add_sprites("alllight.ega", lights);
}

/// West and east of the tracks for the kerb lane, then the same for the inner lane.
void add_crossing_gates(GraphicsSet& set) {
    constexpr std::size_t phases = images_per_signal;
    const Images sheet = read_sprites(set, "crossing_gate", phases, 2);
    Images gates;
    for (const auto west : {std::span(sheet).first(phases), std::span(sheet).last(phases)}) {
        append_turned(gates, west, 0);
        append_turned(gates, west, 2);
    }
    set.add_sprites("trsignal.ega", gates);
}

void compile_set(GraphicsSet& set) {
    add_walkers(set);
    add_traffic_lights(set);
    add_crossing_gates(set);
    set.add_sprites("train.ega", read_sprites(set, "train", 4));
    set.add_sprites("pathbloc.ega", read_sprites(set, "road_blocks", 3));
    set.add_sprites("crimptr.ega", read_sprites(set, "criminal_marker", 4));
    set.add_sprites("cursor.ega", read_sprites(set, "map_cursor", 1));

    const Image arrow = read_sprites(set, "map_arrow", 1).front();
    set.add_sprites("mappoint.ega", Images{arrow, arrow.mirrored()});
}

} // namespace

void compile_sprites(const Sources& sources, Output& output) {
    compile_both_sets(sources, output, compile_set);
}

} // namespace brackmoor::datac
