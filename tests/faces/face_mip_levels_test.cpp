// face_mip_levels_test.cpp - each mip level is the mean of the four texels
// below it, sides of one and odd sides included; a face part's generated
// texture is always the one made from its face and detail.
#include "faces/face/face_creation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "faces/face_model_part.h"
#include "faces/kit/kit_controls.h"
#include "faces/kit/kit_face.h"
#include "faces/kit/kit_model.h"
#include "platform/folder.h"
#include "platform/platform_random.h"
#include "support/source_data.h"

namespace {

struct SIDES {
    int32_t width, height;
};
// Sides of one, odd sides, a row that leaves the narrow steps after the
// wide ones, and a face texture's.
constexpr SIDES TEXTURE_SIDES[] = {{1, 1}, {2, 2}, {1, 8}, {8, 1}, {7, 3}, {16, 4}, {5, 12}, {15, 6}, {44, 6}, {512, 512}};

FG_IMAGE patterned(int32_t width, int32_t height)
{
    FG_IMAGE image;
    image.resize(width, height);
    uint32_t state = 12345;
    for (uint8_t &byte : image.pixels) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(state >> 16);
    }
    return image;
}

// The level below halved texel by texel, its last column and row repeated
// where it has only one.
FG_IMAGE halved(const FG_IMAGE &below, int32_t width, int32_t height)
{
    FG_IMAGE level;
    level.resize(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const int32_t x0 = std::min(x * 2, below.width - 1), x1 = std::min(x * 2 + 1, below.width - 1);
            const int32_t y0 = std::min(y * 2, below.height - 1), y1 = std::min(y * 2 + 1, below.height - 1);
            for (int c = 0; c < 4; ++c)
                level.pixel(x, y)[c] = static_cast<uint8_t>((below.pixel(x0, y0)[c] + below.pixel(x1, y0)[c]
                                                             + below.pixel(x0, y1)[c] + below.pixel(x1, y1)[c])
                                                            / 4);
        }
    return level;
}

// The normals worked out plainly, corner by corner: each face's normal
// divided by its length at every corner it is added to.
std::vector<float> plain_normals(const KIT_MESH &mesh)
{
    std::vector<float> normals(mesh.positions.size(), 0.0f);
    const auto at = [&](uint32_t vertex, int axis) { return mesh.positions[vertex * 3 + static_cast<uint32_t>(axis)]; };
    const auto add = [&](const uint32_t *corners, int n, const float normal[3]) {
        const float length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
        if (length <= 0.0f)
            return;
        for (int i = 0; i < n; ++i)
            for (int axis = 0; axis < 3; ++axis)
                normals[corners[i] * 3 + static_cast<uint32_t>(axis)] += normal[axis] / length;
    };
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const uint32_t *c = &mesh.triangles[t];
        float a[3], b[3];
        for (int axis = 0; axis < 3; ++axis) {
            a[axis] = at(c[1], axis) - at(c[0], axis);
            b[axis] = at(c[2], axis) - at(c[0], axis);
        }
        const float normal[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        add(c, 3, normal);
    }
    for (size_t q = 0; q + 3 < mesh.quads.size(); q += 4) {
        const uint32_t *c = &mesh.quads[q];
        float normal[3] = {};
        for (int i = 0; i < 4; ++i) {
            const uint32_t p = c[i], n = c[(i + 1) % 4];
            normal[0] += (at(p, 1) - at(n, 1)) * (at(p, 2) + at(n, 2));
            normal[1] += (at(p, 2) - at(n, 2)) * (at(p, 0) + at(n, 0));
            normal[2] += (at(p, 0) - at(n, 0)) * (at(p, 1) + at(n, 1));
        }
        add(c, 4, normal);
    }
    for (size_t v = 0; v + 2 < normals.size(); v += 3) {
        float *n = &normals[v];
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (length > 0.0f)
            for (int axis = 0; axis < 3; ++axis)
                n[axis] /= length;
    }
    return normals;
}

}   // namespace

TEST(FaceMipLevels, EachLevelIsTheMeanOfTheFourTexelsBelow)
{
    for (const SIDES sides : TEXTURE_SIDES) {
        SCOPED_TRACE(std::to_string(sides.width) + " x " + std::to_string(sides.height));
        FACE_MODEL_PART part;
        part.texture = patterned(sides.width, sides.height);
        build_mip_levels(&part);
        ASSERT_TRUE(part.flags.mip_levels_ready);
        const int count = integer_log2(static_cast<uint32_t>(std::max(sides.width, sides.height))) + 1;
        ASSERT_EQ(part.mip_levels.size(), static_cast<size_t>(count));
        EXPECT_EQ(&mip_level(part, 0), &part.texture);
        EXPECT_EQ(part.mip_levels[0].width, sides.width);
        EXPECT_EQ(part.mip_levels[0].height, sides.height);
        for (int k = 1; k < count; ++k) {
            const FG_IMAGE &level = mip_level(part, static_cast<size_t>(k));
            const FG_IMAGE expected = halved(mip_level(part, static_cast<size_t>(k - 1)),
                                             std::max(1, sides.width >> k), std::max(1, sides.height >> k));
            EXPECT_EQ(level.width, expected.width) << "level " << k;
            EXPECT_EQ(level.height, expected.height) << "level " << k;
            EXPECT_EQ(level.pixels, expected.pixels) << "level " << k;
        }
    }
}

// A part is drawn unblended only when every texel of its texture is
// opaque: one translucent texel anywhere, in a column or row the first
// level's means leave out too, keeps it blended.
TEST(FaceMipLevels, FindWhetherEveryTexelIsOpaque)
{
    for (const SIDES sides : TEXTURE_SIDES) {
        SCOPED_TRACE(std::to_string(sides.width) + " x " + std::to_string(sides.height));
        FG_IMAGE opaque = patterned(sides.width, sides.height);
        for (size_t at = 3; at < opaque.pixels.size(); at += 4)
            opaque.pixels[at] = 255;
        FACE_MODEL_PART part;
        part.texture = opaque;
        build_mip_levels(&part);
        EXPECT_TRUE(part.mip_levels_opaque);
        const int32_t last_x = sides.width - 1, last_y = sides.height - 1;
        struct TEXEL {
            int32_t x, y;
        };
        for (const TEXEL texel : {TEXEL{0, 0}, TEXEL{last_x, 0}, TEXEL{0, last_y}, TEXEL{last_x, last_y},
                                  TEXEL{last_x / 2, last_y / 2}}) {
            SCOPED_TRACE("translucent at " + std::to_string(texel.x) + ", " + std::to_string(texel.y));
            part.texture = opaque;
            part.texture.pixel(texel.x, texel.y)[3] = 254;
            build_mip_levels(&part);
            EXPECT_FALSE(part.mip_levels_opaque);
        }
        part.texture = opaque;
        build_mip_levels(&part);
        EXPECT_TRUE(part.mip_levels_opaque);
    }
}

namespace {

FOLDER shipped_face_kit_folder()
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_from_existing_path((source_data_folder() + "/faces/little_endian").c_str()));
    return folder;
}

bool load_face_kit_part(FACE_KIT_PART *part)
{
    if (!part->load(patterned(512, 512), shipped_face_kit_folder(), "facehi.kmesh", "facehi.kshape", "facehi.ktexb",
                    "facehi.kdetail"))
        return false;
    part->prepare_detail_modulation(2.0f);
    return true;
}

}   // namespace

// Each texture handed back is the one made afresh from its face and detail,
// whatever was drawn before it and whatever the overlays then painted on
// the part's texture.
TEST(FaceTextureKeeping, AKeptTextureStandsOnlyForItsFaceAndDetail)
{
    FACE_KIT_CONTROLS controls;
    ASSERT_TRUE(controls.load(shipped_face_kit_folder(), "controls.kfc"));
    auto random_face = [&](uint32_t seed) {
        FACE_KIT_MODEL model(&controls);
        RANDOM_GENERATOR generator;
        seed_random_generator(&generator, seed);
        EXPECT_TRUE(model.random_face(3, &generator));
        return model.face();
    };
    const FACE_KIT_FACE first = random_face(31), second = random_face(32);
    FACE_KIT_FACE nudged = first;
    nudged.texture.back() += 0.25f;
    const FG_IMAGE detail = patterned(256, 256);
    FG_IMAGE touched = detail;
    touched.pixels[4 * (256 * 128 + 128)] ^= 0x40;
    FACE_KIT_PART fresh;
    FACE_MODEL_PART part;
    ASSERT_TRUE(load_face_kit_part(&fresh));
    ASSERT_TRUE(load_face_kit_part(&part.kit));
    struct DRAW {
        const char *what;
        const FACE_KIT_FACE &face;
        const FG_IMAGE &detail;
    };
    for (const DRAW &draw : {DRAW{"first", first, detail}, DRAW{"first again", first, detail},
                             DRAW{"another face", second, detail}, DRAW{"the first once more", first, detail},
                             DRAW{"one coefficient moved", nudged, detail}, DRAW{"the first", first, detail},
                             DRAW{"one detail texel changed", first, touched}, DRAW{"that again", first, touched},
                             DRAW{"the first detail", first, detail}}) {
        SCOPED_TRACE(draw.what);
        ASSERT_TRUE(regenerate_face_texture(&part, draw.face, draw.detail));
        fresh.set_detail_texture(draw.detail);
        FG_IMAGE expected;
        ASSERT_TRUE(fresh.regenerate_texture(draw.face, 1.0f, &expected));
        EXPECT_EQ(part.texture.width, expected.width);
        EXPECT_EQ(part.texture.pixels, expected.pixels);
        std::fill(part.texture.pixels.begin(), part.texture.pixels.begin() + 4096, uint8_t{0xEE});   // an overlay
    }

    // A face the part cannot make fails, and keeps nothing for the next.
    FACE_KIT_FACE wrong = first;
    wrong.texture.pop_back();
    EXPECT_FALSE(regenerate_face_texture(&part, wrong, detail));
    ASSERT_TRUE(regenerate_face_texture(&part, second, detail));
    FG_IMAGE expected;
    fresh.set_detail_texture(detail);
    ASSERT_TRUE(fresh.regenerate_texture(second, 1.0f, &expected));
    EXPECT_EQ(part.texture.pixels, expected.pixels);
}

// A part's normals are those of its positions now: worked out again after
// any move, and the same bytes as a part that never had normals.
TEST(FaceTextureKeeping, NormalsFollowThePositionsTheyAreOf)
{
    FACE_MODEL_PART part;
    ASSERT_TRUE(load_face_kit_part(&part.kit));
    std::vector<float> &positions = part.kit.mesh().positions;
    const struct {
        const char *step;
        size_t moved;   // the coordinate moved before the normals, or none
        float by;
    } steps[] = {{"first", SIZE_MAX, 0}, {"again", SIZE_MAX, 0}, {"one vertex moved", 7, 0.25f},
                 {"moved back", 7, -0.25f}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        if (step.moved != SIZE_MAX)
            positions[step.moved] += step.by;
        compute_vertex_normals(&part);
        FACE_MODEL_PART fresh;
        ASSERT_TRUE(load_face_kit_part(&fresh.kit));
        fresh.kit.mesh().positions = positions;
        compute_vertex_normals(&fresh);
        ASSERT_EQ(part.normals.size(), fresh.normals.size());
        EXPECT_EQ(0, std::memcmp(part.normals.data(), fresh.normals.data(), fresh.normals.size() * sizeof(float)));
    }
}

// The normals are the plain per-corner ones to the byte: on the shipped
// face moved out of shape, and on a small mesh of triangles and quads with
// a corner shared by both, a face of no area, a quad naming one vertex
// twice and a vertex of no face.
TEST(FaceTextureKeeping, NormalsAreThoseWorkedOutCornerByCorner)
{
    FACE_MODEL_PART shipped;
    ASSERT_TRUE(load_face_kit_part(&shipped.kit));
    std::vector<float> &positions = shipped.kit.mesh().positions;
    for (size_t i = 0; i < positions.size(); i += 5)
        positions[i] *= 1.0f + static_cast<float>(i % 11) * 0.013f;
    FACE_MODEL_PART small;
    KIT_MESH &mesh = small.kit.mesh();
    mesh.positions = {0, 0, 0, 1, 0, 0.5f, 1, 1, -0.25f, 0, 1, 0.75f, 2, 0, -0.0f, 2, 1, 3, 5, 5, 5, 0.3f, 0.7f, -1.1f};
    mesh.triangles = {0, 1, 2, 1, 4, 5, 0, 0, 3, 2, 5, 7};
    mesh.quads = {0, 1, 2, 3, 1, 4, 5, 2, 3, 3, 7, 0, 4, 4, 4, 4};
    for (FACE_MODEL_PART *part : {&shipped, &small}) {
        compute_vertex_normals(part);
        const std::vector<float> expected = plain_normals(part->kit.mesh());
        ASSERT_EQ(part->normals.size(), expected.size());
        EXPECT_EQ(0, std::memcmp(part->normals.data(), expected.data(), expected.size() * sizeof(float)));
    }
}
