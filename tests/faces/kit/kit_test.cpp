// kit_test.cpp - our face kit: pixels, face bytes in both byte orders,
// random faces within their groups, controls that keep each other, and the
// shipped parts following a face.
#include "faces/kit/fg_image.h"
#include "faces/kit/kit_controls.h"
#include "faces/kit/kit_face.h"
#include "faces/kit/kit_model.h"
#include "faces/kit/kit_part.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "faces/kit/kit_file.h"
#include "platform/folder.h"
#include "platform/platform_random.h"
#include "support/source_data.h"

namespace {

FOLDER shipped_kit_folder()
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_from_existing_path((source_data_folder() + "/faces/little_endian").c_str()));
    return folder;
}

const FACE_KIT_CONTROLS &shipped_controls()
{
    static FACE_KIT_CONTROLS controls = [] {
        FACE_KIT_CONTROLS loaded;
        EXPECT_TRUE(loaded.load(shipped_kit_folder(), "controls.kfc"));
        return loaded;
    }();
    return controls;
}

FACE_KIT_FACE sample_face()
{
    FACE_KIT_FACE face;
    face.shape = {0.5f, -1.25f, 3.0f};
    face.texture = {2.0f, -0.125f};
    face.jpeg = {0xFF, 0xD8, 0x01, 0x02, 0xFF, 0xD9};
    return face;
}

FG_IMAGE solid_picture(int width, int height, uint8_t value)
{
    FG_IMAGE picture;
    picture.resize(width, height);
    std::fill(picture.pixels.begin(), picture.pixels.end(), value);
    return picture;
}

// Bytes of a fixed pattern, every channel (alpha too) varying.
FG_IMAGE patterned_picture(int width, int height, uint32_t state)
{
    FG_IMAGE picture;
    picture.resize(width, height);
    for (uint8_t &byte : picture.pixels) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(state >> 16);
    }
    return picture;
}

uint64_t fnv1a(const std::vector<uint8_t> &bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t byte : bytes)
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

} // namespace

TEST(FaceKitPixels, LogarithmAndBlendAndSizes)
{
    struct LOG_CASE {
        uint32_t value;
        int log;
    };
    for (const LOG_CASE &c : {LOG_CASE{0, 0}, {1, 0}, {2, 1}, {3, 1}, {512, 9}, {513, 9}, {0xFFFFFFFF, 31}})
        EXPECT_EQ(integer_log2(c.value), c.log) << c.value;
    // Full alpha keeps 255/256 of the source; none keeps the destination's
    // colours; the destination's alpha stays either way.
    EXPECT_EQ(blend_pixel(0xFFFFFFFF, 0x11000000, 255), 0x11FEFEFEu);
    EXPECT_EQ(blend_pixel(0xFF102030, 0x22405060, 0), 0x223F4F5Fu);
    EXPECT_EQ(blend_pixel(0x00FF0000, 0x800000FF, 128), 0x807F007Eu);

    FG_IMAGE picture;
    EXPECT_TRUE(picture.resize(3, 2));
    EXPECT_EQ(picture.pixels.size(), 24u);
    EXPECT_FALSE(picture.resize(0, 5));
    EXPECT_TRUE(picture.is_empty());
    EXPECT_FALSE(picture.resize(FG_IMAGE_MAX_SIDE + 1, 1));
    EXPECT_TRUE(picture.pixels.empty());
}

TEST(FaceKitFace, BytesRoundTripInBothOrders)
{
    const FACE_KIT_FACE face = sample_face();
    const std::vector<uint8_t> little = face.serialize();
    FACE_KIT_FACE back;
    ASSERT_EQ(back.parse(little.data(), little.size(), false), KIT_PARSE_OK);
    EXPECT_EQ(back, face);

    // Big-endian bytes answer "the other order" until read swapped.
    const std::vector<uint8_t> big = face.serialize(true);
    EXPECT_NE(big, little);
    FACE_KIT_FACE swapped;
    EXPECT_EQ(swapped.parse(big.data(), big.size(), false), KIT_PARSE_OTHER_ORDER);
    EXPECT_EQ(back.parse(little.data(), little.size(), true), KIT_PARSE_OTHER_ORDER);
    ASSERT_EQ(swapped.parse(big.data(), big.size(), true), KIT_PARSE_OK);
    EXPECT_EQ(swapped, face);
}

TEST(FaceKitFace, DamagedBytesFailAndLeaveTheFace)
{
    const std::vector<uint8_t> bytes = sample_face().serialize();
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        FACE_KIT_FACE face = sample_face();
        face.shape[0] = 9.0f;
        EXPECT_EQ(face.parse(bytes.data(), cut, false), KIT_PARSE_FAILED) << "cut at " << cut;
        EXPECT_EQ(face.shape[0], 9.0f);
    }
    struct DAMAGE {
        const char *what;
        size_t at;
        uint8_t value;
    };
    for (const DAMAGE &d : {DAMAGE{"magic", 0, 'X'}, {"version 0", 4, 0}, {"newer version", 4, 2},
                            {"order byte", 5, 7}, {"no shape", 6, 0}, {"jpeg longer than the data", 33, 0x40}}) {
        SCOPED_TRACE(d.what);
        std::vector<uint8_t> damaged = bytes;
        if (d.at == 6)
            damaged[7] = 0;
        damaged[d.at] = d.value;
        FACE_KIT_FACE face;
        EXPECT_EQ(face.parse(damaged.data(), damaged.size(), false), KIT_PARSE_FAILED);
    }
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    FACE_KIT_FACE face;
    EXPECT_EQ(face.parse(longer.data(), longer.size(), false), KIT_PARSE_FAILED);
    std::vector<uint8_t> not_a_number = bytes;
    const uint8_t nan_bytes[4] = {0x01, 0x00, 0xC0, 0x7F};   // the first float
    std::copy(nan_bytes, nan_bytes + 4, not_a_number.begin() + 10);
    EXPECT_EQ(face.parse(not_a_number.data(), not_a_number.size(), false), KIT_PARSE_FAILED);
}

TEST(FaceKitModel, RandomFacesStayInsideTheirGroups)
{
    const FACE_KIT_CONTROLS &controls = shipped_controls();
    ASSERT_TRUE(controls.is_loaded());
    FACE_KIT_MODEL model(&controls);
    RANDOM_GENERATOR generator;
    seed_random_generator(&generator, 4242);
    for (int group = 0; group < KIT_RACE_GROUPS; ++group) {
        SCOPED_TRACE("group " + std::to_string(group));
        const KIT_RACE_GROUP &spread = controls.race_group(group);
        for (int draw = 0; draw < 50; ++draw) {
            ASSERT_TRUE(model.random_face(group, &generator));
            for (size_t i = 0; i < spread.shape_mean.size(); ++i)
                ASSERT_LE(std::fabs(model.face().shape[i] - spread.shape_mean[i]),
                          KIT_RANDOM_SPREADS * spread.shape_spread[i] + 1e-4f);
            for (size_t i = 0; i < spread.texture_mean.size(); ++i)
                ASSERT_LE(std::fabs(model.face().texture[i] - spread.texture_mean[i]),
                          KIT_RANDOM_SPREADS * spread.texture_spread[i] + 1e-4f);
        }
    }
    EXPECT_FALSE(model.random_face(5, &generator));
    EXPECT_FALSE(model.random_face(-1, &generator));
}

TEST(FaceKitModel, EachControlKeepsTheOthers)
{
    FACE_KIT_MODEL model(&shipped_controls());
    RANDOM_GENERATOR generator;
    seed_random_generator(&generator, 99);
    ASSERT_TRUE(model.random_face(2, &generator));
    const float gender = model.control_value(KIT_CONTROL_KIND::GENDER, KIT_SELECTOR::SHAPE, 2);
    const float mass = model.body_mass();
    ASSERT_TRUE(model.set_age(KIT_SELECTOR::SHAPE, 2, 61.0f));
    ASSERT_TRUE(model.set_age(KIT_SELECTOR::TEXTURE, 0, 61.0f));
    EXPECT_NEAR(model.control_value(KIT_CONTROL_KIND::AGE, KIT_SELECTOR::SHAPE, 2), 61.0f, 1e-3f);
    EXPECT_NEAR(model.control_value(KIT_CONTROL_KIND::GENDER, KIT_SELECTOR::SHAPE, 2), gender, 1e-4f);
    ASSERT_TRUE(model.set_gender(KIT_SELECTOR::SHAPE, 2, 0.8f));
    EXPECT_NEAR(model.control_value(KIT_CONTROL_KIND::AGE, KIT_SELECTOR::SHAPE, 2), 61.0f, 1e-3f);
    // Deviations and the race mix move the face but no other control.
    ASSERT_TRUE(model.set_deviation(1, KIT_SELECTOR::SHAPE, 1.7f));
    ASSERT_TRUE(model.set_deviation(2, KIT_SELECTOR::TEXTURE, 0.3f));
    ASSERT_TRUE(model.set_body_mass(31.0f));
    EXPECT_NEAR(model.body_mass(), 31.0f, 1e-3f);
    EXPECT_NE(mass, 31.0f);
    EXPECT_NEAR(model.control_value(KIT_CONTROL_KIND::AGE, KIT_SELECTOR::SHAPE, 2), 61.0f, 1e-3f);
    EXPECT_NEAR(model.control_value(KIT_CONTROL_KIND::GENDER, KIT_SELECTOR::SHAPE, 2), 0.8f, 1e-4f);
    EXPECT_TRUE(model.set_race_mix(-1.2f));
    EXPECT_FALSE(model.set_deviation(3, KIT_SELECTOR::SHAPE, 1.0f));
    EXPECT_FALSE(model.set_age(KIT_SELECTOR::SHAPE, 0, NAN));

    // A face of other sizes is refused; the average face has no photo.
    EXPECT_FALSE(model.set_face(sample_face()));
    model.reset_to_average();
    EXPECT_TRUE(model.face().jpeg.empty());
    EXPECT_EQ(model.face().shape, shipped_controls().race_group(0).shape_mean);
}

TEST(FaceKitControls, DamagedControlDataIsRefused)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(read_kit_file(shipped_kit_folder(), "controls.kfc", &bytes));
    for (size_t cut : {size_t{0}, size_t{5}, size_t{13}, bytes.size() / 2, bytes.size() - 1}) {
        FACE_KIT_CONTROLS controls;
        EXPECT_FALSE(controls.parse(bytes.data(), cut)) << "cut at " << cut;
        EXPECT_FALSE(controls.is_loaded());
    }
    FACE_KIT_CONTROLS controls;
    EXPECT_TRUE(controls.parse(bytes.data(), bytes.size()));
}

class FaceKitPartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(face.load(shipped_kit_folder(), "face0.kff"));
        ASSERT_TRUE(part.load(solid_picture(512, 512, 128), shipped_kit_folder(), "facehi.kmesh", "facehi.kshape",
                              "facehi.ktexb", "facehi.kdetail"));
    }

    FACE_KIT_FACE face;
    FACE_KIT_PART part;
};

TEST_F(FaceKitPartTest, ShippedFaceHasItsMeshAndMorphs)
{
    EXPECT_GT(part.vertex_count(), 1000u);
    EXPECT_TRUE(part.has_vertex_uvs());
    EXPECT_FALSE(part.has_facet_uvs());
    EXPECT_GE(part.difference_morph_count(), 14u);   // expressions 0 to 5 and 13, ears out
    EXPECT_EQ(part.difference_morph_list()[13].name, "ears_out");
    for (uint32_t index : part.mesh().quads)
        ASSERT_LT(index, part.vertex_count());

    FACE_KIT_PART eye;
    ASSERT_TRUE(eye.load(solid_picture(64, 64, 200), shipped_kit_folder(), "eyelhi.kmesh", "eyelhi.kshape", "",
                         ""));
    EXPECT_EQ(eye.stat_morph_count(), 3u);   // gaze up, left, right
}

TEST_F(FaceKitPartTest, MeshFollowsTheFaceAndItsMorphs)
{
    FACE_KIT_MODEL model(&shipped_controls());
    RANDOM_GENERATOR generator;
    seed_random_generator(&generator, 7);
    ASSERT_TRUE(model.random_face(1, &generator));
    ASSERT_TRUE(part.morph_by_face(model.face()));
    EXPECT_NE(part.mesh().positions, part.base_mesh().positions);
    ASSERT_TRUE(part.morph_by_face(face));   // the average face is the base
    for (size_t i = 0; i < part.mesh().positions.size(); ++i)
        ASSERT_NEAR(part.mesh().positions[i], part.base_mesh().positions[i], 1e-5f);

    std::vector<float> differences(part.difference_morph_count(), 0.0f);
    differences[13] = 1.0f;
    KIT_MESH working;
    ASSERT_TRUE(part.apply_morph_weights(differences, {}, &working));
    const KIT_DELTAS &ears = part.difference_morph_list()[13];
    ASSERT_GT(ears.moved_count(), 0u);
    const uint32_t moved = ears.vertex(0);
    EXPECT_NEAR(working.positions[moved * 3], part.mesh().positions[moved * 3] + ears.move(0), 1e-5f);

    // Lists that do not match the part, and a face of another size, fail.
    EXPECT_FALSE(part.apply_morph_weights({1.0f}, {}, &working));
    EXPECT_FALSE(part.apply_morph_weights(differences, {0.5f}, &working));
    EXPECT_FALSE(part.morph_by_face(sample_face()));
}

// A shape morphed again gives what a part that never morphed gives for it,
// whatever the face before it and whatever moved the mesh since (the
// expressions move the current positions between pictures).
TEST_F(FaceKitPartTest, AShapeMorphedAgainIsTheShapeMorphedAfresh)
{
    FACE_KIT_MODEL model(&shipped_controls());
    RANDOM_GENERATOR generator;
    seed_random_generator(&generator, 11);
    ASSERT_TRUE(model.random_face(1, &generator));
    const FACE_KIT_FACE first = model.face();
    ASSERT_TRUE(model.random_face(2, &generator));
    const FACE_KIT_FACE second = model.face();
    FACE_KIT_FACE nudged = first;   // one coefficient apart
    nudged.shape.back() += 0.125f;
    const struct {
        const char *step;
        const FACE_KIT_FACE *face;
    } steps[] = {{"first", &first},   {"first again", &first}, {"second", &second},
                 {"first after", &first}, {"one apart", &nudged}, {"the average", &face}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        ASSERT_TRUE(part.morph_by_face(*step.face));
        FACE_KIT_PART fresh;
        ASSERT_TRUE(fresh.load(solid_picture(512, 512, 128), shipped_kit_folder(), "facehi.kmesh", "facehi.kshape",
                               "facehi.ktexb", "facehi.kdetail"));
        ASSERT_TRUE(fresh.morph_by_face(*step.face));
        ASSERT_EQ(part.mesh().positions.size(), fresh.mesh().positions.size());
        EXPECT_EQ(0, std::memcmp(part.mesh().positions.data(), fresh.mesh().positions.data(),
                                 fresh.mesh().positions.size() * sizeof(float)));
        part.mesh().positions[0] += 0.25f;   // as an expression moves it
    }
}

// The shaped mesh byte for byte as it has always been made, for the face
// and an eye (position counts that are no multiple of four): each card's
// face is drawn from these positions.
TEST(FaceKitPart, ShapedPositionsKeepTheirBytes)
{
    struct CASE {
        const char *part;
        uint32_t seed;
        uint64_t hash;
    };
    for (const CASE &c : {CASE{"facehi", 7, 4324853425959370637ull}, CASE{"facehi", 8, 3164993197943793697ull},
                          CASE{"eyelhi", 7, 15003242554515819370ull}}) {
        SCOPED_TRACE(std::string(c.part) + ", seed " + std::to_string(c.seed));
        const std::string name = c.part;
        FACE_KIT_PART part;
        ASSERT_TRUE(part.load(solid_picture(64, 64, 128), shipped_kit_folder(), (name + ".kmesh").c_str(),
                              (name + ".kshape").c_str(), "", ""));
        FACE_KIT_MODEL model(&shipped_controls());
        RANDOM_GENERATOR generator;
        seed_random_generator(&generator, c.seed);
        ASSERT_TRUE(model.random_face(1, &generator));
        ASSERT_TRUE(part.morph_by_face(model.face()));
        const std::vector<float> &positions = part.mesh().positions;
        std::vector<uint8_t> bytes(positions.size() * sizeof(float));
        std::memcpy(bytes.data(), positions.data(), bytes.size());
        EXPECT_EQ(fnv1a(bytes), c.hash);
    }
}

TEST_F(FaceKitPartTest, TextureRegeneratesTheSameFromOneSeed)
{
    auto make_texture = [this](uint32_t seed, FG_IMAGE *texture) {
        FACE_KIT_MODEL model(&shipped_controls());
        RANDOM_GENERATOR generator;
        seed_random_generator(&generator, seed);
        model.random_face(3, &generator);
        part.prepare_detail_modulation(2.0f);
        part.set_detail_texture(solid_picture(256, 256, 90));
        return part.regenerate_texture(model.face(), 1.0f, texture);
    };
    FG_IMAGE first, again, other;
    ASSERT_TRUE(make_texture(31, &first));
    ASSERT_TRUE(make_texture(31, &again));
    ASSERT_TRUE(make_texture(32, &other));
    EXPECT_EQ(first.width, 512);
    EXPECT_EQ(first.pixels, again.pixels);
    EXPECT_NE(first.pixels, other.pixels);

    FG_IMAGE unchanged = solid_picture(1, 1, 7);
    for (float factor : {-0.5f, 4.5f, NAN}) {
        EXPECT_FALSE(part.regenerate_texture(face, factor, &unchanged)) << factor;
        EXPECT_EQ(unchanged.width, 1);
    }
    EXPECT_FALSE(part.regenerate_texture(sample_face(), 1.0f, &unchanged));
}

// The generated texture byte for byte as it has always been made: the
// faces of saved leagues and their baseball cards must not change when the
// drawing is made faster.
TEST(FaceKitPart, GeneratedTexturesKeepTheirBytes)
{
    // A detail as wide as the texture gives each column its own texel in
    // order; a narrower one shares a texel between columns.
    struct CASE {
        uint32_t seed;
        float factor;
        bool detail;
        uint64_t hash;
        int detail_side = 256;
    };
    FACE_KIT_PART part;
    ASSERT_TRUE(part.load(patterned_picture(512, 512, 5), shipped_kit_folder(), "facehi.kmesh", "facehi.kshape",
                          "facehi.ktexb", "facehi.kdetail"));
    FG_IMAGE texture = solid_picture(512, 512, 1);   // a picture of the same size is drawn over
    for (const CASE &c : {CASE{31, 1.0f, true, 2961956831168223815ull}, CASE{32, 1.0f, true, 12956895939660456107ull},
                          CASE{31, 0.5f, true, 8362554289470324535ull}, CASE{77, 1.0f, false, 9220779266740393176ull},
                          CASE{78, 0.0f, true, 15359520540995080784ull},
                          CASE{31, 1.0f, true, 605495135000353788ull, 512},
                          CASE{35, 2.5f, true, 9749424296525101794ull, 512}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + ", factor " + std::to_string(c.factor));
        FACE_KIT_MODEL model(&shipped_controls());
        RANDOM_GENERATOR generator;
        seed_random_generator(&generator, c.seed);
        ASSERT_TRUE(model.random_face(3, &generator));
        part.prepare_detail_modulation(c.detail ? 2.0f : 0.0f);
        part.set_detail_texture(c.detail ? patterned_picture(c.detail_side, c.detail_side, c.seed) : FG_IMAGE());
        ASSERT_TRUE(part.regenerate_texture(model.face(), c.factor, &texture));
        ASSERT_EQ(texture.width, 512);
        ASSERT_EQ(texture.height, 512);
        EXPECT_EQ(fnv1a(texture.pixels), c.hash);
    }
    // A bright mean and a dark one, so that the values pass both ends of
    // the byte and are clamped.
    for (const auto &[mean, hash] : {std::pair<uint8_t, uint64_t>{250, 12543515710413372030ull},
                                    std::pair<uint8_t, uint64_t>{4, 6568076225350201634ull}}) {
        SCOPED_TRACE("mean " + std::to_string(mean));
        FACE_KIT_PART plain;
        ASSERT_TRUE(plain.load(solid_picture(512, 512, mean), shipped_kit_folder(), "facehi.kmesh", "facehi.kshape",
                               "facehi.ktexb", "facehi.kdetail"));
        FACE_KIT_MODEL model(&shipped_controls());
        RANDOM_GENERATOR generator;
        seed_random_generator(&generator, 33);
        ASSERT_TRUE(model.random_face(3, &generator));
        plain.prepare_detail_modulation(2.0f);
        plain.set_detail_texture(patterned_picture(256, 256, 33));
        ASSERT_TRUE(plain.regenerate_texture(model.face(), 2.0f, &texture));
        EXPECT_EQ(fnv1a(texture.pixels), hash);
    }
    // Sides that are no whole number of the pixels drawn at once: the last
    // ones of each row made as the others, nothing written past the row;
    // with a detail of 256 x 256 and with one of the texture's own sides.
    for (const auto &[width, height, hash, own_detail] :
         {std::tuple<int, int, uint64_t, bool>{37, 23, 15376271568678156425ull, false},
          std::tuple<int, int, uint64_t, bool>{6, 5, 7212298635413835559ull, false},
          std::tuple<int, int, uint64_t, bool>{1, 3, 1064284573916928010ull, false},
          std::tuple<int, int, uint64_t, bool>{37, 23, 15955682907937555591ull, true},
          std::tuple<int, int, uint64_t, bool>{6, 5, 6128928812713890396ull, true}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + (own_detail ? ", own detail" : ""));
        FACE_KIT_PART small;
        ASSERT_TRUE(small.load(patterned_picture(width, height, 9), shipped_kit_folder(), "facehi.kmesh",
                               "facehi.kshape", "facehi.ktexb", "facehi.kdetail"));
        FACE_KIT_MODEL model(&shipped_controls());
        RANDOM_GENERATOR generator;
        seed_random_generator(&generator, 34);
        ASSERT_TRUE(model.random_face(3, &generator));
        small.prepare_detail_modulation(2.0f);
        small.set_detail_texture(own_detail ? patterned_picture(width, height, 34) : patterned_picture(256, 256, 34));
        FG_IMAGE made;
        ASSERT_TRUE(small.regenerate_texture(model.face(), 1.5f, &made));
        ASSERT_EQ(made.pixels.size(), static_cast<size_t>(width) * height * 4);
        EXPECT_EQ(fnv1a(made.pixels), hash);
    }
}

// The detail modulation is kept between pictures only while its value
// stays: a part prepared again with another value, or back with the first,
// makes the texture a part prepared only with that value makes.
TEST(FaceKitPart, DetailModulationFollowsItsValue)
{
    const auto loaded = [](FACE_KIT_PART *part) {
        return part->load(patterned_picture(64, 64, 5), shipped_kit_folder(), "facehi.kmesh", "facehi.kshape",
                          "facehi.ktexb", "facehi.kdetail");
    };
    FACE_KIT_MODEL model(&shipped_controls());
    RANDOM_GENERATOR generator;
    seed_random_generator(&generator, 37);
    ASSERT_TRUE(model.random_face(3, &generator));
    const FG_IMAGE detail = patterned_picture(256, 256, 37);
    FACE_KIT_PART kept;
    ASSERT_TRUE(loaded(&kept));
    kept.set_detail_texture(detail);
    for (const float value : {2.0f, 0.5f, 2.0f, 2.0f}) {
        SCOPED_TRACE(value);
        FACE_KIT_PART fresh;
        ASSERT_TRUE(loaded(&fresh));
        fresh.set_detail_texture(detail);
        fresh.prepare_detail_modulation(value);
        kept.prepare_detail_modulation(value);
        FG_IMAGE made, expected;
        ASSERT_TRUE(kept.regenerate_texture(model.face(), 1.0f, &made));
        ASSERT_TRUE(fresh.regenerate_texture(model.face(), 1.0f, &expected));
        EXPECT_EQ(made.pixels, expected.pixels);
    }
}

// Coefficients far past any face's: values beyond both ends of a 32-bit
// integer, infinities and NaNs must give the bytes they always gave (255
// above, 0 below and for a NaN), the clamp's order included.
TEST(FaceKitPart, TexturesOfRunawayCoefficientsKeepTheirBytes)
{
    FACE_KIT_PART part;
    ASSERT_TRUE(part.load(patterned_picture(37, 23, 5), shipped_kit_folder(), "facehi.kmesh", "facehi.kshape",
                          "facehi.ktexb", "facehi.kdetail"));
    FACE_KIT_MODEL model(&shipped_controls());
    RANDOM_GENERATOR generator;
    seed_random_generator(&generator, 36);
    ASSERT_TRUE(model.random_face(3, &generator));
    part.prepare_detail_modulation(2.0f);
    part.set_detail_texture(patterned_picture(256, 256, 36));
    // An infinite coefficient is set alone: it gives +inf, -inf and, over a
    // delta of 0, a NaN (with others, infinities would meet in every cell).
    using CASE = std::tuple<float, bool, uint64_t>;
    for (const auto &[scale, alone, hash] : {CASE{300.0f, false, 1973601204895206898ull},
                                             CASE{1e9f, false, 7621055629141349561ull},
                                             CASE{INFINITY, true, 13662728462254615924ull}}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        FACE_KIT_FACE face = model.face();
        // The first coefficient, which lights the whole face alike, left
        // out; the others set by turns up and down, so that the cells' sums
        // run past both ends.
        for (size_t i = 0; i < face.texture.size(); ++i)
            face.texture[i] = i == 0 || (alone && i > 1) ? 0.0f : i % 2 ? -scale : scale;
        FG_IMAGE made;
        ASSERT_TRUE(part.regenerate_texture(face, 1.0f, &made));
        size_t low = 0, high = 0;
        for (size_t at = 0; at < made.pixels.size(); ++at)
            if (at % 4 != 3) {
                low += made.pixels[at] == 0;
                high += made.pixels[at] == 255;
            }
        EXPECT_GT(low, 0u);
        EXPECT_GT(high, 0u);
        EXPECT_EQ(fnv1a(made.pixels), hash);
    }
}

TEST(FaceKitPart, EveryCutOfAMeshFails)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(read_kit_file(shipped_kit_folder(), "tongue.kmesh", &bytes));
    FACE_KIT_PART part;
    ASSERT_TRUE(part.parse_mesh(bytes.data(), bytes.size()));
    for (size_t cut = 0; cut < bytes.size(); cut += 7)
        ASSERT_FALSE(part.parse_mesh(bytes.data(), cut)) << "cut at " << cut;
    // An index past the vertices is refused (the first quad's first index).
    std::vector<uint8_t> damaged = bytes;
    const size_t quads = 6 + 12 + 12 * part.vertex_count();
    damaged[quads + 3] = 0x7F;
    EXPECT_FALSE(part.parse_mesh(damaged.data(), damaged.size()));
}
