// kit_part.cpp - reading a model part of our kit and following a face.
#include "faces/kit/kit_part.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "faces/kit/kit_face.h"
#include "faces/kit/kit_file.h"

namespace {

constexpr uint32_t MAX_VERTICES = 1u << 20;
constexpr uint32_t MAX_DELTA_SETS = 1024;
constexpr uint32_t MAX_GRID_SIDE = 1024;
constexpr uint32_t MAX_DETAIL_SIDE = 4096;
constexpr float MAX_MODULATION_FACTOR = 4.0f;

bool get_indices(MESSAGE *device, size_t count, uint32_t limit, std::vector<uint32_t> *indices)
{
    if (device->remaining() < 4 * static_cast<int64_t>(count))
        return false;
    indices->resize(count);
    for (uint32_t &index : *indices)
        if (!device->get_uint32(&index) || index >= limit)
            return false;
    return true;
}

bool get_delta_set(MESSAGE *device, uint32_t vertex_count, KIT_DELTAS *deltas)
{
    uint8_t name_length = 0;
    if (!device->get_uint8(&name_length) || device->remaining() < name_length)
        return false;
    deltas->name.resize(name_length);
    float scale = 0;
    uint8_t is_dense = 0;
    uint32_t count = vertex_count;
    if ((name_length > 0 && !device->read_exact(deltas->name.data(), name_length)) || !device->get_float(&scale)
        || !std::isfinite(scale) || !device->get_uint8(&is_dense) || is_dense > 1
        || (!is_dense && !get_kit_count(device, &count, vertex_count, 10))
        || (is_dense && device->remaining() < 6 * static_cast<int64_t>(vertex_count)))
        return false;
    deltas->is_dense = is_dense != 0;
    deltas->scale = scale;
    deltas->vertices.resize(is_dense ? 0 : count);
    deltas->steps.resize(static_cast<size_t>(count) * 3);
    for (uint32_t i = 0; i < count; ++i) {
        if (!is_dense && (!device->get_uint32(&deltas->vertices[i]) || deltas->vertices[i] >= vertex_count))
            return false;
        for (int axis = 0; axis < 3; ++axis)
            if (!device->get_int16(&deltas->steps[i * 3 + axis]))
                return false;
    }
    return true;
}

bool get_delta_sets(MESSAGE *device, uint32_t vertex_count, std::vector<KIT_DELTAS> *sets)
{
    uint32_t count = 0;
    // A set takes at least 6 bytes.
    if (!get_kit_count(device, &count, MAX_DELTA_SETS, 6))
        return false;
    sets->resize(count);
    for (KIT_DELTAS &set : *sets)
        if (!get_delta_set(device, vertex_count, &set))
            return false;
    return true;
}

using FLOATS = float __attribute__((vector_size(16)));
using INTS = int32_t __attribute__((vector_size(16)));
using WORDS = uint32_t __attribute__((vector_size(16)));

// Four steps widened to ints with their signs: each one loaded and
// widened alone takes twice the instructions.
template <typename STEP>
INTS four_steps(const STEP *steps)
{
#if defined(__SSE2__)
    if constexpr (sizeof(STEP) == 2) {
        const __m128i loaded = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(steps));
        return reinterpret_cast<INTS>(_mm_srai_epi32(_mm_unpacklo_epi16(loaded, loaded), 16));
    } else {
        int32_t bytes;
        std::memcpy(&bytes, steps, sizeof bytes);
        const __m128i loaded = _mm_cvtsi32_si128(bytes);
        const __m128i pairs = _mm_unpacklo_epi8(loaded, loaded);
        return reinterpret_cast<INTS>(_mm_srai_epi32(_mm_unpacklo_epi16(pairs, pairs), 24));
    }
#else
    return INTS{steps[0], steps[1], steps[2], steps[3]};
#endif
}

void add_deltas(const KIT_DELTAS &deltas, float weight, std::vector<float> *positions)
{
    if (weight == 0)
        return;
    const int16_t *steps = deltas.steps.data();
    const float scale = deltas.scale;
    if (deltas.is_dense) {
        // The moves lie as the positions do: four values at once, each one
        // made, weighted and added as below.
        float *to = positions->data();
        const size_t count = deltas.steps.size();
        const FLOATS scales = {scale, scale, scale, scale};
        size_t k = 0;
        for (; k + 4 <= count; k += 4) {
            FLOATS position;
            std::memcpy(&position, to + k, sizeof position);
            const INTS four = four_steps(steps + k);
            const FLOATS move = __builtin_convertvector(four, FLOATS) * scales;
            position += weight * move;
            std::memcpy(to + k, &position, sizeof position);
        }
        for (; k < count; ++k)
            to[k] += weight * (steps[k] * scale);
        return;
    }
    for (size_t i = 0; i < deltas.vertices.size(); ++i)
        for (int axis = 0; axis < 3; ++axis)
            (*positions)[deltas.vertices[i] * 3 + axis] += weight * (steps[i * 3 + axis] * scale);
}

// Where a texture coordinate of 0..1 falls between the grid's cell centres
// along one side: the two cells and the share of the second.
struct GRID_STEP {
    uint32_t first, second;
    float share;
};

GRID_STEP grid_step(float at, uint32_t cells)
{
    const float x = std::clamp(at * cells - 0.5f, 0.0f, static_cast<float>(cells - 1));
    const uint32_t first = static_cast<uint32_t>(x);
    return {first, std::min(first + 1, cells - 1), x - first};
}

// Where a channel's byte sits in a pixel's word.
constexpr uint32_t channel_shift(int channel)
{
    return std::endian::native == std::endian::little ? 8u * channel : 24u - 8u * channel;
}

// One channel of four pixels from their mean words, the grid's rows above
// and below (the channel's four values, with the row's shares of them in
// every lane) and their detail scales: each lane the scalar sums in their
// order (no fused multiply-add: every product is rounded), not clamped.
template <int CHANNEL>
FLOATS channel_values(WORDS mean, const float *upper, const float *lower, FLOATS keep, FLOATS take, FLOATS scale)
{
    FLOATS up, down;
    std::memcpy(&up, upper, sizeof up);
    std::memcpy(&down, lower, sizeof down);
    const FLOATS sample = up * keep + down * take;
    const INTS bytes = (INTS)((mean >> channel_shift(CHANNEL)) & 0xFFu);
    return (__builtin_convertvector(bytes, FLOATS) + sample) * scale;
}

#if !defined(__SSE2__)
constexpr uint32_t ALPHA_MASK = std::endian::native == std::endian::little ? 0xFF000000u : 0xFFu;

// A channel's values clamped, std::max(value, 0) then std::min(.., 255),
// and truncated in the channel's byte. A NaN stays through the clamp; its
// truncation is 0x80000000, whose low byte is 0.
template <int CHANNEL>
WORDS channel_bytes(WORDS mean, const float *upper, const float *lower, FLOATS keep, FLOATS take, FLOATS scale)
{
    const FLOATS value = channel_values<CHANNEL>(mean, upper, lower, keep, take, scale);
    const FLOATS low = value < 0.0f ? FLOATS{} : value;
    const FLOATS clamped = 255.0f < low ? FLOATS{255.0f, 255.0f, 255.0f, 255.0f} : low;
    return ((WORDS)__builtin_convertvector(clamped, INTS) & 0xFFu) << channel_shift(CHANNEL);
}
#endif

// Four pixels' words, the mean's alpha kept; a channel's values lie stride
// floats after the one before.
// Inlined, so the row's constants stay in registers across its pixels.
[[gnu::always_inline]] inline WORDS texture_words(WORDS mean, const float *upper, const float *lower, size_t stride,
                                                  FLOATS keep, FLOATS take, FLOATS scale)
{
#if defined(__SSE2__)
    // The bytes of clamping to 0..255 and truncating, made by clamping
    // above only, truncating and packing with saturation: what lies below
    // 0, and a NaN's or a large negative's truncation (0x80000000), packs
    // to 0, as the clamp below and the truncation's low byte gave.
    // min_ps(a, b) is a < b ? a : b, so min_ps(255, NaN) is the NaN.
    const auto truncated = [](FLOATS value) {
        return _mm_cvttps_epi32(_mm_min_ps(_mm_set1_ps(255.0f), reinterpret_cast<__m128>(value)));
    };
    const __m128i red = truncated(channel_values<0>(mean, upper, lower, keep, take, scale));
    const __m128i green = truncated(channel_values<1>(mean, upper + stride, lower + stride, keep, take, scale));
    const __m128i blue = truncated(channel_values<2>(mean, upper + 2 * stride, lower + 2 * stride, keep, take, scale));
    const __m128i alpha = _mm_srli_epi32(reinterpret_cast<__m128i>(mean), 24);
    // The four reds, blues, greens and alphas as bytes, then interleaved
    // pixel by pixel: red with green, blue with alpha, then the pairs.
    const __m128i planes = _mm_packus_epi16(_mm_packs_epi32(red, blue), _mm_packs_epi32(green, alpha));
    const __m128i pairs = _mm_unpacklo_epi8(planes, _mm_shuffle_epi32(planes, _MM_SHUFFLE(3, 2, 3, 2)));
    return reinterpret_cast<WORDS>(_mm_unpacklo_epi16(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(3, 2, 3, 2))));
#else
    return (mean & ALPHA_MASK) | channel_bytes<0>(mean, upper, lower, keep, take, scale)
         | channel_bytes<1>(mean, upper + stride, lower + stride, keep, take, scale)
         | channel_bytes<2>(mean, upper + 2 * stride, lower + 2 * stride, keep, take, scale);
#endif
}

// One pixel's detail scale from its detail texel and modulation cell.
float detail_scale(const uint8_t *texel, float modulation, float factor)
{
    const float luminance = (texel[0] * 0.3f + texel[1] * 0.59f + texel[2] * 0.11f) / 128.0f - 1.0f;
    return 1.0f + luminance * modulation * factor * 0.5f;
}

// The detail scales of count runs of columns that take the texels from
// texels on one after another, each with its modulation: detail_scale of
// each, four at a time in the same order of operations.
void scale_detail_runs(const uint8_t *texels, const float *modulations, float factor, size_t count, float *scales)
{
    size_t x = 0;
    for (; x + 4 <= count; x += 4) {
        WORDS words;
        std::memcpy(&words, texels + x * 4, sizeof words);
        const auto channel = [&words](int index) {
            return __builtin_convertvector((INTS)(words >> channel_shift(index) & 0xFFu), FLOATS);
        };
        const FLOATS luminance = (channel(0) * 0.3f + channel(1) * 0.59f + channel(2) * 0.11f) / 128.0f - 1.0f;
        FLOATS modulation;
        std::memcpy(&modulation, modulations + x, sizeof modulation);
        const FLOATS scale = 1.0f + luminance * modulation * factor * 0.5f;
        std::memcpy(scales + x, &scale, sizeof scale);
    }
    for (; x < count; ++x)
        scales[x] = detail_scale(texels + x * 4, modulations[x], factor);
}

// The runs' scales over their columns; runs all two columns wide (a detail
// of half the texture's width) are spread four at a time.
void spread_run_scales(const float *run_scales, const int32_t *run_starts, size_t count, bool runs_of_two,
                       float *scales)
{
    size_t run = 0;
    if (runs_of_two)
        for (; run + 4 <= count; run += 4) {
            FLOATS four;
            std::memcpy(&four, run_scales + run, sizeof four);
            const FLOATS low = __builtin_shufflevector(four, four, 0, 0, 1, 1);
            const FLOATS high = __builtin_shufflevector(four, four, 2, 2, 3, 3);
            std::memcpy(scales + 2 * run, &low, sizeof low);
            std::memcpy(scales + 2 * run + 4, &high, sizeof high);
        }
    for (; run < count; ++run)
        std::fill(scales + run_starts[run], scales + run_starts[run + 1], run_scales[run]);
}

} // namespace

bool FACE_KIT_PART::load(const FG_IMAGE &texture, const FOLDER &folder, const char *mesh_name,
                         const char *shape_name, const char *texture_basis_name, const char *detail_map_name)
{
    *this = FACE_KIT_PART();
    std::vector<uint8_t> bytes;
    const bool loaded = read_kit_file(folder, mesh_name, &bytes) && parse_mesh(bytes.data(), bytes.size())
                     && read_kit_file(folder, shape_name, &bytes) && parse_shape(bytes.data(), bytes.size())
                     && (!texture_basis_name || !*texture_basis_name
                         || (read_kit_file(folder, texture_basis_name, &bytes)
                             && parse_texture_basis(bytes.data(), bytes.size())))
                     && (!detail_map_name || !*detail_map_name
                         || (read_kit_file(folder, detail_map_name, &bytes)
                             && parse_detail_map(bytes.data(), bytes.size())));
    if (!loaded) {
        *this = FACE_KIT_PART();
        return false;
    }
    // Only a part with a texture basis makes its texture from the mean; the
    // others would hold a second copy of their picture that nothing reads.
    if (!texture_basis.steps.empty())
        mean_texture = texture;
    return true;
}

bool FACE_KIT_PART::parse_mesh(const uint8_t *bytes, size_t length)
{
    if (length > static_cast<size_t>(KIT_FILE_MAX_BYTES))
        return false;
    MESSAGE device(bytes, static_cast<int32_t>(length));
    KIT_MESH mesh;
    uint32_t vertex_count = 0, triangle_count = 0, quad_count = 0;
    if (!read_kit_header(&device, "KFMS") || !get_kit_count(&device, &vertex_count, MAX_VERTICES, 12)
        || !get_kit_count(&device, &triangle_count, MAX_VERTICES * 4, 0)
        || !get_kit_count(&device, &quad_count, MAX_VERTICES * 4, 0)
        || !get_kit_floats(&device, static_cast<size_t>(vertex_count) * 3, &mesh.positions)
        || !get_indices(&device, static_cast<size_t>(triangle_count) * 3, vertex_count, &mesh.triangles)
        || !get_indices(&device, static_cast<size_t>(quad_count) * 4, vertex_count, &mesh.quads))
        return false;
    uint8_t has_uvs = 0;
    if (!device.get_uint8(&has_uvs) || has_uvs > 1
        || (has_uvs && !get_kit_floats(&device, static_cast<size_t>(vertex_count) * 2, &mesh.vertex_uvs))
        || !device.get_uint8(&has_uvs) || has_uvs > 1)
        return false;
    if (has_uvs) {
        uint32_t uv_count = 0;
        if (!get_kit_count(&device, &uv_count, MAX_VERTICES * 4, 8) || uv_count == 0
            || !get_kit_floats(&device, static_cast<size_t>(uv_count) * 2, &mesh.facet_uvs)
            || !get_indices(&device, static_cast<size_t>(triangle_count) * 3, uv_count, &mesh.triangle_uv_indices)
            || !get_indices(&device, static_cast<size_t>(quad_count) * 4, uv_count, &mesh.quad_uv_indices))
            return false;
    }
    std::vector<KIT_DELTAS> differences, stats;
    if (!get_delta_sets(&device, vertex_count, &differences) || !get_delta_sets(&device, vertex_count, &stats)
        || device.remaining() != 0)
        return false;
    base = mesh;
    current = std::move(mesh);
    shaped_positions.clear();
    difference_morphs = std::move(differences);
    stat_morphs = std::move(stats);
    return true;
}

bool FACE_KIT_PART::parse_shape(const uint8_t *bytes, size_t length)
{
    if (length > static_cast<size_t>(KIT_FILE_MAX_BYTES))
        return false;
    MESSAGE device(bytes, static_cast<int32_t>(length));
    shaped_positions.clear();
    return read_kit_header(&device, "KFSH")
        && get_delta_sets(&device, static_cast<uint32_t>(base.vertex_count()), &shape_basis)
        && device.remaining() == 0;
}

bool FACE_KIT_PART::parse_texture_basis(const uint8_t *bytes, size_t length)
{
    if (length > static_cast<size_t>(KIT_FILE_MAX_BYTES))
        return false;
    MESSAGE device(bytes, static_cast<int32_t>(length));
    uint32_t count = 0;
    KIT_TEXTURE_BASIS basis;
    if (!read_kit_header(&device, "KFTX") || !get_kit_count(&device, &count, KIT_MAX_COEFFICIENTS, 0)
        || !get_kit_count(&device, &basis.grid_width, MAX_GRID_SIDE, 0)
        || !get_kit_count(&device, &basis.grid_height, MAX_GRID_SIDE, 0) || basis.grid_width == 0
        || basis.grid_height == 0)
        return false;
    const size_t cells = static_cast<size_t>(basis.grid_width) * basis.grid_height * 3;
    if (device.remaining() < static_cast<int64_t>(count) * static_cast<int64_t>(cells + 4))
        return false;
    basis.scales.resize(count);
    basis.steps.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        float &scale = basis.scales[i];
        if (!device.get_float(&scale) || !std::isfinite(scale))
            return false;
        basis.steps[i].resize(cells);
        for (int8_t &step : basis.steps[i])
            if (!device.get_int8(&step))
                return false;
    }
    if (device.remaining() != 0)
        return false;
    texture_basis = std::move(basis);
    return true;
}

bool FACE_KIT_PART::parse_detail_map(const uint8_t *bytes, size_t length)
{
    if (length > static_cast<size_t>(KIT_FILE_MAX_BYTES))
        return false;
    MESSAGE device(bytes, static_cast<int32_t>(length));
    uint32_t width = 0, height = 0;
    if (!read_kit_header(&device, "KFDM") || !get_kit_count(&device, &width, MAX_DETAIL_SIDE, 0)
        || !get_kit_count(&device, &height, MAX_DETAIL_SIDE, 0) || width == 0 || height == 0
        || device.remaining() != static_cast<int64_t>(width) * height)
        return false;
    modulation_known = false;
    detail_weights.resize(static_cast<size_t>(width) * height);
    if (!device.read_exact(detail_weights.data(), static_cast<int32_t>(detail_weights.size())))
        return false;
    detail_width = width;
    detail_height = height;
    return true;
}

void FACE_KIT_PART::prepare_detail_modulation(float value)
{
    // Every picture prepares each part with the same value: made again only
    // from other weights or another value (its bits: a zero's sign too).
    if (modulation_known && std::bit_cast<uint32_t>(value) == std::bit_cast<uint32_t>(modulated_by))
        return;
    modulation.resize(detail_weights.size());
    for (size_t i = 0; i < detail_weights.size(); ++i)
        modulation[i] = detail_weights[i] / 255.0f * value;
    modulated_by = value;
    modulation_known = true;
}

bool FACE_KIT_PART::morph_by_face(const FACE_KIT_FACE &face)
{
    if (face.shape.size() != shape_basis.size())
        return false;
    // Equal coefficients move alike: they differ in bits only as 0 and -0,
    // and add_deltas skips both.
    if (!shaped_positions.empty() && shaped_from == face.shape) {
        current.positions = shaped_positions;
        return true;
    }
    current.positions = base.positions;
    for (size_t i = 0; i < shape_basis.size(); ++i)
        add_deltas(shape_basis[i], face.shape[i], &current.positions);
    shaped_from = face.shape;
    shaped_positions = current.positions;
    return true;
}

bool FACE_KIT_PART::regenerate_texture(const FACE_KIT_FACE &face, float factor, FG_IMAGE *texture) const
{
    if (!std::isfinite(factor) || factor < 0 || factor > MAX_MODULATION_FACTOR || mean_texture.is_empty()
        || face.texture.size() != texture_basis.steps.size() || texture_basis.steps.empty())
        return false;
    const uint32_t grid_width = texture_basis.grid_width, grid_height = texture_basis.grid_height;
    // Scratch kept between faces: the blocks are large enough that a fresh
    // one a face costs its page faults.
    thread_local std::vector<float> grid, across, column_shares, row_scales, run_scales, run_modulations;
    grid.assign(static_cast<size_t>(grid_width) * grid_height * 3, 0.0f);
    // Four cells at a time, each lane the cell's own sum in the same order;
    // a plain pointer, since the steps' bytes may alias the grid's floats.
    float *cells = grid.data();
    const size_t cell_count = grid.size();
    for (size_t i = 0; i < face.texture.size(); ++i) {
        const int8_t *steps = texture_basis.steps[i].data();
        const float scale = texture_basis.scales[i], weight = face.texture[i];
        const FLOATS scales = {scale, scale, scale, scale}, weights = {weight, weight, weight, weight};
        size_t cell = 0;
        for (; cell + 4 <= cell_count; cell += 4) {
            const INTS four = four_steps(steps + cell);
            FLOATS sum;
            std::memcpy(&sum, cells + cell, sizeof sum);
            sum += weights * (__builtin_convertvector(four, FLOATS) * scales);
            std::memcpy(cells + cell, &sum, sizeof sum);
        }
        for (; cell < cell_count; ++cell)
            cells[cell] += weight * (steps[cell] * scale);
    }
    const bool has_detail = !detail_texture.is_empty() && !modulation.empty();
    const int32_t width = mean_texture.width, height = mean_texture.height;
    // Everything that depends on the column alone, worked out once.
    struct COLUMN {
        GRID_STEP step;
        int32_t detail_x;
        size_t detail_cell;
    };
    std::vector<COLUMN> columns(static_cast<size_t>(std::max(width, 0)));
    for (int32_t x = 0; x < width; ++x) {
        const float u = (x + 0.5f) / width;
        columns[static_cast<size_t>(x)] = {grid_step(u, grid_width), static_cast<int32_t>(u * detail_texture.width),
                                           static_cast<size_t>(u * detail_width)};
    }
    // The runs of columns that share their detail texel and modulation cell,
    // by their first columns, the width closing the last.
    std::vector<int32_t> runs;
    for (int32_t x = 0; x < width; ++x) {
        const COLUMN &column = columns[static_cast<size_t>(x)];
        if (x == 0 || column.detail_x != columns[static_cast<size_t>(x) - 1].detail_x
            || column.detail_cell != columns[static_cast<size_t>(x) - 1].detail_cell)
            runs.push_back(x);
    }
    runs.push_back(width);
    // Runs that take the detail texels one after another (a detail as wide
    // as the texture, or half as wide) have their scales made four at a time.
    const size_t run_total = runs.size() - 1;
    const int32_t first_texel = width > 0 ? columns[0].detail_x : 0;
    bool texels_in_order = true, runs_of_two = true;
    for (size_t run = 0; run < run_total && texels_in_order; ++run) {
        texels_in_order = columns[static_cast<size_t>(runs[run])].detail_x == first_texel + static_cast<int32_t>(run);
        runs_of_two = runs_of_two && runs[run + 1] - runs[run] == 2;
    }
    // The grid value is bilinear between cell centres: each grid row blended
    // across once for every column, so a pixel only blends its two rows
    // (across first, then down, as the picture has always been made). A
    // row's values are kept channel by channel, each channel's run padded
    // to whole groups of the four pixels made at once.
    const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
    const size_t row_values = stride * 3;
    across.assign(row_values * grid_height, 0.0f);
    // Each column's shares of its two cells; a group of four columns that
    // blend the same two cells (every group, for the shipped texture of
    // 512 over a grid of 32: the cells' centres fall between groups) is
    // blended four at a time, each lane the column's own sums.
    column_shares.assign(stride * 2, 0.0f);
    float *keeps = column_shares.data(), *takes = keeps + stride;
    const size_t group_count = stride / 4;
    std::vector<uint8_t> groups_shared(group_count);
    for (size_t group = 0; group < group_count; ++group) {
        bool shared = 4 * group + 4 <= static_cast<size_t>(width);
        for (size_t x = 4 * group; x < std::min(4 * group + 4, static_cast<size_t>(width)); ++x) {
            const GRID_STEP &step = columns[x].step;
            keeps[x] = 1 - step.share;
            takes[x] = step.share;
            shared = shared && step.first == columns[4 * group].step.first
                  && step.second == columns[4 * group].step.second;
        }
        groups_shared[group] = shared;
    }
    for (uint32_t grid_row = 0; grid_row < grid_height; ++grid_row) {
        const float *cells = grid.data() + static_cast<size_t>(grid_row) * grid_width * 3;
        float *values = across.data() + row_values * grid_row;
        for (size_t group = 0; group < group_count; ++group) {
            const size_t first = 4 * group;
            if (groups_shared[group]) {
                const GRID_STEP step = columns[first].step;
                FLOATS keep, take;
                std::memcpy(&keep, keeps + first, sizeof keep);
                std::memcpy(&take, takes + first, sizeof take);
                for (uint32_t channel = 0; channel < 3; ++channel) {
                    const float left = cells[step.first * 3 + channel], right = cells[step.second * 3 + channel];
                    const FLOATS blended
                        = FLOATS{left, left, left, left} * keep + FLOATS{right, right, right, right} * take;
                    std::memcpy(values + channel * stride + first, &blended, sizeof blended);
                }
                continue;
            }
            for (size_t x = first; x < std::min(first + 4, static_cast<size_t>(width)); ++x) {
                const GRID_STEP &step = columns[x].step;
                for (uint32_t channel = 0; channel < 3; ++channel)
                    values[channel * stride + x]
                        = cells[step.first * 3 + channel] * keeps[x] + cells[step.second * 3 + channel] * takes[x];
            }
        }
    }
    if (!texture->resize(width, height))
        return false;
    // Plain pointers and sides: the byte stores below may alias anything a
    // vector or a picture holds, which would make every one be read again.
    const float *across_values = across.data();
    const COLUMN *column_steps = columns.data();
    const int32_t *run_starts = runs.data();
    const size_t run_count = runs.size();
    const float *modulation_cells = modulation.data();
    const uint8_t *detail_pixels = detail_texture.pixels.data();
    const int32_t detail_side = detail_texture.width;
    const uint8_t *mean_pixels = mean_texture.pixels.data();
    uint8_t *out_pixels = texture->pixels.data();
    // Without detail every scale is 1 + 0.
    row_scales.assign(stride, 1.0f);
    float *scales = row_scales.data();
    int32_t scaled_detail_y = 0;
    size_t scaled_detail_row = 0;
    // Each run's modulation in the detail row last scaled, and its scale.
    run_modulations.resize(run_total);
    run_scales.resize(run_total);
    float *modulations = run_modulations.data();
    bool modulations_known = false;
    size_t modulations_row = 0;
    for (int32_t y = 0; y < height; ++y) {
        const float v = (y + 0.5f) / height;
        const GRID_STEP down = grid_step(v, grid_height);
        const float fy = down.share;
        const float *upper = across_values + row_values * down.first;
        const float *lower = across_values + row_values * down.second;
        const int32_t detail_y = static_cast<int32_t>(v * detail_texture.height);
        const size_t detail_row = static_cast<size_t>(v * detail_height) * detail_width;
        // A pixel's detail scale depends on its detail texel and modulation
        // cell alone: worked out once for the rows and the run of columns
        // sharing them.
        if (has_detail && (y == 0 || detail_y != scaled_detail_y || detail_row != scaled_detail_row)) {
            scaled_detail_y = detail_y;
            scaled_detail_row = detail_row;
            if (texels_in_order) {
                if (!modulations_known || modulations_row != detail_row) {
                    for (size_t run = 0; run < run_total; ++run)
                        modulations[run] = modulation_cells[detail_row + column_steps[run_starts[run]].detail_cell];
                    modulations_known = true;
                    modulations_row = detail_row;
                }
                scale_detail_runs(detail_pixels + (static_cast<size_t>(detail_y) * detail_side + first_texel) * 4,
                                  modulations, factor, run_total, run_scales.data());
                spread_run_scales(run_scales.data(), run_starts, run_total, runs_of_two, scales);
            } else {
                for (size_t run = 0; run + 1 < run_count; ++run) {
                    const int32_t first = run_starts[run], end = run_starts[run + 1];
                    const COLUMN &column = column_steps[first];
                    const uint8_t *d =
                        detail_pixels + (static_cast<size_t>(detail_y) * detail_side + column.detail_x) * 4;
                    std::fill(scales + first, scales + end,
                              detail_scale(d, modulation_cells[detail_row + column.detail_cell], factor));
                }
            }
        }
        const uint8_t *mean_row = mean_pixels + static_cast<size_t>(y) * width * 4;
        uint8_t *row = out_pixels + static_cast<size_t>(y) * width * 4;
        // The row's shares made once, not again for every four pixels.
        const float kept = 1 - fy;
        const FLOATS keep = {kept, kept, kept, kept}, take = {fy, fy, fy, fy};
        const int32_t whole = width & ~int32_t{3};
        for (int32_t x = 0; x < whole; x += 4) {
            FLOATS scale;
            std::memcpy(&scale, scales + x, sizeof scale);
            WORDS mean;
            std::memcpy(&mean, mean_row + static_cast<size_t>(x) * 4, sizeof mean);
            const WORDS made = texture_words(mean, upper + x, lower + x, stride, keep, take, scale);
            std::memcpy(row + static_cast<size_t>(x) * 4, &made, sizeof made);
        }
        if (whole < width) {
            // The row's last pixels through a padded block: nothing is read
            // or written past the row.
            const size_t bytes = static_cast<size_t>(width - whole) * 4;
            FLOATS scale;
            std::memcpy(&scale, scales + whole, sizeof scale);
            WORDS mean{};
            std::memcpy(&mean, mean_row + static_cast<size_t>(whole) * 4, bytes);
            const WORDS made = texture_words(mean, upper + whole, lower + whole, stride, keep, take, scale);
            std::memcpy(row + static_cast<size_t>(whole) * 4, &made, bytes);
        }
    }
    return true;
}

bool FACE_KIT_PART::apply_morph_weights(const std::vector<float> &difference_weights,
                                        const std::vector<float> &stat_weights, KIT_MESH *working) const
{
    if (difference_weights.size() != difference_morphs.size() || stat_weights.size() != stat_morphs.size())
        return false;
    // Only the positions move: the rest of the mesh is not copied.
    working->positions = current.positions;
    for (size_t i = 0; i < difference_morphs.size(); ++i)
        add_deltas(difference_morphs[i], difference_weights[i], &working->positions);
    for (size_t i = 0; i < stat_morphs.size(); ++i)
        add_deltas(stat_morphs[i], stat_weights[i], &working->positions);
    return true;
}
