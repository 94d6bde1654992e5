// The faces, the roll call and the courtroom.

#include "datac/topics.h"
#include "refusal.h"
#include "support/temporary_directory.h"

#include <gmock/gmock.h>

#include <set>

namespace brackmoor::datac {
namespace {

/// A rectangle of bytes out of lines that are `stride` bytes long.
Data bytes_in(Bytes bytes, int stride, Rect area) {
    // The area is measured in bytes across and lines down, not in pixels, and must lie within the
    // given bytes.
    Data result;
    for (int y = area.top; y < area.bottom(); ++y) {
        append(result, bytes.subspan(y * stride + area.left, area.width));
    }
    return result;
}

TEST(Faces, NoTwoLayersOfTheIdentikitAreAlike) {
    constexpr int layer_bytes = 256;
    Output output;
    compile_faces(Sources(BRACKMOOR_ASSETS_DIR), output);
    for (const std::string name :
         {"graphics/identik2.dat", "cgagraph/cgafoto.con", "cgagraph/cgafoto2.con"}) {
        const Data& file = output.file(name);
        // A new set for each file, so two files may share a layer.
        std::set<Data> layers;
        // The length must be a multiple of 256, or the iterator would step over the end.
        for (auto layer = file.begin(); layer != file.end(); layer += layer_bytes) {
            EXPECT_TRUE(layers.emplace(layer, layer + layer_bytes).second)
                << name << ", image " << layers.size();
        }
    }
}

TEST(Speeches, EachCounselsShutMouthIsTheOneInHisFace) {
    Output output;
    compile_speeches(Sources(BRACKMOOR_ASSETS_DIR), output);
    // A plane of a line counts as a line here: 8 bytes of a face, 2 of a mouth.
    const auto in_face = [&](int face, Point place) {
        // Each row of a face takes four lines, one a plane, and faces of 64 rows follow one
        // another. For face 1 at {24, 32} that is byte 3 of line (64 + 32) * 4 = 384. The x must
        // be a multiple of 8.
        return bytes_in(output.file("graphics/c_faces.dat"), 8,
                        {place.x / 8, (face * 64 + place.y) * 4, 2, 64});
    };
    const auto frame = [&](int index) {
        return bytes_in(output.file("graphics/c_mouths.dat"), 2, {0, index * 64, 2, 64});
    };
    // The second point is the corner of the face on the screen; subtracting it turns the mouth's
    // place into one within the face. Frame 0 belongs to face 1 and frame 6 to face 0.
    EXPECT_EQ(frame(0), in_face(1, Point{280, 72} - Point{256, 40}));
    EXPECT_EQ(frame(6), in_face(0, Point{24, 64} - Point{0, 40}));
    EXPECT_NE(frame(3), frame(0));
}

TEST(Speeches, ADrawingThatWouldGoWrongOnScreenIsRefused) {
    const SourceText good = Sources(BRACKMOOR_ASSETS_DIR).text("roll_call/roll_call.svg");
    const std::vector<Spoilt> cases{
        {R"("mouth-3">)", R"("mouth-3"><path fill="red" d="M148 87h1v1h-1z"/>)",
         "mouth 3 reaches outside its frame"},
        {"</svg>", R"(<path fill="red" d="M319 35h1v1h-1z"/></svg>)", "is not blank"},
        {R"(height="200")", R"(height="199")", "must be 320 x 200"},
    };
    const TemporaryDirectory assets;
    // The folder is copied once, since each case overwrites only the drawing.
    std::filesystem::copy(BRACKMOOR_ASSETS_DIR "/roll_call", assets.path() / "roll_call");
    for (const Spoilt& spoilt : cases) {
        // Every case starts from the good text again, so the edits don't add up.
        assets.write("roll_call/roll_call.svg", spoilt.applied_to(good).contents);
        Output output;
        EXPECT_THAT(refusal_of([&] { compile_speeches(Sources(assets.path()), output); }),
                    testing::HasSubstr(spoilt.message));
    }
}

} // namespace
} // namespace brackmoor::datac
