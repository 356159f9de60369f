// software_gl.cpp - the fourth off-screen variant: the few OpenGL 1.1 calls
// the face pictures make, drawn by our own code into a frame in memory. A
// run without a display takes it first, so that a headless year loads no
// GL driver (Mesa's with its LLVM is some 60 MB of the process) for the few
// cards it draws. What it does is fixed-function GL as the pictures use it:
// the matrix stacks, directional and positional lights with ambient and
// diffuse terms, smooth shading, back-face culling, the depth test, the
// scissor, textures with trilinear mipmaps modulating the lit colour, and
// the source-alpha blend. The faces' own state, which nearly every fragment
// is drawn in, is shaded a channel to an SSE2 lane, each lane doing the
// general way's operations in its order, so the bytes are the same.
#include "faces/opengl/software_gl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KVRN_FRAME_WIDE_LANES 1
#endif

#include "faces/opengl/face_gl.h"
#include "faces/opengl/frame_levels.h"
#include "faces/opengl/offscreen_gl.h"
#include "platform/processor_features.h"

namespace software_frame {
namespace {

using FRAME_MATRIX = std::array<double, 16>;   // column major, as GL's

constexpr FRAME_MATRIX FRAME_IDENTITY = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
constexpr int FRAME_LIGHTS = 3;
constexpr GLint FRAME_MAX_TEXTURE_SIDE = 4096;
constexpr size_t FRAME_LANED_LEVELS = 16;   // more than a texture of 4096 has

FRAME_MATRIX multiply(const FRAME_MATRIX &a, const FRAME_MATRIX &b)
{
    FRAME_MATRIX r{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[static_cast<size_t>(k * 4 + row)] * b[static_cast<size_t>(column * 4 + k)];
            r[static_cast<size_t>(column * 4 + row)] = sum;
        }
    return r;
}

std::array<double, 4> transform(const FRAME_MATRIX &m, double x, double y, double z, double w)
{
    std::array<double, 4> r{};
#if defined(__SSE2__)
    // Two rows to a pair of lanes, each summed in the order below.
    const __m128d vx = _mm_set1_pd(x), vy = _mm_set1_pd(y), vz = _mm_set1_pd(z), vw = _mm_set1_pd(w);
    for (size_t row = 0; row < 4; row += 2) {
        const __m128d sum = _mm_add_pd(
            _mm_add_pd(_mm_add_pd(_mm_mul_pd(_mm_loadu_pd(&m[row]), vx), _mm_mul_pd(_mm_loadu_pd(&m[4 + row]), vy)),
                       _mm_mul_pd(_mm_loadu_pd(&m[8 + row]), vz)),
            _mm_mul_pd(_mm_loadu_pd(&m[12 + row]), vw));
        _mm_storeu_pd(&r[row], sum);
    }
#else
    for (int row = 0; row < 4; ++row)
        r[static_cast<size_t>(row)] = m[static_cast<size_t>(row)] * x + m[static_cast<size_t>(4 + row)] * y
                                    + m[static_cast<size_t>(8 + row)] * z + m[static_cast<size_t>(12 + row)] * w;
#endif
    return r;
}

struct FRAME_MIP_LEVEL {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;   // the level's copy; empty for one lent
    // The level's R, G, B, A bytes: rgba's, or the caller's that
    // software_gl_lend_texture was given.
    const uint8_t *texels = nullptr;
};

// A level as the lanes read it: its texels and the bytes of a line.
struct FRAME_LANE_LEVEL {
    const uint8_t *texels = nullptr;
    size_t line = 0;
};

struct FRAME_TEXTURE {
    std::vector<FRAME_MIP_LEVEL> levels;
    GLint min_filter = GL_NEAREST_MIPMAP_LINEAR;
    GLint mag_filter = GL_LINEAR;
    GLint wrap_s = GL_REPEAT, wrap_t = GL_REPEAT;
};

struct FRAME_LIGHT {
    std::array<float, 4> ambient{0, 0, 0, 1};
    std::array<float, 4> diffuse{0, 0, 0, 1};
    std::array<double, 4> position{0, 0, 1, 0};   // eye coordinates
    bool enabled = false;
};

// A vertex as it leaves the vertex stage: clip coordinates, its colour and
// its texture coordinates. A vertex lit by directional lights only keeps
// its normal and is lit when a triangle first needs its colour
// (vertex_colour()): a face's back half is culled and never lit.
// A vertex of a mesh's polygons, placed once for all the polygons sharing
// it, and lit once from its own normal.
struct FRAME_MESH_VERTEX {
    uint64_t drawing = 0;   // the mesh drawing it was placed for
    std::array<double, 4> clip;
    bool in_front, on_screen;   // before the near plane; to_screen()'s answer
    double x, y, z, inverse_w;  // to_screen()'s
    bool lit;
    std::array<float, 4> colour;
};

struct FRAME_VERTEX {
    std::array<double, 4> clip{};
    mutable std::array<float, 4> colour{};
    float s = 0, t = 0;
    std::array<float, 3> normal{};   // the current normal, for unlit
    mutable bool unlit = false;
    FRAME_MESH_VERTEX *shared = nullptr;   // where its lit colour is kept, lit by its vertex's own normal
};

// A frame rectangle, [left, right) x [bottom, top); empty when left >= right.
struct FRAME_BOX {
    int left = 0, bottom = 0, right = 0, top = 0;
    bool is_empty() const { return left >= right || bottom >= top; }
};

// What a buffer is known to hold since its last whole clear: its clear
// value everywhere outside the box drawn into since. A clear to the same
// value then fills only where it was drawn: a picture draws into its crop,
// and clearing the whole frame twice a picture was a tenth of its cost.
struct FRAME_CLEARED {
    bool is_known = false;
    uint32_t value = 0;   // the words (colour) or the float's bits (depth)
    FRAME_BOX drawn;
};

struct FRAME_STATE {
    std::vector<uint32_t> colour;   // A R G B words, bottom row first
    std::vector<float> depth;
    FRAME_CLEARED colour_cleared, depth_cleared;
    GLint viewport[4] = {0, 0, FACE_FRAME_WIDTH, FACE_FRAME_HEIGHT};
    GLint scissor[4] = {0, 0, FACE_FRAME_WIDTH, FACE_FRAME_HEIGHT};
    std::array<float, 4> clear_colour{0, 0, 0, 0};
    double clear_depth = 1;
    bool texture_2d = false, depth_test = false, cull_face = false, blend = false, lighting = false,
         scissor_test = false;
    GLenum depth_func = GL_LESS;
    bool depth_mask = true;
    GLenum cull_mode = GL_BACK;
    GLenum front_face = GL_CCW;
    GLenum blend_source = GL_ONE, blend_destination = GL_ZERO;
    GLint texture_env_mode = GL_MODULATE;
    GLenum matrix_mode = GL_MODELVIEW;
    std::vector<FRAME_MATRIX> modelview{FRAME_IDENTITY}, projection{FRAME_IDENTITY};
    std::array<float, 4> material_ambient{0.2f, 0.2f, 0.2f, 1}, material_diffuse{0.8f, 0.8f, 0.8f, 1};
    std::array<float, 4> scene_ambient{0.2f, 0.2f, 0.2f, 1};
    FRAME_LIGHT lights[FRAME_LIGHTS];
    std::array<float, 4> current_colour{1, 1, 1, 1};
    std::array<float, 3> current_normal{0, 0, 1};
    float current_s = 0, current_t = 0;
    GLenum primitive = 0;
    bool in_begin = false;
    std::vector<FRAME_VERTEX> vertices;
    std::vector<FRAME_VERTEX> clipped;            // a polygon cut by the near plane
    std::vector<const FRAME_VERTEX *> corners;    // a GL_POLYGON's corners
    std::vector<FRAME_MESH_VERTEX> mesh_vertices;   // the mesh's being drawn
    FRAME_VERTEX mesh_corners[4];                   // its polygon's being drawn
    uint64_t mesh_drawings = 0;
    // Set at Begin: the matrices of the primitive's vertices.
    FRAME_MATRIX model_view_projection = FRAME_IDENTITY;
    std::array<double, 9> normal_matrix{1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Set at Begin from the lights and material (prepare_lighting).
    std::array<float, 4> lit_base{};
    double light_directions[FRAME_LIGHTS][3] = {};
    bool positional_light = false;
    std::map<GLuint, FRAME_TEXTURE> textures;
    GLuint next_texture = 1;
    GLuint bound_texture = 0;
    GLenum error = GL_NO_ERROR;
    // Set as a primitive is drawn: its texture (null for none), which no
    // call can change before the primitive's last triangle.
    const FRAME_TEXTURE *primitive_texture = nullptr;
    bool primitive_texture_repeats = false;   // is_repeating_trilinear(*primitive_texture)
    // Its levels' widths and heights as floats, two a level, for the
    // fragments shaded in lanes; known when its levels are few enough.
    std::array<float, 2 * FRAME_LANED_LEVELS + 2> primitive_sides{};
    std::array<int32_t, 2 * FRAME_LANED_LEVELS + 2> primitive_last_texels{};   // each side less one
    std::array<FRAME_LANE_LEVEL, FRAME_LANED_LEVELS> primitive_levels{};
    bool primitive_sides_known = false;
};

std::unique_ptr<FRAME_STATE> state;

[[gnu::always_inline]] inline FRAME_BOX box_union(const FRAME_BOX &a, const FRAME_BOX &b)
{
    if (a.is_empty())
        return b;
    if (b.is_empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

FRAME_BOX box_intersection(const FRAME_BOX &a, const FRAME_BOX &b)
{
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
            std::min(a.top, b.top)};
}

bool box_holds(const FRAME_BOX &outer, const FRAME_BOX &inner)
{
    return inner.is_empty()
        || (outer.left <= inner.left && outer.bottom <= inner.bottom && outer.right >= inner.right
            && outer.top >= inner.top);
}

FRAME_MATRIX &current_matrix()
{
    return state->matrix_mode == GL_PROJECTION ? state->projection.back() : state->modelview.back();
}

std::vector<FRAME_MATRIX> &current_stack()
{
    return state->matrix_mode == GL_PROJECTION ? state->projection : state->modelview;
}

void multiply_current(const FRAME_MATRIX &by)
{
    current_matrix() = multiply(current_matrix(), by);
}

inline uint8_t to_byte(float value)
{
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline uint32_t pack(const std::array<float, 4> &c)
{
    return static_cast<uint32_t>(to_byte(c[3])) << 24 | static_cast<uint32_t>(to_byte(c[0])) << 16
         | static_cast<uint32_t>(to_byte(c[1])) << 8 | to_byte(c[2]);
}

bool *capability(GLenum cap)
{
    switch (cap) {
    case GL_TEXTURE_2D: return &state->texture_2d;
    case GL_DEPTH_TEST: return &state->depth_test;
    case GL_CULL_FACE: return &state->cull_face;
    case GL_BLEND: return &state->blend;
    case GL_LIGHTING: return &state->lighting;
    case GL_SCISSOR_TEST: return &state->scissor_test;
    case GL_LIGHT0:
    case GL_LIGHT1:
    case GL_LIGHT2: return &state->lights[cap - GL_LIGHT0].enabled;
    default: return nullptr;   // the polygon offset at its default of 0, and the like: nothing to do
    }
}

// ---- texture sampling

// floor(value) for the values a texture coordinate takes, without the
// library call.
int floor_to_int(float value)
{
    const int truncated = static_cast<int>(value);
    return value < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

// Always inlined: its callers are the samplers' inner steps, and the
// compiler's own choice varies with the rest of the unit built with it.
[[gnu::always_inline]] inline int wrapped(int i, int size, GLint mode)
{
    if (mode == GL_REPEAT) {
        if ((size & (size - 1)) == 0)
            return i & (size - 1);
        i %= size;
        return i < 0 ? i + size : i;
    }
    return std::clamp(i, 0, size - 1);
}

const uint8_t *texel(const FRAME_MIP_LEVEL &level, const FRAME_TEXTURE &texture, int x, int y)
{
    return level.texels
         + (static_cast<size_t>(wrapped(y, level.height, texture.wrap_t)) * static_cast<size_t>(level.width)
            + static_cast<size_t>(wrapped(x, level.width, texture.wrap_s)))
               * 4;
}

// The four texels around a sample point, weighted by its fractions a and b
// (of 256) along the row and the column.
inline std::array<int32_t, 4> weighted_texels(const uint8_t *row0, const uint8_t *row1, size_t x0, size_t x1,
                                              int32_t a, int32_t b)
{
    const uint8_t *t00 = row0 + x0, *t10 = row0 + x1, *t01 = row1 + x0, *t11 = row1 + x1;
    const int32_t w00 = (256 - a) * (256 - b), w10 = a * (256 - b), w01 = (256 - a) * b, w11 = a * b;
    std::array<int32_t, 4> r{};
    for (size_t c = 0; c < 4; ++c)
        r[c] = t00[c] * w00 + t10[c] * w10 + t01[c] * w01 + t11[c] * w11;
    return r;
}

// The four texels about (s, t) weighed by their nearness, each channel in
// units of 1 / 65536 of a texel's byte: the weights are 8-bit fractions,
// as GL drivers' are.
std::array<int32_t, 4> bilinear(const FRAME_MIP_LEVEL &level, const FRAME_TEXTURE &texture, float s, float t)
{
    const float u = s * static_cast<float>(level.width) - 0.5f, v = t * static_cast<float>(level.height) - 0.5f;
    const int x = floor_to_int(u), y = floor_to_int(v);
    const int32_t a = static_cast<int32_t>((u - static_cast<float>(x)) * 256.0f);
    const int32_t b = static_cast<int32_t>((v - static_cast<float>(y)) * 256.0f);
    const size_t x0 = static_cast<size_t>(wrapped(x, level.width, texture.wrap_s)) * 4;
    const size_t x1 = static_cast<size_t>(wrapped(x + 1, level.width, texture.wrap_s)) * 4;
    const size_t row = static_cast<size_t>(level.width) * 4;
    const uint8_t *row0 = level.texels + static_cast<size_t>(wrapped(y, level.height, texture.wrap_t)) * row;
    const uint8_t *row1 = level.texels + static_cast<size_t>(wrapped(y + 1, level.height, texture.wrap_t)) * row;
    return weighted_texels(row0, row1, x0, x1, a, b);
}

constexpr float BILINEAR_UNIT = 1.0f / (255.0f * 65536.0f);

// What the face's parts all ask for: both axes repeating, linear within a
// level and between levels. Such a texture is sampled by the functions
// below, which do sample()'s arithmetic with no filter or wrap mode asked
// at each fragment.
bool is_repeating_trilinear(const FRAME_TEXTURE &texture)
{
    return texture.min_filter == GL_LINEAR_MIPMAP_LINEAR && texture.mag_filter == GL_LINEAR
        && texture.wrap_s == GL_REPEAT && texture.wrap_t == GL_REPEAT;
}

// A texel and the next along one repeating side, as wrapped() gives them:
// most samples lie inside the side, where no wrap is needed.
[[gnu::always_inline]] inline std::pair<int, int> repeated_pair(int i, int size)
{
    if (i >= 0 && i < size - 1)
        return {i, i + 1};
    return {wrapped(i, size, GL_REPEAT), wrapped(i + 1, size, GL_REPEAT)};
}

// The lines and byte columns of the 2x2 texels at (x, y) of a level
// repeating along both sides.
struct REPEATED_SQUARE {
    const uint8_t *row0, *row1;
    size_t x0, x1;
};

[[gnu::always_inline]] inline REPEATED_SQUARE repeated_square(const FRAME_MIP_LEVEL &level, int x, int y)
{
    const auto [column0, column1] = repeated_pair(x, level.width);
    const auto [line0, line1] = repeated_pair(y, level.height);
    const size_t row = static_cast<size_t>(level.width) * 4;
    return {level.texels + static_cast<size_t>(line0) * row, level.texels + static_cast<size_t>(line1) * row,
            static_cast<size_t>(column0) * 4, static_cast<size_t>(column1) * 4};
}

// bilinear() for a level repeating along both sides.
inline std::array<int32_t, 4> bilinear_repeating(const FRAME_MIP_LEVEL &level, float s, float t)
{
    const float u = s * static_cast<float>(level.width) - 0.5f, v = t * static_cast<float>(level.height) - 0.5f;
    const int x = floor_to_int(u), y = floor_to_int(v);
    const int32_t a = static_cast<int32_t>((u - static_cast<float>(x)) * 256.0f);
    const int32_t b = static_cast<int32_t>((v - static_cast<float>(y)) * 256.0f);
    const REPEATED_SQUARE square = repeated_square(level, x, y);
    return weighted_texels(square.row0, square.row1, square.x0, square.x1, a, b);
}

// sample() for a texture is_repeating_trilinear() takes.
inline std::array<float, 4> sample_repeating_trilinear(const FRAME_TEXTURE &texture, float s, float t, float lambda)
{
    const auto in_units = [](const std::array<int32_t, 4> &sum) {
        std::array<float, 4> r{};
        for (size_t c = 0; c < 4; ++c)
            r[c] = static_cast<float>(sum[c]) * BILINEAR_UNIT;
        return r;
    };
    if (lambda <= 0)
        return in_units(bilinear_repeating(texture.levels[0], s, t));
    const int last = static_cast<int>(texture.levels.size()) - 1;
    const int low = floor_to_int(lambda);
    const float between = lambda - static_cast<float>(low);
    if (low >= last)
        return in_units(bilinear_repeating(texture.levels[static_cast<size_t>(last)], s, t));
    const std::array<int32_t, 4> a = bilinear_repeating(texture.levels[static_cast<size_t>(low)], s, t);
    const std::array<int32_t, 4> b = bilinear_repeating(texture.levels[static_cast<size_t>(low + 1)], s, t);
    const int32_t f = static_cast<int32_t>(between * 256.0f);
    std::array<float, 4> r{};
    for (size_t c = 0; c < 4; ++c)
        r[c] = static_cast<float>((a[c] >> 8) * (256 - f) + (b[c] >> 8) * f) * BILINEAR_UNIT;
    return r;
}

std::array<float, 4> sample_linear(const FRAME_MIP_LEVEL &level, const FRAME_TEXTURE &texture, float s, float t)
{
    const std::array<int32_t, 4> sum = bilinear(level, texture, s, t);
    return {static_cast<float>(sum[0]) * BILINEAR_UNIT, static_cast<float>(sum[1]) * BILINEAR_UNIT,
            static_cast<float>(sum[2]) * BILINEAR_UNIT, static_cast<float>(sum[3]) * BILINEAR_UNIT};
}

std::array<float, 4> sample_nearest(const FRAME_MIP_LEVEL &level, const FRAME_TEXTURE &texture, float s, float t)
{
    const uint8_t *p = texel(level, texture, static_cast<int>(std::floor(s * static_cast<float>(level.width))),
                             static_cast<int>(std::floor(t * static_cast<float>(level.height))));
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool uses_mipmaps(GLint filter)
{
    return filter != GL_LINEAR && filter != GL_NEAREST;
}

// lambda: log2 of the texels of level 0 a pixel spans.
std::array<float, 4> sample(const FRAME_TEXTURE &texture, float s, float t, float lambda)
{
    const FRAME_MIP_LEVEL &base = texture.levels[0];
    if (lambda <= 0 || !uses_mipmaps(texture.min_filter)) {
        const GLint filter = lambda <= 0 ? texture.mag_filter : texture.min_filter;
        return filter == GL_NEAREST ? sample_nearest(base, texture, s, t) : sample_linear(base, texture, s, t);
    }
    const int last = static_cast<int>(texture.levels.size()) - 1;
    const bool linear_within = texture.min_filter == GL_LINEAR_MIPMAP_LINEAR
                            || texture.min_filter == GL_LINEAR_MIPMAP_NEAREST;
    auto at_level = [&](int level) {
        const FRAME_MIP_LEVEL &mip = texture.levels[static_cast<size_t>(std::clamp(level, 0, last))];
        return linear_within ? sample_linear(mip, texture, s, t) : sample_nearest(mip, texture, s, t);
    };
    if (texture.min_filter == GL_NEAREST_MIPMAP_NEAREST || texture.min_filter == GL_LINEAR_MIPMAP_NEAREST)
        return at_level(static_cast<int>(std::lround(lambda)));
    const int low = floor_to_int(lambda);
    const float between = lambda - static_cast<float>(low);
    if (low >= last)
        return at_level(last);
    if (!linear_within) {
        const auto a = at_level(low), b = at_level(low + 1);
        std::array<float, 4> r{};
        for (size_t c = 0; c < 4; ++c)
            r[c] = a[c] * (1 - between) + b[c] * between;
        return r;
    }
    // Both levels in fixed point, mixed by an 8-bit fraction.
    const std::array<int32_t, 4> a = bilinear(texture.levels[static_cast<size_t>(low)], texture, s, t);
    const std::array<int32_t, 4> b = bilinear(texture.levels[static_cast<size_t>(low + 1)], texture, s, t);
    const int32_t f = static_cast<int32_t>(between * 256.0f);
    std::array<float, 4> r{};
    for (size_t c = 0; c < 4; ++c)
        r[c] = static_cast<float>((a[c] >> 8) * (256 - f) + (b[c] >> 8) * f) * BILINEAR_UNIT;
    return r;
}

const FRAME_TEXTURE *active_texture()
{
    if (!state->texture_2d)
        return nullptr;
    const auto found = state->textures.find(state->bound_texture);
    if (found == state->textures.end() || found->second.levels.empty() || found->second.levels[0].width <= 0)
        return nullptr;
    // A mipmap filter needs every level down to 1 x 1; without them GL
    // leaves the texture off.
    const FRAME_TEXTURE &texture = found->second;
    if (uses_mipmaps(texture.min_filter)) {
        const FRAME_MIP_LEVEL &base = texture.levels[0];
        const size_t needed = static_cast<size_t>(std::log2(std::max(base.width, base.height))) + 1;
        if (texture.levels.size() < needed)
            return nullptr;
    }
    return &texture;
}

// The texture the primitive is drawn with, and what its fragments need of it.
void take_primitive_texture(FRAME_STATE &s)
{
    s.primitive_texture = active_texture();
    s.primitive_texture_repeats = s.primitive_texture && is_repeating_trilinear(*s.primitive_texture);
    s.primitive_sides_known = s.primitive_texture && s.primitive_texture->levels.size() <= FRAME_LANED_LEVELS;
    if (!s.primitive_sides_known)
        return;
    s.primitive_sides.fill(1);
    s.primitive_last_texels.fill(0);
    const std::vector<FRAME_MIP_LEVEL> &levels = s.primitive_texture->levels;
    for (size_t i = 0; i < levels.size(); ++i) {
        s.primitive_sides[2 * i] = static_cast<float>(levels[i].width);
        s.primitive_sides[2 * i + 1] = static_cast<float>(levels[i].height);
        s.primitive_last_texels[2 * i] = levels[i].width - 1;
        s.primitive_last_texels[2 * i + 1] = levels[i].height - 1;
        s.primitive_levels[i] = {levels[i].texels, static_cast<size_t>(levels[i].width) * 4};
    }
}

// ---- the vertex stage

std::array<float, 4> lit_colour(const std::array<float, 3> &normal, float x, float y, float z)
{
    const FRAME_STATE &s = *state;
#if defined(__SSE2__)
    // Directional lights only, the usual case: the three channels' sums in
    // lanes, each as the loop below adds it.
    if (!s.positional_light) {
        const __m128 material = _mm_loadu_ps(s.material_diffuse.data());
        __m128 lanes = _mm_loadu_ps(s.lit_base.data());
        for (int i = 0; i < FRAME_LIGHTS; ++i) {
            const FRAME_LIGHT &light = s.lights[i];
            if (!light.enabled)
                continue;
            const double facing = normal[0] * s.light_directions[i][0] + normal[1] * s.light_directions[i][1]
                                + normal[2] * s.light_directions[i][2];
            const float diffuse = static_cast<float>(std::max(facing, 0.0));
            lanes = _mm_add_ps(lanes, _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(diffuse), _mm_loadu_ps(light.diffuse.data())),
                                                 material));
        }
        std::array<float, 4> c{};
        _mm_storeu_ps(c.data(), lanes);
        c[3] = s.material_diffuse[3];
        for (float &channel : c)
            channel = std::clamp(channel, 0.0f, 1.0f);
        return c;
    }
#endif
    std::array<float, 4> c = s.lit_base;
    std::array<double, 4> eye{};
    if (s.positional_light)
        eye = transform(s.modelview.back(), x, y, z, 1);
    for (int i = 0; i < FRAME_LIGHTS; ++i) {
        const FRAME_LIGHT &light = s.lights[i];
        if (!light.enabled)
            continue;
        double lx = s.light_directions[i][0], ly = s.light_directions[i][1], lz = s.light_directions[i][2];
        if (light.position[3] != 0) {
            lx = light.position[0] / light.position[3] - eye[0] / eye[3];
            ly = light.position[1] / light.position[3] - eye[1] / eye[3];
            lz = light.position[2] / light.position[3] - eye[2] / eye[3];
            const double length = std::sqrt(lx * lx + ly * ly + lz * lz);
            if (length > 0) {
                lx /= length;
                ly /= length;
                lz /= length;
            }
        }
        const double facing = normal[0] * lx + normal[1] * ly + normal[2] * lz;
        const float diffuse = static_cast<float>(std::max(facing, 0.0));
        for (size_t k = 0; k < 3; ++k)
            c[k] += diffuse * light.diffuse[k] * s.material_diffuse[k];
    }
    c[3] = s.material_diffuse[3];
    for (float &channel : c)
        channel = std::clamp(channel, 0.0f, 1.0f);
    return c;
}

// What lighting a primitive's vertices share: the ambient terms, the
// directional lights' unit directions.
void prepare_lighting()
{
    FRAME_STATE &s = *state;
    s.positional_light = false;
    for (size_t k = 0; k < 3; ++k)
        s.lit_base[k] = s.scene_ambient[k] * s.material_ambient[k];
    s.lit_base[3] = 0;
    for (int i = 0; i < FRAME_LIGHTS; ++i) {
        const FRAME_LIGHT &light = s.lights[i];
        if (!light.enabled)
            continue;
        for (size_t k = 0; k < 3; ++k)
            s.lit_base[k] += light.ambient[k] * s.material_ambient[k];
        if (light.position[3] != 0) {
            s.positional_light = true;
            continue;
        }
        const double length = std::sqrt(light.position[0] * light.position[0] + light.position[1] * light.position[1]
                                         + light.position[2] * light.position[2]);
        for (size_t k = 0; k < 3; ++k)
            s.light_directions[i][k] = length > 0 ? light.position[k] / length : 0;
    }
}

void draw_polygon(const FRAME_VERTEX *const *polygon, size_t count);

// A normal in eye coordinates, by the primitive's normal matrix.
std::array<float, 3> eye_normal(const std::array<float, 3> &n)
{
    const auto &m = state->normal_matrix;
    return {static_cast<float>(m[0] * n[0] + m[1] * n[1] + m[2] * n[2]),
            static_cast<float>(m[3] * n[0] + m[4] * n[1] + m[5] * n[2]),
            static_cast<float>(m[6] * n[0] + m[7] * n[1] + m[8] * n[2])};
}

// The vertex's colour, lit now if it waited. Everything its lighting reads
// is as it was at the vertex: the lights' directions and the normal matrix
// are set at Begin, and a call that changes the rest between Begin and End
// lights the waiting vertices first (light_waiting_vertices()).
void light_vertex(const FRAME_VERTEX &v)
{
    if (v.shared && v.shared->lit) {
        v.colour = v.shared->colour;
    } else {
        v.colour = lit_colour(eye_normal(v.normal), 0, 0, 0);
        if (v.shared) {
            v.shared->colour = v.colour;
            v.shared->lit = true;
        }
    }
    v.unlit = false;
}

// Inlined where a triangle's planes are made: a third of its corners were
// lit for an earlier triangle.
[[gnu::always_inline]] inline const std::array<float, 4> &vertex_colour(const FRAME_VERTEX &v)
{
    if (v.unlit)
        light_vertex(v);
    return v.colour;
}

void light_waiting_vertices()
{
    if (state->in_begin)
        for (const FRAME_VERTEX &v : state->vertices)
            vertex_colour(v);
}

void add_vertex(float x, float y, float z)
{
    FRAME_STATE &s = *state;
    FRAME_VERTEX v;
    v.clip = transform(s.model_view_projection, x, y, z, 1);
    if (s.lighting && !s.positional_light) {
        v.normal = s.current_normal;
        v.unlit = true;
    } else if (s.lighting) {
        v.colour = lit_colour(eye_normal(s.current_normal), x, y, z);
    } else {
        v.colour = s.current_colour;
    }
    v.s = s.current_s;
    v.t = s.current_t;
    s.vertices.push_back(v);
    // Separate triangles and quads are drawn as each is complete, in the
    // order End would draw them: a part's few thousand vertices are never
    // held at once.
    const size_t corners = s.primitive == GL_TRIANGLES ? 3 : s.primitive == GL_QUADS ? 4 : 0;
    if (corners != 0 && s.vertices.size() == corners) {
        const FRAME_VERTEX *polygon[4] = {&s.vertices[0], &s.vertices[1], &s.vertices[2],
                                          corners == 4 ? &s.vertices[3] : nullptr};
        draw_polygon(polygon, corners);
        s.vertices.clear();
    }
}

// ---- the raster stage

FRAME_VERTEX between(const FRAME_VERTEX &a, const FRAME_VERTEX &b, double f)
{
    FRAME_VERTEX r;
    for (size_t k = 0; k < 4; ++k) {
        r.clip[k] = a.clip[k] + (b.clip[k] - a.clip[k]) * f;
        r.colour[k] = a.colour[k] + (b.colour[k] - a.colour[k]) * static_cast<float>(f);
    }
    r.s = a.s + (b.s - a.s) * static_cast<float>(f);
    r.t = a.t + (b.t - a.t) * static_cast<float>(f);
    return r;
}

// The polygon's part in front of the near plane (z >= -w), into kept
// (cleared first; its storage is reused, so a draw allocates nothing).
void clip_near(const FRAME_VERTEX *const *polygon, size_t count, std::vector<FRAME_VERTEX> *kept)
{
    kept->clear();
    for (size_t i = 0; i < count; ++i)
        vertex_colour(*polygon[i]);   // the cut corners take the colours between
    for (size_t i = 0; i < count; ++i) {
        const FRAME_VERTEX &a = *polygon[i], &b = *polygon[(i + 1) % count];
        const double da = a.clip[2] + a.clip[3], db = b.clip[2] + b.clip[3];
        if (da >= 0)
            kept->push_back(a);
        if ((da >= 0) != (db >= 0))
            kept->push_back(between(a, b, da / (da - db)));
    }
}

struct FRAME_SCREEN_VERTEX {
    double x, y, z, inverse_w;
    const FRAME_VERTEX *vertex;
};

bool depth_passes(GLenum depth_func, float incoming, float stored)
{
    switch (depth_func) {
    case GL_NEVER: return false;
    case GL_LESS: return incoming < stored;
    case GL_EQUAL: return incoming == stored;
    case GL_LEQUAL: return incoming <= stored;
    case GL_GREATER: return incoming > stored;
    case GL_NOTEQUAL: return incoming != stored;
    case GL_GEQUAL: return incoming >= stored;
    default: return true;
    }
}

float blend_factor(GLenum factor, float source_alpha)
{
    switch (factor) {
    case GL_ZERO: return 0;
    case GL_SRC_ALPHA: return source_alpha;
    case GL_ONE_MINUS_SRC_ALPHA: return 1 - source_alpha;
    default: return 1;
    }
}

// What the fragments of one triangle are written by, read from the state
// once: the buffers are apart from the state, so a store into them does not
// make every field be read again.
struct FRAGMENT_TARGET {
    uint32_t *colour;
    float *depth;
    bool depth_test, writes_depth, blend;
    GLenum depth_func, blend_source, blend_destination;
};

FRAGMENT_TARGET fragment_target(FRAME_STATE &s)
{
    return {s.colour.data(), s.depth.data(), s.depth_test, s.depth_test && s.depth_mask, s.blend,
            s.depth_func, s.blend_source, s.blend_destination};
}

// Each byte over 255 as the division gives it, looked up: a blended
// fragment divided four times.
constexpr std::array<float, 256> BYTE_FRACTIONS = [] {
    std::array<float, 256> fractions{};
    for (size_t i = 0; i < fractions.size(); ++i)
        fractions[i] = static_cast<float>(i) / 255.0f;
    return fractions;
}();

inline void write_fragment(const FRAGMENT_TARGET &target, size_t at, std::array<float, 4> c)
{
    if (target.blend) {
        const uint32_t under = target.colour[at];
        const float d[4] = {BYTE_FRACTIONS[under >> 16 & 0xFF], BYTE_FRACTIONS[under >> 8 & 0xFF],
                            BYTE_FRACTIONS[under & 0xFF], BYTE_FRACTIONS[under >> 24]};
        const float fs = blend_factor(target.blend_source, c[3]), fd = blend_factor(target.blend_destination, c[3]);
        for (size_t k = 0; k < 4; ++k)
            c[k] = c[k] * fs + d[k] * fd;
    }
    target.colour[at] = pack(c);
}

// static_cast<int>(std::ceil(value)) without the library call, held to
// an int's range: an edge nearly along a row crosses it far past every
// pixel, where the nearest int bounds the span alike (a cast of such a
// value has no defined result).
inline int ceil_to_int(double value)
{
    if (!(value > -2147483648.0))
        return std::numeric_limits<int>::min();
    if (!(value < 2147483647.0))
        return std::numeric_limits<int>::max();
    const int truncated = static_cast<int>(value);
    return static_cast<double>(truncated) < value ? truncated + 1 : truncated;
}

// A value across the triangle as a plane over the screen: at (x, y) it is
// a * x + b * y + c.
struct FRAME_PLANE {
    double a, b, c;   // a triangle's are made only once it has a span
    double at(double x, double y) const { return a * x + b * y + c; }
};

#if !defined(__SSE2__)
// The plane through the three corners' values; inverse_area is 1 over the
// corners' cross product.
inline FRAME_PLANE plane_through(const FRAME_SCREEN_VERTEX *const *p, double inverse_area, const double *values)
{
    const double x1 = p[1]->x - p[0]->x, y1 = p[1]->y - p[0]->y, x2 = p[2]->x - p[0]->x, y2 = p[2]->y - p[0]->y;
    const double v1 = values[1] - values[0], v2 = values[2] - values[0];
    FRAME_PLANE plane;
    plane.a = (v1 * y2 - v2 * y1) * inverse_area;
    plane.b = (x1 * v2 - x2 * v1) * inverse_area;
    plane.c = values[0] - plane.a * p[0]->x - plane.b * p[0]->y;
    return plane;
}
#endif

// The part of the frame a fragment or a clear may touch: all of it, or the
// scissor box's part when the test is on.
FRAME_BOX scissored_frame(const FRAME_STATE &s)
{
    FRAME_BOX box = {0, 0, FACE_FRAME_WIDTH, FACE_FRAME_HEIGHT};
    if (s.scissor_test) {
        box.left = std::max(box.left, s.scissor[0]);
        box.bottom = std::max(box.bottom, s.scissor[1]);
        box.right = std::min(box.right, s.scissor[0] + s.scissor[2]);
        box.top = std::min(box.top, s.scissor[1] + s.scissor[3]);
    }
    return box;
}

// An edge of a triangle as a line over the screen, positive inside; the
// top-left rule gives a pixel on a shared edge to one of its triangles.
struct FRAME_EDGE {
    double a, b, c;
    bool inclusive;
};

// The pixels of the row through py whose centres every edge holds inside,
// narrowed from [*first, *last).
inline void row_span(const FRAME_EDGE (&edges)[3], double py, int *first, int *last)
{
    for (const FRAME_EDGE &e : edges) {
        const double k = e.b * py + e.c;
        if (e.a == 0) {
            if (k < 0 || (k == 0 && !e.inclusive))
                *last = *first;
            continue;
        }
        // The first x whose centre lies on the edge or past it: a sloped
        // edge holds its own centres when it bounds on the left (a > 0), not
        // on the right.
        const int at = ceil_to_int(-k / e.a - 0.5);
        if (e.a > 0)
            *first = std::max(*first, at);
        else
            *last = std::min(*last, at);
    }
}

// The values interpolated across one triangle.
struct FRAME_TRIANGLE_PLANES {
    FRAME_PLANE depth, q, colour[4], s, t;
};

#if defined(__SSE2__)
// Two planes in lanes, the first one's a, b and c in the low lane of each.
struct FRAME_PLANE_LANES {
    __m128d a, b, c;
    FRAME_PLANE low() const { return {_mm_cvtsd_f64(a), _mm_cvtsd_f64(b), _mm_cvtsd_f64(c)}; }
    FRAME_PLANE high() const
    {
        return {_mm_cvtsd_f64(_mm_unpackhi_pd(a, a)), _mm_cvtsd_f64(_mm_unpackhi_pd(b, b)),
                _mm_cvtsd_f64(_mm_unpackhi_pd(c, c))};
    }
};

// A triangle's planes as they are made, in pairs: (depth, q), (s, t),
// (red, green), (blue, alpha).
struct FRAME_TRIANGLE_LANES {
    FRAME_PLANE_LANES zq, st, rg, ba;
};
#endif

#if defined(__SSE2__)
// The state nearly every fragment of a face is drawn in: a repeating
// trilinear texture modulating the lit colour, the depth test LEQUAL, no
// blend or the source-alpha one. Its fragments are shaded a channel to a
// lane: each lane does the very IEEE operation the general loop does on its
// channel, in the same order, so the bytes drawn are the same. The texel
// sums are whole numbers below 2^24, which floats hold exactly.

inline __m128i texel_lanes(const uint8_t *texel)
{
    int32_t word = 0;
    std::memcpy(&word, texel, sizeof word);
    return _mm_cvtsi32_si128(word);
}

// bilinear_repeating()'s sums as floats, the texels at columns x, x + 1
// and lines y, y + 1 weighed by across, 16-bit pairs (256 - a, a), and
// down, lanes of b, and up, of 256 - b. A row's pair is weighed first,
// t0 * (256 - a) + t1 * a, then the rows: the same whole numbers.
[[gnu::always_inline]] inline __m128 bilinear_repeating_lanes(const FRAME_MIP_LEVEL &level, int x, int y,
                                                                __m128i across, __m128 down, __m128 up)
{
    const REPEATED_SQUARE square = repeated_square(level, x, y);
    const __m128i zero = _mm_setzero_si128();
    const auto along = [&](const uint8_t *texels) {
        const __m128i pairs = _mm_unpacklo_epi8(
            _mm_unpacklo_epi8(texel_lanes(texels + square.x0), texel_lanes(texels + square.x1)), zero);
        return _mm_cvtepi32_ps(_mm_madd_epi16(pairs, across));
    };
    return _mm_add_ps(_mm_mul_ps(along(square.row0), up), _mm_mul_ps(along(square.row1), down));
}

// bilinear_repeating_lanes() where x + 1 and y + 1 lie inside the level:
// each line's pair of texels is one load.
[[gnu::always_inline]] inline __m128 bilinear_inside_lanes(const FRAME_LANE_LEVEL &level, int x, int y,
                                                             __m128i across, __m128 down, __m128 up)
{
    const size_t row = level.line;
    const uint8_t *row0 = level.texels + static_cast<size_t>(y) * row + static_cast<size_t>(x) * 4;
    const __m128i zero = _mm_setzero_si128();
    const __m128i both0 = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(row0));
    const __m128i both1 = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(row0 + row));
    const __m128i pairs0 = _mm_unpacklo_epi8(_mm_unpacklo_epi8(both0, _mm_srli_si128(both0, 4)), zero);
    const __m128i pairs1 = _mm_unpacklo_epi8(_mm_unpacklo_epi8(both1, _mm_srli_si128(both1, 4)), zero);
    return _mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(_mm_madd_epi16(pairs0, across)), up),
                      _mm_mul_ps(_mm_cvtepi32_ps(_mm_madd_epi16(pairs1, across)), down));
}

// The texel columns and lines of (s, t) at two levels at once, as
// bilinear_repeating() finds them at each, and their weights: sides holds
// the levels' widths and heights, two levels' in a row.
struct FRAME_LANE_CORNERS {
    alignas(16) int32_t at[4];   // x, y at the first level, x, y at the second
    bool inside;                 // every x + 1 and y + 1 inside its level
    __m128i across[2];           // each level's (256 - a, a)
    __m128 down[2], up[2];       // each level's b and 256 - b
};

// What lane_corners() finds before it spreads the weights: at, inside,
// each level's (256 - a, a) in lanes 0 and 2 and its b and 256 - b in lanes
// 1 and 3.
struct FRAME_LANE_SQUARES {
    alignas(16) int32_t at[4];
    bool inside;
    __m128i pairs;
    __m128 weights, rest;
};

[[gnu::always_inline]] inline void lane_squares(const float *sides, const int32_t *last_texels, float s, float t,
                                                FRAME_LANE_SQUARES *squares)
{
    const __m128 uv = _mm_sub_ps(_mm_mul_ps(_mm_set_ps(t, s, t, s), _mm_loadu_ps(sides)), _mm_set1_ps(0.5f));
    const __m128i truncated = _mm_cvttps_epi32(uv);
    // floor_to_int(): one less where the truncation lies above.
    const __m128i floors = _mm_add_epi32(truncated, _mm_castps_si128(_mm_cmplt_ps(uv, _mm_cvtepi32_ps(truncated))));
    // a, b, a, b
    const __m128i fractions =
        _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(uv, _mm_cvtepi32_ps(floors)), _mm_set1_ps(256.0f)));
    _mm_store_si128(reinterpret_cast<__m128i *>(squares->at), floors);
    const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i *>(last_texels));
    squares->inside = _mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi32(last, floors),
                                                      _mm_cmpgt_epi32(floors, _mm_set1_epi32(-1))))
                   == 0xFFFF;
    squares->pairs = _mm_add_epi32(_mm_slli_epi32(fractions, 16), _mm_sub_epi32(_mm_set1_epi32(256), fractions));
    // Whole numbers below 256: 256 - b is the same in floats.
    squares->weights = _mm_cvtepi32_ps(fractions);
    squares->rest = _mm_sub_ps(_mm_set1_ps(256.0f), squares->weights);
}

[[gnu::always_inline]] inline FRAME_LANE_CORNERS lane_corners(const float *sides, const int32_t *last_texels, float s,
                                                                float t)
{
    FRAME_LANE_SQUARES squares;
    lane_squares(sides, last_texels, s, t, &squares);
    FRAME_LANE_CORNERS corners;
    std::copy_n(squares.at, 4, corners.at);
    corners.inside = squares.inside;
    const __m128i pairs = squares.pairs;
    const __m128 weights = squares.weights, rest = squares.rest;
    corners.across[0] = _mm_shuffle_epi32(pairs, _MM_SHUFFLE(0, 0, 0, 0));
    corners.across[1] = _mm_shuffle_epi32(pairs, _MM_SHUFFLE(2, 2, 2, 2));
    corners.down[0] = _mm_shuffle_ps(weights, weights, _MM_SHUFFLE(1, 1, 1, 1));
    corners.down[1] = _mm_shuffle_ps(weights, weights, _MM_SHUFFLE(3, 3, 3, 3));
    corners.up[0] = _mm_shuffle_ps(rest, rest, _MM_SHUFFLE(1, 1, 1, 1));
    corners.up[1] = _mm_shuffle_ps(rest, rest, _MM_SHUFFLE(3, 3, 3, 3));
    return corners;
}

// 0 to 256 as floats, each four times: a lane vector of one loaded.
alignas(16) constexpr std::array<std::array<float, 4>, 257> FOUR_WHOLE_FLOATS = [] {
    std::array<std::array<float, 4>, 257> wholes{};
    for (size_t i = 0; i < wholes.size(); ++i)
        wholes[i].fill(static_cast<float>(i));
    return wholes;
}();

// sample_repeating_trilinear() a channel to a lane; sides: the texture's
// levels' sides, as lane_corners() takes them; last: its last level; code:
// frame_level_code()'s.
[[gnu::always_inline]] inline __m128 sample_repeating_trilinear_lanes(const FRAME_TEXTURE &texture,
                                                                       const float *sides,
                                                                       const int32_t *last_texels,
                                                                       const FRAME_LANE_LEVEL *lane_levels,
                                                                       int last, float s, float t, int32_t code)
{
    const __m128 unit = _mm_set1_ps(BILINEAR_UNIT);
    const int low = code >> 8;
    if (code < 0 || low >= last) {
        const int level = code < 0 ? 0 : last;
        const FRAME_LANE_CORNERS c = lane_corners(sides + 2 * level, last_texels + 2 * level, s, t);
        return _mm_mul_ps(bilinear_repeating_lanes(texture.levels[static_cast<size_t>(level)], c.at[0], c.at[1],
                                                   c.across[0], c.down[0], c.up[0]),
                          unit);
    }
    const FRAME_LANE_CORNERS c = lane_corners(sides + 2 * low, last_texels + 2 * low, s, t);
    const FRAME_MIP_LEVEL &upper = texture.levels[static_cast<size_t>(low)];
    const FRAME_MIP_LEVEL &lower = texture.levels[static_cast<size_t>(low + 1)];
    __m128 a, b;
    if (c.inside) {
        a = bilinear_inside_lanes(lane_levels[low], c.at[0], c.at[1], c.across[0], c.down[0], c.up[0]);
        b = bilinear_inside_lanes(lane_levels[low + 1], c.at[2], c.at[3], c.across[1], c.down[1], c.up[1]);
    } else {
        a = bilinear_repeating_lanes(upper, c.at[0], c.at[1], c.across[0], c.down[0], c.up[0]);
        b = bilinear_repeating_lanes(lower, c.at[2], c.at[3], c.across[1], c.down[1], c.up[1]);
    }
    const int32_t f = code & 255;
    const __m128 a8 = _mm_cvtepi32_ps(_mm_srai_epi32(_mm_cvttps_epi32(a), 8));
    const __m128 b8 = _mm_cvtepi32_ps(_mm_srai_epi32(_mm_cvttps_epi32(b), 8));
    const __m128 mixed = _mm_add_ps(_mm_mul_ps(a8, _mm_load_ps(FOUR_WHOLE_FLOATS[256 - f].data())),
                                    _mm_mul_ps(b8, _mm_load_ps(FOUR_WHOLE_FLOATS[f].data())));
    return _mm_mul_ps(mixed, unit);
}

#if defined(KVRN_FRAME_WIDE_LANES)
// Where AVX2 is, triangles are drawn by code built for it and the laned
// fragments shaded by the wide loop: the same operations on the same
// values, the two levels of a trilinear sample side by side in one
// register.
bool wide_lanes = processor_has_avx2();

#define KVRN_FRAME_WIDE_STEP __attribute__((target("avx2"), always_inline)) inline

// Two texels' bytes at low in the low half and two at high in the high.
KVRN_FRAME_WIDE_STEP __m256i wide_texel_pairs(const uint8_t *low, const uint8_t *high)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(low))),
                                   _mm_loadl_epi64(reinterpret_cast<const __m128i *>(high)), 1);
}

KVRN_FRAME_WIDE_STEP __m256 wide_halves(__m128 low, __m128 high)
{
    return _mm256_insertf128_ps(_mm256_castps128_ps256(low), high, 1);
}

// Each half's pair of texels weighed along its line, as
// bilinear_inside_lanes() weighs one.
KVRN_FRAME_WIDE_STEP __m256 wide_along(__m256i texels, __m256i across)
{
    const __m256i pairs = _mm256_unpacklo_epi8(_mm256_unpacklo_epi8(texels, _mm256_srli_si256(texels, 4)),
                                               _mm256_setzero_si256());
    return _mm256_cvtepi32_ps(_mm256_madd_epi16(pairs, across));
}

// sample_repeating_trilinear_lanes() between two levels whose x + 1 and
// y + 1 lie inside: both bilinear_inside_lanes() at once, the upper
// level's in the low half, and their mix. Each level's weights are spread
// over its half by one permute, as lane_corners() spreads them by shuffles.
KVRN_FRAME_WIDE_STEP __m128 sample_inside_levels_wide(const FRAME_LANE_LEVEL &upper, const FRAME_LANE_LEVEL &lower,
                                                     const FRAME_LANE_SQUARES &c, int32_t code)
{
    const uint8_t *upper0 = upper.texels + static_cast<size_t>(c.at[1]) * upper.line + static_cast<size_t>(c.at[0]) * 4;
    const uint8_t *lower0 = lower.texels + static_cast<size_t>(c.at[3]) * lower.line + static_cast<size_t>(c.at[2]) * 4;
    const __m256i across_lanes = _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2);
    const __m256i weight_lanes = _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3);
    const __m256i across = _mm256_permutevar8x32_epi32(_mm256_castsi128_si256(c.pairs), across_lanes);
    const __m256 up = _mm256_permutevar8x32_ps(_mm256_castps128_ps256(c.rest), weight_lanes);
    const __m256 down = _mm256_permutevar8x32_ps(_mm256_castps128_ps256(c.weights), weight_lanes);
    const __m256 sums =
        _mm256_add_ps(_mm256_mul_ps(wide_along(wide_texel_pairs(upper0, lower0), across), up),
                      _mm256_mul_ps(wide_along(wide_texel_pairs(upper0 + upper.line, lower0 + lower.line), across),
                                    down));
    const int32_t f = code & 255;
    const __m256 eights = _mm256_cvtepi32_ps(_mm256_srai_epi32(_mm256_cvttps_epi32(sums), 8));
    const __m256 weighed = _mm256_mul_ps(eights, wide_halves(_mm_load_ps(FOUR_WHOLE_FLOATS[256 - f].data()),
                                                             _mm_load_ps(FOUR_WHOLE_FLOATS[f].data())));
    return _mm_mul_ps(_mm_add_ps(_mm256_castps256_ps128(weighed), _mm256_extractf128_ps(weighed, 1)),
                      _mm_set1_ps(BILINEAR_UNIT));
}
#endif

// pack() of R, G, B, A lanes.
inline uint32_t pack_lanes(__m128 c)
{
    const __m128 clamped = _mm_min_ps(_mm_max_ps(c, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    const __m128i bytes = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    const __m128i ordered = _mm_shuffle_epi32(bytes, _MM_SHUFFLE(3, 0, 1, 2));   // B, G, R, A: the word's bytes
    const __m128i words = _mm_packs_epi32(ordered, ordered);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

// write_fragment()'s source-alpha blend of R, G, B, A lanes over the word
// under them.
inline __m128 blend_over_lanes(__m128 c, uint32_t under)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_unpacklo_epi16(
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int32_t>(under)), zero), zero);   // B, G, R, A
    const __m128 d = _mm_div_ps(_mm_cvtepi32_ps(_mm_shuffle_epi32(bytes, _MM_SHUFFLE(3, 0, 1, 2))),
                                _mm_set1_ps(255.0f));
    const __m128 fs = _mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128 fd = _mm_sub_ps(_mm_set1_ps(1.0f), fs);
    return _mm_add_ps(_mm_mul_ps(c, fs), _mm_mul_ps(d, fd));
}

inline bool is_modulated_trilinear(const FRAME_STATE &s, const FRAGMENT_TARGET &target)
{
    return s.primitive_texture && s.primitive_texture_repeats && s.primitive_sides_known
        && s.texture_env_mode == GL_MODULATE
        && target.depth_test && target.depth_func == GL_LEQUAL
        && (!target.blend || (target.blend_source == GL_SRC_ALPHA
                              && target.blend_destination == GL_ONE_MINUS_SRC_ALPHA));
}

// draw_triangle()'s fragments in that state. A span's are gathered first:
// each tested against the depth, its depth written at once, and taken to its
// colour, texture coordinates and footprint; then all waiting are shaded, in
// the order they came, with no other call between the log2 ones. The waiting
// may span triangles of one mesh: a later triangle's test sees the depths
// of those before it, and a pixel drawn twice is shaded (blended over what
// it holds then) and written in its fragments' order, so the frame is the
// one drawing each triangle to its end would leave.
struct FRAME_LANE_FRAGMENT {
    __m128 colour;   // the lit colour
    float s, t;
    size_t at;
};

constexpr size_t FRAME_LANE_BATCH = 64;

class FRAME_LANE_SHADER {
public:
    FRAME_LANE_SHADER(const FRAGMENT_TARGET &target, const FRAME_TEXTURE *texture, const float *sides,
                      const int32_t *last_texels, const FRAME_LANE_LEVEL *lane_levels)
        : target(target), texture(texture), sides(sides), last_texels(last_texels), lane_levels(lane_levels),
          texture_size(_mm_set_ps(sides[1], sides[0], sides[1], sides[0]))
    {
    }

    // The triangle's planes, once they are made.
    void set_planes(const FRAME_TRIANGLE_LANES &planes)
    {
        auto lanes = [](const FRAME_PLANE_LANES &pair, __m128d *lane) {
            lane[0] = pair.a;
            lane[1] = pair.b;
            lane[2] = pair.c;
        };
        lanes(planes.zq, zq_plane);
        lanes(planes.st, st_plane);
        lanes(planes.rg, rg_plane);
        lanes(planes.ba, ba_plane);
        q_dx = _mm_unpackhi_pd(planes.zq.a, planes.zq.a);
        q_dy = _mm_unpackhi_pd(planes.zq.b, planes.zq.b);
    }
    // Inlined into both builds of draw_screen_triangle().
    // ends_inside: the span's first and last centres are known to lie
    // inside every edge (row_spans()'s sure_ends).
    [[gnu::always_inline]] inline void add_span(const FRAME_EDGE (&edges)[3], int y, int first, int last,
                                                bool ends_inside);
    void finish()
    {
        if (count > 0)
            shade();
    }

private:
    void shade()
    {
#if defined(KVRN_FRAME_WIDE_LANES)
        if (wide_lanes) {
            if (target.blend)
                shade_waiting_wide<true>();
            else
                shade_waiting_wide<false>();
            count = 0;
            return;
        }
#endif
        if (target.blend)
            shade_waiting<true>();
        else
            shade_waiting<false>();
        count = 0;
    }
    // The waiting fragments' level codes, four at a time.
    void level_codes(int32_t *codes, int last);
#if defined(KVRN_FRAME_WIDE_LANES)
    // The same codes eight at a time.
    __attribute__((target("avx2"))) void level_codes_wide(int32_t *codes, int last);
#endif
    template <bool BLEND> void shade_waiting();
#if defined(KVRN_FRAME_WIDE_LANES)
    template <bool BLEND> __attribute__((target("avx2"))) void shade_waiting_wide();
#endif

    const FRAGMENT_TARGET target;
    const FRAME_TEXTURE *texture;   // is_modulated_trilinear()'s
    const float *sides;
    const int32_t *last_texels;
    const FRAME_LANE_LEVEL *lane_levels;
    const __m128 texture_size;   // level 0's width and height, twice
    // Each plane pair's (a, b, c): (depth, q), (s, t), (r, g), (b, a).
    __m128d zq_plane[3], st_plane[3], rg_plane[3], ba_plane[3];
    __m128d q_dx, q_dy;   // q's a and b in both lanes
    size_t count = 0;
    FRAME_LANE_FRAGMENT waiting[FRAME_LANE_BATCH];
    alignas(32) float footprints[FRAME_LANE_BATCH];   // each waiting one's
};

// The spans of rows bottom to top, two rows at once, a row to a lane, as
// row_span() finds them one at a time: each sloped edge's first centre on
// or past it is the ceiling of -(b * y + c) / a - 0.5, and the span runs
// from the greatest of the left edges' (a > 0) to the least of the right
// edges'. The ceiling of the greatest is the greatest ceiling, and a bound
// held to the box leaves an empty row empty, so the ints are row_span()'s.
// False, and nothing found, where an edge lies along a row or an edge is
// not finite (a crossing could then be NaN); firsts and lasts hold a row
// past top.
//
// Each row's greatest left crossing and least right one (less 0.5, as the
// ceilings take them) go to left_crossings and right_crossings, which hold
// a row past top too; sure_ends says whether they tell where a span's ends
// lie. Where every edge has |b| * 1024 + |c| < 2^32 * |a| (a frame's rows
// and columns are below 1024), a crossing as worked out lies within 2^-18
// of the exact one and an edge's value at a centre, a * x + b * y + c,
// within 2^-18 * |a| of its exact value a * (x - crossing): an end centre
// more than END_MARGIN inside every crossing has every edge's value
// positive, as add_span()'s test of the ends would find.
constexpr double END_MARGIN = 1.0 / 1024;

[[gnu::always_inline]] inline bool row_spans(const FRAME_EDGE (&edges)[3], int left, int right, int bottom, int top,
                                             int32_t *firsts, int32_t *lasts, double *left_crossings,
                                             double *right_crossings, bool *sure_ends)
{
    const FRAME_EDGE &e0 = edges[0], &e1 = edges[1], &e2 = edges[2];
    // x * 0 is 0 only for a finite x: a sum that overflows is refused too.
    const double sum = e0.a + e0.b + e0.c + e1.a + e1.b + e1.c + e2.a + e2.b + e2.c;
    if (e0.a == 0 || e1.a == 0 || e2.a == 0 || !(sum * 0 == 0))
        return false;
    const bool l0 = e0.a > 0, l1 = e1.a > 0, l2 = e2.a > 0;
    const int lefts = l0 + l1 + l2;
    if (lefts == 0 || lefts == 3)
        return false;
    // The edge alone on its side, then the other two: in order, a left
    // edge, the middle one and a right edge.
    const int alone = lefts == 1 ? (l0 ? 0 : l1 ? 1 : 2) : (!l0 ? 0 : !l1 ? 1 : 2);
    const FRAME_EDGE &other1 = edges[(alone + 1) % 3], &other2 = edges[(alone + 2) % 3];
    const FRAME_EDGE &first_edge = lefts == 1 ? edges[alone] : other1;
    const FRAME_EDGE &middle_edge = lefts == 1 ? other1 : other2;
    const FRAME_EDGE &last_edge = lefts == 1 ? other2 : edges[alone];
    const auto conditioned = [](const FRAME_EDGE &e) {
        return std::abs(e.b) * 1024 + std::abs(e.c) < 0x1p32 * std::abs(e.a);
    };
    *sure_ends = conditioned(e0) && conditioned(e1) && conditioned(e2);
    const __m128d a0 = _mm_set1_pd(first_edge.a), b0 = _mm_set1_pd(first_edge.b), c0 = _mm_set1_pd(first_edge.c);
    const __m128d a1 = _mm_set1_pd(middle_edge.a), b1 = _mm_set1_pd(middle_edge.b),
                  c1 = _mm_set1_pd(middle_edge.c);
    const __m128d a2 = _mm_set1_pd(last_edge.a), b2 = _mm_set1_pd(last_edge.b), c2 = _mm_set1_pd(last_edge.c);
    // The middle edge's crossing is taken as min(x, middle) into the first
    // bound and as max(x, middle) into the last: an infinity that leaves
    // the other bound alone.
    const double inf = std::numeric_limits<double>::infinity();
    const __m128d middle = _mm_set1_pd(lefts == 2 ? inf : -inf);
    const __m128d low = _mm_set1_pd(left), high = _mm_set1_pd(right);
    const __m128d sign = _mm_set1_pd(-0.0), half = _mm_set1_pd(0.5), two = _mm_set1_pd(2);
    // The ceilings of two doubles an int holds, in the low two ints.
    const auto ceiling = [](__m128d v) {
        const __m128i truncated = _mm_cvttpd_epi32(v);
        const __m128i below = _mm_castpd_si128(_mm_cmplt_pd(_mm_cvtepi32_pd(truncated), v));
        return _mm_sub_epi32(truncated, _mm_shuffle_epi32(below, _MM_SHUFFLE(2, 2, 2, 0)));
    };
    __m128d py = _mm_add_pd(_mm_set_pd(bottom + 1, bottom), half);
    for (int y = bottom; y < top; y += 2, py = _mm_add_pd(py, two)) {
        const __m128d x0 = _mm_sub_pd(_mm_div_pd(_mm_xor_pd(_mm_add_pd(_mm_mul_pd(b0, py), c0), sign), a0), half);
        const __m128d x1 = _mm_sub_pd(_mm_div_pd(_mm_xor_pd(_mm_add_pd(_mm_mul_pd(b1, py), c1), sign), a1), half);
        const __m128d x2 = _mm_sub_pd(_mm_div_pd(_mm_xor_pd(_mm_add_pd(_mm_mul_pd(b2, py), c2), sign), a2), half);
        const __m128d first = _mm_min_pd(_mm_max_pd(_mm_max_pd(low, x0), _mm_min_pd(x1, middle)), high);
        const __m128d last = _mm_max_pd(_mm_min_pd(_mm_min_pd(high, x2), _mm_max_pd(x1, middle)), low);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(firsts + (y - bottom)), ceiling(first));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(lasts + (y - bottom)), ceiling(last));
        _mm_storeu_pd(left_crossings + (y - bottom), _mm_max_pd(x0, _mm_min_pd(x1, middle)));
        _mm_storeu_pd(right_crossings + (y - bottom), _mm_min_pd(x2, _mm_max_pd(x1, middle)));
    }
    return true;
}

inline void FRAME_LANE_SHADER::add_span(const FRAME_EDGE (&edges)[3], int y, int first, int last, bool ends_inside)
{
    const double py = y + 0.5;
    // The span's ends by the edges themselves, where rounding put a centre
    // just outside: such an end is left out of the walk.
    auto outside = [&](int x) {
        const double px = x + 0.5;
        for (const FRAME_EDGE &e : edges) {
            const double v = e.a * px + e.b * py + e.c;
            if (!(v > 0 || (v == 0 && e.inclusive)))
                return true;
        }
        return false;
    };
    const bool first_outside = !ends_inside && outside(first),
               last_outside = !ends_inside && last - 1 > first && outside(last - 1);
    // Each plane pair at the span's first centre, a * x + b * y + c, then a
    // step of its a a pixel.
    const __m128d start = _mm_set1_pd(first + 0.5), row_y = _mm_set1_pd(py);
    auto at_start = [&](const __m128d *plane) {
        return _mm_add_pd(_mm_add_pd(_mm_mul_pd(plane[0], start), _mm_mul_pd(plane[1], row_y)), plane[2]);
    };
    __m128d zq = at_start(zq_plane), st = at_start(st_plane), rg = at_start(rg_plane), ba = at_start(ba_plane);
    const __m128d zq_step = zq_plane[0], st_step = st_plane[0], rg_step = rg_plane[0], ba_step = ba_plane[0];
    const __m128d st_dy = st_plane[1];
    int x = first;
    if (first_outside) {
        ++x;
        zq = _mm_add_pd(zq, zq_step);
        st = _mm_add_pd(st, st_step);
        rg = _mm_add_pd(rg, rg_step);
        ba = _mm_add_pd(ba, ba_step);
    }
    const int end = last_outside ? last - 1 : last;
    const size_t row = static_cast<size_t>(y) * FACE_FRAME_WIDTH;
    for (; x < end; ++x, zq = _mm_add_pd(zq, zq_step), st = _mm_add_pd(st, st_step), rg = _mm_add_pd(rg, rg_step),
                    ba = _mm_add_pd(ba, ba_step)) {
        const float z = static_cast<float>(_mm_cvtsd_f64(zq));
        const size_t at = row + static_cast<size_t>(x);
        if (!(z <= target.depth[at]))
            continue;
        if (target.writes_depth)
            target.depth[at] = z;
        const double qv = _mm_cvtsd_f64(_mm_unpackhi_pd(zq, zq)), inverse_q = 1 / qv;
        const __m128d by = _mm_set1_pd(inverse_q), q_lanes = _mm_set1_pd(qv), q2 = _mm_mul_pd(by, by);
        const __m128 coordinates = _mm_cvtpd_ps(_mm_mul_pd(st, by));
        // (ds, dt) along x and along y, as draw_triangle() works them out,
        // in texels: ds, dt, ds, dt; then each pair's squares summed.
        const __m128 along = _mm_mul_ps(
            _mm_movelh_ps(
                _mm_cvtpd_ps(_mm_mul_pd(_mm_sub_pd(_mm_mul_pd(st_step, q_lanes), _mm_mul_pd(st, q_dx)), q2)),
                _mm_cvtpd_ps(_mm_mul_pd(_mm_sub_pd(_mm_mul_pd(st_dy, q_lanes), _mm_mul_pd(st, q_dy)), q2))),
            texture_size);
        const __m128 squares = _mm_mul_ps(along, along);
        const __m128 sums = _mm_add_ps(squares, _mm_shuffle_ps(squares, squares, _MM_SHUFFLE(2, 3, 0, 1)));
        if (count == FRAME_LANE_BATCH)
            shade();
        FRAME_LANE_FRAGMENT &fragment = waiting[count++];
        fragment.colour = _mm_movelh_ps(_mm_cvtpd_ps(_mm_mul_pd(rg, by)), _mm_cvtpd_ps(_mm_mul_pd(ba, by)));
        fragment.s = _mm_cvtss_f32(coordinates);
        fragment.t = _mm_cvtss_f32(_mm_shuffle_ps(coordinates, coordinates, _MM_SHUFFLE(1, 1, 1, 1)));
        footprints[count - 1] = std::max(_mm_cvtss_f32(sums), _mm_cvtss_f32(_mm_movehl_ps(sums, sums)));
        fragment.at = at;
    }
}

void FRAME_LANE_SHADER::level_codes(int32_t *codes, int last)
{
    // Four at a time; the last four filled out, their codes unused.
    for (size_t i = count; i % 4 != 0; ++i)
        footprints[i] = 0;
    for (size_t i = 0; i < count; i += 4)
        for (int unsure = frame_level_codes(footprints + i, codes + i); unsure != 0; unsure &= unsure - 1) {
            const size_t k = i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(unsure)));
            if (k < count)
                codes[k] = frame_level_code(footprints[k], last);
        }
}

#if defined(KVRN_FRAME_WIDE_LANES)
__attribute__((target("avx2"))) void FRAME_LANE_SHADER::level_codes_wide(int32_t *codes, int last)
{
    static_assert(FRAME_LANE_BATCH % 8 == 0);
    for (size_t i = count; i % 8 != 0; ++i)
        footprints[i] = 0;
    for (size_t i = 0; i < count; i += 8)
        for (int unsure = frame_level_codes_wide(footprints + i, codes + i); unsure != 0; unsure &= unsure - 1) {
            const size_t k = i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(unsure)));
            if (k < count)
                codes[k] = frame_level_code(footprints[k], last);
        }
}

// shade_waiting() with the two levels of a sample inside both taken at once.
template <bool BLEND> __attribute__((target("avx2"))) void FRAME_LANE_SHADER::shade_waiting_wide()
{
    const int last = static_cast<int>(texture->levels.size()) - 1;
    alignas(32) int32_t codes[FRAME_LANE_BATCH];
    level_codes_wide(codes, last);
    for (size_t i = 0; i < count; ++i) {
        const FRAME_LANE_FRAGMENT &fragment = waiting[i];
        const int32_t code = codes[i];
        const int low = code >> 8;
        // Between two levels, each sample's square inside both (nearly
        // every one): the wide way; else sample_repeating_trilinear_lanes().
        bool wide = false;
        __m128 sampled;
        if (code >= 0 && low < last) {
            FRAME_LANE_SQUARES squares;
            lane_squares(sides + 2 * low, last_texels + 2 * low, fragment.s, fragment.t, &squares);
            wide = squares.inside;
            if (wide)
                sampled = sample_inside_levels_wide(lane_levels[low], lane_levels[low + 1], squares, code);
        }
        if (!wide)
            sampled = sample_repeating_trilinear_lanes(*texture, sides, last_texels, lane_levels, last, fragment.s,
                                                       fragment.t, code);
        __m128 c = _mm_mul_ps(fragment.colour, sampled);
        if constexpr (BLEND)
            c = blend_over_lanes(c, target.colour[fragment.at]);
        target.colour[fragment.at] = pack_lanes(c);
    }
}
#endif

template <bool BLEND> void FRAME_LANE_SHADER::shade_waiting()
{
    const int last = static_cast<int>(texture->levels.size()) - 1;
    alignas(16) int32_t codes[FRAME_LANE_BATCH];
    level_codes(codes, last);
    for (size_t i = 0; i < count; ++i) {
        const FRAME_LANE_FRAGMENT &fragment = waiting[i];
        __m128 c = _mm_mul_ps(fragment.colour,
                              sample_repeating_trilinear_lanes(*texture, sides, last_texels, lane_levels, last,
                                                               fragment.s, fragment.t, codes[i]));
        if constexpr (BLEND)
            c = blend_over_lanes(c, target.colour[fragment.at]);
        target.colour[fragment.at] = pack_lanes(c);
    }
}
#endif

// The vertex on the screen; false when it lies at or behind the eye
// (w <= 0), where it has no place there.
inline bool to_screen(const FRAME_STATE &s, const FRAME_VERTEX &v, FRAME_SCREEN_VERTEX *p)
{
    if (v.clip[3] <= 0)
        return false;
    const double w = 1.0 / v.clip[3];
    *p = {s.viewport[0] + (v.clip[0] * w + 1) * 0.5 * s.viewport[2],
          s.viewport[1] + (v.clip[1] * w + 1) * 0.5 * s.viewport[3], (v.clip[2] * w + 1) * 0.5, w, &v};
    return true;
}

inline bool in_front_of_eye(const std::array<double, 4> &clip)
{
    return clip[2] + clip[3] >= 0;
}

// Twice a screen triangle's signed area.
inline double screen_area(double x0, double y0, double x1, double y1, double x2, double y2)
{
    return (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
}

// A triangle of this area is not drawn at all: it has none, or it is culled.
inline bool is_left_out(const FRAME_STATE &s, double area)
{
    if (area == 0)
        return true;
    const bool front = (area > 0) == (s.front_face == GL_CCW);
    return s.cull_face && (s.cull_mode == GL_FRONT_AND_BACK || (s.cull_mode == GL_BACK) != front);
}

class FRAME_LANE_SHADER;

// What every triangle of one drawing is drawn with, read from the state
// once: a mesh's thousands of small triangles would read it each.
struct FRAME_TRIANGLE_DRAW {
    FRAGMENT_TARGET target;
    FRAME_BOX frame;   // scissored_frame()'s
    bool modulated_trilinear = false;   // is_modulated_trilinear()'s
    // Where the caller gathers the fragments of a mesh drawn in the laned
    // state, shaded when it says; null to shade the triangle's own before
    // returning.
    FRAME_LANE_SHADER *batch = nullptr;
    // Where the caller gathers the boxes drawn into, to add to the clears'
    // before any clear; null to add each to theirs at once.
    FRAME_BOX *drawn = nullptr;
};

FRAME_TRIANGLE_DRAW triangle_draw(FRAME_STATE &s, FRAME_LANE_SHADER *batch)
{
    FRAME_TRIANGLE_DRAW draw{fragment_target(s), scissored_frame(s)};
#if defined(__SSE2__)
    draw.modulated_trilinear = is_modulated_trilinear(s, draw.target);
#endif
    draw.batch = batch;
    return draw;
}

// box narrowed to the pixels of the corners' bounding box: from the floor
// of their least x and y to the ceiling of their greatest, and one more.
// Always inlined: as a call, once a triangle, the box went through memory.
[[gnu::always_inline]] inline FRAME_BOX corner_box(const FRAME_SCREEN_VERTEX *const (&p)[3], FRAME_BOX box)
{
#if defined(__SSE2__)
    // Corners well inside an int's range, as a picture's all are: (x, y)
    // in a lane pair, floors and ceilings from the truncations, as the
    // library's give them there.
    static_assert(offsetof(FRAME_SCREEN_VERTEX, y) == offsetof(FRAME_SCREEN_VERTEX, x) + sizeof(double));
    const __m128d p0 = _mm_loadu_pd(&p[0]->x), p1 = _mm_loadu_pd(&p[1]->x), p2 = _mm_loadu_pd(&p[2]->x);
    const __m128d sign = _mm_set1_pd(-0.0), limit = _mm_set1_pd(1073741824.0);
    const __m128d held = _mm_and_pd(_mm_and_pd(_mm_cmplt_pd(_mm_andnot_pd(sign, p0), limit),
                                               _mm_cmplt_pd(_mm_andnot_pd(sign, p1), limit)),
                                    _mm_cmplt_pd(_mm_andnot_pd(sign, p2), limit));
    if (_mm_movemask_pd(held) == 3) {
        const __m128d low = _mm_min_pd(_mm_min_pd(p0, p1), p2), high = _mm_max_pd(_mm_max_pd(p0, p1), p2);
        const __m128i low_truncated = _mm_cvttpd_epi32(low), high_truncated = _mm_cvttpd_epi32(high);
        const __m128i above = _mm_castpd_si128(_mm_cmplt_pd(low, _mm_cvtepi32_pd(low_truncated)));
        const __m128i below = _mm_castpd_si128(_mm_cmplt_pd(_mm_cvtepi32_pd(high_truncated), high));
        const __m128i floors = _mm_add_epi32(low_truncated, _mm_shuffle_epi32(above, _MM_SHUFFLE(2, 2, 2, 0)));
        const __m128i ceilings = _mm_sub_epi32(high_truncated, _mm_shuffle_epi32(below, _MM_SHUFFLE(2, 2, 2, 0)));
        box.left = std::max(box.left, _mm_cvtsi128_si32(floors));
        box.bottom = std::max(box.bottom, _mm_cvtsi128_si32(_mm_shuffle_epi32(floors, _MM_SHUFFLE(1, 1, 1, 1))));
        box.right = std::min(box.right, _mm_cvtsi128_si32(ceilings) + 1);
        box.top = std::min(box.top, _mm_cvtsi128_si32(_mm_shuffle_epi32(ceilings, _MM_SHUFFLE(1, 1, 1, 1))) + 1);
        return box;
    }
#endif
    box.left = std::max(box.left, static_cast<int>(std::floor(std::min({p[0]->x, p[1]->x, p[2]->x}))));
    box.right = std::min(box.right, static_cast<int>(std::ceil(std::max({p[0]->x, p[1]->x, p[2]->x}))) + 1);
    box.bottom = std::max(box.bottom, static_cast<int>(std::floor(std::min({p[0]->y, p[1]->y, p[2]->y}))));
    box.top = std::min(box.top, static_cast<int>(std::ceil(std::max({p[0]->y, p[1]->y, p[2]->y}))) + 1);
    return box;
}

// draw_screen_triangle(), in both of its builds.
[[gnu::always_inline]] inline void draw_screen_triangle_body(const FRAME_SCREEN_VERTEX &a,
                                                             const FRAME_SCREEN_VERTEX &b,
                                                             const FRAME_SCREEN_VERTEX &c, const FRAME_TRIANGLE_DRAW &draw)
{
    FRAME_STATE &s = *state;
    const FRAME_SCREEN_VERTEX *const p[3] = {&a, &b, &c};
    const double area = screen_area(p[0]->x, p[0]->y, p[1]->x, p[1]->y, p[2]->x, p[2]->y);
    if (is_left_out(s, area))
        return;
    const FRAME_BOX box = corner_box(p, draw.frame);
    const auto [left, bottom, right, top] = box;
    if (left >= right || bottom >= top)
        return;
    // Every fragment lies in the box: the clears know where they fill.
    if (draw.drawn) {
        *draw.drawn = box_union(*draw.drawn, box);
    } else {
        s.colour_cleared.drawn = box_union(s.colour_cleared.drawn, box);
        s.depth_cleared.drawn = box_union(s.depth_cleared.drawn, box);
    }
    const FRAME_TEXTURE *texture = s.primitive_texture;
    // The edge of each corner's opposite side, from the next corner to the
    // one after it.
    const double sign = area > 0 ? 1 : -1;
    const auto edge = [sign](const FRAME_SCREEN_VERTEX &from, const FRAME_SCREEN_VERTEX &to) {
        FRAME_EDGE e;
        e.a = -(to.y - from.y) * sign;
        e.b = (to.x - from.x) * sign;
        e.c = -(e.a * from.x + e.b * from.y);
        e.inclusive = e.a > 0 || (e.a == 0 && e.b < 0);
        return e;
    };
    const FRAME_EDGE edges[3] = {edge(*p[1], *p[2]), edge(*p[2], *p[0]), edge(*p[0], *p[1])};
    // Depth is linear over the screen; the attributes are, once divided by
    // w: each is its plane over the plane of 1 / w (perspective-correct).
    const double inverse_area = 1 / area;
#if !defined(__SSE2__)
    auto plane_of = [&](auto value) {
        const double values[3] = {value(0), value(1), value(2)};
        return plane_through(p, inverse_area, values);
    };
#endif
    // Made at the first span: most of a face's triangles are small, and
    // many cover no pixel's centre.
    bool planes_made = false;
    const FRAGMENT_TARGET &target = draw.target;
#if defined(__SSE2__)
    const bool modulated_trilinear = draw.modulated_trilinear;
    FRAME_LANE_SHADER own_lanes(target, texture, s.primitive_sides.data(), s.primitive_last_texels.data(),
                                s.primitive_levels.data());
    FRAME_LANE_SHADER *const lanes = draw.batch ? draw.batch : &own_lanes;
    bool planes_set = false;
#endif
    FRAME_TRIANGLE_PLANES planes;
#if defined(__SSE2__)
    FRAME_TRIANGLE_LANES plane_lanes;
#endif
    FRAME_PLANE &depth = planes.depth, &q = planes.q, &s_plane = planes.s, &t_plane = planes.t;
    FRAME_PLANE *colour_planes = planes.colour;
    auto make_planes = [&] {
        const std::array<float, 4> *colours[3] = {&vertex_colour(*p[0]->vertex), &vertex_colour(*p[1]->vertex),
                                                   &vertex_colour(*p[2]->vertex)};
#if defined(__SSE2__)
        // Two planes to a pair of lanes, each as plane_through() makes it.
        const __m128d x1 = _mm_set1_pd(p[1]->x - p[0]->x), y1 = _mm_set1_pd(p[1]->y - p[0]->y);
        const __m128d x2 = _mm_set1_pd(p[2]->x - p[0]->x), y2 = _mm_set1_pd(p[2]->y - p[0]->y);
        const __m128d by_area = _mm_set1_pd(inverse_area), x0 = _mm_set1_pd(p[0]->x), y0 = _mm_set1_pd(p[0]->y);
        auto plane_pair = [&](auto low, auto high) {
            const __m128d v0 = _mm_set_pd(high(0), low(0));
            const __m128d v1 = _mm_sub_pd(_mm_set_pd(high(1), low(1)), v0);
            const __m128d v2 = _mm_sub_pd(_mm_set_pd(high(2), low(2)), v0);
            const __m128d a = _mm_mul_pd(_mm_sub_pd(_mm_mul_pd(v1, y2), _mm_mul_pd(v2, y1)), by_area);
            const __m128d b = _mm_mul_pd(_mm_sub_pd(_mm_mul_pd(x1, v2), _mm_mul_pd(x2, v1)), by_area);
            const __m128d c = _mm_sub_pd(_mm_sub_pd(v0, _mm_mul_pd(a, x0)), _mm_mul_pd(b, y0));
            return FRAME_PLANE_LANES{a, b, c};
        };
        const FRAME_TRIANGLE_LANES &pairs = plane_lanes = {
            plane_pair([&](int i) { return p[i]->z; }, [&](int i) { return p[i]->inverse_w; }),
            plane_pair([&](int i) { return p[i]->vertex->s * p[i]->inverse_w; },
                       [&](int i) { return p[i]->vertex->t * p[i]->inverse_w; }),
            plane_pair([&](int i) { return (*colours[i])[0] * p[i]->inverse_w; },
                       [&](int i) { return (*colours[i])[1] * p[i]->inverse_w; }),
            plane_pair([&](int i) { return (*colours[i])[2] * p[i]->inverse_w; },
                       [&](int i) { return (*colours[i])[3] * p[i]->inverse_w; })};
        if (!modulated_trilinear) {
            depth = pairs.zq.low();
            q = pairs.zq.high();
            s_plane = pairs.st.low();
            t_plane = pairs.st.high();
            colour_planes[0] = pairs.rg.low();
            colour_planes[1] = pairs.rg.high();
            colour_planes[2] = pairs.ba.low();
            colour_planes[3] = pairs.ba.high();
        }
#else
        depth = plane_of([&](int i) { return p[i]->z; });
        q = plane_of([&](int i) { return p[i]->inverse_w; });
        for (size_t k = 0; k < 4; ++k)
            colour_planes[k] = plane_of([&](int i) { return (*colours[i])[k] * p[i]->inverse_w; });
        s_plane = plane_of([&](int i) { return p[i]->vertex->s * p[i]->inverse_w; });
        t_plane = plane_of([&](int i) { return p[i]->vertex->t * p[i]->inverse_w; });
#endif
        planes_made = true;
    };
#if defined(__SSE2__)
    int32_t firsts[FACE_FRAME_HEIGHT + 1], lasts[FACE_FRAME_HEIGHT + 1];
    double lefts[FACE_FRAME_HEIGHT + 1], rights[FACE_FRAME_HEIGHT + 1];
    bool sure_ends = false;
    const bool rows_in_lanes =
        row_spans(edges, left, right, bottom, top, firsts, lasts, lefts, rights, &sure_ends);
#endif
    const bool repeating_trilinear = s.primitive_texture_repeats;
    const GLint texture_env_mode = s.texture_env_mode;
    float texture_width = 0, texture_height = 0;
    for (int y = bottom; y < top; ++y) {
        const double py = y + 0.5;
        // The row's span: the pixels whose centres every edge holds inside.
        int first = left, last = right;
#if defined(__SSE2__)
        if (rows_in_lanes) {
            first = firsts[y - bottom];
            last = lasts[y - bottom];
        } else
#endif
            row_span(edges, py, &first, &last);
        if (first >= last)
            continue;
        if (!planes_made) {
            make_planes();
            if (texture) {
                texture_width = static_cast<float>(texture->levels[0].width);
                texture_height = static_cast<float>(texture->levels[0].height);
            }
        }
#if defined(__SSE2__)
        if (modulated_trilinear) {
            if (!planes_set) {
                lanes->set_planes(plane_lanes);
                planes_set = true;
            }
            lanes->add_span(edges, y, first, last,
                            rows_in_lanes && sure_ends && first - lefts[y - bottom] > END_MARGIN
                                && rights[y - bottom] - (last - 1) > END_MARGIN);
            continue;
        }
#endif
        // Every plane at the span's first centre, then a step of its a a
        // pixel.
        const double start = first + 0.5;
        double z_at = depth.at(start, py), q_at = q.at(start, py), s_at = s_plane.at(start, py),
               t_at = t_plane.at(start, py);
        double colour_at[4];
        for (size_t k = 0; k < 4; ++k)
            colour_at[k] = colour_planes[k].at(start, py);
        for (int x = first; x < last; ++x, z_at += depth.a, q_at += q.a, s_at += s_plane.a, t_at += t_plane.a) {
            for (size_t k = 0; k < 4; ++k)
                if (x > first)
                    colour_at[k] += colour_planes[k].a;
            const double px = x + 0.5;
            // The span's ends by the edges themselves, where rounding put
            // a centre just outside.
            if (x == first || x == last - 1) {
                bool inside = true;
                for (int i = 0; i < 3 && inside; ++i) {
                    const double e = edges[i].a * px + edges[i].b * py + edges[i].c;
                    inside = e > 0 || (e == 0 && edges[i].inclusive);
                }
                if (!inside)
                    continue;
            }
            const float z = static_cast<float>(z_at);
            const size_t at = static_cast<size_t>(y) * FACE_FRAME_WIDTH + static_cast<size_t>(x);
            if (target.depth_test && !depth_passes(target.depth_func, z, target.depth[at]))
                continue;
            const double qv = q_at, inverse_q = 1 / qv;
            std::array<float, 4> colour{};
            for (size_t k = 0; k < 4; ++k)
                colour[k] = static_cast<float>(colour_at[k] * inverse_q);
            if (texture) {
                const double sv = s_at, tv = t_at;
                const float ts = static_cast<float>(sv * inverse_q), tt = static_cast<float>(tv * inverse_q);
                // The texels a pixel step spans, from the derivatives of
                // s = S / Q and t = T / Q.
                const double q2 = inverse_q * inverse_q;
                const float dsdx = static_cast<float>((s_plane.a * qv - sv * q.a) * q2) * texture_width;
                const float dtdx = static_cast<float>((t_plane.a * qv - tv * q.a) * q2) * texture_height;
                const float dsdy = static_cast<float>((s_plane.b * qv - sv * q.b) * q2) * texture_width;
                const float dtdy = static_cast<float>((t_plane.b * qv - tv * q.b) * q2) * texture_height;
                const float footprint = std::max(dsdx * dsdx + dtdx * dtdx, dsdy * dsdy + dtdy * dtdy);
                const float lambda = footprint > 0 ? 0.5f * std::log2(footprint) : -1.0f;
                const std::array<float, 4> t = repeating_trilinear
                                                   ? sample_repeating_trilinear(*texture, ts, tt, lambda)
                                                   : sample(*texture, ts, tt, lambda);
                if (texture_env_mode == GL_REPLACE) {
                    colour = t;
                } else if (texture_env_mode == GL_DECAL) {
                    for (size_t k = 0; k < 3; ++k)
                        colour[k] = colour[k] * (1 - t[3]) + t[k] * t[3];
                } else {
                    for (size_t k = 0; k < 4; ++k)
                        colour[k] *= t[k];
                }
            }
            if (target.writes_depth)
                target.depth[at] = z;
            write_fragment(target, at, colour);
        }
    }
#if defined(__SSE2__)
    if (modulated_trilinear && !draw.batch)
        own_lanes.finish();
#endif
}

void draw_screen_triangle_narrow(const FRAME_SCREEN_VERTEX &a, const FRAME_SCREEN_VERTEX &b,
                                 const FRAME_SCREEN_VERTEX &c, const FRAME_TRIANGLE_DRAW &draw)
{
    draw_screen_triangle_body(a, b, c, draw);
}

#if defined(KVRN_FRAME_WIDE_LANES)
// The same operations built for AVX2, whose three-operand forms need no
// copies of the lanes they keep.
__attribute__((target("avx2"))) void draw_screen_triangle_wide(const FRAME_SCREEN_VERTEX &a,
                                                               const FRAME_SCREEN_VERTEX &b,
                                                               const FRAME_SCREEN_VERTEX &c,
                                                               const FRAME_TRIANGLE_DRAW &draw)
{
    draw_screen_triangle_body(a, b, c, draw);
}
#endif

void draw_screen_triangle(const FRAME_SCREEN_VERTEX &a, const FRAME_SCREEN_VERTEX &b, const FRAME_SCREEN_VERTEX &c,
                          const FRAME_TRIANGLE_DRAW &draw)
{
#if defined(KVRN_FRAME_WIDE_LANES)
    if (wide_lanes) {
        draw_screen_triangle_wide(a, b, c, draw);
        return;
    }
#endif
    draw_screen_triangle_narrow(a, b, c, draw);
}

void draw_triangle(const FRAME_VERTEX &a, const FRAME_VERTEX &b, const FRAME_VERTEX &c)
{
    const FRAME_STATE &s = *state;
    FRAME_SCREEN_VERTEX p[3];
    if (to_screen(s, a, &p[0]) && to_screen(s, b, &p[1]) && to_screen(s, c, &p[2]))
        draw_screen_triangle(p[0], p[1], p[2], triangle_draw(*state, nullptr));
}

// The corners of one polygon, pointing into the primitive's vertices.
void draw_polygon(const FRAME_VERTEX *const *polygon, size_t count)
{
    FRAME_STATE &s = *state;
    bool in_front = true;
    for (size_t i = 0; i < count && in_front; ++i)
        in_front = in_front_of_eye(polygon[i]->clip);
    if (in_front && count <= 4) {
        // A quad's two triangles share two corners: each is put on the
        // screen once.
        FRAME_SCREEN_VERTEX p[4];
        bool placed[4];
        for (size_t i = 0; i < count; ++i)
            placed[i] = to_screen(s, *polygon[i], &p[i]);
        const FRAME_TRIANGLE_DRAW draw = triangle_draw(s, nullptr);
        for (size_t i = 1; i + 1 < count; ++i)
            if (placed[0] && placed[i] && placed[i + 1])
                draw_screen_triangle(p[0], p[i], p[i + 1], draw);
        return;
    }
    if (in_front) {
        for (size_t i = 1; i + 1 < count; ++i)
            draw_triangle(*polygon[0], *polygon[i], *polygon[i + 1]);
        return;
    }
    clip_near(polygon, count, &s.clipped);
    for (size_t i = 1; i + 1 < s.clipped.size(); ++i)
        draw_triangle(s.clipped[0], s.clipped[i], s.clipped[i + 1]);
}

void draw_primitives()
{
    FRAME_STATE &s = *state;
    take_primitive_texture(s);
    const std::vector<FRAME_VERTEX> &v = s.vertices;
    switch (s.primitive) {
    case GL_TRIANGLES:
        for (size_t i = 0; i + 3 <= v.size(); i += 3) {
            const FRAME_VERTEX *corners[3] = {&v[i], &v[i + 1], &v[i + 2]};
            draw_polygon(corners, 3);
        }
        break;
    case GL_QUADS:
        for (size_t i = 0; i + 4 <= v.size(); i += 4) {
            const FRAME_VERTEX *corners[4] = {&v[i], &v[i + 1], &v[i + 2], &v[i + 3]};
            draw_polygon(corners, 4);
        }
        break;
    case GL_POLYGON:
        if (v.size() >= 3) {
            s.corners.clear();
            for (const FRAME_VERTEX &vertex : v)
                s.corners.push_back(&vertex);
            draw_polygon(s.corners.data(), s.corners.size());
        }
        break;
    case GL_TRIANGLE_STRIP:
        for (size_t i = 0; i + 3 <= v.size(); ++i) {
            const bool even = i % 2 == 0;
            const FRAME_VERTEX *corners[3] = {&v[even ? i : i + 1], &v[even ? i + 1 : i], &v[i + 2]};
            draw_polygon(corners, 3);
        }
        break;
    case GL_TRIANGLE_FAN:
        for (size_t i = 1; i + 2 <= v.size(); ++i) {
            const FRAME_VERTEX *corners[3] = {&v[0], &v[i], &v[i + 1]};
            draw_polygon(corners, 3);
        }
        break;
    default: break;   // points and lines: the pictures draw none
    }
}

// ---- the entry points

void APIENTRY clear_colour(GLclampf r, GLclampf g, GLclampf b, GLclampf a)
{
    state->clear_colour = {r, g, b, a};
}

// Sets count 4-byte words from at to bits, eight a step where SSE2 has
// them, as a picture's clear fills some 100,000 words.
void fill_words(void *at, size_t count, uint32_t bits)
{
    auto *bytes = static_cast<uint8_t *>(at);
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i lanes = _mm_set1_epi32(static_cast<int32_t>(bits));
    for (; i + 8 <= count; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i *>(bytes + i * 4), lanes);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(bytes + i * 4 + 16), lanes);
    }
#endif
    for (; i < count; ++i)
        std::memcpy(bytes + i * 4, &bits, 4);
}

// Fills region of one buffer with the value whose bits are bits, where it
// may not hold it already.
template <class T>
void clear_buffer(std::vector<T> &buffer, FRAME_CLEARED &cleared, const FRAME_BOX &region, uint32_t bits)
{
    static_assert(sizeof(T) == 4);
    const FRAME_BOX whole = {0, 0, FACE_FRAME_WIDTH, FACE_FRAME_HEIGHT};
    const bool same = cleared.is_known && cleared.value == bits;
    const FRAME_BOX filled = same ? box_intersection(region, cleared.drawn) : region;
    if (!filled.is_empty())
        for (int y = filled.bottom; y < filled.top; ++y) {
            T *row = buffer.data() + static_cast<size_t>(y) * FACE_FRAME_WIDTH;
            fill_words(row + filled.left, static_cast<size_t>(filled.right - filled.left), bits);
        }
    if (same) {
        if (box_holds(region, cleared.drawn))
            cleared.drawn = {};
    } else if (box_holds(region, whole)) {
        cleared = {true, bits, {}};
    } else {
        cleared.is_known = false;
    }
}

void APIENTRY clear(GLbitfield mask)
{
    FRAME_STATE &s = *state;
    const uint32_t colour = pack(s.clear_colour);
    const float depth = static_cast<float>(std::clamp(s.clear_depth, 0.0, 1.0));
    const FRAME_BOX region = scissored_frame(s);
    if (region.is_empty())
        return;
    if (mask & GL_COLOR_BUFFER_BIT)
        clear_buffer(s.colour, s.colour_cleared, region, colour);
    if ((mask & GL_DEPTH_BUFFER_BIT) && s.depth_mask) {
        uint32_t bits = 0;
        std::memcpy(&bits, &depth, sizeof bits);
        clear_buffer(s.depth, s.depth_cleared, region, bits);
    }
}

void APIENTRY clear_depth(GLclampd depth)
{
    state->clear_depth = depth;
}

void set_box(GLint (&box)[4], GLint x, GLint y, GLsizei width, GLsizei height)
{
    box[0] = x;
    box[1] = y;
    box[2] = width;
    box[3] = height;
}

void APIENTRY viewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    set_box(state->viewport, x, y, width, height);
}

void APIENTRY scissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    set_box(state->scissor, x, y, width, height);
}

void APIENTRY read_pixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                          GLvoid *pixels)
{
    const FRAME_STATE &s = *state;
    const bool words = format == GL_BGRA && type == GL_UNSIGNED_INT_8_8_8_8_REV;
    if (!(words || (format == GL_RGBA && type == GL_UNSIGNED_BYTE))) {
        state->error = GL_INVALID_ENUM;
        return;
    }
    // Pack alignment 1 and 4 are the same for four bytes a pixel.
    auto *out = static_cast<uint8_t *>(pixels);
    for (GLsizei row = 0; row < height; ++row) {
        // A row of words wholly inside the frame is its stored words.
        const int fy = y + row;
        if (words && width > 0 && x >= 0 && fy >= 0 && fy < FACE_FRAME_HEIGHT && width <= FACE_FRAME_WIDTH - x) {
            std::memcpy(out + static_cast<size_t>(row) * static_cast<size_t>(width) * 4,
                        s.colour.data() + static_cast<size_t>(fy) * FACE_FRAME_WIDTH + static_cast<size_t>(x),
                        static_cast<size_t>(width) * 4);
            continue;
        }
        for (GLsizei column = 0; column < width; ++column) {
            const int fx = x + column;
            const uint32_t pixel = fx >= 0 && fy >= 0 && fx < FACE_FRAME_WIDTH && fy < FACE_FRAME_HEIGHT
                                     ? s.colour[static_cast<size_t>(fy) * FACE_FRAME_WIDTH + static_cast<size_t>(fx)]
                                     : 0;
            uint8_t *to = out + (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)) * 4;
            if (words) {
                std::memcpy(to, &pixel, 4);
            } else {
                to[0] = static_cast<uint8_t>(pixel >> 16);
                to[1] = static_cast<uint8_t>(pixel >> 8);
                to[2] = static_cast<uint8_t>(pixel);
                to[3] = static_cast<uint8_t>(pixel >> 24);
            }
        }
    }
}

void APIENTRY read_buffer(GLenum) {}
void APIENTRY draw_buffer(GLenum) {}
void APIENTRY finish() {}
void APIENTRY flush() {}

GLenum APIENTRY get_error()
{
    const GLenum error = state->error;
    state->error = GL_NO_ERROR;
    return error;
}

const GLubyte *APIENTRY get_string(GLenum name)
{
    static const GLubyte VENDOR[] = "KVRN 13";
    static const GLubyte RENDERER[] = "KVRN 13 software faces";
    static const GLubyte VERSION[] = "1.1";
    static const GLubyte NONE[] = "";
    switch (name) {
    case GL_VENDOR: return VENDOR;
    case GL_RENDERER: return RENDERER;
    case GL_VERSION: return VERSION;
    default: return NONE;
    }
}

void APIENTRY get_integerv(GLenum name, GLint *values)
{
    const FRAME_STATE &s = *state;
    switch (name) {
    case GL_VIEWPORT: std::copy(s.viewport, s.viewport + 4, values); break;
    case GL_SCISSOR_BOX: std::copy(s.scissor, s.scissor + 4, values); break;
    case GL_MAX_TEXTURE_SIZE: *values = FRAME_MAX_TEXTURE_SIDE; break;
    case GL_RED_BITS:
    case GL_GREEN_BITS:
    case GL_BLUE_BITS:
    case GL_ALPHA_BITS: *values = 8; break;
    case GL_DEPTH_BITS: *values = 24; break;
    default: state->error = GL_INVALID_ENUM; break;
    }
}

void APIENTRY enable(GLenum cap)
{
    light_waiting_vertices();
    if (bool *flag = capability(cap))
        *flag = true;
}

void APIENTRY disable(GLenum cap)
{
    light_waiting_vertices();
    if (bool *flag = capability(cap))
        *flag = false;
}

void APIENTRY hint(GLenum, GLenum) {}

void APIENTRY matrix_mode(GLenum mode)
{
    state->matrix_mode = mode;
}

void APIENTRY load_identity()
{
    current_matrix() = FRAME_IDENTITY;
}

void APIENTRY push_matrix()
{
    std::vector<FRAME_MATRIX> &stack = current_stack();
    stack.push_back(stack.back());
}

void APIENTRY pop_matrix()
{
    std::vector<FRAME_MATRIX> &stack = current_stack();
    if (stack.size() > 1)
        stack.pop_back();
    else
        state->error = GL_STACK_UNDERFLOW;
}

void APIENTRY frustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    multiply_current({2 * n / (r - l), 0, 0, 0, 0, 2 * n / (t - b), 0, 0, (r + l) / (r - l), (t + b) / (t - b),
                      -(f + n) / (f - n), -1, 0, 0, -2 * f * n / (f - n), 0});
}

void APIENTRY ortho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    multiply_current({2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -2 / (f - n), 0, -(r + l) / (r - l),
                      -(t + b) / (t - b), -(f + n) / (f - n), 1});
}

void APIENTRY translatef(GLfloat x, GLfloat y, GLfloat z)
{
    multiply_current({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1});
}

void APIENTRY rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    if (length == 0)
        return;
    const double ux = x / length, uy = y / length, uz = z / length;
    const double radians = angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians), k = 1 - c;
    multiply_current({ux * ux * k + c, uy * ux * k + uz * s, ux * uz * k - uy * s, 0,
                      ux * uy * k - uz * s, uy * uy * k + c, uy * uz * k + ux * s, 0,
                      ux * uz * k + uy * s, uy * uz * k - ux * s, uz * uz * k + c, 0, 0, 0, 0, 1});
}

void APIENTRY scalef(GLfloat x, GLfloat y, GLfloat z)
{
    multiply_current({x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1});
}

void APIENTRY mult_matrixf(const GLfloat *m)
{
    FRAME_MATRIX by{};
    for (size_t i = 0; i < 16; ++i)
        by[i] = m[i];
    multiply_current(by);
}

void APIENTRY begin(GLenum mode)
{
    FRAME_STATE &s = *state;
    s.primitive = mode;
    s.in_begin = true;
    s.vertices.clear();
    s.model_view_projection = multiply(s.projection.back(), s.modelview.back());
    prepare_lighting();
    // No call inside Begin and End changes the texture: the primitive's is
    // known now, for the triangles and quads drawn as they come.
    take_primitive_texture(s);
    // The normals go by the inverse transpose of the model-view's 3 x 3.
    const FRAME_MATRIX &m = s.modelview.back();
    const double a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (det != 0) {
        const double q = 1 / det;
        // Rows of the inverse's transpose.
        s.normal_matrix = {(e * i - f * h) * q, -(d * i - f * g) * q, (d * h - e * g) * q,
                           -(b * i - c * h) * q, (a * i - c * g) * q, -(a * h - b * g) * q,
                           (b * f - c * e) * q, -(a * f - c * d) * q, (a * e - b * d) * q};
    }
}

void APIENTRY end()
{
    FRAME_STATE &s = *state;
    if (!s.in_begin) {
        s.error = GL_INVALID_OPERATION;
        return;
    }
    draw_primitives();
    s.in_begin = false;
    s.vertices.clear();
}

void APIENTRY vertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    if (state->in_begin)
        add_vertex(x, y, z);
}

void APIENTRY normal3f(GLfloat x, GLfloat y, GLfloat z)
{
    state->current_normal = {x, y, z};
}

void APIENTRY tex_coord2f(GLfloat s, GLfloat t)
{
    state->current_s = s;
    state->current_t = t;
}

void APIENTRY colour4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    state->current_colour = {r, g, b, a};
}

// face_gl.MeshPolygons: what the calls it stands for would draw. A
// vertex's clip and screen positions are worked out at its first corner
// and its lit colour where a triangle first asks for it; later corners of
// the same vertex take them, which the same operations on the same inputs
// would give.
void mesh_polygons(GLenum mode, const FACE_GL_POLYGONS &mesh)
{
    begin(mode);
    FRAME_STATE &s = *state;
    const size_t corners = mesh.corner_count;
    const auto corner_of = [&](size_t i, size_t c, bool *own_normal) {
        const size_t vertex = mesh.corners[i + c];
        const size_t uv = mesh.uv_indices ? mesh.uv_indices[i + c] : vertex;
        *own_normal = vertex * 3 + 2 < mesh.normal_count;
        if (*own_normal)
            normal3f(mesh.normals[vertex * 3], mesh.normals[vertex * 3 + 1], mesh.normals[vertex * 3 + 2]);
        if (uv * 2 + 1 < mesh.uv_count)
            tex_coord2f(mesh.uvs[uv * 2], mesh.uvs[uv * 2 + 1]);
        return vertex;
    };
    // What the corners of polygon i leave current, as the calls for each
    // would: the last one's own normal and coordinates, or the last that has
    // them.
    const auto make_last_current = [&](size_t i) {
        bool normal_made = false, coordinates_made = false;
        for (size_t c = corners; c-- > 0 && !(normal_made && coordinates_made);) {
            const size_t vertex = mesh.corners[i + c];
            const size_t uv = mesh.uv_indices ? mesh.uv_indices[i + c] : vertex;
            if (!normal_made && vertex * 3 + 2 < mesh.normal_count) {
                normal3f(mesh.normals[vertex * 3], mesh.normals[vertex * 3 + 1], mesh.normals[vertex * 3 + 2]);
                normal_made = true;
            }
            if (!coordinates_made && uv * 2 + 1 < mesh.uv_count) {
                tex_coord2f(mesh.uvs[uv * 2], mesh.uvs[uv * 2 + 1]);
                coordinates_made = true;
            }
        }
    };
    const bool shared = (mode == GL_TRIANGLES && corners == 3) || (mode == GL_QUADS && corners == 4);
#if defined(__SSE2__)
    // The mesh's triangles in the laned state gather their fragments in one
    // batch, shaded when it fills, before any other drawing and at the end:
    // not a batch begun and shaded for every small triangle.
    const FRAGMENT_TARGET target = fragment_target(s);
    FRAME_LANE_SHADER lanes(target, s.primitive_texture, s.primitive_sides.data(), s.primitive_last_texels.data(),
                            s.primitive_levels.data());
    FRAME_LANE_SHADER *const batch = shared && is_modulated_trilinear(s, target) ? &lanes : nullptr;
    const auto shade_batch = [&] {
        if (batch)
            batch->finish();
    };
#else
    FRAME_LANE_SHADER *const batch = nullptr;
    const auto shade_batch = [] {};
#endif
    // No call comes between the polygons: the state they are drawn in is
    // read once, and the box they draw into is the clears' at the end.
    FRAME_TRIANGLE_DRAW draw = triangle_draw(s, batch);
    FRAME_BOX drawn{};
    draw.drawn = &drawn;
    if (shared && s.mesh_vertices.size() < mesh.vertex_count)
        s.mesh_vertices.resize(mesh.vertex_count);
    const uint64_t drawing = ++s.mesh_drawings;
    // A vertex placed once for the drawing: its clip and screen positions.
    const auto place = [&](size_t vertex) -> FRAME_MESH_VERTEX & {
        FRAME_MESH_VERTEX &placed = s.mesh_vertices[vertex];
        if (placed.drawing != drawing) {
            placed.drawing = drawing;
            placed.clip = transform(s.model_view_projection, mesh.positions[vertex * 3],
                                    mesh.positions[vertex * 3 + 1], mesh.positions[vertex * 3 + 2], 1);
            placed.in_front = in_front_of_eye(placed.clip);
            FRAME_VERTEX at;
            at.clip = placed.clip;
            FRAME_SCREEN_VERTEX screen{};
            placed.on_screen = to_screen(s, at, &screen);
            placed.x = screen.x;
            placed.y = screen.y;
            placed.z = screen.z;
            placed.inverse_w = screen.inverse_w;
            placed.lit = false;
        }
        return placed;
    };
    // A polygon naming a vertex past the last is left out; a mesh whose
    // corners all name one of its vertices (every face part's) needs no
    // polygon tested.
    const size_t whole_corners = mesh.corner_total - mesh.corner_total % std::max<size_t>(corners, 1);
    const bool all_valid =
        std::all_of(mesh.corners, mesh.corners + whole_corners, [&](uint32_t c) { return c < mesh.vertex_count; });
    for (size_t i = 0; i + corners <= mesh.corner_total; i += corners) {
        bool valid = true;
        for (size_t c = 0; !all_valid && c < corners; ++c)
            valid = valid && mesh.corners[i + c] < mesh.vertex_count;
        if (!valid)
            continue;
        if (!shared) {
            for (size_t c = 0; c < corners; ++c) {
                bool own_normal = false;
                const size_t vertex = corner_of(i, c, &own_normal);
                add_vertex(mesh.positions[vertex * 3], mesh.positions[vertex * 3 + 1],
                           mesh.positions[vertex * 3 + 2]);
            }
            continue;
        }
        // A polygon in front of the eye none of whose triangles is drawn
        // (a face's back half, culled) only has its corners' normals and
        // coordinates made current, as the calls would: no corner of it is
        // set up for triangles draw_screen_triangle would leave at once.
        if (s.cull_face) {
            const FRAME_MESH_VERTEX *at[4] = {};
            bool in_front = true;
            for (size_t c = 0; c < corners; ++c) {
                at[c] = &place(mesh.corners[i + c]);
                in_front = in_front && at[c]->in_front;
            }
            bool drawn = !in_front;
            for (size_t c = 1; !drawn && c + 1 < corners; ++c)
                drawn = at[0]->on_screen && at[c]->on_screen && at[c + 1]->on_screen
                     && !is_left_out(s, screen_area(at[0]->x, at[0]->y, at[c]->x, at[c]->y, at[c + 1]->x,
                                                    at[c + 1]->y));
            if (!drawn) {
                make_last_current(i);
                continue;
            }
        }
        // add_vertex()'s vertices and draw_polygon()'s drawing of them. A
        // corner's every field is set here but an unlit one's colour, which
        // nothing reads before it is lit.
        FRAME_VERTEX *const v = s.mesh_corners;
        const FRAME_VERTEX *polygon[4];
        FRAME_SCREEN_VERTEX p[4];
        bool on_screen[4], in_front = true;
        for (size_t c = 0; c < corners; ++c) {
            bool own_normal = false;
            const size_t vertex = corner_of(i, c, &own_normal);
            const float x = mesh.positions[vertex * 3], y = mesh.positions[vertex * 3 + 1],
                        z = mesh.positions[vertex * 3 + 2];
            FRAME_MESH_VERTEX &placed = place(vertex);
            FRAME_VERTEX &corner = v[c];
            corner.clip = placed.clip;
            if (s.lighting && !s.positional_light) {
                corner.normal = s.current_normal;
                corner.unlit = true;
                corner.shared = own_normal ? &placed : nullptr;
            } else {
                corner.colour = s.lighting ? lit_colour(eye_normal(s.current_normal), x, y, z) : s.current_colour;
                corner.unlit = false;
                corner.shared = nullptr;
            }
            corner.s = s.current_s;
            corner.t = s.current_t;
            polygon[c] = &corner;
            in_front = in_front && placed.in_front;
            on_screen[c] = placed.on_screen;
            p[c] = {placed.x, placed.y, placed.z, placed.inverse_w, &corner};
        }
        if (!in_front) {
            shade_batch();
            draw_polygon(polygon, corners);
            continue;
        }
        for (size_t c = 1; c + 1 < corners; ++c)
            if (on_screen[0] && on_screen[c] && on_screen[c + 1])
                draw_screen_triangle(p[0], p[c], p[c + 1], draw);
    }
    shade_batch();
    s.colour_cleared.drawn = box_union(s.colour_cleared.drawn, drawn);
    s.depth_cleared.drawn = box_union(s.depth_cleared.drawn, drawn);
    end();
}

void APIENTRY gen_textures(GLsizei count, GLuint *names)
{
    for (GLsizei i = 0; i < count; ++i) {
        names[i] = state->next_texture++;
        state->textures[names[i]];
    }
}

void APIENTRY delete_textures(GLsizei count, const GLuint *names)
{
    for (GLsizei i = 0; i < count; ++i) {
        state->textures.erase(names[i]);
        if (state->bound_texture == names[i])
            state->bound_texture = 0;
    }
}

void APIENTRY bind_texture(GLenum, GLuint name)
{
    state->bound_texture = name;
    if (name != 0)
        state->textures[name];
}

void APIENTRY tex_image_2d(GLenum, GLint level, GLint, GLsizei width, GLsizei height, GLint, GLenum format,
                           GLenum type, const GLvoid *pixels)
{
    FRAME_STATE &s = *state;
    // As GL has it, not between Begin and End: the primitive being drawn
    // holds its texture's level sides.
    if (s.in_begin) {
        s.error = GL_INVALID_OPERATION;
        return;
    }
    if (s.bound_texture == 0 || level < 0 || width <= 0 || height <= 0 || width > FRAME_MAX_TEXTURE_SIDE
        || height > FRAME_MAX_TEXTURE_SIDE || type != GL_UNSIGNED_BYTE || (format != GL_RGBA && format != GL_BGRA)) {
        s.error = GL_INVALID_VALUE;
        return;
    }
    FRAME_TEXTURE &texture = s.textures[s.bound_texture];
    if (texture.levels.size() <= static_cast<size_t>(level))
        texture.levels.resize(static_cast<size_t>(level) + 1);
    FRAME_MIP_LEVEL &mip = texture.levels[static_cast<size_t>(level)];
    mip.width = width;
    mip.height = height;
    const auto *from = static_cast<const uint8_t *>(pixels);
    mip.rgba.assign(from, from + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (format == GL_BGRA)
        for (size_t i = 0; i < mip.rgba.size(); i += 4)
            std::swap(mip.rgba[i], mip.rgba[i + 2]);
    mip.texels = mip.rgba.data();
}

void APIENTRY lend_texture(GLint level, GLsizei width, GLsizei height, const GLvoid *rgba)
{
    FRAME_STATE &s = *state;
    if (s.in_begin) {
        s.error = GL_INVALID_OPERATION;
        return;
    }
    if (s.bound_texture == 0 || level < 0 || width <= 0 || height <= 0 || width > FRAME_MAX_TEXTURE_SIDE
        || height > FRAME_MAX_TEXTURE_SIDE || !rgba) {
        s.error = GL_INVALID_VALUE;
        return;
    }
    FRAME_TEXTURE &texture = s.textures[s.bound_texture];
    // A new level 0 starts the chain afresh: no level lent before it, whose
    // bytes may be gone, stays to be sampled.
    if (level == 0)
        texture.levels.resize(1);
    if (texture.levels.size() <= static_cast<size_t>(level))
        texture.levels.resize(static_cast<size_t>(level) + 1);
    FRAME_MIP_LEVEL &mip = texture.levels[static_cast<size_t>(level)];
    mip.width = width;
    mip.height = height;
    std::vector<uint8_t>().swap(mip.rgba);
    mip.texels = static_cast<const uint8_t *>(rgba);
}

void APIENTRY tex_parameteri(GLenum, GLenum name, GLint value)
{
    FRAME_STATE &s = *state;
    if (s.bound_texture == 0)
        return;
    FRAME_TEXTURE &texture = s.textures[s.bound_texture];
    switch (name) {
    case GL_TEXTURE_MIN_FILTER: texture.min_filter = value; break;
    case GL_TEXTURE_MAG_FILTER: texture.mag_filter = value; break;
    case GL_TEXTURE_WRAP_S: texture.wrap_s = value; break;
    case GL_TEXTURE_WRAP_T: texture.wrap_t = value; break;
    default: break;
    }
}

void APIENTRY tex_envi(GLenum, GLenum name, GLint value)
{
    if (name == GL_TEXTURE_ENV_MODE)
        state->texture_env_mode = value;
}

void APIENTRY pixel_storei(GLenum, GLint) {}

void APIENTRY depth_func(GLenum function)
{
    state->depth_func = function;
}

void APIENTRY depth_mask(GLboolean flag)
{
    state->depth_mask = flag != GL_FALSE;
}

void APIENTRY blend_func(GLenum source, GLenum destination)
{
    state->blend_source = source;
    state->blend_destination = destination;
}

void APIENTRY shade_model(GLenum) {}

void APIENTRY cull_face(GLenum mode)
{
    state->cull_mode = mode;
}

void APIENTRY front_face(GLenum mode)
{
    state->front_face = mode;
}

void APIENTRY lightfv(GLenum which, GLenum name, const GLfloat *values)
{
    if (which < GL_LIGHT0 || which >= GL_LIGHT0 + FRAME_LIGHTS)
        return;
    light_waiting_vertices();
    FRAME_LIGHT &light = state->lights[which - GL_LIGHT0];
    switch (name) {
    case GL_AMBIENT: std::copy(values, values + 4, light.ambient.begin()); break;
    case GL_DIFFUSE: std::copy(values, values + 4, light.diffuse.begin()); break;
    case GL_POSITION:
        light.position = transform(state->modelview.back(), values[0], values[1], values[2], values[3]);
        break;
    default: break;
    }
}

void APIENTRY light_modelfv(GLenum name, const GLfloat *values)
{
    if (name == GL_LIGHT_MODEL_AMBIENT)
        std::copy(values, values + 4, state->scene_ambient.begin());
}

void APIENTRY light_modeli(GLenum, GLint) {}
void APIENTRY polygon_mode(GLenum, GLenum) {}

void APIENTRY materialfv(GLenum face, GLenum name, const GLfloat *values)
{
    if (face == GL_BACK)
        return;   // one-sided lighting: the back's material is never lit
    light_waiting_vertices();
    FRAME_STATE &s = *state;
    if (name == GL_AMBIENT || name == GL_AMBIENT_AND_DIFFUSE)
        std::copy(values, values + 4, s.material_ambient.begin());
    if (name == GL_DIFFUSE || name == GL_AMBIENT_AND_DIFFUSE)
        std::copy(values, values + 4, s.material_diffuse.begin());
}

struct FRAME_ENTRY {
    const char *name;
    void *entry;
};

template <typename FUNCTION> void *entry(FUNCTION *function)
{
    return reinterpret_cast<void *>(function);
}

void *software_lookup(const char *name)
{
    static const FRAME_ENTRY ENTRIES[] = {
        {"glClearColor", entry(clear_colour)}, {"glClear", entry(clear)}, {"glClearDepth", entry(clear_depth)},
        {"glViewport", entry(viewport)}, {"glScissor", entry(scissor)}, {"glReadPixels", entry(read_pixels)},
        {"glReadBuffer", entry(read_buffer)}, {"glDrawBuffer", entry(draw_buffer)}, {"glFinish", entry(finish)},
        {"glFlush", entry(flush)}, {"glGetError", entry(get_error)}, {"glGetString", entry(get_string)},
        {"glGetIntegerv", entry(get_integerv)}, {"glEnable", entry(enable)}, {"glDisable", entry(disable)},
        {"glHint", entry(hint)}, {"glMatrixMode", entry(matrix_mode)}, {"glLoadIdentity", entry(load_identity)},
        {"glPushMatrix", entry(push_matrix)}, {"glPopMatrix", entry(pop_matrix)}, {"glFrustum", entry(frustum)},
        {"glOrtho", entry(ortho)}, {"glTranslatef", entry(translatef)}, {"glRotatef", entry(rotatef)},
        {"glScalef", entry(scalef)}, {"glBegin", entry(begin)}, {"glEnd", entry(end)},
        {"glVertex3f", entry(vertex3f)}, {"glNormal3f", entry(normal3f)}, {"glTexCoord2f", entry(tex_coord2f)},
        {"glColor4f", entry(colour4f)}, {"glGenTextures", entry(gen_textures)},
        {"glDeleteTextures", entry(delete_textures)}, {"glBindTexture", entry(bind_texture)},
        {"glTexImage2D", entry(tex_image_2d)}, {"glTexParameteri", entry(tex_parameteri)},
        {"glTexEnvi", entry(tex_envi)}, {"glPixelStorei", entry(pixel_storei)}, {"glDepthFunc", entry(depth_func)},
        {"glDepthMask", entry(depth_mask)}, {"glBlendFunc", entry(blend_func)},
        {"glShadeModel", entry(shade_model)}, {"glCullFace", entry(cull_face)}, {"glFrontFace", entry(front_face)},
        {"glLightfv", entry(lightfv)}, {"glLightModelfv", entry(light_modelfv)},
        {"glLightModeli", entry(light_modeli)}, {"glMultMatrixf", entry(mult_matrixf)},
        {"glPolygonMode", entry(polygon_mode)}, {"glMaterialfv", entry(materialfv)},
    };
    for (const FRAME_ENTRY &named : ENTRIES)
        if (std::strcmp(named.name, name) == 0)
            return named.entry;
    return nullptr;
}

} // namespace
} // namespace software_frame

bool software_gl_open(FACE_GL_LOOKUP *lookup)
{
    software_frame::state = std::make_unique<software_frame::FRAME_STATE>();
    software_frame::state->colour.assign(static_cast<size_t>(FACE_FRAME_WIDTH) * FACE_FRAME_HEIGHT, 0);
    software_frame::state->depth.assign(static_cast<size_t>(FACE_FRAME_WIDTH) * FACE_FRAME_HEIGHT, 1.0f);
    software_frame::state->lights[0].diffuse = {1, 1, 1, 1};
    *lookup = software_frame::software_lookup;
    return true;
}

void software_gl_close()
{
    software_frame::state.reset();
}

void software_gl_lend_texture(GLint level, GLsizei width, GLsizei height, const GLvoid *rgba)
{
    if (software_frame::state)
        software_frame::lend_texture(level, width, height, rgba);
}

bool software_gl_draw_wide(bool wide)
{
#if defined(KVRN_FRAME_WIDE_LANES)
    software_frame::wide_lanes = wide && processor_has_avx2();
    return software_frame::wide_lanes;
#else
    (void)wide;
    return false;
#endif
}

void software_gl_mesh_polygons(GLenum mode, const FACE_GL_POLYGONS &polygons)
{
    if (software_frame::state)
        software_frame::mesh_polygons(mode, polygons);
}

bool software_gl_is_open()
{
    return software_frame::state != nullptr;
}
