// The road vehicles. Each is drawn heading north, north-east and east; its paint, its other
// headings, its places in the lane and its shadow are worked out here.

#include "base/sprite.h"
#include "datac/core/graphics_set.h"
#include "datac/topics.h"

#include <optional>

namespace brackmoor::datac {
namespace {

/// The rows of the sheet.
enum class Body {
    saloon,
    compact,
    estate,
    convertible,
    coupe,
    pickup,
    van,
    taxi,
    ambulance,
    coroner_van,
    swat_van,
    patrol_car,
    patrol_car_red_flash,
    patrol_car_blue_flash,
};
constexpr int body_count = number_of(Body::patrol_car_blue_flash) + 1;
constexpr int views_per_body = 3;

struct Paint {
    u8 base;
    u8 shade;
    u8 highlight;
    u8 cga;
};

/// The colours that stand for the paint on the sheets.
constexpr Paint primer{12, 13, 14, 2};

// Blue is kept for the police, and in CGA so is white, but for the ambulance.
constexpr Paint red{6, 8, 6, 2};
constexpr Paint maroon{8, 8, 5, 2};
constexpr Paint green{12, 12, 12, 1};
constexpr Paint brown{13, 8, 13, 2};
constexpr Paint mustard{14, 13, 14, 1};
constexpr Paint cream{15, 13, 15, 1};
constexpr Paint silver{2, 2, 3, 1};
constexpr Paint white{3, 2, 1, 1};

struct Look {
    Body body;
    std::optional<Paint> paint = std::nullopt;
};

constexpr auto traffic_looks = std::to_array<Look>({
    {Body::saloon, red},
    {Body::estate, green},
    {Body::taxi},
    {Body::saloon, silver},
    {Body::compact, green},
    {Body::convertible, red},
    {Body::van, white},
    {Body::ambulance},
    {Body::pickup, maroon},
    {Body::coupe, red},
    {Body::estate, brown},
    {Body::pickup, green},
    {Body::coroner_van},
    {Body::saloon, cream},
    {Body::compact, mustard},
});

constexpr Body body_at(Sprite sprite) {
    return traffic_looks.at(number_of(sprite) / images_per_vehicle).body;
}
static_assert(body_at(Sprite::ambulance) == Body::ambulance);
static_assert(body_at(Sprite::coroner_van) == Body::coroner_van);

constexpr auto patrol_car_looks = std::to_array<Look>(
    {{Body::patrol_car}, {Body::patrol_car_red_flash}, {Body::patrol_car_blue_flash}});
constexpr auto swat_van_looks = std::to_array<Look>({{Body::swat_van}});

Image painted(const Image& view, Paint paint, bool cga) {
    if (cga) {
        return view.recoloured(primer.cga, paint.cga);
    }
    return make_image(tile_size, tile_size, [&](int x, int y) {
        const u8 colour = view.at(x, y);
        return colour == primer.base        ? paint.base
               : colour == primer.shade     ? paint.shade
               : colour == primer.highlight ? paint.highlight
                                            : colour;
    });
}

Image moved(const Image& image, Point by) {
    Image result(tile_size, tile_size);
    result.paste(image, by);
    return result;
}

/// The light comes from the north-west whichever way the vehicle heads.
Image with_shadow(const Image& image) {
    const Image silhouette = make_image(tile_size, tile_size, [&](int x, int y) {
        return image.at(x, y) == 0 ? colours::black : colours::charcoal;
    });
    Image result = moved(silhouette, {1, 1});
    result.overlay(image, {0, 0});
    return result;
}

/// Eight directions clockwise from north, then four headings overtaking and four parked.
Images poses_of(const Image& north, const Image& north_east, const Image& east) {
    const std::array headings{north, east, north.rotated(2), east.rotated(2)};
    // A vehicle is half a lane wide, so one can pass another that is parked in the same cell.
    constexpr int step = tile_size / 4;
    constexpr std::array<Point, 4> to_the_right{{{step, 0}, {0, step}, {-step, 0}, {0, -step}}};

    Images poses(images_per_vehicle);
    for (std::size_t heading = 0; heading < headings.size(); ++heading) {
        poses[2 * heading] = headings[heading];
        poses[2 * heading + 1] = north_east.rotated(static_cast<int>(heading));
        poses[8 + heading] = moved(headings[heading], Point{} - to_the_right[heading]);
        poses[12 + heading] = moved(headings[heading], to_the_right[heading]);
    }
    return poses;
}

Images images_of(std::span<const Look> looks, const Image& sheet, bool cga) {
    Images images;
    for (const Look& look : looks) {
        const auto view = [&](int column) {
            const Image drawn = sheet.cropped(
                {column * tile_size, number_of(look.body) * tile_size, tile_size, tile_size});
            return look.paint ? painted(drawn, *look.paint, cga) : drawn;
        };
        for (const Image& pose : poses_of(view(0), view(1), view(2))) {
            // The CGA build outlines its sprites in black by itself.
            images.push_back(cga ? pose : with_shadow(pose));
        }
    }
    return images;
}

void compile_set(GraphicsSet& set) {
    const Image sheet =
        set.sheet("sprites/vehicles", views_per_body * tile_size, body_count * tile_size);
    set.add_sprites("allcars.ega", images_of(traffic_looks, sheet, set.is_cga()));
    set.add_sprites("newofcar.ega", images_of(patrol_car_looks, sheet, set.is_cga()));
    set.add_sprites("swatvan.ega", images_of(swat_van_looks, sheet, set.is_cga()));
}

} // namespace

void compile_vehicles(const Sources& sources, Output& output) {
    compile_both_sets(sources, output, compile_set);
}

} // namespace brackmoor::datac
