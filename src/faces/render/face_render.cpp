// face_render.cpp - drawing the face model and exporting the picture.
#include "faces/render/face_render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/app_state.h"
#include "faces/face/face_creation.h"
#include "faces/face_styles.h"
#include "faces/face_system.h"
#include "faces/opengl/face_gl.h"
#include "faces/opengl/offscreen_gl.h"
#include "faces/picture_files.h"
#include "platform/image.h"
#include "platform/image_scale.h"
#include "platform/png_packing.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *EXPORT_TAG = "export_image";
constexpr uint8_t FACE_OPAQUE_ALPHA = 220;

// What setup_face_render works out for draw_face_model.
struct RENDER_VALUES {
    float rotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float offset[3] = {};
    float size = 1;
    float view_scale = 0.55f;
};
RENDER_VALUES render_values;

bool part_is_drawn(const FACE_MODEL_PART &part, int clothing)
{
    return part.clothing_slot == CLOTHING_SLOT_ALWAYS || part.clothing_slot == clothing;
}

float hundredths(const char *key)
{
    return static_cast<float>(app_state.config.get_int(key)) / 100.0f;
}

// The picture's colour work, kept between pictures while the size stays.
struct EXPORT_BUFFERS {
    std::vector<uint32_t> read_back;   // the crop's rows bottom up, as GL gives them
    IMAGE composed;
    IMAGE resized;   // composed at the picture's size
    // Clear pictures of the last crop's and picture's sizes: nothing draws on them.
    IMAGE clear_crop, clear_picture;
};
EXPORT_BUFFERS &export_buffers()
{
    static EXPORT_BUFFERS buffers;
    return buffers;
}

// The texture of a part for this context: a name kept from a context that
// is gone is made again.
void bind_part_texture(FACE_MODEL_PART *part)
{
    const uint32_t context = fg_opengl_context_serial();
    if (part->texture_name == 0 || part->texture_context != context) {
        face_gl.GenTextures(1, &part->texture_name);
        part->texture_context = context;
        part->texture_holds_mip_levels = false;
    }
    face_gl.BindTexture(GL_TEXTURE_2D, part->texture_name);
}

// The levels are sent only when they changed since they were last sent: a
// cap or jersey kept from the last picture is in the texture already.
void upload_texture(FACE_MODEL_PART *part, GLint max_size)
{
    if (part->mip_levels.empty())
        return;
    bind_part_texture(part);
    // A texture written since its levels were sent is sent again: where the
    // frame samples the levels in place, it would otherwise draw the new
    // level 0 over the old levels' sizes.
    if (part->texture_holds_mip_levels && part->mip_levels_current)
        return;
    // Level 0 is the texture itself: one written since the levels were built
    // has them built again, so that every level sent is of the same picture.
    if (!part->mip_levels_current) {
        build_mip_levels(part);
        if (part->mip_levels.empty())
            return;
    }
    GLint level = 0;
    for (size_t k = 0; k < part->mip_levels.size(); ++k) {
        const FG_IMAGE &mip = mip_level(*part, k);
        if (std::max(mip.width, mip.height) > max_size && level == 0)
            continue;
        // The software frame samples the part's own levels: they stay as
        // they are until build_mip_levels or a release, which mark them to be
        // sent again before the next draw.
        if (face_gl.TexImage2DLent)
            face_gl.TexImage2DLent(level++, mip.width, mip.height, mip.pixels.data());
        else
            face_gl.TexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, mip.width, mip.height, 0, GL_RGBA,
                               GL_UNSIGNED_BYTE, mip.pixels.data());
    }
    part->texture_holds_mip_levels = true;
}

// The polygons whose corners all name a vertex, a call per normal,
// coordinate and vertex. A corner whose normal or coordinates lie past the
// part's sends none: the last ones sent stay current for it.
// Vertex calls, not arrays: Mesa splits an immediate-mode draw where its
// vertex buffer fills, and a blended part split so is drawn a little
// differently, which arrays would not repeat; the pictures keep the pixels
// they have had. The software frame takes the whole part in one call, which
// draws what these calls would.
void send_polygons(const FACE_MODEL_PART &part, GLenum mode, const std::vector<uint32_t> &corners,
                   const std::vector<uint32_t> &uv_indices, size_t corner_count)
{
    const KIT_MESH &mesh = part.kit.mesh();
    const bool per_corner = uv_indices.size() == corners.size() && !mesh.facet_uvs.empty();
    const size_t vertex_count = mesh.vertex_count();
    const float *positions = mesh.positions.data();
    const float *normals = part.normals.data();
    const size_t normal_count = part.normals.size();
    const float *uvs = per_corner ? mesh.facet_uvs.data() : mesh.vertex_uvs.data();
    const size_t uv_count = per_corner ? mesh.facet_uvs.size() : mesh.vertex_uvs.size();
    if (face_gl.MeshPolygons) {
        face_gl.MeshPolygons(mode, {positions, vertex_count, normals, normal_count, uvs, uv_count, corners.data(),
                                    corners.size(), per_corner ? uv_indices.data() : nullptr, corner_count});
        return;
    }
    const auto normal3f = face_gl.Normal3f;
    const auto tex_coord2f = face_gl.TexCoord2f;
    const auto vertex3f = face_gl.Vertex3f;
    face_gl.Begin(mode);
    for (size_t i = 0; i + corner_count <= corners.size(); i += corner_count) {
        const uint32_t *polygon = corners.data() + i;
        bool valid = true;
        for (size_t c = 0; c < corner_count; ++c)
            valid = valid && polygon[c] < vertex_count;
        if (!valid)
            continue;
        for (size_t c = 0; c < corner_count; ++c) {
            const size_t vertex = polygon[c];
            const size_t uv = per_corner ? uv_indices[i + c] : vertex;
            if (vertex * 3 + 2 < normal_count)
                normal3f(normals[vertex * 3], normals[vertex * 3 + 1], normals[vertex * 3 + 2]);
            if (uv * 2 + 1 < uv_count)
                tex_coord2f(uvs[uv * 2], uvs[uv * 2 + 1]);
            vertex3f(positions[vertex * 3], positions[vertex * 3 + 1], positions[vertex * 3 + 2]);
        }
    }
    face_gl.End();
}

// One pixel of the face over the one under it: alpha 0 leaves it, below
// the opaque alpha the colours mix and the alpha under stays, at it the
// face's pixel is taken as it is, above it made opaque.
uint32_t blended_face_pixel(uint32_t pixel, uint32_t under)
{
    const uint32_t a = pixel >> 24;
    if (a == 0)
        return under;
    if (a == FACE_OPAQUE_ALPHA)
        return pixel;
    if (a > FACE_OPAQUE_ALPHA)
        return pixel | 0xFF000000u;
    uint32_t result = under & 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t f = pixel >> shift & 0xFF, c = under >> shift & 0xFF;
        result |= ((f * a + c * (255 - a)) >> 8) << shift;
    }
    return result;
}

// A row of the face over a row of the composed picture, width pixels.
void blend_face_row(const uint32_t *from, uint32_t *to, int width)
{
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each rule worked out for all four and the one
    // of each pixel's alpha kept. A channel's f * a + c * (255 - a) is at
    // most 255 * 255, so 16-bit lanes hold it exactly.
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i threshold = _mm_set1_epi32(FACE_OPAQUE_ALPHA);
    const __m128i full = _mm_set1_epi16(255);
    for (; x + 4 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + x));
        const __m128i alphas = _mm_srli_epi32(pixels, 24);
        const __m128i clear = _mm_cmpeq_epi32(alphas, zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF)
            continue;
        const __m128i above = _mm_cmpgt_epi32(alphas, threshold);
        // Four pixels above the opaque alpha are taken, made opaque.
        if (_mm_movemask_epi8(above) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + x), _mm_or_si128(pixels, opaque));
            continue;
        }
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i *>(to + x));
        // Each pixel's alpha in the 16-bit lanes of its four channels.
        const __m128i spread = _mm_or_si128(alphas, _mm_slli_epi32(alphas, 16));
        const __m128i alpha_low = _mm_unpacklo_epi32(spread, spread);
        const __m128i alpha_high = _mm_unpackhi_epi32(spread, spread);
        const auto mix = [&](__m128i face, __m128i below, __m128i alpha) {
            return _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(face, alpha), _mm_mullo_epi16(below, _mm_sub_epi16(full, alpha))), 8);
        };
        const __m128i mixed = _mm_packus_epi16(
            mix(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(under, zero), alpha_low),
            mix(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(under, zero), alpha_high));
        const __m128i blended = _mm_or_si128(_mm_andnot_si128(opaque, mixed), _mm_and_si128(under, opaque));
        const __m128i at_threshold = _mm_cmpeq_epi32(alphas, threshold);
        const __m128i taken = _mm_or_si128(pixels, _mm_and_si128(above, opaque));
        const __m128i use_face = _mm_or_si128(at_threshold, above);
        __m128i result = _mm_or_si128(_mm_and_si128(use_face, taken), _mm_andnot_si128(use_face, blended));
        result = _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, result));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + x), result);
    }
#endif
    for (; x < width; ++x)
        to[x] = blended_face_pixel(from[x], to[x]);
}

const IMAGE &clear_image(IMAGE *kept, int width, int height)
{
    if (kept->width != width || kept->height != height || !kept->has_pixels())
        kept->create(static_cast<int16_t>(width), static_cast<int16_t>(height));
    return *kept;
}

// A kept background of the given size made from source, or null.
const IMAGE *kept_fitted(const FACE_SYSTEM &faces, const IMAGE &source, int width, int height)
{
    for (const FACE_SYSTEM::FITTED_BACKGROUND &fitted : faces.fitted_backgrounds)
        if (fitted.source == &source && fitted.width == width && fitted.height == height)
            return fitted.picture.get();
    return nullptr;
}

// Null when the source is a background of the face system that no longer
// decodes. A background's picture is held only while the size is made.
const IMAGE *fit_background(FACE_SYSTEM *faces, const IMAGE &source, int width, int height)
{
    if (const IMAGE *kept = kept_fitted(*faces, source, width, height))
        return kept;
    const bool is_background = faces->is_background(&source);
    if (is_background && !faces->hold_background(&source))
        return nullptr;
    auto picture = std::make_unique<IMAGE>();
    picture->copy(&source);
    if (is_background)
        faces->let_go_of_background(&source);
    if (picture->width != width || picture->height != height)
        picture->resize(static_cast<int16_t>(width), static_cast<int16_t>(height), true);
    faces->fitted_backgrounds.push_back({&source, width, height, std::move(picture)});
    return faces->fitted_backgrounds.back().picture.get();
}

// The background at the crop's size, and that at the picture's size; the
// same pixels as resizing a copy each time, since the resize depends on
// nothing else. The second is kept under the first, which stays as long.
struct FITTED_PAIR {
    const IMAGE *crop = nullptr, *picture = nullptr;
};
FITTED_PAIR fitted_background(FACE_SYSTEM *faces, const IMAGE &background, const FACE_CROP &crop, int width,
                              int height)
{
    constexpr size_t MOST_KEPT = 64;
    // Cleared before either is made, so that neither is lost to the other.
    if (faces->fitted_backgrounds.size() + 2 > MOST_KEPT)
        faces->fitted_backgrounds.clear();
    FITTED_PAIR pair;
    pair.crop = fit_background(faces, background, crop.width, crop.height);
    if (pair.crop && (crop.width != width || crop.height != height))
        pair.picture = fit_background(faces, *pair.crop, width, height);
    return pair;
}

} // namespace

FACE_CROP face_crop(int zoom, bool profile, int picture_width, int picture_height)
{
    FACE_CROP crop;
    int top = 440;
    if (profile) {
        // 3 draws 1 (the narrow crop of 0), 2 or 3 (the usual one).
        if (zoom == 3)
            zoom = std::array<int, 3>{0, 2, 1}[static_cast<size_t>(get_random_in_range(0, 2))];
        crop.width = zoom == 0 ? 200 : zoom == 2 ? 360 : 310;
        top = zoom == 0 ? 430 : zoom == 2 ? 440 : 460;
    } else {
        if (zoom == 3)
            zoom = std::array<int, 3>{0, 2, 1}[static_cast<size_t>(get_random_in_range(0, 2))];
        crop.width = zoom == 0 ? 144 : zoom == 2 ? 244 : 194;
    }
    crop.height = picture_width > 0 ? crop.width * picture_height / picture_width : 0;
    crop.left = (FACE_FRAME_WIDTH - crop.width) / 2;
    crop.bottom = top - crop.height;
    return crop;
}

FACE_CROP face_crop_bounds(int zoom, bool profile, int picture_width, int picture_height)
{
    int left = FACE_FRAME_WIDTH, bottom = FACE_FRAME_HEIGHT, right = 0, top = 0;
    for (int choice : {0, 1, 2}) {
        if (zoom != 3 && choice != (zoom == 0 || zoom == 2 ? zoom : 1))
            continue;
        const FACE_CROP crop = face_crop(choice, profile, picture_width, picture_height);
        left = std::min(left, crop.left);
        bottom = std::min(bottom, crop.bottom);
        right = std::max(right, crop.left + crop.width);
        top = std::max(top, crop.bottom + crop.height);
    }
    constexpr int BLOCK = 4;
    left = std::clamp(left / BLOCK * BLOCK, 0, FACE_FRAME_WIDTH);
    bottom = std::clamp(bottom / BLOCK * BLOCK, 0, FACE_FRAME_HEIGHT);
    right = std::clamp((right + BLOCK - 1) / BLOCK * BLOCK, left, FACE_FRAME_WIDTH);
    top = std::clamp((top + BLOCK - 1) / BLOCK * BLOCK, bottom, FACE_FRAME_HEIGHT);
    return {right - left, top - bottom, left, bottom};
}

bool setup_face_render(FACE_SYSTEM *faces)
{
    const FACE_GL_DRIVER_SCOPE driver_calls;
    face_gl.Viewport(0, 0, FACE_FRAME_WIDTH, FACE_FRAME_HEIGHT);
    face_gl.ClearColor(0, 0, 0, 0);
    face_gl.Enable(GL_TEXTURE_2D);
    face_gl.Enable(GL_DEPTH_TEST);
    float low[3], high[3];
    std::fill(low, low + 3, std::numeric_limits<float>::max());
    std::fill(high, high + 3, std::numeric_limits<float>::lowest());
    bool any = false;
    for (const std::unique_ptr<FACE_MODEL_PART> &part : faces->parts) {
        if (!part_is_drawn(*part, faces->clothing))
            continue;
        const std::vector<float> &positions = part->kit.mesh().positions;
        for (size_t i = 0; i + 2 < positions.size(); i += 3)
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], positions[i + static_cast<size_t>(axis)]);
                high[axis] = std::max(high[axis], positions[i + static_cast<size_t>(axis)]);
                any = true;
            }
    }
    RENDER_VALUES &values = render_values;
    values.size = 1;
    for (int axis = 0; axis < 3; ++axis) {
        values.offset[axis] = any ? (low[axis] + high[axis]) * 0.18f : 0.0f;
        if (any)
            values.size = axis == 0 ? high[0] - low[0] : std::max(values.size, high[axis] - low[axis]);
    }
    values.view_scale = hundredths("gl_scale");
    face_gl.MatrixMode(GL_PROJECTION);
    face_gl.LoadIdentity();
    GLint viewport[4] = {0, 0, FACE_FRAME_WIDTH, FACE_FRAME_HEIGHT};
    face_gl.GetIntegerv(GL_VIEWPORT, viewport);
    const double w = viewport[2], h = viewport[3];
    const double ax = w > h ? w / h : 1.0, ay = h > w ? h / w : 1.0;
    const double e = values.view_scale * values.size * 0.56;
    face_gl.Frustum(-ax * e, ax * e, -ay * e, ay * e, values.size * hundredths("gl_perspective_near"),
                    values.size * hundredths("gl_perspective_far"));
    face_gl.MatrixMode(GL_MODELVIEW);
    face_gl.LoadIdentity();
    face_gl.Translatef(0, 0, -3.3f * values.size);
    face_gl.Enable(GL_POLYGON_OFFSET_FILL);
    face_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const GLfloat ambient[4] = {0, 0, 0, 1};
    face_gl.LightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    face_gl.LightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    for (GLenum capability : {GL_LIGHTING, GL_LIGHT0, GL_LIGHT1, GL_LIGHT2, GL_DEPTH_TEST, GL_CULL_FACE})
        face_gl.Enable(capability);
    face_gl.CullFace(GL_BACK);
    face_gl.ReadBuffer(GL_BACK);
    face_gl.DepthFunc(GL_LEQUAL);
    const float cy = std::cos(faces->yaw), sy = std::sin(faces->yaw);
    const float cp = std::cos(faces->pitch), sp = std::sin(faces->pitch);
    // Rx(pitch) x Ry(yaw), rows.
    const float rotation[9] = {cy, 0, sy, sp * sy, cp, -sp * cy, -cp * sy, sp, cp * cy};
    std::copy(rotation, rotation + 9, values.rotation);
    GLint max_size = 0;
    face_gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    for (const std::unique_ptr<FACE_MODEL_PART> &part : faces->parts) {
        if (!part_is_drawn(*part, faces->clothing))
            continue;
        face_gl.Enable(GL_TEXTURE_2D);
        face_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 8);
        if (!part->mip_levels.empty())
            bind_part_texture(part.get());
        face_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        face_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        face_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        face_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        face_gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        upload_texture(part.get(), max_size);
    }
    const GLfloat light_ambient[4] = {0.4f, 0.4f, 0.4f, 1};
    const GLfloat light_position[4] = {0, 0, 1, 0};
    const GLfloat light_diffuse[4] = {0.6f, 0.6f, 0.6f, 1};
    face_gl.Lightfv(GL_LIGHT0, GL_AMBIENT, light_ambient);
    face_gl.Lightfv(GL_LIGHT0, GL_POSITION, light_position);
    face_gl.Lightfv(GL_LIGHT0, GL_DIFFUSE, light_diffuse);
    return true;
}

bool draw_face_model(FACE_SYSTEM *faces, const FACE_CROP &drawn)
{
    const FACE_GL_DRIVER_SCOPE driver_calls;
    const RENDER_VALUES &values = render_values;
    // The whole frame cleared (a scissored clear is drawn, not filled), the
    // parts only inside drawn.
    face_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    face_gl.Scissor(drawn.left, drawn.bottom, drawn.width, drawn.height);
    face_gl.Enable(GL_SCISSOR_TEST);
    face_gl.MatrixMode(GL_MODELVIEW);
    face_gl.PushMatrix();
    const float *r = values.rotation;
    // Column order of the rotation's rows, no translation.
    const GLfloat matrix[16] = {r[0], r[3], r[6], 0, r[1], r[4], r[7], 0, r[2], r[5], r[8], 0, 0, 0, 0, 1};
    face_gl.MultMatrixf(matrix);
    face_gl.Translatef(-values.offset[0], -values.offset[1], -values.offset[2]);
    const GLfloat white[4] = {1, 1, 1, 1};
    const GLfloat grey[4] = {0.7f, 0.7f, 0.7f, 1};
    for (const std::unique_ptr<FACE_MODEL_PART> &part : faces->parts) {
        if (!part_is_drawn(*part, faces->clothing))
            continue;
        // The materials' alpha is 1: an untextured part, or one whose
        // texture is opaque throughout, draws opaque fragments only, and
        // the blend would take them as they are. The levels are those
        // setup_face_render sent.
        const bool textured = part->texture_name != 0 && !part->mip_levels.empty();
        if (textured && !part->mip_levels_opaque) {
            face_gl.Enable(GL_BLEND);
            face_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            face_gl.Disable(GL_BLEND);
        }
        if (textured) {
            face_gl.Enable(GL_TEXTURE_2D);
            face_gl.BindTexture(GL_TEXTURE_2D, part->texture_name);
            face_gl.Materialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
            face_gl.Materialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
        } else {
            face_gl.Disable(GL_TEXTURE_2D);
            face_gl.Materialfv(GL_FRONT, GL_DIFFUSE, grey);
            face_gl.Materialfv(GL_FRONT, GL_AMBIENT, grey);
        }
        face_gl.ShadeModel(GL_SMOOTH);
        face_gl.PolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        face_gl.Enable(GL_LIGHTING);
        const KIT_MESH &mesh = part->kit.mesh();
        send_polygons(*part, GL_TRIANGLES, mesh.triangles, mesh.triangle_uv_indices, 3);
        send_polygons(*part, GL_QUADS, mesh.quads, mesh.quad_uv_indices, 4);
        face_gl.Disable(GL_BLEND);
        face_gl.DepthMask(GL_TRUE);
    }
    face_gl.PopMatrix();
    face_gl.Disable(GL_SCISSOR_TEST);
    face_gl.Finish();
    return true;
}

void unbind_face_textures()
{
    const FACE_GL_DRIVER_SCOPE driver_calls;
    face_gl.Enable(GL_TEXTURE_2D);
    face_gl.BindTexture(GL_TEXTURE_2D, 0);
}

void release_face_textures(FACE_SYSTEM *faces)
{
    const FACE_GL_DRIVER_SCOPE driver_calls;
    face_gl.Enable(GL_TEXTURE_2D);
    for (const std::unique_ptr<FACE_MODEL_PART> &part : faces->parts)
        if (part->texture_name != 0) {
            face_gl.DeleteTextures(1, &part->texture_name);
            part->texture_name = 0;
            part->texture_holds_mip_levels = false;
        }
}

void release_face_picture_memory(FACE_SYSTEM *faces)
{
    if (!faces)
        return;
    if (fg_opengl_has_context())
        release_face_textures(faces);
    for (const std::unique_ptr<FACE_MODEL_PART> &part : faces->parts) {
        // Level 0 is the texture itself; the others are built again, at
        // their sizes, before the part is next drawn.
        for (size_t k = 1; k < part->mip_levels.size(); ++k)
            part->mip_levels[k] = FG_IMAGE();
        part->mip_levels_current = false;
        part->texture_holds_mip_levels = false;
    }
    // The fitted backgrounds stay: the face system's few backdrops at the
    // few sizes of the pictures (about 1.3 MB), which each day of cards
    // made again, resizing each backdrop anew.
    faces->release_detail_texture();
    std::vector<uint32_t>().swap(export_buffers().read_back);
    release_decoded_styles();
    release_unread_kept_pngs();
}

void blend_face_over_background(const IMAGE &face, IMAGE *composed)
{
    const int16_t width = std::min(face.width, composed->width), height = std::min(face.height, composed->height);
    for (int16_t y = 0; y < height; ++y) {
        // Whole rows when both clips take in the pictures, pixel by pixel otherwise.
        const uint32_t *from = face.whole_row(y);
        uint32_t *to = composed->whole_row(y);
        if (from && to) {
            blend_face_row(from, to, width);
            continue;
        }
        for (int16_t x = 0; x < width; ++x)
            composed->set_pixel(x, y, blended_face_pixel(from ? from[x] : face.get_pixel(x, y),
                                                         to ? to[x] : composed->get_pixel(x, y)));
    }
}

bool export_image(FACE_SYSTEM *faces, const FOLDER *folder, const char *name, const IMAGE *background, int width,
                  int height, bool profile, IMAGE *picture)
{
    if (!folder) {
        add_to_log_file(EXPORT_TAG, "Empty/invalid disk manager object");
        return false;
    }
    if (!name || !*name) {
        add_to_log_file(EXPORT_TAG, "Empty/invalid file_name_without_extension pointer");
        return false;
    }
    if (width <= 0 || height <= 0)
        return false;
    const uint8_t remembered_threshold = opaque_alpha_threshold;
    opaque_alpha_threshold = FACE_OPAQUE_ALPHA;
    EXPORT_BUFFERS &buffers = export_buffers();
    const FACE_CROP crop = face_crop(app_state.config.get_int(profile ? "profile_picture_zoom" : "face_zoom"), profile,
                                     width, height);
    buffers.read_back.resize(static_cast<size_t>(crop.width) * static_cast<size_t>(crop.height));
    {
        // Read as the picture's own pixel words (alpha high, then red, green,
        // blue), which the frame's format hands over as they are: no
        // conversion in the driver and none here.
        const FACE_GL_DRIVER_SCOPE driver_calls;
        face_gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        face_gl.ReadPixels(crop.left, crop.bottom, crop.width, crop.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                           buffers.read_back.data());
    }
    IMAGE &composed = buffers.composed;
    FITTED_PAIR fitted;
    // A background of the face system holds its pixels only while a size
    // of it is made.
    if (background && (background->has_pixels() || faces->is_background(background)))
        fitted = fitted_background(faces, *background, crop, width, height);
    if (fitted.crop) {
        composed.copy(fitted.crop);
    } else {
        // Cleared: at an unchanged size the block keeps the last picture,
        // which would show through the face's soft edges. A new block is
        // made clear.
        if (composed.width == crop.width && composed.height == crop.height && composed.has_pixels())
            composed.fill(0, true);
        else
            composed.create(static_cast<int16_t>(crop.width), static_cast<int16_t>(crop.height));
        // A clear crop resizes to a clear picture, all sums 0: only what the
        // face covers is resized.
        fitted = {&clear_image(&buffers.clear_crop, crop.width, crop.height),
                  &clear_image(&buffers.clear_picture, width, height)};
    }
    // The read-back's rows bottom up over the picture's top down.
    for (int y = 0; y < crop.height; ++y) {
        const uint32_t *from =
            buffers.read_back.data() + static_cast<size_t>(crop.height - 1 - y) * static_cast<size_t>(crop.width);
        uint32_t *to = composed.whole_row(y);
        if (to) {
            blend_face_row(from, to, crop.width);
            continue;
        }
        for (int x = 0; x < crop.width; ++x) {
            const int16_t px = static_cast<int16_t>(x), py = static_cast<int16_t>(y);
            composed.set_pixel(px, py, blended_face_pixel(from[x], composed.get_pixel(px, py)));
        }
    }
    IMAGE *finished = &composed;
    if (composed.width != width || composed.height != height) {
        // Only what the face reaches is resized again.
        if (fitted.picture) {
            resize_changed_image(composed, *fitted.crop, *fitted.picture, &buffers.resized);
            finished = &buffers.resized;
        } else {
            composed.resize(static_cast<int16_t>(width), static_cast<int16_t>(height), true);
        }
    }
    if (faces->colour_mode == 1) {
        finished->to_greyscale();
    } else if (faces->colour_mode == 2) {
        finished->tint(0xFF000000u | static_cast<uint32_t>(app_state.config.get_int("facegen_sepia_r")) << 16
                      | static_cast<uint32_t>(app_state.config.get_int("facegen_sepia_g")) << 8
                      | static_cast<uint32_t>(app_state.config.get_int("facegen_sepia_b")));
    }
    // A failed write is said, so that no person is marked with a picture
    // that is not there.
    bool written = false;
    if (picture) {
        picture->copy(finished);
        written = picture->has_pixels();
    } else {
        written = save_png_file_packed(finished, *folder, (std::string(name) + ".png").c_str(), PNG_PACKING_FAST);
    }
    opaque_alpha_threshold = remembered_threshold;
    if (!written)
        add_to_log_file(EXPORT_TAG, (std::string("Could not write ") + name + ".png").c_str());
    return written;
}
