// face_creation.cpp - the face of one picture: face data to a posed,
// textured and dressed face model.
#include "faces/face/face_creation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include "platform/processor_features.h"

#include <immintrin.h>
#define KVRN_WIDE_FACE_STEPS 1
#endif

#include "app/app_state.h"
#include "faces/face_styles.h"
#include "faces/face_system.h"
#include "faces/fg_image_copy.h"
#include "faces/picture_files.h"
#include "model/people/person.h"
#include "model/people/person_face.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/image.h"
#include "platform/pixel_bytes.h"
#include "platform/platform_random.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"
#include "platform/vond_string.h"

namespace {

#if defined(KVRN_WIDE_FACE_STEPS)
// Where the processor has AVX2, the blends and mip levels take eight
// texels a step, the baseline's operations in each half.
const bool wide_face_steps = processor_has_avx2();

#define KVRN_WIDE_FACE_STEP __attribute__((target("avx2"), always_inline)) inline
#endif

constexpr const char *CREATE_FACE_LOG_TAG = "create_face";
constexpr int PART_FACE = 0;
constexpr int PART_CAP = 3;
constexpr int PART_BODY = 4;
constexpr int PART_JACKET = 5;
constexpr int OVERLAY_SIDE = 512;
constexpr int BEARD_WIDTH = 460;
constexpr int BEARD_HEIGHT = 220;
constexpr int BEARD_LEFT = 26;
constexpr int BEARD_TOP = 272;
constexpr size_t PHOTOFIT_DATA_BYTES = 301;
constexpr size_t JPEG_BUFFER_START = 32768;
constexpr int EARS_OUT_MORPH = 13;
constexpr int CAP_LOGO_SIDE = 64;
constexpr int CAP_LOGO_X = 76;
constexpr int CAP_LOGO_Y = 254;
constexpr int JERSEY_LOGO_WIDTH = 140;
constexpr int JERSEY_LOGO_CENTRE = 350;
constexpr int JERSEY_LOGO_TOP = 344;

// A random integer in [low, high] divided by 1000.
float thousandths(int low, int high)
{
    return static_cast<float>(get_random_in_range(low, high)) / 1000.0f;
}

// trunc(rand / 32767 * span), at most span - 1 unless allowed up to span.
int scaled_draw(int span)
{
    return static_cast<int>(game_random_unit() * span);
}

// Colour 0xAARRGGBB from "#rrggbb", opaque.
constexpr uint32_t opaque(uint32_t rgb)
{
    return 0xFF000000u | rgb;
}

// The side of the square texture a team's kept pixels make; 0 for none.
int32_t team_texture_side(const std::vector<uint32_t> &pixels)
{
    const auto side = static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(pixels.size()))));
    return !pixels.empty() && static_cast<size_t>(side) * side == pixels.size() && side <= FG_IMAGE_MAX_SIDE ? side
                                                                                                             : 0;
}

// False, the texture untouched, for pixels that make none.
bool team_texture(const std::vector<uint32_t> &pixels, FG_IMAGE *texture)
{
    const int32_t side = team_texture_side(pixels);
    if (side == 0 || !texture->resize(side, side))
        return false;
    argb_words_to_rgba_bytes(pixels.data(), pixels.size(), texture->pixels.data());
    return true;
}

// A square picture into a team's cache slot; other shapes are scaled.
void store_team_texture(IMAGE *picture, std::vector<uint32_t> *pixels)
{
    if (picture->width != picture->height)
        picture->scale(OVERLAY_SIDE, OVERLAY_SIDE);
    pixels->clear();
    pixels->reserve(static_cast<size_t>(picture->width) * picture->height);
    for (int16_t y = 0; y < picture->height; ++y) {
        if (const uint32_t *row = picture->whole_row(y)) {
            pixels->insert(pixels->end(), row, row + picture->width);
            continue;
        }
        for (int16_t x = 0; x < picture->width; ++x)
            pixels->push_back(picture->get_pixel(x, y));
    }
}

TEAM_FACE_PICTURE *team_pictures(TEAM *team)
{
    if (!team->uniform_picture)
        team->uniform_picture = std::make_unique<TEAM_FACE_PICTURE>();
    return team->uniform_picture.get();
}

// A uniform file of the league's folder, copied there from the shared
// folder of that name when missing; then the same for the short name.
bool find_uniform_file(const FOLDER &league_folder, const char *shared_name, const VOND_STRING &name,
                       const VOND_STRING &short_name)
{
    if (league_folder.file_exists(name.c_str()))
        return true;
    FOLDER shared;
    const bool has_shared = shared.set_path("$MYCUSTDATA") && shared.enter_subfolder(shared_name, false);
    if (has_shared && shared.file_exists(name.c_str()))
        return shared.copy_file(name.c_str(), league_folder);
    if (league_folder.file_exists(short_name.c_str()))
        return league_folder.copy_file(short_name.c_str(), league_folder, name.c_str());
    if (has_shared && shared.file_exists(short_name.c_str()))
        return shared.copy_file(short_name.c_str(), league_folder, name.c_str());
    return false;
}

// A logo file of the league's folder, copied from the shared one when missing.
bool load_logo_file(const FOLDER &league_folder, const char *shared_name, const VOND_STRING &name, IMAGE *logo)
{
    if (!league_folder.file_exists(name.c_str())) {
        FOLDER shared;
        if (!shared.set_path("$MYCUSTDATA") || !shared.enter_subfolder(shared_name, false)
            || !shared.file_exists(name.c_str()) || !shared.copy_file(name.c_str(), league_folder))
            return false;
    }
    return logo->load_file(league_folder, name.c_str());
}

void draw_blended(IMAGE *target, const IMAGE &logo, int left, int top)
{
    for (int16_t y = 0; y < logo.height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target->height)
            continue;
        const uint32_t *from = logo.whole_row(y);
        uint32_t *to = target->whole_row(ty);
        for (int16_t x = 0; x < logo.width; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target->width)
                continue;
            const uint32_t colour = from ? from[x] : logo.get_pixel(x, y);
            const uint32_t alpha = colour >> 24;
            if (alpha == 0)
                continue;
            const uint32_t under = to ? to[tx] : target->get_pixel(static_cast<int16_t>(tx), static_cast<int16_t>(ty));
            const uint32_t blended
                = (under & 0xFF000000u) | (blend_pixel(colour, under, static_cast<uint8_t>(alpha)) & 0xFFFFFF);
            if (to)
                to[tx] = blended;
            else
                target->set_pixel(static_cast<int16_t>(tx), static_cast<int16_t>(ty), blended);
        }
    }
}

// A face picture's mask recoloured into the target: every coach's jacket
// is painted from the one mask, so it is held (as its runs: a few KB).
bool recoloured_mask(const FACE_SYSTEM *faces, const char *name, uint32_t first, uint32_t second, uint32_t third,
                     IMAGE *picture)
{
    const uint32_t colours[3] = {first, second, third};
    return faces->folder.file_exists(name) && read_recoloured_png_held_as_runs(faces->folder, name, colours, picture);
}

// Four pixels of 4 bytes each, R, G, B, A in memory, blended at once in
// 16-bit lanes; their A the top byte of each little-endian word. Each byte
// is (t * (255 - a) + s * a) / 255, the division a multiply and shifts that
// are exact up to 255 * 255, the most a blend can be. A clear pixel blends
// to the texture's own bytes, as if skipped.
#if defined(__SSE2__)
__m128i blend_four_pixels(__m128i over, __m128i under)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    // v / 255 is v * 0x8081 >> 23 for every v up to 255 * 255.
    const __m128i divisor = _mm_set1_epi16(static_cast<int16_t>(0x8081));
    // Each pixel's alpha in the lanes of its four bytes: lanes 3 and 7 of
    // each half, spread over their four.
    const auto alphas = [](__m128i lanes) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    };
    const auto mix = [&](__m128i s, __m128i t) {
        const __m128i a = alphas(s);
        const __m128i v = _mm_add_epi16(_mm_mullo_epi16(t, _mm_sub_epi16(full, a)), _mm_mullo_epi16(s, a));
        return _mm_srli_epi16(_mm_mulhi_epu16(v, divisor), 7);
    };
    const __m128i mixed = _mm_packus_epi16(mix(_mm_unpacklo_epi8(over, zero), _mm_unpacklo_epi8(under, zero)),
                                           mix(_mm_unpackhi_epi8(over, zero), _mm_unpackhi_epi8(under, zero)));
    // A clear pixel's blend is the texture's own, alpha too; any other's
    // alpha is set to 255.
    const __m128i alpha_byte = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(over, alpha_byte), zero);
    return _mm_or_si128(mixed, _mm_andnot_si128(clear, alpha_byte));
}
#endif

#if defined(KVRN_WIDE_FACE_STEPS)
// blend_four_pixels's mix of the widened bytes of four pixels.
KVRN_WIDE_FACE_STEP __m256i wide_mix(__m256i s, __m256i t)
{
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i divisor = _mm256_set1_epi16(static_cast<int16_t>(0x8081));
    const __m256i a =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i v =
        _mm256_add_epi16(_mm256_mullo_epi16(t, _mm256_sub_epi16(full, a)), _mm256_mullo_epi16(s, a));
    return _mm256_srli_epi16(_mm256_mulhi_epu16(v, divisor), 7);
}

// blend_four_pixels of eight pixels, its operations in each half.
KVRN_WIDE_FACE_STEP __m256i blend_eight_pixels(__m256i over, __m256i under)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i mixed =
        _mm256_packus_epi16(wide_mix(_mm256_unpacklo_epi8(over, zero), _mm256_unpacklo_epi8(under, zero)),
                            wide_mix(_mm256_unpackhi_epi8(over, zero), _mm256_unpackhi_epi8(under, zero)));
    const __m256i alpha_byte = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i clear = _mm256_cmpeq_epi32(_mm256_and_si256(over, alpha_byte), zero);
    return _mm256_or_si256(mixed, _mm256_andnot_si256(clear, alpha_byte));
}

// A run's pixels blended eight at a time, eight clear ones left as they
// are; the pixels done.
__attribute__((target("avx2"))) int32_t blend_wide_groups(const uint8_t *source, uint8_t *target, int32_t count)
{
    const __m256i alpha_byte = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int32_t x = 0;
    for (; x + 8 <= count; x += 8, source += 32, target += 32) {
        const __m256i over = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(source));
        if (_mm256_testz_si256(over, alpha_byte))
            continue;
        const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(target));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(target), blend_eight_pixels(over, under));
    }
    return x;
}
#endif

void blend_overlay(const FACE_OVERLAY &overlay, int left, int top, FG_IMAGE *texture)
{
    // Only the part over the texture; row pointers, since a byte store may
    // alias the pictures' own fields. The groups left out of the runs are
    // clear, which leave the texture as it is.
    const int32_t width = std::min(overlay.width, texture->width - left);
    const int32_t height = std::min(overlay.height, texture->height - top);
    for (const FACE_OVERLAY::RUN &run : overlay.runs) {
        if (run.y >= height)
            break;
        const uint8_t *source = overlay.pixels.data() + run.at;
        uint8_t *target = texture->pixel(left + run.x, top + run.y);
        const int32_t end = std::min(run.x + run.count, width);
        int32_t x = run.x;
#if defined(KVRN_WIDE_FACE_STEPS)
        if (wide_face_steps && end > x) {
            const int32_t done = blend_wide_groups(source, target, end - x);
            x += done;
            source += static_cast<size_t>(done) * 4;
            target += static_cast<size_t>(done) * 4;
        }
#endif
#if defined(__SSE2__)
        // Four clear pixels leave the texture as it is.
        for (; x + 4 <= end; x += 4, source += 16, target += 16) {
            uint64_t halves[2];
            std::memcpy(halves, source, sizeof halves);
            if (((halves[0] | halves[1]) & 0xFF000000FF000000u) == 0)
                continue;
            const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source));
            const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i *>(target));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(target), blend_four_pixels(over, under));
        }
#endif
        for (; x < end; ++x, source += 4, target += 4) {
            const uint32_t a = source[3];
            if (a == 0)
                continue;
            for (int c = 0; c < 3; ++c)
                target[c] = static_cast<uint8_t>((target[c] * (255 - a) + source[c] * a) / 255);
            target[3] = 255;
        }
    }
}

const FACE_STYLE *find_style(const FACE_STYLE_LIST *lists, int32_t colour, int32_t id)
{
    if (colour < 1 || colour > FACE_HAIR_COLOURS)
        return nullptr;
    for (const std::unique_ptr<FACE_STYLE> &style : lists[colour])
        if (style->id == id)
            return style.get();
    return nullptr;
}

// Step 2 of the face: the person's stored face; false when it is none or
// does not parse or fit the model.
bool set_stored_face(FACE_SYSTEM *faces, PERSON *person, int16_t stored_age, FACE_KIT_FACE *kit_face)
{
    PERSON_FACE &data = *person->face;
    if (data.face_data.empty() || !faces->model)
        return false;
    bool swapped = data.builder_flag == 1;
    int result = kit_face->parse(data.face_data.data(), data.face_data.size(), swapped);
    if (result == KIT_PARSE_OTHER_ORDER) {
        swapped = !swapped;
        result = kit_face->parse(data.face_data.data(), data.face_data.size(), swapped);
    }
    if (result != KIT_PARSE_OK)
        return false;
    if (swapped)
        data.weight_factor = person->get_weight_factor();
    data.builder_flag = 0;
    if (!faces->model->set_face(*kit_face))
        return false;
    if (faces->age < stored_age - 1 || faces->age > stored_age + 1) {
        faces->model->set_age(KIT_SELECTOR::SHAPE, 0, faces->age);
        faces->model->set_age(KIT_SELECTOR::TEXTURE, 0, faces->age);
    }
    if (data.face_aux_5 == 0)
        faces->ears_out = data.face_aux_4;
    faces->bmi_factor = static_cast<float>(data.weight_factor);
    faces->hair_colour = data.hair_colour;
    faces->hair_style = data.hair_style;
    faces->beard = data.beard_style;
    return true;
}

void set_random_face(FACE_SYSTEM *faces, PERSON *person)
{
    const int first = get_random_in_range(0, 100);
    faces->ears_out = static_cast<uint8_t>(get_random_in_range(0, first < 30 ? 20 : first < 60 ? 50 : 100));
    faces->bmi_factor = person->get_weight_factor();
    faces->hair_colour = person->choose_hair_colour();
    faces->hair_style = static_cast<int16_t>(hair_style_count > 0 ? get_random_in_range(1, hair_style_count) : 0);
    faces->beard = person->choose_beard_style();
    draw_random_face_factors(faces);
    faces->model = faces->model_index >= 0 && static_cast<size_t>(faces->model_index) < faces->models.size()
                     ? faces->models[static_cast<size_t>(faces->model_index)].get()
                     : nullptr;
    if (!faces->model)
        return;
    FACE_KIT_MODEL &model = *faces->model;
    model.reset_to_average();
    RANDOM_GENERATOR generator;
    seed_random_generator(&generator, static_cast<uint32_t>(game_rand()) << 10 | static_cast<uint32_t>(game_rand() % 600));
    model.random_face(faces->race_group, &generator);
    for (KIT_SELECTOR selector : {KIT_SELECTOR::SHAPE, KIT_SELECTOR::TEXTURE})
        model.set_age(selector, faces->race_group, faces->age);
    for (KIT_SELECTOR selector : {KIT_SELECTOR::SHAPE, KIT_SELECTOR::TEXTURE})
        model.set_gender(selector, faces->race_group, faces->gender_value);
    for (KIT_SELECTOR selector : {KIT_SELECTOR::SHAPE, KIT_SELECTOR::TEXTURE})
        model.set_deviation(1, selector, faces->deviation_scale_1);
    for (KIT_SELECTOR selector : {KIT_SELECTOR::SHAPE, KIT_SELECTOR::TEXTURE})
        model.set_deviation(2, selector, faces->deviation_scale_2);
    if (faces->ethnicity == 5)
        model.set_race_mix(thousandths(-1500, 1500));
}

// Step 6: the detail texture, or null.
const FG_IMAGE *choose_detail_texture(FACE_SYSTEM *faces, PERSON *person, const FACE_KIT_FACE &kit_face)
{
    PERSON_FACE &data = *person->face;
    if (data.face_data.size() >= PHOTOFIT_DATA_BYTES || data.face_aux_5 != 0) {
        if (kit_face.jpeg.empty())
            return nullptr;
        if (faces->jpeg_buffer.size() < std::max(JPEG_BUFFER_START, kit_face.jpeg.size()))
            faces->jpeg_buffer.resize(std::max(JPEG_BUFFER_START, kit_face.jpeg.size()));
        std::copy(kit_face.jpeg.begin(), kit_face.jpeg.end(), faces->jpeg_buffer.begin());
        IMAGE decoded;
        if (!decoded.read_jpeg_buffer(faces->jpeg_buffer.data(), static_cast<int32_t>(kit_face.jpeg.size())))
            return nullptr;
        copy_image_to_fg_image(&faces->photofit_texture, decoded);
        return &faces->photofit_texture;
    }
    int16_t band = data.face_aux_6, index = data.face_aux_7;
    if (person->gender == 1) {
        band = 0;
        index = 0;
    } else if (faces->age >= 51) {
        if (band != 2 || index < 0 || index > 1)
            index = static_cast<int16_t>(get_random_in_range(0, 1));
        band = 2;
    } else if (faces->age < 33) {
        if (band != 0 || index < 0 || index > 19)
            index = static_cast<int16_t>(get_random_in_range(0, 19));
        band = 0;
    } else {
        if (band != 1 || index < 0 || index > 9)
            index = static_cast<int16_t>(get_random_in_range(0, 9));
        band = 1;
    }
    faces->detail_band = band;
    faces->detail_index = index;
    return faces->detail_texture(band, index);
}

bool apply_morphs(FACE_SYSTEM *faces, FACE_MODEL_PART *part, int position, bool photofit)
{
    std::vector<float> difference(part->kit.difference_morph_count(), 0.0f);
    std::vector<float> stat(part->kit.stat_morph_count(), 0.0f);
    if (position == PART_FACE) {
        const FACE_MORPH_WEIGHTS weights = draw_expression_weights(faces->expression, faces->ears_out, photofit);
        for (size_t i = 0; i < 6 && i < difference.size(); ++i)
            difference[i] = weights.expression[i];
        if (difference.size() > EARS_OUT_MORPH)
            difference[EARS_OUT_MORPH] = weights.ears_out;
    } else if ((position == 1 || position == 2) && faces->yaw != 0.0f) {
        float weight = 0;
        const int morph = gaze_morph(faces->yaw, &weight);
        if (morph >= 0 && static_cast<size_t>(morph) < stat.size())
            stat[static_cast<size_t>(morph)] = weight;
    } else {
        return true;
    }
    KIT_MESH working;
    if (!part->kit.apply_morph_weights(difference, stat, &working)) {
        add_to_log_file(CREATE_FACE_LOG_TAG, "Error encountered applying morph states");
        return false;
    }
    part->kit.mesh().positions = std::move(working.positions);
    return true;
}

// The part's texture and mip levels are what these uniform pixels make:
// comparing the texture with the pixels' conversion, without writing it,
// costs less than converting them into it and building the levels again.
// The conversion reorders each pixel's bytes alone, so equal bytes mean
// equal pixels.
bool team_texture_is_kept(const FACE_MODEL_PART &part, const std::vector<uint32_t> &pixels)
{
    if (!part.team_texture_current || !part.team_sourced || pixels.empty()
        || team_texture_side(pixels) != part.texture.width || part.texture.height != part.texture.width
        || part.texture.pixels.size() != pixels.size() * 4)
        return false;
    return argb_words_match_rgba_bytes(pixels.data(), pixels.size(), part.texture.pixels.data());
}

// team_texture_is_kept() known without the comparison: the part's texture
// and levels were made from these pixels, or found equal to them, by the
// face made just before, and nothing has written them since (trusted).
bool team_texture_is_trusted(const FACE_MODEL_PART &part, const std::vector<uint32_t> &pixels, bool trusted)
{
    return trusted && part.team_texture_current && part.team_sourced && !pixels.empty()
        && team_texture_side(pixels) == part.texture.width && part.texture.height == part.texture.width
        && part.texture.pixels.size() == pixels.size() * 4;
}

// Either of the two.
bool team_texture_is_current(const FACE_MODEL_PART &part, const std::vector<uint32_t> &pixels, bool trusted)
{
    return team_texture_is_trusted(part, pixels, trusted) || team_texture_is_kept(part, pixels);
}

// The part's texture is a copy of this default texture, and its levels
// were built from it since: a teamless picture after another takes both.
bool default_texture_is_kept(const FACE_MODEL_PART &part, const FG_IMAGE *texture)
{
    return texture && part.default_source == texture && part.mip_levels_current;
}

// A default texture made again may hold other pixels at the same address.
void forget_default_textures(FACE_SYSTEM *faces)
{
    for (const std::unique_ptr<FACE_MODEL_PART> &part : faces->parts)
        part->default_source = nullptr;
}

// The team's kept pixels converted over the part's own texture, which
// keeps its buffer at the same side (every byte is written): a team's
// texture taken from card to card is not made in a fresh buffer, cleared
// and then overwritten. False, the texture untouched, for pixels that make
// none.
bool take_team_texture(FACE_MODEL_PART *part, const std::vector<uint32_t> *pixels)
{
    if (!pixels)
        return false;
    const int32_t side = team_texture_side(*pixels);
    if (side == 0 || !part->texture.resize(side, side))
        return false;
    argb_words_to_rgba_bytes(pixels->data(), pixels->size(), part->texture.pixels.data());
    part->team_sourced = true;
    return true;
}

// Step 7.7: the part's texture for the cap, the jersey or the jacket; false
// for a part that keeps its own. kept: the part already holds the team's
// texture and its levels. trusted: as team_texture_is_trusted() takes it.
bool retexture_part(FACE_SYSTEM *faces, FACE_MODEL_PART *part, int position, bool trusted, bool *kept)
{
    TEAM *team = faces->team;
    // The uniform pixels the part's texture was converted from, if it was,
    // or the default texture it copies. A texture is painted or copied over
    // the part's own, whose buffer stays at the same side: not a fresh
    // buffer cleared, written and moved in while the old one is let go.
    const std::vector<uint32_t> *source = nullptr;
    const FG_IMAGE *default_source = nullptr;
    const FG_IMAGE *copied = nullptr;
    bool painted = false;
    *kept = false;
    if (position == PART_CAP) {
        if (team) {
            if (team->uniform_picture && team_texture_is_current(*part, team->uniform_picture->mask_pixels, trusted)) {
                *kept = true;
                return true;
            }
            if (team->uniform_picture && take_team_texture(part, &team->uniform_picture->mask_pixels)) {
                source = &team->uniform_picture->mask_pixels;
            } else if (make_cap_overlay(faces, team, &part->texture)) {
                // The painted cap is also kept as the team's pixels: the
                // next picture of the team compares the texture with them
                // instead of converting them and building the levels again.
                // A cap scaled for keeping differs from them, and is not
                // found kept.
                painted = true;
                if (team->uniform_picture)
                    source = &team->uniform_picture->mask_pixels;
            }
        } else {
            if (!faces->default_cap_texture) {
                forget_default_textures(faces);
                faces->default_cap_texture = std::make_unique<FG_IMAGE>();
                make_cap_overlay(faces, nullptr, faces->default_cap_texture.get());
            }
            if (default_texture_is_kept(*part, faces->default_cap_texture.get())) {
                *kept = true;
                return true;
            }
            copied = faces->default_cap_texture.get();
            default_source = copied;
        }
    } else if (position == PART_BODY && faces->clothing == 1) {
        if (team) {
            // The kept jersey is converted once; only a team without one
            // loads or paints it first.
            if (team->uniform_picture && team_texture_is_current(*part, team->uniform_picture->pixels, trusted)) {
                *kept = true;
                return true;
            }
            const auto jersey = [team] { return team->uniform_picture ? &team->uniform_picture->pixels : nullptr; };
            if (!take_team_texture(part, jersey())) {
                if (!load_team_jersey_texture(team))
                    apply_jersey_style(team, faces, team->jersey_style > 0 ? team->jersey_style : 0);
                if (take_team_texture(part, jersey()))
                    source = jersey();
            } else {
                source = jersey();
            }
        } else {
            if (!faces->default_body_texture)
                make_body_texture(faces);
            if (default_texture_is_kept(*part, faces->default_body_texture.get())) {
                *kept = true;
                return true;
            }
            copied = faces->default_body_texture.get();
            default_source = copied;
        }
    } else if (position == PART_JACKET && faces->clothing == 2) {
        make_jacket_texture(team, faces);
        copied = faces->jacket_texture.get();
    } else {
        return false;
    }
    if (copied && copied->is_empty())
        copied = nullptr;
    // A jacket that could not be painted is drawn in the part's own picture.
    if (position == PART_JACKET && !copied)
        faces->read_part_texture(part);
    if (source || painted || copied) {
        if (copied)
            part->texture = *copied;
        part->mip_levels_current = false;
        // Current again only once the levels are built from it.
        part->team_texture_current = false;
        // Only a texture taken from a team's pixels, or painted as they
        // were kept, can be found kept by them.
        part->team_sourced = source != nullptr;
        part->default_source = default_source;
    }
    return true;
}

} // namespace

void draw_random_face_factors(FACE_SYSTEM *faces)
{
    const auto draw = [] { return static_cast<int>(game_random_unit() * 101); };
    const auto capped = [](int base, int span, int most) {
        return std::min(most, base + static_cast<int>(game_random_unit() * span));
    };
    int d = draw();
    int value = d <= 4 ? get_random_in_range(0, 100)
              : d <= 9 ? capped(100, 101, 200)
              : d < 80 ? get_random_in_range(200, 700)
              : d <= 84 ? get_random_in_range(700, 800)
              : d < 90 ? get_random_in_range(800, 900)
              : d <= 94 ? get_random_in_range(900, 1000)
                        : get_random_in_range(1000, 1100);
    const bool female = faces->person && faces->person->gender == 1;
    faces->gender_value = static_cast<float>(female ? value : -value) / 1000.0f;
    d = draw();
    value = d <= 4 ? capped(1200, 701, 1900)
          : d <= 9 ? capped(100, 701, 800)
          : d < 20 ? get_random_in_range(1150, 1250)
          : d < 30 ? get_random_in_range(750, 850)
          : d < 55 ? get_random_in_range(1050, 1150)
          : d < 80 ? get_random_in_range(850, 950)
                   : get_random_in_range(900, 1100);
    faces->deviation_scale_1 = static_cast<float>(value) / 1000.0f;
    d = draw();
    value = d <= 2 ? capped(1200, 301, 1500)
          : d <= 5 ? capped(500, 301, 800)
          : d <= 11 ? get_random_in_range(1150, 1250)
          : d <= 17 ? get_random_in_range(750, 850)
          : d < 48 ? get_random_in_range(1050, 1150)
          : d <= 77 ? get_random_in_range(850, 950)
                    : get_random_in_range(900, 1100);
    faces->deviation_scale_2 = static_cast<float>(value) / 1000.0f;
}

void set_ethnicity(FACE_SYSTEM *faces, int32_t ethnicity)
{
    faces->ethnicity = ethnicity;
    faces->race_group = ethnicity >= 1 && ethnicity <= 3 ? ethnicity : 4;
}

void store_face_state(PERSON_FACE *face, const FACE_SYSTEM *faces, const FACE_KIT_FACE &kit_face)
{
    face->face_aux_1 = faces->age;
    face->face_aux_2 = faces->team_id;
    face->face_aux_3 = faces->weight;
    face->beard_style = faces->beard;
    face->weight_factor = faces->bmi_factor;
    face->face_aux_4 = faces->ears_out;
    face->hair_colour = faces->hair_colour;
    face->hair_style = faces->hair_style;
    face->face_aux_6 = faces->detail_band;
    face->face_aux_7 = faces->detail_index;
    face->face_data = kit_face.serialize();
    face->builder_flag = 0;
}

FACE_MORPH_WEIGHTS draw_expression_weights(int32_t expression, uint8_t ears_out, bool photofit)
{
    FACE_MORPH_WEIGHTS weights;
    float *w = weights.expression;
    switch (expression) {
    case 1:
        w[0] = thousandths(100, 250);
        w[1] = thousandths(150, 250);
        w[3] = thousandths(700, 1000);
        break;
    case 2:
        w[0] = 0.05f;
        w[1] = thousandths(120, 220);
        w[3] = thousandths(700, 1000);
        break;
    case 3:
        if (get_random_in_range(0, 100) >= 50)
            w[4] = thousandths(0, 500);
        break;
    case 4:
    case 5: {
        const int d = get_random_in_range(0, 100);
        if (d < 30) {
            w[4] = thousandths(0, 100);
        } else if (d < 60) {
            w[4] = expression == 4 ? thousandths(200, 600) : thousandths(200, 800);
        } else if (expression == 4) {
            w[4] = thousandths(200, 600);
            w[5] = thousandths(200, 600);
        } else {
            w[4] = thousandths(400, 600);
            w[5] = thousandths(800, 1000);
        }
        break;
    }
    default:
        break;
    }
    weights.ears_out = photofit ? 0.0f : static_cast<float>(ears_out) / 100.0f;
    return weights;
}

int gaze_morph(float yaw, float *weight)
{
    if (yaw == 0.0f)
        return -1;
    const float size = std::fabs(yaw);
    int k = 24;
    for (int step = 1; step <= 23; ++step)
        if (size < 0.01f * static_cast<float>(step)) {
            k = step;
            break;
        }
    *weight = 0.0325f * static_cast<float>(k);
    return yaw > 0 ? 2 : 1;
}

bool apply_hair_overlay(FG_IMAGE *face_texture, const FACE_SYSTEM *faces)
{
    if (faces->hair_style < 1)
        return true;
    const FACE_STYLE *style = find_style(hair_styles, faces->hair_colour, faces->hair_style);
    const FACE_OVERLAY *picture = style ? style->picture.overlay() : nullptr;
    if (!picture || picture->width != OVERLAY_SIDE || picture->height != OVERLAY_SIDE
        || face_texture->width < OVERLAY_SIDE || face_texture->height < OVERLAY_SIDE)
        return false;
    blend_overlay(*picture, 0, 0, face_texture);
    return true;
}

bool apply_beard_overlay(FG_IMAGE *face_texture, const FACE_SYSTEM *faces)
{
    if (faces->beard < 1)
        return true;
    const FACE_STYLE *style = find_style(beard_styles, faces->hair_colour, faces->beard);
    const FACE_OVERLAY *picture = style ? style->picture.overlay() : nullptr;
    if (!picture || picture->width != BEARD_WIDTH || picture->height != BEARD_HEIGHT
        || face_texture->width < BEARD_LEFT + BEARD_WIDTH || face_texture->height < BEARD_TOP + BEARD_HEIGHT)
        return false;
    blend_overlay(*picture, BEARD_LEFT, BEARD_TOP, face_texture);
    return true;
}

bool make_cap_overlay(FACE_SYSTEM *faces, TEAM *team, FG_IMAGE *cap_texture)
{
    const uint32_t main = team ? team->get_ballcaps_main_color() : opaque(0x222222);
    const uint32_t visor = team ? team->get_ballcaps_visor_color() : opaque(0x000000);
    DATABASE *database = app_state.database;
    if (team && database && database->ballcaps_folder) {
        VOND_STRING name, short_name;
        team->make_caps_file_name(&name, false);
        team->make_caps_file_name(&short_name, true);
        IMAGE picture;
        if (find_uniform_file(*database->ballcaps_folder, "ballcaps", name, short_name)
            && read_png_picture_held_as_runs(*database->ballcaps_folder, name.c_str(), &picture)) {
            if (cap_texture)
                copy_image_to_fg_image(cap_texture, picture);
            store_team_texture(&picture, &team_pictures(team)->mask_pixels);
            return true;
        }
    }
    // Every team's cap is painted from this one pattern, held as its runs
    // (a few colours: a few KB where its decoding is 1 MB), whose colours
    // are filtered rather than its every pixel.
    IMAGE &picture = faces->uniform_work();
    // Without a kit picture only the team's kept cap is painted: the uniform
    // rebuild of every new team keeps no face texture of its own.
    const bool painted = cap_texture || team;
    const uint32_t colours[3] = {main, 0xFFC0C0C0u, visor};
    if (!faces->folder.file_exists("baseball_cap_base.png")
        || !(painted ? read_recoloured_png_held_as_runs(faces->folder, "baseball_cap_base.png", colours, &picture)
                     : read_png_picture_held_as_runs(faces->folder, "baseball_cap_base.png", &picture)))
        return false;
    if (painted) {
        if (team)
            draw_cap_logo(team, &picture);
        if (cap_texture)
            copy_image_to_fg_image(cap_texture, picture);
        if (team)
            store_team_texture(&picture, &team_pictures(team)->mask_pixels);
    }
    return true;
}

bool draw_cap_logo(TEAM *team, IMAGE *cap)
{
    if (!cap)
        return false;
    DATABASE *database = app_state.database;
    IMAGE logo;
    bool loaded = false;
    if (database && database->ballcaps_folder) {
        VOND_STRING name;
        team->make_caps_logo_file_name(&name, true);
        loaded = load_logo_file(*database->ballcaps_folder, "ballcaps", name, &logo);
    }
    if (loaded) {
        logo.scale(CAP_LOGO_SIDE, CAP_LOGO_SIDE);
        draw_blended(cap, logo, CAP_LOGO_X, CAP_LOGO_Y);
    } else if (const IMAGE *small = team->get_logo_image(CAP_LOGO_SIDE, CAP_LOGO_SIDE)) {
        draw_blended(cap, *small, CAP_LOGO_X, CAP_LOGO_Y);
    }
    return true;
}

bool draw_jersey_logo(TEAM *team, IMAGE *jersey)
{
    DATABASE *database = app_state.database;
    if (!team || !jersey || !database || !database->jerseys_folder)
        return true;
    VOND_STRING name;
    team->make_jerseys_logo_file_name(&name, true);
    IMAGE logo;
    if (!load_logo_file(*database->jerseys_folder, "jerseys", name, &logo))
        return true;
    if (logo.width > JERSEY_LOGO_WIDTH)
        logo.scale(JERSEY_LOGO_WIDTH,
                   static_cast<int16_t>(logo.height / (static_cast<double>(logo.width) / JERSEY_LOGO_WIDTH)));
    draw_blended(jersey, logo, JERSEY_LOGO_CENTRE - logo.width / 2, JERSEY_LOGO_TOP);
    return true;
}

bool load_team_jersey_texture(TEAM *team)
{
    if (team->uniform_picture)
        team->uniform_picture->pixels.clear();
    DATABASE *database = app_state.database;
    if (!database || !database->jerseys_folder)
        return false;
    VOND_STRING name, short_name;
    team->make_jerseys_file_name(&name, false);
    team->make_jerseys_file_name(&short_name, true);
    // Decoded into the face system's uniform picture when there is one: its
    // block, of a uniform's size, is taken again (the decoding writes every
    // pixel) instead of a second one made beside the team's.
    IMAGE own_picture;
    IMAGE &picture = face_system ? face_system->uniform_work() : own_picture;
    if (!find_uniform_file(*database->jerseys_folder, "jerseys", name, short_name)
        || !read_png_picture_held_as_runs(*database->jerseys_folder, name.c_str(), &picture))
        return false;
    store_team_texture(&picture, &team_pictures(team)->pixels);
    return true;
}

void find_team_uniform_files(const TEAM *team)
{
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    VOND_STRING name, short_name;
    if (database->ballcaps_folder) {
        team->make_caps_file_name(&name, false);
        team->make_caps_file_name(&short_name, true);
        find_uniform_file(*database->ballcaps_folder, "ballcaps", name, short_name);
    }
    if (database->jerseys_folder) {
        team->make_jerseys_file_name(&name, false);
        team->make_jerseys_file_name(&short_name, true);
        find_uniform_file(*database->jerseys_folder, "jerseys", name, short_name);
    }
}

bool get_team_cap_texture(const TEAM *team, FG_IMAGE *texture)
{
    return team->uniform_picture && team_texture(team->uniform_picture->mask_pixels, texture);
}

bool get_team_jersey_texture(const TEAM *team, FG_IMAGE *texture)
{
    return team->uniform_picture && team_texture(team->uniform_picture->pixels, texture);
}

bool make_body_texture(FACE_SYSTEM *faces)
{
    IMAGE picture;
    if (!recoloured_mask(faces, "body.png", opaque(0x000000), opaque(0xFFFFFF), opaque(0x0056C0), &picture))
        return false;
    forget_default_textures(faces);
    faces->default_body_texture = std::make_unique<FG_IMAGE>();
    copy_image_to_fg_image(faces->default_body_texture.get(), picture);
    return true;
}

bool make_jacket_texture(TEAM *team, FACE_SYSTEM *faces)
{
    static constexpr uint32_t SHIRTS[4] = {0xffffff, 0x000000, 0xf1ede2, 0xd1eaf6};
    static constexpr uint32_t JACKETS[6] = {0x0b2a51, 0x382314, 0x000000, 0xbfbfbf, 0x535353, 0xCFC2A3};
    const uint32_t shirt = opaque(SHIRTS[std::min(3, scaled_draw(4))]);
    const uint32_t jacket = opaque(JACKETS[std::min(5, scaled_draw(6))]);
    uint32_t third = 0;
    if (team) {
        third = team->get_background_color();
    } else {
        uint32_t rgb = 0;
        for (int channel = 0; channel < 3; ++channel)
            rgb = rgb << 8 | static_cast<uint32_t>(std::min(255, scaled_draw(256)));
        third = opaque(rgb);
    }
    IMAGE picture;
    if (!recoloured_mask(faces, "jacket.png", shirt, jacket, third, &picture))
        return false;
    // Over the last jacket's buffer: every byte is written.
    if (!faces->jacket_texture)
        faces->jacket_texture = std::make_unique<FG_IMAGE>();
    copy_image_to_fg_image(faces->jacket_texture.get(), picture);
    return true;
}

bool copy_fg_image_to_image(const FG_IMAGE &fg_image, IMAGE *image)
{
    if (image->width != fg_image.width || image->height != fg_image.height || !image->has_pixels())
        image->create(static_cast<int16_t>(fg_image.width), static_cast<int16_t>(fg_image.height));
    for (int32_t y = 0; y < fg_image.height; ++y) {
        uint32_t *row = image->whole_row(y);
        const uint8_t *p = fg_image.pixel(0, y);
        for (int32_t x = 0; x < fg_image.width; ++x, p += 4) {
            const uint32_t colour = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16
                                  | static_cast<uint32_t>(p[1]) << 8 | p[2];
            if (row)
                row[x] = colour;
            else
                image->set_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
        }
    }
    return true;
}

#if defined(KVRN_WIDE_FACE_STEPS)
namespace {

// The sums of a row's texel pairs, eight texels: each texel's four bytes
// in 16-bit lanes, as the baseline's pairs below make them in each half.
KVRN_WIDE_FACE_STEP __m256i wide_pair_sums(const uint8_t *row)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i texels =
        _mm256_shuffle_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(row)), _MM_SHUFFLE(3, 1, 2, 0));
    return _mm256_add_epi16(_mm256_unpacklo_epi8(texels, zero), _mm256_unpackhi_epi8(texels, zero));
}

KVRN_WIDE_FACE_STEP __m256i wide_means(const uint8_t *top, const uint8_t *bottom)
{
    return _mm256_srli_epi16(_mm256_add_epi16(wide_pair_sums(top), wide_pair_sums(bottom)), 2);
}

// A level's row eight texels at a time, each the floored mean of its four
// below (rows with two texels below each): the baseline's two at a time
// twice over, its packing's halves put back in order. The bytes of the
// rows below it stopped at.
__attribute__((target("avx2"))) size_t wide_level_row(const uint8_t *top, const uint8_t *bottom, size_t row_bytes,
                                                      uint8_t *out)
{
    size_t at = 0;
    for (; at + 64 <= row_bytes; at += 64, out += 32) {
        const __m256i packed = _mm256_packus_epi16(wide_means(top + at, bottom + at),
                                                   wide_means(top + at + 32, bottom + at + 32));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out),
                            _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0)));
    }
    return at;
}

} // namespace
#endif

void build_mip_levels(FACE_MODEL_PART *part)
{
    const int32_t w = part->texture.width, h = part->texture.height;
    part->texture_holds_mip_levels = false;
    part->mip_levels_current = false;
    part->mip_levels_opaque = false;
    if (w <= 0 || h <= 0 || (part->kit.vertex_count() > 0 && !part->kit.has_vertex_uvs() && !part->kit.has_facet_uvs())) {
        part->mip_levels.clear();
        return;
    }
    const int count = integer_log2(static_cast<uint32_t>(std::max(w, h))) + 1;
    part->mip_levels.resize(static_cast<size_t>(count));
    // Level 0 is the texture itself: its entry keeps the sides alone.
    FG_IMAGE &base = part->mip_levels[0];
    base.width = w;
    base.height = h;
    base.pixels.clear();
    base.pixels.shrink_to_fit();
    for (int k = 1; k < count; ++k) {
        const FG_IMAGE &below = mip_level(*part, static_cast<size_t>(k - 1));
        FG_IMAGE &level = part->mip_levels[static_cast<size_t>(k)];
        const int32_t lw = std::max(1, w >> k), lh = std::max(1, h >> k);
        if (level.width != lw || level.height != lh)
            level.resize(lw, lh);
        // Each texel the mean of its four below, by row pointers: a side of
        // one repeats its only column or row. The four bytes of a texel are
        // summed at once in two words of 16-bit lanes (four bytes sum to at
        // most 1020), which floors each channel's mean as byte sums would.
        const size_t second_column = below.width > 1 ? 4 : 0;
        const auto word = [](const uint8_t *at) {
            uint32_t value;
            std::memcpy(&value, at, sizeof value);
            return value;
        };
        constexpr uint32_t LANES = 0x00FF00FFu;
        for (int32_t y = 0; y < lh; ++y) {
            const uint8_t *top = below.pixel(0, std::min(y * 2, below.height - 1));
            const uint8_t *bottom = below.pixel(0, std::min(y * 2 + 1, below.height - 1));
            uint8_t *out = level.pixel(0, y);
            size_t at = 0;
#if defined(__SSE2__)
            // Two texels at once where a row has two below each: the four
            // texels of a row's 16 bytes set apart as the pairs' first and
            // second in 16-bit lanes, summed, as the words below would be;
            // four texels, two such means packed, where the row has them.
            if (second_column != 0) {
#if defined(KVRN_WIDE_FACE_STEPS)
                if (wide_face_steps) {
                    at = wide_level_row(top, bottom, static_cast<size_t>(lw) * 8, out);
                    out += at / 2;
                }
#endif
                const __m128i zero = _mm_setzero_si128();
                const auto pair_sums = [&zero](const uint8_t *row) {
                    const __m128i texels = _mm_shuffle_epi32(
                        _mm_loadu_si128(reinterpret_cast<const __m128i *>(row)), _MM_SHUFFLE(3, 1, 2, 0));
                    return _mm_add_epi16(_mm_unpacklo_epi8(texels, zero), _mm_unpackhi_epi8(texels, zero));
                };
                const auto means = [&](size_t from) {
                    return _mm_srli_epi16(_mm_add_epi16(pair_sums(top + from), pair_sums(bottom + from)), 2);
                };
                for (; at + 32 <= static_cast<size_t>(lw) * 8; at += 32, out += 16)
                    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(means(at), means(at + 16)));
                for (; at + 16 <= static_cast<size_t>(lw) * 8; at += 16, out += 8) {
                    const __m128i two = means(at);
                    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(two, two));
                }
            }
#endif
            for (; at < static_cast<size_t>(lw) * 8; at += 8, out += 4) {
                const uint32_t a = word(top + at), b = word(top + at + second_column), c = word(bottom + at),
                               d = word(bottom + at + second_column);
                const uint32_t even = (a & LANES) + (b & LANES) + (c & LANES) + (d & LANES);
                const uint32_t odd = (a >> 8 & LANES) + (b >> 8 & LANES) + (c >> 8 & LANES) + (d >> 8 & LANES);
                const uint32_t mean = (even >> 2 & LANES) | (odd >> 2 & LANES) << 8;
                std::memcpy(out, &mean, sizeof mean);
            }
        }
    }
    // A floored mean of four alphas is 255 only when all four are. With
    // sides of powers of two every level's texels are means of the whole
    // level below, so the last level's one texel is opaque exactly when
    // the texture is; a texture with other sides is read whole.
    constexpr size_t ALPHA = 3;   // a texel's fourth byte
    if (std::has_single_bit(static_cast<uint32_t>(w)) && std::has_single_bit(static_cast<uint32_t>(h))) {
        part->mip_levels_opaque = mip_level(*part, static_cast<size_t>(count - 1)).pixels[ALPHA] == 255;
    } else {
        uint8_t lowest = 255;
        const std::vector<uint8_t> &texels = part->texture.pixels;
        for (size_t at = ALPHA; at < texels.size(); at += 4)
            lowest = std::min(lowest, texels[at]);
        part->mip_levels_opaque = lowest == 255;
    }
    part->flags.mip_levels_ready = true;
    part->mip_levels_current = true;
}

namespace {

// A face's normal, made of unit length, added to each of its corners'; a
// face of no area adds nothing.
template <int CORNERS>
void add_unit_normal(const uint32_t *corners, const float normal[3], float *normals)
{
    const float length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    if (length <= 0.0f)
        return;
    const float unit[3] = {normal[0] / length, normal[1] / length, normal[2] / length};
    for (int i = 0; i < CORNERS; ++i) {
        float *to = normals + static_cast<size_t>(corners[i]) * 3;
        to[0] += unit[0];
        to[1] += unit[1];
        to[2] += unit[2];
    }
}

#if defined(__SSE2__)
// A vertex's x, y and z in the first three lanes; the fourth is not used.
__m128 point_lanes(const float *positions, size_t count, uint32_t index)
{
    const float *at = positions + static_cast<size_t>(index) * 3;
    if (index + 1 < count)
        return _mm_loadu_ps(at);   // the next vertex's x in the fourth lane
    return _mm_setr_ps(at[0], at[1], at[2], 0.0f);
}
#endif

// The normals of the part's current positions, and the positions they are of.
// Each corner is read once into a local and a face's unit normal divided
// once for all its corners: the same float operations in the same order as
// working each out per corner, so the same bytes.
void work_out_normals(FACE_MODEL_PART *part)
{
    const KIT_MESH &mesh = part->kit.mesh();
    const size_t count = mesh.vertex_count();
    part->normals.assign(count * 3, 0.0f);
    const float *positions = mesh.positions.data();
    float *normals = part->normals.data();
    struct POINT {
        float x, y, z;
    };
    const auto point = [positions](uint32_t index) {
        const float *at = positions + static_cast<size_t>(index) * 3;
        return POINT{at[0], at[1], at[2]};
    };
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const uint32_t *c = &mesh.triangles[t];
        const POINT p0 = point(c[0]), p1 = point(c[1]), p2 = point(c[2]);
        const float a[3] = {p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
        const float b[3] = {p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
        const float normal[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        add_unit_normal<3>(c, normal, normals);
    }
    for (size_t q = 0; q + 3 < mesh.quads.size(); q += 4) {
        const uint32_t *c = &mesh.quads[q];
#if defined(__SSE2__)
        // The three axes' sums in three lanes, each lane's operations those
        // of the plain sums below.
        const __m128 c0 = point_lanes(positions, count, c[0]), c1 = point_lanes(positions, count, c[1]),
                     c2 = point_lanes(positions, count, c[2]), c3 = point_lanes(positions, count, c[3]);
        const auto edge = [](__m128 p, __m128 n) {
            const __m128 differences = _mm_sub_ps(p, n), totals = _mm_add_ps(p, n);
            return _mm_mul_ps(_mm_shuffle_ps(differences, differences, _MM_SHUFFLE(3, 0, 2, 1)),
                              _mm_shuffle_ps(totals, totals, _MM_SHUFFLE(3, 1, 0, 2)));
        };
        __m128 sums = _mm_add_ps(_mm_setzero_ps(), edge(c0, c1));
        sums = _mm_add_ps(_mm_add_ps(_mm_add_ps(sums, edge(c1, c2)), edge(c2, c3)), edge(c3, c0));
        float normal[4];
        _mm_storeu_ps(normal, sums);
#else
        const POINT corners[5] = {point(c[0]), point(c[1]), point(c[2]), point(c[3]), point(c[0])};
        float normal[3] = {};   // summed from zero, as a zero's sign needs
        for (int i = 0; i < 4; ++i) {
            const POINT &p = corners[i], &n = corners[i + 1];
            normal[0] += (p.y - n.y) * (p.z + n.z);
            normal[1] += (p.z - n.z) * (p.x + n.x);
            normal[2] += (p.x - n.x) * (p.y + n.y);
        }
#endif
        add_unit_normal<4>(c, normal, normals);
    }
    for (size_t v = 0; v < count; ++v) {
        float *n = normals + v * 3;
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (length > 0.0f)
            for (int axis = 0; axis < 3; ++axis)
                n[axis] /= length;
    }
    part->normals_from = mesh.positions;
}

} // namespace

void compute_vertex_normals(FACE_MODEL_PART *part)
{
    const KIT_MESH &mesh = part->kit.mesh();
    const size_t count = mesh.vertex_count();
    // Compared as bytes: a zero's sign can reach a normal's.
    const bool same_positions = !part->normals_from.empty() && part->normals_from.size() == mesh.positions.size()
                             && part->normals.size() == count * 3
                             && std::memcmp(part->normals_from.data(), mesh.positions.data(),
                                            mesh.positions.size() * sizeof(float)) == 0;
    if (!same_positions)
        work_out_normals(part);
    if (!part->kit.has_vertex_uvs() && !part->kit.has_facet_uvs()) {
        part->mip_levels.clear();
        part->mip_levels_current = false;
        part->texture_holds_mip_levels = false;
    }
}

namespace {

// The texture is a function of the coefficients, the detail texture and
// what the part loaded (its mean texture and detail map, fixed while the
// part lives); the modulation is prepared with the same value each time.
bool texture_generated_from(const FACE_MODEL_PART &part, const FACE_KIT_FACE &kit_face, const FG_IMAGE &detail)
{
    const FG_IMAGE &generated_detail = part.kit.detail();
    return part.generated_known && part.generated_from == kit_face.texture
        && generated_detail.width == detail.width && generated_detail.height == detail.height
        && generated_detail.pixels == detail.pixels;
}

// The face part's texture already is the generated one of this face and
// detail under this hair and beard (the style pictures are fixed while the
// face system runs): a card's picture right after the standard one.
bool overlaid_texture_is_kept(const FACE_MODEL_PART &part, const FACE_SYSTEM &faces, const FACE_KIT_FACE &kit_face,
                              const FG_IMAGE &detail)
{
    return part.overlaid_current && part.overlaid_hair_colour == faces.hair_colour
        && part.overlaid_hair_style == faces.hair_style && part.overlaid_beard == faces.beard
        && texture_generated_from(part, kit_face, detail);
}

} // namespace

bool regenerate_face_texture(FACE_MODEL_PART *part, const FACE_KIT_FACE &kit_face, const FG_IMAGE &detail)
{
    part->overlaid_current = false;
    part->mip_levels_current = false;
    part->generated_known = false;
    part->kit.set_detail_texture(detail);
    if (!part->kit.regenerate_texture(kit_face, 1.0f, &part->texture))
        return false;
    part->generated_from = kit_face.texture;
    part->generated_known = true;
    return true;
}

const FG_IMAGE &mip_level(const FACE_MODEL_PART &part, size_t level)
{
    return level == 0 ? part.texture : part.mip_levels[level];
}

bool create_face(FACE_SYSTEM *faces, int16_t stored_face_age)
{
    // Taken once, by this face alone; a face that does not reach its end
    // leaves no team for the next.
    const bool trusted = faces->team && faces->uniform_parts_trusted == faces->team;
    faces->uniform_parts_trusted = nullptr;
    faces->uniform_parts_team = nullptr;
    PERSON *person = faces->person;
    if (!person) {
        add_to_log_file(CREATE_FACE_LOG_TAG, "Error, my_person is NULL");
        return false;
    }
    if (!person->face) {
        add_to_log_file(CREATE_FACE_LOG_TAG, "Error, my_person->face_data is NULL");
        return false;
    }
    PERSON_FACE &data = *person->face;
    const bool photofit = data.face_aux_5 != 0;
    FACE_KIT_FACE kit_face;
    if (faces->model_index >= 0 && static_cast<size_t>(faces->model_index) < faces->models.size())
        faces->model = faces->models[static_cast<size_t>(faces->model_index)].get();
    if (!set_stored_face(faces, person, stored_face_age, &kit_face))
        set_random_face(faces, person);
    if (!faces->model)
        return true;
    const float target = person->get_face_weight_value(faces->bmi_factor);
    const float current = faces->model->body_mass();
    if (current + 10 < 0.8f * (target + 10) || current + 10 > 1.2f * (target + 10))
        faces->model->set_body_mass(target);
    faces->model->copy_face(&kit_face);
    const FG_IMAGE *detail = choose_detail_texture(faces, person, kit_face);
    bool success = true;
    for (size_t position = 0; position < faces->parts.size(); ++position) {
        FACE_MODEL_PART *part = faces->parts[position].get();
        const int at = static_cast<int>(position);
        part->kit.prepare_detail_modulation(2.0f);
        if (part->flags.shape_morphs && !part->kit.morph_by_face(kit_face))
            success = false;
        // The face part's texture: generated, then overlaid only on success.
        bool overlaid = false, generated = false;
        if (at == PART_FACE && part->flags.generated_texture) {
            overlaid = detail && overlaid_texture_is_kept(*part, *faces, kit_face, *detail);
            part->overlaid_current = false;
            if (detail && !overlaid) {
                generated = regenerate_face_texture(part, kit_face, *detail);
                if (!generated)
                    success = false;
            }
        }
        if (!apply_morphs(faces, part, at, photofit))
            success = false;
        if (success && at == PART_FACE && part->flags.generated_texture) {
            if (!overlaid) {
                part->mip_levels_current = false;
                apply_hair_overlay(&part->texture, faces);
                apply_beard_overlay(&part->texture, faces);
            }
            if (overlaid || generated) {
                part->overlaid_current = true;
                part->overlaid_hair_colour = faces->hair_colour;
                part->overlaid_hair_style = faces->hair_style;
                part->overlaid_beard = faces->beard;
            }
        } else if (overlaid) {
            regenerate_face_texture(part, kit_face, *detail);   // a failed face has no overlays
        }
        bool kept = false;
        const bool retextured = retexture_part(faces, part, at, trusted, &kept);
        if (success) {
            // A kept uniform texture has its levels: building them again
            // from the same texture gives the same levels. Levels current
            // need not be compared: no writer touched either since.
            if (!kept && (part->flags.generated_texture || !part->flags.mip_levels_ready || retextured)) {
                if (part->mip_levels_current)
                    part->flags.mip_levels_ready = true;
                else
                    build_mip_levels(part);
                part->team_texture_current = part->team_sourced;
            }
            compute_vertex_normals(part);
        }
    }
    if (success)
        faces->uniform_parts_team = faces->team;
    return true;
}
