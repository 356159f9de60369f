// offscreen_gl_test.cpp - each off-screen variant the machine has makes a
// 360 x 540 frame that clears and reads back, and draws the shipped base
// head like the committed reference picture; one the machine lacks is
// skipped with its reason. Our own frame's way for the faces' usual state
// draws the bytes its general way draws.
#include "faces/opengl/offscreen_gl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "faces/fg_image_copy.h"
#include "faces/kit/kit_part.h"
#include "faces/opengl/face_gl.h"
#include "faces/opengl/software_gl.h"
#include "faces/picture_files.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "support/face_frame.h"
#include "support/headless_platform.h"
#include "support/source_data.h"
#include "utilities/program_log.h"

namespace {

struct VARIANT {
    int number;
    const char *name;
    bool (*init)();
};

const VARIANT VARIANTS[] = {
    {FACE_GL_OSMESA, "OSMesa", fg_opengl_init_osmesa},
    {FACE_GL_EGL_PBUFFER, "EglPbuffer", fg_opengl_init_egl_pbuffer},
    {FACE_GL_HIDDEN_WINDOW, "HiddenWindow", fg_opengl_init_hidden_window},
    {FACE_GL_SOFTWARE, "Software", fg_opengl_init_software},
};

FOLDER shipped(const char *sub)
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_from_existing_path((source_data_folder() + sub).c_str()));
    return folder;
}

// The mean head, textured, in the frame; lend: its texture lent where the
// variant samples lent textures.
void draw_base_head(bool lend = false)
{
    IMAGE picture;
    ASSERT_TRUE(read_png_picture(shipped("/faces"), "facehi.png", &picture));
    FG_IMAGE texture;
    copy_image_to_fg_image(&texture, picture);
    FACE_KIT_PART part;
    ASSERT_TRUE(part.load(texture, shipped("/faces/little_endian"), "facehi.kmesh", "facehi.kshape", "", ""));

    draw_face_part_plainly(part.mesh(), texture, lend);
}

class OffscreenGlVariantTest : public ::testing::TestWithParam<VARIANT> {
protected:
    void SetUp() override
    {
        install_headless_platform();
        if (!GetParam().init()) {
            fg_opengl_shutdown();
            GTEST_SKIP() << GetParam().name << " is not available on this machine"
                         << (is_logging_on() ? "" : " (run with logging on for the reason)");
        }
    }
    void TearDown() override { fg_opengl_shutdown(); }
};

} // namespace

TEST_P(OffscreenGlVariantTest, ClearsAndReadsBackTheWholeFrame)
{
    ASSERT_TRUE(fg_opengl_has_context());
    GLint viewport[4] = {};
    face_gl.GetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], FACE_FRAME_WIDTH);
    EXPECT_EQ(viewport[3], FACE_FRAME_HEIGHT);
    face_gl.ClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    face_gl.Clear(GL_COLOR_BUFFER_BIT);
    face_gl.Finish();
    const std::vector<uint8_t> frame = read_face_frame();
    EXPECT_EQ(face_gl.GetError(), static_cast<GLenum>(GL_NO_ERROR));
    for (size_t i = 0; i < frame.size(); i += 4) {
        ASSERT_NEAR(frame[i], 64, 1) << "pixel " << i / 4;
        ASSERT_NEAR(frame[i + 1], 128, 1);
        ASSERT_NEAR(frame[i + 2], 191, 1);
    }
}

TEST_P(OffscreenGlVariantTest, DrawsTheBaseHeadLikeTheReference)
{
    draw_base_head();
    const std::vector<uint8_t> frame = read_face_frame();
    IMAGE drawn(FACE_FRAME_WIDTH, FACE_FRAME_HEIGHT);
    size_t head_pixels = 0;
    for (int y = 0; y < FACE_FRAME_HEIGHT; ++y)
        for (int x = 0; x < FACE_FRAME_WIDTH; ++x) {
            const uint8_t *p = &frame[(static_cast<size_t>(y) * FACE_FRAME_WIDTH + x) * 4];
            drawn.set_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y),
                            0xFF000000u | p[0] << 16 | p[1] << 8 | p[2]);
            if (std::abs(p[0] - 51) + std::abs(p[1] - 77) + std::abs(p[2] - 102) > 30)
                ++head_pixels;
        }
    // Not blank: the head fills a good part of the frame.
    EXPECT_GT(head_pixels, static_cast<size_t>(FACE_FRAME_WIDTH) * FACE_FRAME_HEIGHT / 5);
    if (const char *folder = std::getenv("KVRN_WRITE_FACE_REFERENCE")) {
        FOLDER target;
        ASSERT_TRUE(target.set_from_existing_path(folder));
        ASSERT_TRUE(drawn.save_png_file(target, "base_head.png"));
    }
    IMAGE reference;
    FOLDER data;
    ASSERT_TRUE(data.set_from_existing_path(KVRN_TEST_DATA_DIR "/faces/data"));
    ASSERT_TRUE(read_png_picture(data, "base_head.png", &reference));
    ASSERT_EQ(reference.width, FACE_FRAME_WIDTH);
    ASSERT_EQ(reference.height, FACE_FRAME_HEIGHT);
    // Rasterisers may round an edge differently; the picture must agree.
    size_t differing = 0;
    for (int16_t y = 0; y < FACE_FRAME_HEIGHT; ++y)
        for (int16_t x = 0; x < FACE_FRAME_WIDTH; ++x) {
            const uint32_t a = drawn.get_pixel(x, y), b = reference.get_pixel(x, y);
            int difference = 0;
            for (int shift = 0; shift <= 16; shift += 8)
                difference = std::max(difference, std::abs(static_cast<int>((a >> shift) & 0xFF)
                                                           - static_cast<int>((b >> shift) & 0xFF)));
            if (difference > 24)
                ++differing;
        }
    EXPECT_LT(differing, static_cast<size_t>(FACE_FRAME_WIDTH) * FACE_FRAME_HEIGHT / 100)
        << differing << " pixels differ from tests/faces/data/base_head.png";
}

// Our own frame samples a lent texture in place of its copy, and draws the
// same pixels either way; a GL library has no such entry and copies.
TEST_P(OffscreenGlVariantTest, ALentTextureDrawsAsACopiedOne)
{
    if (GetParam().number != FACE_GL_SOFTWARE) {
        EXPECT_EQ(face_gl.TexImage2DLent, nullptr);
        return;
    }
    ASSERT_NE(face_gl.TexImage2DLent, nullptr);
    draw_base_head();
    const std::vector<uint8_t> copied = read_face_frame();
    draw_base_head(true);
    const std::vector<uint8_t> lent = read_face_frame();
    EXPECT_EQ(face_gl.GetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(lent == copied) << "the lent texture drew other pixels";
}

namespace {

// A mipmapped texture of 64 x 32 whose colour and alpha vary across it,
// its levels down to 1 x 1 each the mean of four texels of the one before.
std::vector<std::vector<uint8_t>> patterned_mip_levels()
{
    std::vector<std::vector<uint8_t>> levels(1, std::vector<uint8_t>(64 * 32 * 4));
    for (size_t y = 0; y < 32; ++y)
        for (size_t x = 0; x < 64; ++x) {
            uint8_t *p = &levels[0][(y * 64 + x) * 4];
            p[0] = static_cast<uint8_t>(x * 4);
            p[1] = static_cast<uint8_t>(y * 8);
            p[2] = static_cast<uint8_t>((x ^ y) * 13);
            p[3] = static_cast<uint8_t>(((x / 8 + y / 8) % 2) ? 255 : 60 + x);
        }
    for (size_t from_width = 64, from_height = 32; from_width > 1;) {
        const size_t width = from_width / 2, height = std::max<size_t>(from_height / 2, 1);
        const std::vector<uint8_t> &from = levels.back();
        std::vector<uint8_t> level(width * height * 4);
        for (size_t y = 0; y < height; ++y)
            for (size_t x = 0; x < width; ++x)
                for (size_t c = 0; c < 4; ++c) {
                    const size_t y0 = std::min(y * 2, from_height - 1), y1 = std::min(y * 2 + 1, from_height - 1);
                    level[(y * width + x) * 4 + c] = static_cast<uint8_t>(
                        (from[(y0 * from_width + x * 2) * 4 + c] + from[(y0 * from_width + x * 2 + 1) * 4 + c]
                         + from[(y1 * from_width + x * 2) * 4 + c] + from[(y1 * from_width + x * 2 + 1) * 4 + c])
                        / 4);
                }
        levels.push_back(std::move(level));
        from_width = width;
        from_height = height;
    }
    return levels;
}

// The patterned levels bound as the faces' textures are: repeating,
// trilinear, modulating the colour. Its name, for the caller to delete.
GLuint bind_patterned_mip_texture()
{
    GLuint name = 0;
    face_gl.GenTextures(1, &name);
    face_gl.BindTexture(GL_TEXTURE_2D, name);
    const std::vector<std::vector<uint8_t>> levels = patterned_mip_levels();
    for (size_t level = 0; level < levels.size(); ++level)
        face_gl.TexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, std::max(64 >> level, 1),
                           std::max(32 >> level, 1), 0, GL_RGBA, GL_UNSIGNED_BYTE, levels[level].data());
    face_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    face_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    face_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    face_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    face_gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    face_gl.Enable(GL_TEXTURE_2D);
    return name;
}

// Of two frames read back: the pixels of the first not of the clear
// colour, and the pixels whose bytes differ between them.
std::pair<size_t, size_t> drawn_and_differing(const std::vector<uint8_t> &frame, const std::vector<uint8_t> &other)
{
    size_t drawn = 0, differing = 0;
    for (size_t i = 0; i < frame.size(); i += 4) {
        drawn += !std::equal(FACE_FRAME_CLEAR, FACE_FRAME_CLEAR + 3, frame.begin() + static_cast<std::ptrdiff_t>(i));
        differing += !std::equal(frame.begin() + static_cast<std::ptrdiff_t>(i),
                                 frame.begin() + static_cast<std::ptrdiff_t>(i + 4),
                                 other.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return {drawn, differing};
}

// Three quads of that texture, repeating, trilinear, modulating vertex
// colours, each in a part of the frame of its own: one near and magnified,
// one far and smaller than the last level, one slanted and wrapping past
// both ends with the blend on; then one behind the first. depth_function:
// what the depth test is.
std::vector<uint8_t> draw_mipmapped_quads(GLenum depth_function, bool writes_depth)
{
    const FACE_GL_DRIVER_SCOPE driver_calls;
    start_face_frame_scene();
    face_gl.Enable(GL_DEPTH_TEST);
    face_gl.DepthFunc(depth_function);
    face_gl.DepthMask(writes_depth ? GL_TRUE : GL_FALSE);
    const GLuint name = bind_patterned_mip_texture();
    struct CORNER {
        float s, t, x, y, z, r, g, b, a;
    };
    const auto quad = [](const CORNER (&corners)[4]) {
        face_gl.Begin(GL_QUADS);
        for (const CORNER &c : corners) {
            face_gl.Color4f(c.r, c.g, c.b, c.a);
            face_gl.TexCoord2f(c.s, c.t);
            face_gl.Vertex3f(c.x, c.y, c.z);
        }
        face_gl.End();
    };
    quad({{0.1f, 0.1f, -0.5f, 0.2f, -2, 1, 1, 1, 1},
          {0.3f, 0.1f, 0.5f, 0.2f, -2, 0.9f, 0.6f, 1, 1},
          {0.3f, 0.3f, 0.5f, 0.8f, -2, 0.5f, 1, 0.7f, 1},
          {0.1f, 0.3f, -0.5f, 0.8f, -2, 1, 0.8f, 0.6f, 1}});
    face_gl.Enable(GL_BLEND);
    face_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    quad({{-193.3f, -201.7f, -0.5f, -3, -9, 1, 1, 1, 1},
          {207.9f, -201.7f, 0.5f, -3, -9, 1, 1, 1, 1},
          {207.9f, 188.2f, 0.5f, -2.6f, -9, 1, 1, 1, 1},
          {-193.3f, 188.2f, -0.5f, -2.6f, -9, 1, 1, 1, 1}});
    quad({{-1.3f, -0.7f, -0.8f, -0.6f, -2.5f, 1, 0.5f, 0.5f, 0.9f},
          {2.7f, -0.7f, 0.8f, -0.6f, -4.5f, 0.5f, 1, 0.5f, 0.8f},
          {2.7f, 1.9f, 0.8f, 0.2f, -4.5f, 0.5f, 0.5f, 1, 1},
          {-1.3f, 1.9f, -0.8f, 0.2f, -2.5f, 1, 1, 0.5f, 0.7f}});
    face_gl.Disable(GL_BLEND);
    // Behind the first, larger: hidden by it only where depth is written.
    quad({{0.6f, 0.2f, -0.9f, 0.2f, -2.6f, 1, 1, 1, 1},
          {0.9f, 0.2f, 0.9f, 0.2f, -2.6f, 1, 1, 1, 1},
          {0.9f, 0.5f, 0.9f, 1.1f, -2.6f, 1, 1, 1, 1},
          {0.6f, 0.5f, -0.9f, 1.1f, -2.6f, 1, 1, 1, 1}});
    face_gl.Finish();
    face_gl.DeleteTextures(1, &name);
    face_gl.Disable(GL_TEXTURE_2D);
    face_gl.DepthFunc(GL_LESS);
    face_gl.DepthMask(GL_TRUE);
    face_gl.Disable(GL_DEPTH_TEST);
    return read_face_frame();
}

// The mesh by the frame's mesh call, or (by_calls) by the Begin,
// Normal3f, TexCoord2f, Vertex3f and End it stands for.
void draw_mesh(bool by_calls, GLenum mode, const FACE_GL_POLYGONS &mesh)
{
    if (!by_calls) {
        face_gl.MeshPolygons(mode, mesh);
        return;
    }
    face_gl.Begin(mode);
    for (size_t i = 0; i + mesh.corner_count <= mesh.corner_total; i += mesh.corner_count) {
        bool valid = true;
        for (size_t c = 0; c < mesh.corner_count; ++c)
            valid = valid && mesh.corners[i + c] < mesh.vertex_count;
        for (size_t c = 0; c < mesh.corner_count && valid; ++c) {
            const size_t vertex = mesh.corners[i + c], uv = mesh.uv_indices ? mesh.uv_indices[i + c] : vertex;
            if (vertex * 3 + 2 < mesh.normal_count)
                face_gl.Normal3f(mesh.normals[vertex * 3], mesh.normals[vertex * 3 + 1], mesh.normals[vertex * 3 + 2]);
            if (uv * 2 + 1 < mesh.uv_count)
                face_gl.TexCoord2f(mesh.uvs[uv * 2], mesh.uvs[uv * 2 + 1]);
            face_gl.Vertex3f(mesh.positions[vertex * 3], mesh.positions[vertex * 3 + 1], mesh.positions[vertex * 3 + 2]);
        }
    }
    face_gl.End();
}

// A bent grid of 6 x 6 vertices, lit by one light and textured in the
// faces' usual state, drawn as quads and as triangles: by the frame's mesh
// call, or (by_calls) by the Begin, Normal3f, TexCoord2f, Vertex3f and End
// it stands for. The last vertex, inside the grid, has no normal (its
// corners keep the one before each), a uv entry is missing, a polygon
// names a vertex past the last, and the top row lies behind the near plane,
// so its polygons are cut. culled: with back faces culled, which leaves out
// the second triangle of each pair (its corners turn the other way), the
// corners of the vertex without a normal among them.
std::vector<uint8_t> draw_lit_grid(bool by_calls, bool culled)
{
    constexpr uint32_t SIDE = 6;
    constexpr size_t VERTICES = SIDE * SIDE;
    // Grid point 2, 2 is the last vertex.
    const auto vertex_of = [](uint32_t point) {
        constexpr uint32_t INNER = 2 * SIDE + 2, LAST = VERTICES - 1;
        return point == INNER ? LAST : point == LAST ? INNER : point;
    };
    std::vector<float> positions(VERTICES * 3), normals(VERTICES * 3), uvs(VERTICES * 2);
    for (uint32_t j = 0; j < SIDE; ++j)
        for (uint32_t i = 0; i < SIDE; ++i) {
            const float x = -0.6f + 0.24f * static_cast<float>(i), y = -0.7f + 0.28f * static_cast<float>(j);
            const float z = j == SIDE - 1 ? -0.6f : -2.5f - 0.3f * std::sin(static_cast<float>(i + 2 * j));
            const float length = std::sqrt(x * x + y * y + 1);
            const size_t v = vertex_of(j * SIDE + i);
            std::copy_n(std::data({x, y, z}), 3, positions.begin() + static_cast<std::ptrdiff_t>(v * 3));
            std::copy_n(std::data({x / length, y / length, 1 / length}), 3,
                        normals.begin() + static_cast<std::ptrdiff_t>(v * 3));
            std::copy_n(std::data({0.2f * static_cast<float>(i) - 0.1f, 0.15f * static_cast<float>(j) + 0.05f}), 2,
                        uvs.begin() + static_cast<std::ptrdiff_t>(v * 2));
        }
    normals.resize(normals.size() - 3);
    std::vector<uint32_t> quads, quad_uvs, triangles;
    for (uint32_t j = 0; j + 1 < SIDE; ++j)
        for (uint32_t i = 0; i + 1 < SIDE; ++i) {
            const uint32_t at = j * SIDE + i;
            const uint32_t corners[4] = {vertex_of(at), vertex_of(at + 1), vertex_of(at + 1 + SIDE),
                                         vertex_of(at + SIDE)};
            for (const uint32_t c : corners) {
                (i % 2 == 0 ? quads : triangles).push_back(c);
                if (i % 2 == 0)
                    quad_uvs.push_back(static_cast<uint32_t>(VERTICES) - 1 - c);   // each corner's own entry
            }
            if (i % 2 != 0)   // the quad as two triangles
                triangles.insert(triangles.end() - 1, {corners[2], corners[0]});
        }
    quad_uvs[5] = 1000;   // past the uvs: the corner keeps the coordinates before
    // A triangle turned away, then one facing that starts at the vertex
    // without a normal: culled, the first still gives the second its normal.
    const auto point = [&](uint32_t i, uint32_t j) { return vertex_of(j * SIDE + i); };
    triangles.insert(triangles.end(), {point(3, 0), point(4, 1), point(4, 0), point(2, 2), point(3, 2), point(3, 3)});
    triangles.insert(triangles.end(), {0, 1, static_cast<uint32_t>(VERTICES)});
    const FACE_GL_POLYGONS quad_mesh = {positions.data(), VERTICES, normals.data(), normals.size(), uvs.data(),
                                        uvs.size(), quads.data(), quads.size(), quad_uvs.data(), 4};
    const FACE_GL_POLYGONS triangle_mesh = {positions.data(), VERTICES, normals.data(), normals.size(), uvs.data(),
                                            uvs.size(), triangles.data(), triangles.size(), nullptr, 3};
    const FACE_GL_DRIVER_SCOPE driver_calls;
    start_face_frame_scene();
    face_gl.Enable(GL_DEPTH_TEST);
    face_gl.DepthFunc(GL_LEQUAL);
    const GLuint name = bind_patterned_mip_texture();
    const GLfloat white[4] = {1, 1, 1, 1}, slanted[4] = {0.4f, 0.5f, 1, 0};
    face_gl.Lightfv(GL_LIGHT0, GL_DIFFUSE, white);
    face_gl.Lightfv(GL_LIGHT0, GL_POSITION, slanted);
    face_gl.Enable(GL_LIGHTING);
    face_gl.Enable(GL_LIGHT0);
    if (culled)
        face_gl.Enable(GL_CULL_FACE);
    draw_mesh(by_calls, GL_QUADS, quad_mesh);
    face_gl.Translatef(0.05f, 0.02f, -0.4f);
    draw_mesh(by_calls, GL_TRIANGLES, triangle_mesh);
    face_gl.Finish();
    face_gl.Disable(GL_CULL_FACE);
    face_gl.Disable(GL_LIGHT0);
    face_gl.Disable(GL_LIGHTING);
    face_gl.DeleteTextures(1, &name);
    face_gl.Disable(GL_TEXTURE_2D);
    face_gl.DepthFunc(GL_LESS);
    face_gl.Disable(GL_DEPTH_TEST);
    return read_face_frame();
}

// Small quads of one mesh over each other, unlit, in the faces' usual
// state, few enough pixels that a later quad's fragments meet an earlier
// one's not yet shaded: a far one, a nearer one over it, one behind both,
// and the nearer one again at its very depth, which LEQUAL passes (twice
// blended, when blended). by_calls: as draw_mesh() draws it.
std::vector<uint8_t> draw_layered_quads(bool by_calls, bool blended)
{
    struct QUAD {
        float x, y, z;
    };
    constexpr QUAD QUADS[] = {{0, 0, -2.2f}, {0.006f, 0.005f, -2}, {-0.004f, 0.003f, -2.4f}, {0.006f, 0.005f, -2}};
    constexpr float SIDE = 0.016f;
    std::vector<float> positions, normals, uvs;
    std::vector<uint32_t> corners;
    for (const QUAD &q : QUADS)
        for (const auto &[dx, dy] : {std::pair{0.0f, 0.0f}, {SIDE, 0.0f}, {SIDE, SIDE}, {0.0f, SIDE}}) {
            corners.push_back(static_cast<uint32_t>(positions.size() / 3));
            positions.insert(positions.end(), {q.x + dx, q.y + dy, q.z});
            normals.insert(normals.end(), {0, 0, 1});
            uvs.insert(uvs.end(), {dx * 20 + q.z, dy * 30 - q.x});
        }
    const FACE_GL_POLYGONS mesh = {positions.data(), positions.size() / 3, normals.data(), normals.size(),
                                   uvs.data(), uvs.size(), corners.data(), corners.size(), nullptr, 4};
    const FACE_GL_DRIVER_SCOPE driver_calls;
    start_face_frame_scene();
    face_gl.Enable(GL_DEPTH_TEST);
    face_gl.DepthFunc(GL_LEQUAL);
    const GLuint name = bind_patterned_mip_texture();
    face_gl.Color4f(0.9f, 0.8f, 0.7f, 0.6f);
    if (blended) {
        face_gl.Enable(GL_BLEND);
        face_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    draw_mesh(by_calls, GL_QUADS, mesh);
    face_gl.Finish();
    face_gl.Disable(GL_BLEND);
    face_gl.DeleteTextures(1, &name);
    face_gl.Disable(GL_TEXTURE_2D);
    face_gl.DepthFunc(GL_LESS);
    face_gl.Disable(GL_DEPTH_TEST);
    return read_face_frame();
}

// Two triangles whose corners each have a colour of their own, one
// wholly in front and one cut by the near plane. lit: each corner's colour
// is its material's diffuse, set between the vertices and lit by one white
// light straight onto the normal, which gives that colour exactly; else
// the colours are given as they are, unlit.
std::vector<uint8_t> draw_coloured_triangles(bool lit)
{
    const FACE_GL_DRIVER_SCOPE driver_calls;
    start_face_frame_scene();
    const GLfloat none[4] = {0, 0, 0, 1}, white[4] = {1, 1, 1, 1}, overhead[4] = {0, 0, 1, 0};
    if (lit) {
        face_gl.LightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        face_gl.Lightfv(GL_LIGHT0, GL_AMBIENT, none);
        face_gl.Lightfv(GL_LIGHT0, GL_DIFFUSE, white);
        face_gl.Lightfv(GL_LIGHT0, GL_POSITION, overhead);
        face_gl.Enable(GL_LIGHTING);
        face_gl.Enable(GL_LIGHT0);
    }
    struct CORNER {
        float x, y, z;
        GLfloat colour[4];
    };
    const CORNER corners[6] = {{-0.5f, -0.8f, -2, {1, 0.2f, 0.1f, 1}},    {0.5f, -0.8f, -2, {0.1f, 0.9f, 0.3f, 1}},
                               {0, 0.1f, -2, {0.2f, 0.3f, 1, 1}},          {-0.4f, 0.2f, -3, {0.9f, 0.9f, 0.1f, 1}},
                               {0.4f, 0.2f, -3, {0.1f, 0.8f, 0.8f, 1}},    {0, 0.6f, -0.5f, {0.8f, 0.1f, 0.9f, 1}}};
    face_gl.Normal3f(0, 0, 1);
    face_gl.Begin(GL_TRIANGLES);
    for (const CORNER &c : corners) {
        if (lit)
            face_gl.Materialfv(GL_FRONT, GL_DIFFUSE, c.colour);
        else
            face_gl.Color4f(c.colour[0], c.colour[1], c.colour[2], c.colour[3]);
        face_gl.Vertex3f(c.x, c.y, c.z);
    }
    face_gl.End();
    face_gl.Finish();
    face_gl.Disable(GL_LIGHT0);
    face_gl.Disable(GL_LIGHTING);
    return read_face_frame();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Variants, OffscreenGlVariantTest, ::testing::ValuesIn(VARIANTS),
                         [](const ::testing::TestParamInfo<VARIANT> &info) { return info.param.name; });

TEST(OffscreenGl, ModesPickTheirVariantsAndShutdownIsHarmlessTwice)
{
    install_headless_platform();
    // Try-all takes the first that works and records it; without a display
    // our own drawing is taken, whatever the mode says.
    fg_opengl_without_display = false;
    fg_opengl_mode = 0;
    if (!fg_opengl_init()) {
        fg_opengl_shutdown();
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    }
    EXPECT_GE(fg_opengl_mode, FACE_GL_OSMESA);
    EXPECT_LE(fg_opengl_mode, FACE_GL_HIDDEN_WINDOW);
    EXPECT_TRUE(fg_opengl_shutdown());
    EXPECT_FALSE(fg_opengl_has_context());
    EXPECT_EQ(face_gl.Clear, nullptr);
    EXPECT_TRUE(fg_opengl_shutdown());

    fg_opengl_without_display = true;
    fg_opengl_mode = FACE_GL_HIDDEN_WINDOW;   // no display: never the window
    ASSERT_TRUE(fg_opengl_init());
    EXPECT_EQ(fg_opengl_mode, FACE_GL_SOFTWARE);
    fg_opengl_shutdown();
    fg_opengl_without_display = false;
    fg_opengl_mode = FACE_GL_OSMESA;
}

// Our own frame draws the faces' usual state (repeating trilinear texture
// modulating the colour, depth test LEQUAL, no blend or the source-alpha
// one) by a way of its own; over one layer of quads on a cleared depth
// buffer LEQUAL and LESS pass the same fragments, and the general way,
// which LESS takes, must draw the very same bytes, also for what the face
// pictures never show: a magnified texture, one smaller than its last
// level, coordinates wrapping below 0 and past 1, and no depth writes.
TEST(OffscreenGl, TheSoftwareFramesUsualStateDrawsAsTheGeneralOne)
{
    install_headless_platform();
    ASSERT_TRUE(fg_opengl_init_software());
    // Drawn the wide way, where the processor has it, and the narrow way.
    for (const bool wide : {true, false}) {
        const bool drawn_wide = software_gl_draw_wide(wide);
        for (const bool writes_depth : {true, false}) {
            const std::vector<uint8_t> usual = draw_mipmapped_quads(GL_LEQUAL, writes_depth);
            const std::vector<uint8_t> general = draw_mipmapped_quads(GL_LESS, writes_depth);
            EXPECT_EQ(face_gl.GetError(), static_cast<GLenum>(GL_NO_ERROR));
            const auto [drawn, differing] = drawn_and_differing(usual, general);
            EXPECT_GT(drawn, static_cast<size_t>(FACE_FRAME_WIDTH) * FACE_FRAME_HEIGHT / 4);
            EXPECT_EQ(differing, 0u) << "of " << drawn << " pixels drawn, writes_depth " << writes_depth
                                     << ", wide " << drawn_wide;
        }
    }
    software_gl_draw_wide(true);
    // A primitive keeps its texture's levels as they were at Begin: a
    // level given between Begin and End is refused, as GL refuses it.
    const uint8_t texel[4] = {1, 2, 3, 4};
    face_gl.Begin(GL_TRIANGLES);
    face_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    face_gl.End();
    EXPECT_EQ(face_gl.GetError(), static_cast<GLenum>(GL_INVALID_OPERATION));
    fg_opengl_shutdown();
}

// The frame's mesh call draws what the calls it stands for draw, though it
// places and lights each vertex once, sets up no corner of a polygon the
// cull leaves out (whose corners still make their normals and coordinates
// current for the next), and shades its fragments in batches across its
// polygons.
TEST(OffscreenGl, TheSoftwareFramesMeshCallDrawsAsItsCalls)
{
    install_headless_platform();
    ASSERT_TRUE(fg_opengl_init_software());
    ASSERT_NE(face_gl.MeshPolygons, nullptr);
    for (const bool culled : {false, true}) {
        SCOPED_TRACE(culled ? "culled" : "not culled");
        const std::vector<uint8_t> meshed = draw_lit_grid(false, culled);
        const std::vector<uint8_t> called = draw_lit_grid(true, culled);
        EXPECT_EQ(face_gl.GetError(), static_cast<GLenum>(GL_NO_ERROR));
        const auto [drawn, differing] = drawn_and_differing(meshed, called);
        EXPECT_GT(drawn, static_cast<size_t>(FACE_FRAME_WIDTH) * FACE_FRAME_HEIGHT / 4);
        EXPECT_EQ(differing, 0u) << "of " << drawn << " pixels drawn";
    }
    // The mesh's fragments wait across its polygons: each one's depth test
    // sees the polygons before it, and a pixel drawn twice is blended over
    // what the one before left.
    for (const bool blended : {false, true}) {
        SCOPED_TRACE(blended ? "blended" : "not blended");
        const std::vector<uint8_t> meshed = draw_layered_quads(false, blended);
        const std::vector<uint8_t> called = draw_layered_quads(true, blended);
        const auto [drawn, differing] = drawn_and_differing(meshed, called);
        EXPECT_GT(drawn, 20u);
        EXPECT_EQ(differing, 0u) << "of " << drawn << " pixels drawn";
    }
    fg_opengl_shutdown();
}

// A lit vertex takes the material it was given, though its colour is
// worked out only when a triangle needs it: after a later vertex changed
// the material, and before the near plane cuts its triangle.
TEST(OffscreenGl, TheSoftwareFrameLightsEachVertexByItsOwnMaterial)
{
    install_headless_platform();
    ASSERT_TRUE(fg_opengl_init_software());
    const std::vector<uint8_t> lit = draw_coloured_triangles(true);
    const std::vector<uint8_t> given = draw_coloured_triangles(false);
    EXPECT_EQ(face_gl.GetError(), static_cast<GLenum>(GL_NO_ERROR));
    const auto [drawn, differing] = drawn_and_differing(given, lit);
    EXPECT_GT(drawn, static_cast<size_t>(FACE_FRAME_WIDTH) * FACE_FRAME_HEIGHT / 10);
    EXPECT_EQ(differing, 0u) << "of " << drawn << " pixels drawn";
    fg_opengl_shutdown();
}
