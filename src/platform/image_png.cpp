// image_png.cpp - PNG reading and writing over a DATA_DEVICE, through libpng
// or, for the streams made here, in libpng's bytes without it.
#include "platform/image.h"
#include "platform/crc32.h"
#include "platform/message.h"
#include "platform/png_packing.h"
#include "platform/processor_features.h"
#include "platform/pixel_bytes.h"
#include "platform/quick_deflate.h"

#include <png.h>

#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KVRN_PNG_WIDE_FILTERS 1
#endif

namespace {

constexpr const char *PNG_AUTHOR_TEXT = "Created by VOND Ltd Platform Library";
constexpr const char *PNG_WEBSITE_TEXT = "https://kvrn13.example.org/";

// Deflate never expands more than about 1032 to 1, so a picture whose rows
// need more than that many times the bytes left cannot be in the data.
constexpr int64_t DEFLATE_MAX_RATIO = 1032;

// No allocation of libpng's own needs more: its rows are at most 32767
// pixels of 8 bytes. A chunk whose length is past its limit is only a
// warning to libpng, which then allocates and clears the claimed size
// before finding the data short.
constexpr png_alloc_size_t PNG_ALLOCATION_LIMIT = 16 << 20;

png_voidp bounded_malloc(png_structp, png_alloc_size_t size)
{
    return size > PNG_ALLOCATION_LIMIT ? nullptr : std::malloc(size);
}

void bounded_free(png_structp, png_voidp pointer)
{
    std::free(pointer);
}

// libpng leaves by longjmp on any error: the callbacks and the functions
// that call setjmp below hold no object with a destructor.
void read_from_device(png_structp png, png_bytep data, png_size_t length)
{
    auto *device = static_cast<DATA_DEVICE *>(png_get_io_ptr(png));
    if (length > 0x7FFFFFFF || !device->read_exact(data, static_cast<int32_t>(length)))
        png_error(png, "short PNG data");
}

void write_to_device(png_structp png, png_bytep data, png_size_t length)
{
    auto *device = static_cast<DATA_DEVICE *>(png_get_io_ptr(png));
    if (length > 0x7FFFFFFF || !device->write_exact(data, static_cast<int32_t>(length)))
        png_error(png, "PNG data could not be written");
}

void flush_device(png_structp) {}

// Errors end the codec call; warnings are of no use to the player.
void png_error_exit(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void codec_warning(png_structp, png_const_charp) {}

// The transformations to 8-bit blue-green-red-alpha; every colour type,
// grey and palette included, ends as 32-bit pixels.
void set_read_transforms(png_structp png, png_infop info)
{
    const int colour_type = png_get_color_type(png, info);
    const int bit_depth = png_get_bit_depth(png, info);
    if (bit_depth == 16)
        png_set_strip_16(png);
    if (bit_depth < 8)
        png_set_packing(png);
    if (colour_type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY || colour_type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if (!(colour_type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    double file_gamma = 0.45455;
    int srgb_intent = 0;
    if (png_get_sRGB(png, info, &srgb_intent) || !png_get_gAMA(png, info, &file_gamma))
        file_gamma = 0.45455;
    png_set_gamma(png, 2.2, file_gamma);
}

bool decode_png(png_structp png, png_infop info, IMAGE *image, DATA_DEVICE *device)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_sig_bytes(png, 4);
    png_set_user_limits(png, INT16_MAX, INT16_MAX);
#if defined(PNG_SET_OPTION_SUPPORTED) && defined(PNG_IGNORE_ADLER32)
    // The image data's chunks carry CRCs over the same bytes, and libpng
    // still checks them: zlib's sum of the inflated rows finds no damage
    // they miss, and was a fifth of inflating.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    const png_uint_32 png_width = png_get_image_width(png, info);
    const png_uint_32 png_height = png_get_image_height(png, info);
    if (png_width == 0 || png_height == 0 || png_width > INT16_MAX || png_height > INT16_MAX)
        return false;
    const int64_t left = device->remaining();
    if (left >= 0
        && static_cast<int64_t>(png_height) * (static_cast<int64_t>(png_get_rowbytes(png, info)) + 1)
            > left * DEFLATE_MAX_RATIO)
        return false;
    set_read_transforms(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(png_width) * 4)
        return false;
    image->create(static_cast<int16_t>(png_width), static_cast<int16_t>(png_height));
    if (image->width != static_cast<int>(png_width) || image->height != static_cast<int>(png_height))
        return false;
    for (int pass = 0; pass < passes; ++pass)
        for (int row = 0; row < image->height; ++row)
            png_read_row(png, reinterpret_cast<png_bytep>(image->pixel_address(image->x, image->y + row)),
                         nullptr);
    png_read_end(png, nullptr);
    return true;
}

// Each packing's image data made here instead of by libpng's row writer,
// in the same bytes: the rows filtered as libpng filters them (red first),
// deflated by zlib with libpng's settings and row by row as libpng feeds
// them, and cut into IDAT chunks where libpng's 8 KB buffer cuts them. Only
// the work around deflate is quicker: the swap and the filters done sixteen
// bytes at once. For 16 KB of row data or less libpng narrows deflate's
// window and then the window its stream's header names, as done here too.
// A one-pixel row, unfiltered and deflated with another strategy, keeps
// libpng's own rows.
constexpr size_t NARROW_WINDOW_ROW_DATA = 16384;
constexpr int WIDEST_WINDOW_BITS = 15;
constexpr size_t DEFLATE_LOOKAHEAD = 262;   // the bytes zlib's window holds beyond the data
constexpr size_t IDAT_CHUNK_BYTES = 8192;   // PNG_ZBUF_SIZE
constexpr uint8_t PNG_SIGNATURE[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
// The bytes a plain file's pixels take: 8-bit red, green, blue and, for
// colour type 6, alpha.
constexpr uint8_t COLOUR_TYPE_RGB = 2, COLOUR_TYPE_RGBA = 6;
constexpr int FAST_LEVEL = 1;
constexpr int SMALL_LEVEL = 6;   // zlib's default level, which libpng keeps
// zlib's last level of quick matching: a logo's flat areas and edges pack
// nearly as small as at SMALL_LEVEL, in half its time.
constexpr int BALANCED_LEVEL = 3;

int deflate_level(PNG_PACKING packing)
{
    return packing == PNG_PACKING_FAST ? FAST_LEVEL : packing == PNG_PACKING_BALANCED ? BALANCED_LEVEL : SMALL_LEVEL;
}
// The five filters in libpng's order of trying them.
enum : uint8_t { NO_FILTER, SUB_FILTER, UP_FILTER, AVERAGE_FILTER, PAETH_FILTER, FILTER_COUNT };

// The sum's modulus and the most bytes summed before it must be taken
// (zlib's NMAX, a multiple of 16).
constexpr uint32_t ADLER_MODULUS = 65521;
constexpr size_t ADLER_BLOCK = 5552;

#if defined(KVRN_PNG_WIDE_FILTERS)
const bool wide_filters = processor_has_avx2();

// The sum's two halves carried over groups of thirty-two bytes, as the
// sixteen-byte groups below carry them (no more than a block's bytes).
__attribute__((target("avx2"))) void add_wide_groups_to_adler32(const uint8_t *bytes, size_t groups, uint64_t *low,
                                                                uint64_t *high)
{
    const __m256i zero = _mm256_setzero_si256(), pair_ones = _mm256_set1_epi16(1);
    const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15,
                                             14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    __m256i sums = zero, earlier = zero, weighted = zero;
    for (size_t group = 0; group < groups; ++group) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes + 32 * group));
        earlier = _mm256_add_epi64(earlier, sums);
        sums = _mm256_add_epi64(sums, _mm256_sad_epu8(v, zero));
        // Each pair of bytes by its places' weights (at most 255 * 63 in
        // 16 bits), then the pairs' sums in 32 bits.
        weighted = _mm256_add_epi32(weighted, _mm256_madd_epi16(_mm256_maddubs_epi16(v, weights), pair_ones));
    }
    alignas(32) uint64_t sum_lanes[4], earlier_lanes[4];
    alignas(32) uint32_t weighted_lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i *>(sum_lanes), sums);
    _mm256_store_si256(reinterpret_cast<__m256i *>(earlier_lanes), earlier);
    _mm256_store_si256(reinterpret_cast<__m256i *>(weighted_lanes), weighted);
    uint64_t weighted_total = 0;
    for (uint32_t lane : weighted_lanes)
        weighted_total += lane;
    *high += 32 * (groups * *low + earlier_lanes[0] + earlier_lanes[1] + earlier_lanes[2] + earlier_lanes[3])
           + weighted_total;
    *low += sum_lanes[0] + sum_lanes[1] + sum_lanes[2] + sum_lanes[3];
}
#endif

// The stream's adler32 sum carried over the bytes, as zlib's adler32
// makes it: here thirty-two or sixteen bytes at a time, where zlib's
// takes one.
uint32_t add_to_adler32(uint32_t adler, const uint8_t *bytes, size_t length)
{
    uint64_t low = adler & 0xFFFF, high = adler >> 16;
    while (length > 0) {
        const size_t block = std::min(length, ADLER_BLOCK);
        size_t at = 0;
#if defined(KVRN_PNG_WIDE_FILTERS)
        if (wide_filters && block >= 32) {
            add_wide_groups_to_adler32(bytes, block / 32, &low, &high);
            at = block / 32 * 32;
        }
#endif
#if defined(__SSE2__)
        const size_t groups = (block - at) / 16;
        if (groups > 0) {
            const __m128i zero = _mm_setzero_si128();
            const __m128i first_weights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
            const __m128i last_weights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
            __m128i sums = zero;       // the bytes' sum, in two 64-bit lanes
            __m128i earlier = zero;    // the sums before each group, added up
            __m128i weighted = zero;   // each byte by its place from the group's end
            for (size_t group = 0; group < groups; ++group, at += 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
                earlier = _mm_add_epi64(earlier, sums);
                sums = _mm_add_epi64(sums, _mm_sad_epu8(v, zero));
                weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), first_weights));
                weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), last_weights));
            }
            alignas(16) uint64_t sum_lanes[2], earlier_lanes[2];
            alignas(16) uint32_t weighted_lanes[4];
            _mm_store_si128(reinterpret_cast<__m128i *>(sum_lanes), sums);
            _mm_store_si128(reinterpret_cast<__m128i *>(earlier_lanes), earlier);
            _mm_store_si128(reinterpret_cast<__m128i *>(weighted_lanes), weighted);
            high += 16 * (groups * low + earlier_lanes[0] + earlier_lanes[1]) + weighted_lanes[0]
                  + weighted_lanes[1] + weighted_lanes[2] + weighted_lanes[3];
            low += sum_lanes[0] + sum_lanes[1];
        }
#endif
        for (; at < block; ++at) {
            low += bytes[at];
            high += low;
        }
        low %= ADLER_MODULUS;
        high %= ADLER_MODULUS;
        bytes += block;
        length -= block;
    }
    return static_cast<uint32_t>(high << 16 | low);
}

struct IMAGE_DATA_STREAM {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
};

bool takes_own_rows(const IMAGE &image)
{
    return image.width >= 2 && image.height >= 1;
}

// The row data's size as libpng counts it for the window: past 15 bits of
// row bytes (or of rows, which a picture cannot have), more than any
// window's worth.
size_t row_data_size(const IMAGE &image)
{
    const size_t row_bytes = static_cast<size_t>(image.width) * 4;
    if (row_bytes >= 32768)
        return std::numeric_limits<uint32_t>::max();
    return (row_bytes + 1) * static_cast<size_t>(image.height);
}

// The window libpng asks of deflate: for 16 KB of rows or less, halved
// while half of it still holds the rows and zlib's lookahead.
int deflate_window_bits(size_t data_size)
{
    int bits = WIDEST_WINDOW_BITS;
    if (data_size <= NARROW_WINDOW_ROW_DATA)
        for (size_t half = size_t{1} << (bits - 1); data_size + DEFLATE_LOOKAHEAD <= half; half >>= 1)
            --bits;
    return bits;
}

// The stream's header as libpng leaves it: zlib's for the level and the
// window (deflateInit2's), then for 16 KB of rows or less the window it
// names halved while half of it still holds the rows, down to 256 bytes,
// and its check bits made again.
void write_stream_header(int level, int window_bits, size_t data_size, uint8_t *header)
{
    const unsigned level_flags = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    unsigned window = static_cast<unsigned>(window_bits - 8);
    if (data_size <= NARROW_WINDOW_ROW_DATA)
        while (window > 0 && data_size <= size_t{1} << (window + 7))
            --window;
    const unsigned method = Z_DEFLATED | window << 4;
    unsigned flags = level_flags << 6;
    flags += 31 - (method << 8 | flags) % 31;
    header[0] = static_cast<uint8_t>(method);
    header[1] = static_cast<uint8_t>(flags);
}

// The filter byte, then each pixel's bytes red first (png_set_bgr's order)
// less those of the pixel to its left (none before the first).
void sub_filtered_row(const uint32_t *pixels, int width, uint8_t *out)
{
    out[0] = SUB_FILTER;
    argb_words_to_rgba_steps(pixels, static_cast<size_t>(width), out + 1);
}

// A filtered byte's weight in libpng's choice of filter: its distance
// from 0 taken as a signed byte.
inline unsigned filter_weight(uint8_t value)
{
    return value < 128 ? value : 256u - value;
}

inline uint8_t paeth_guess(int a, int b, int c)
{
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

#if defined(KVRN_PNG_WIDE_FILTERS)
#define KVRN_WIDE_FILTER_STEP __attribute__((target("avx2"), always_inline)) inline

KVRN_WIDE_FILTER_STEP __m256i wide_load(const uint8_t *bytes)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes));
}

// Whether each byte of v is zero, as a mask.
KVRN_WIDE_FILTER_STEP __m256i wide_zeros(__m256i v)
{
    return _mm256_cmpeq_epi8(v, _mm256_setzero_si256());
}

// The Paeth guess of thirty-two bytes, each in its own byte: the distances
// |b - c| and |a - c| fit in a byte, and |a + b - 2c| is their sum where
// a - c and b - c share a sign, else their difference. A sum past 255,
// held at 255, is still no less than either distance, which is all the
// choice asks of it.
KVRN_WIDE_FILTER_STEP __m256i wide_guess(__m256i a, __m256i b, __m256i c)
{
    const __m256i c_over_b = _mm256_subs_epu8(c, b), c_over_a = _mm256_subs_epu8(c, a);
    const __m256i pa = _mm256_or_si256(c_over_b, _mm256_subs_epu8(b, c));
    const __m256i pb = _mm256_or_si256(c_over_a, _mm256_subs_epu8(a, c));
    const __m256i same_side = _mm256_cmpeq_epi8(wide_zeros(c_over_a), wide_zeros(c_over_b));
    const __m256i pa_over_pb = _mm256_subs_epu8(pa, pb);
    const __m256i pc = _mm256_blendv_epi8(_mm256_or_si256(pa_over_pb, _mm256_subs_epu8(pb, pa)),
                                          _mm256_adds_epu8(pa, pb), same_side);
    const __m256i take_a = _mm256_and_si256(wide_zeros(pa_over_pb), wide_zeros(_mm256_subs_epu8(pa, pc)));
    const __m256i take_b = wide_zeros(_mm256_subs_epu8(pb, pc));
    return _mm256_blendv_epi8(_mm256_blendv_epi8(c, b, take_b), a, take_a);
}

// A filtered group stored and its weight added to the filter's total.
KVRN_WIDE_FILTER_STEP void wide_put(uint8_t *row, __m256i bytes, __m256i *total)
{
    const __m256i zero = _mm256_setzero_si256();
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(row), bytes);
    *total = _mm256_add_epi64(*total, _mm256_sad_epu8(_mm256_min_epu8(bytes, _mm256_sub_epi8(zero, bytes)), zero));
}

// The adaptive filters of row x over row b (each with the pad before it)
// thirty-two bytes at a time, the same bytes as sixteen at a time make,
// their weights added to sums; where the groups stopped.
__attribute__((target("avx2"))) size_t filter_wide_groups(const uint8_t *x, const uint8_t *b, size_t length,
                                                          uint8_t *const *out, uint64_t *sums)
{
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi8(1);
    // Each filter's row and total by name, not in arrays: a store of the
    // bytes may be to anything, so rows and sums in memory would be stored
    // and read again for each group, and a loop over the filters kept.
    uint8_t *const none = out[NO_FILTER], *const sub = out[SUB_FILTER], *const up = out[UP_FILTER],
                  *const average = out[AVERAGE_FILTER], *const paeth = out[PAETH_FILTER];
    __m256i none_total = zero, sub_total = zero, up_total = zero, average_total = zero, paeth_total = zero;
    size_t at = 0;
    for (; at + 32 <= length; at += 32) {
        const __m256i vx = wide_load(x + at), va = wide_load(x + at - 4), vb = wide_load(b + at),
                      vc = wide_load(b + at - 4);
        const __m256i mean = _mm256_sub_epi8(_mm256_avg_epu8(va, vb), _mm256_and_si256(_mm256_xor_si256(va, vb), one));
        const __m256i guessed = wide_guess(va, vb, vc);
        wide_put(none + at, vx, &none_total);
        wide_put(sub + at, _mm256_sub_epi8(vx, va), &sub_total);
        wide_put(up + at, _mm256_sub_epi8(vx, vb), &up_total);
        wide_put(average + at, _mm256_sub_epi8(vx, mean), &average_total);
        wide_put(paeth + at, _mm256_sub_epi8(vx, guessed), &paeth_total);
    }
    const __m256i totals[FILTER_COUNT] = {none_total, sub_total, up_total, average_total, paeth_total};
    for (int filter = 0; filter < FILTER_COUNT; ++filter) {
        alignas(32) uint64_t lanes[4];
        _mm256_store_si256(reinterpret_cast<__m256i *>(lanes), totals[filter]);
        sums[filter] += lanes[0] + lanes[1] + lanes[2] + lanes[3];
    }
    return at;
}

#endif

// The small packing's rows as libpng's adaptive filtering makes them: each
// row with the filter whose bytes weigh least (the first of a tie, in the
// filters' order), over the row above unfiltered (zeros above the first).
// Every filter is worked out in full: libpng stops a filter's sum once it
// passes the best so far, which leaves the same one least. A picture one
// row high is filtered with none or SUB only, as libpng filters it.
class ADAPTIVE_ROWS {
public:
    ADAPTIVE_ROWS(int width, bool has_rows_above)
        : length_(static_cast<size_t>(width) * 4), all_filters_(has_rows_above),
          lines_(std::make_unique<uint8_t[]>(2 * (PAD + length_) + FILTER_COUNT * (length_ + 1)))
    {
        current_ = lines_.get() + PAD;
        above_ = current_ + length_ + PAD;
        for (uint8_t filter = 0; filter < FILTER_COUNT; ++filter) {
            filtered_[filter] = above_ + length_ + filter * (length_ + 1);
            filtered_[filter][0] = filter;
        }
    }

    // The next row's filter byte and bytes, length() of them.
    const uint8_t *next(const uint32_t *pixels)
    {
        std::swap(current_, above_);
        argb_words_to_rgba_bytes(pixels, length_ / 4, current_);
        size_t sums[FILTER_COUNT] = {};
        filter_row(sums);
        const uint8_t last = all_filters_ ? PAETH_FILTER : SUB_FILTER;
        uint8_t best = NO_FILTER;
        for (uint8_t filter = SUB_FILTER; filter <= last; ++filter)
            if (sums[filter] < sums[best])
                best = filter;
        return filtered_[best];
    }

    size_t length() const { return length_ + 1; }

private:
    // Before each line, zeros: the pixel left of the first (and above-left).
    static constexpr size_t PAD = 16;

    void filter_row(size_t *sums)
    {
        const uint8_t *x = current_, *b = above_;
        uint8_t *none = filtered_[NO_FILTER] + 1, *sub = filtered_[SUB_FILTER] + 1, *up = filtered_[UP_FILTER] + 1,
                *average = filtered_[AVERAGE_FILTER] + 1, *paeth = filtered_[PAETH_FILTER] + 1;
        size_t at = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi8(1);
        __m128i totals[FILTER_COUNT] = {zero, zero, zero, zero, zero};
        const auto weigh = [&](__m128i *total, __m128i v) {
            *total = _mm_add_epi64(*total, _mm_sad_epu8(_mm_min_epu8(v, _mm_sub_epi8(zero, v)), zero));
        };
        // The Paeth guess of sixteen bytes, each in its own byte, as the
        // wide guess works it out (there told why it is libpng's).
        const auto guess = [zero](__m128i a, __m128i b, __m128i c) {
            const auto zeros = [zero](__m128i v) { return _mm_cmpeq_epi8(v, zero); };
            const auto select = [](__m128i mask, __m128i set, __m128i clear) {
                return _mm_or_si128(_mm_and_si128(mask, set), _mm_andnot_si128(mask, clear));
            };
            const __m128i c_over_b = _mm_subs_epu8(c, b), c_over_a = _mm_subs_epu8(c, a);
            const __m128i pa = _mm_or_si128(c_over_b, _mm_subs_epu8(b, c));
            const __m128i pb = _mm_or_si128(c_over_a, _mm_subs_epu8(a, c));
            const __m128i same_side = _mm_cmpeq_epi8(zeros(c_over_a), zeros(c_over_b));
            const __m128i pa_over_pb = _mm_subs_epu8(pa, pb);
            const __m128i pc =
                select(same_side, _mm_adds_epu8(pa, pb), _mm_or_si128(pa_over_pb, _mm_subs_epu8(pb, pa)));
            const __m128i take_a = _mm_and_si128(zeros(pa_over_pb), zeros(_mm_subs_epu8(pa, pc)));
            const __m128i take_b = zeros(_mm_subs_epu8(pb, pc));
            return select(take_a, a, select(take_b, b, c));
        };
        // A group's five filtered rows, in filter order.
        const auto filter_group = [&](__m128i vx, __m128i va, __m128i vb, __m128i vc, __m128i *rows) {
            // The mean rounded down: pavgb rounds up where the sum is odd.
            const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(va, vb), _mm_and_si128(_mm_xor_si128(va, vb), one));
            const __m128i guessed = guess(va, vb, vc);
            rows[NO_FILTER] = vx;
            rows[SUB_FILTER] = _mm_sub_epi8(vx, va);
            rows[UP_FILTER] = _mm_sub_epi8(vx, vb);
            rows[AVERAGE_FILTER] = _mm_sub_epi8(vx, mean);
            rows[PAETH_FILTER] = _mm_sub_epi8(vx, guessed);
        };
        uint8_t *const out[FILTER_COUNT] = {none, sub, up, average, paeth};
        uint64_t wide_sums[FILTER_COUNT] = {};
#if defined(KVRN_PNG_WIDE_FILTERS)
        if (wide_filters)
            at = filter_wide_groups(x, b, length_, out, wide_sums);
#endif
        const auto load = [](const uint8_t *bytes) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes)); };
        for (; at + 16 <= length_; at += 16) {
            __m128i rows[FILTER_COUNT];
            filter_group(load(x + at), load(x + at - 4), load(b + at), load(b + at - 4), rows);
            for (int filter = 0; filter < FILTER_COUNT; ++filter) {
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out[filter] + at), rows[filter]);
                weigh(&totals[filter], rows[filter]);
            }
        }
        // Eight bytes more as the low half of a group: every filter gives
        // zeros in the high half of zeros, which weigh nothing.
        if (at + 8 <= length_) {
            const auto load_low = [](const uint8_t *bytes) {
                return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(bytes));
            };
            __m128i rows[FILTER_COUNT];
            filter_group(load_low(x + at), load_low(x + at - 4), load_low(b + at), load_low(b + at - 4), rows);
            for (int filter = 0; filter < FILTER_COUNT; ++filter) {
                _mm_storel_epi64(reinterpret_cast<__m128i *>(out[filter] + at), rows[filter]);
                weigh(&totals[filter], rows[filter]);
            }
            at += 8;
        }
        for (int filter = 0; filter < FILTER_COUNT; ++filter) {
            alignas(16) uint64_t lanes[2];
            _mm_store_si128(reinterpret_cast<__m128i *>(lanes), totals[filter]);
            sums[filter] = static_cast<size_t>(lanes[0] + lanes[1] + wide_sums[filter]);
        }
#endif
        for (; at < length_; ++at) {
            // Left and above-left from the pad before the row (at may be below 4).
            const int a = (x + at)[-4], c = (b + at)[-4];
            none[at] = x[at];
            sub[at] = static_cast<uint8_t>(x[at] - a);
            up[at] = static_cast<uint8_t>(x[at] - b[at]);
            average[at] = static_cast<uint8_t>(x[at] - ((a + b[at]) >> 1));
            paeth[at] = static_cast<uint8_t>(x[at] - paeth_guess(a, b[at], c));
            sums[NO_FILTER] += filter_weight(none[at]);
            sums[SUB_FILTER] += filter_weight(sub[at]);
            sums[UP_FILTER] += filter_weight(up[at]);
            sums[AVERAGE_FILTER] += filter_weight(average[at]);
            sums[PAETH_FILTER] += filter_weight(paeth[at]);
        }
    }

    size_t length_;
    bool all_filters_;
    std::unique_ptr<uint8_t[]> lines_;   // zeroed: the pads and the row above the first
    uint8_t *current_, *above_;
    uint8_t *filtered_[FILTER_COUNT];
};

constexpr size_t HEADER_BYTES = 2;

// A picture's rows as a packing filters them, one after another, with
// the running sum of the bytes handed out.
class FILTERED_ROWS {
public:
    FILTERED_ROWS(const IMAGE &image, PNG_PACKING packing)
        : image(image), fast(packing == PNG_PACKING_FAST), row_bytes(static_cast<size_t>(image.width) * 4 + 1)
    {
        if (fast)
            row = std::make_unique_for_overwrite<uint8_t[]>(row_bytes);
        else
            adaptive = std::make_unique<ADAPTIVE_ROWS>(image.width, image.height > 1);
    }
    // Row y's filtered bytes (row_bytes of them), rows asked in order.
    const uint8_t *next(int y)
    {
        const uint32_t *pixels = image.pixel_address(image.x, image.y + y);
        const uint8_t *filtered = row.get();
        if (fast)
            sub_filtered_row(pixels, image.width, row.get());
        else
            filtered = adaptive->next(pixels);
        adler = add_to_adler32(adler, filtered, row_bytes);
        return filtered;
    }
    size_t size() const { return row_bytes; }
    uint32_t sum() const { return adler; }

private:
    const IMAGE &image;
    const bool fast;
    const size_t row_bytes;
    std::unique_ptr<uint8_t[]> row;
    std::unique_ptr<ADAPTIVE_ROWS> adaptive;
    uint32_t adler = 1;
};

// The stream of a packing deflated at one of zlib's quick levels:
// QUICK_DEFLATE makes the bytes zlib would, fed the same rows.
bool make_quick_data_stream(const IMAGE &image, PNG_PACKING packing, size_t data_size, int window_bits,
                            IMAGE_DATA_STREAM *stream)
{
    const int level = deflate_level(packing);
    FILTERED_ROWS rows(image, packing);
    QUICK_DEFLATE deflater(level, window_bits);
    for (int y = 0; y < image.height; ++y)
        deflater.add(rows.next(y), rows.size());
    const uint32_t adler = rows.sum();
    deflater.finish();
    const size_t raw_size = deflater.size();
    if (!(stream->bytes = std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[HEADER_BYTES + raw_size + 4])))
        return false;
    uint8_t *at = stream->bytes.get();
    write_stream_header(level, window_bits, data_size, at);
    at = std::copy(deflater.data(), deflater.data() + raw_size, at + HEADER_BYTES);
    for (int shift = 24; shift >= 0; shift -= 8)
        *at++ = static_cast<uint8_t>(adler >> shift);
    stream->size = HEADER_BYTES + raw_size + 4;
    return true;
}

// The image data's zlib stream; false (nothing made) when zlib fails.
bool make_image_data_stream(const IMAGE &image, PNG_PACKING packing, IMAGE_DATA_STREAM *stream)
{
    const int level = deflate_level(packing);
    const size_t data_size = row_data_size(image);
    const int window_bits = deflate_window_bits(data_size);
    if (level >= QUICK_DEFLATE::FIRST_LEVEL && level <= QUICK_DEFLATE::LAST_LEVEL
        && window_bits >= QUICK_DEFLATE::FIRST_WINDOW_BITS && window_bits <= QUICK_DEFLATE::LAST_WINDOW_BITS
        && data_size < QUICK_DEFLATE::MOST_INPUT)
        return make_quick_data_stream(image, packing, data_size, window_bits, stream);
    z_stream z;
    std::memset(&z, 0, sizeof z);
    // A raw stream of libpng's settings, framed here with the header and
    // sum: zlib's own sum is the slower part of its work on rows of few
    // long matches.
    if (deflateInit2(&z, level, Z_DEFLATED, -window_bits, 8, Z_FILTERED) != Z_OK)
        return false;
    const size_t row_bytes = static_cast<size_t>(image.width) * 4 + 1;
    const size_t capacity = deflateBound(&z, static_cast<uLong>(row_bytes * image.height)) + HEADER_BYTES + 4;
    // A stream zlib cannot be handed in one buffer, or no memory for it:
    // libpng's rows write such a picture.
    if (capacity > std::numeric_limits<uInt>::max()
        || !(stream->bytes = std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[capacity]))) {
        deflateEnd(&z);
        return false;
    }
    write_stream_header(level, window_bits, data_size, stream->bytes.get());
    z.next_out = stream->bytes.get() + HEADER_BYTES;
    z.avail_out = static_cast<uInt>(capacity - HEADER_BYTES - 4);
    FILTERED_ROWS rows(image, packing);
    bool ok = true;
    for (int y = 0; ok && y < image.height; ++y) {
        z.next_in = const_cast<uint8_t *>(rows.next(y));
        z.avail_in = static_cast<uInt>(row_bytes);
        ok = deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_in == 0;
    }
    const uint32_t adler = rows.sum();
    ok = ok && deflate(&z, Z_FINISH) == Z_STREAM_END;
    // The sum after the raw stream, most significant byte first.
    uint8_t *end = z.next_out;
    for (int shift = 24; shift >= 0; shift -= 8)
        *end++ = static_cast<uint8_t>(adler >> shift);
    stream->size = HEADER_BYTES + z.total_out + 4;
    deflateEnd(&z);
    return ok;
}

// A chunk as png_write_chunk writes it: the data's length (most
// significant byte first) and the type before the data, the CRC of the
// type and the data after; false when the device fails.
bool write_chunk(DATA_DEVICE *device, const char (&type)[5], const uint8_t *data, size_t length)
{
    uint8_t frame[8];
    for (int i = 0; i < 4; ++i)
        frame[i] = static_cast<uint8_t>(length >> (24 - 8 * i));
    std::memcpy(frame + 4, type, 4);
    const uint32_t crc = crc32_sum(crc32_sum(0, frame + 4, 4), data, length);
    uint8_t sum[4];
    for (int i = 0; i < 4; ++i)
        sum[i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return device->write_exact(frame, sizeof frame)
        && (length == 0 || device->write_exact(data, static_cast<int32_t>(length)))
        && device->write_exact(sum, sizeof sum);
}

// The file of a made stream, chunk by chunk as libpng writes a picture of
// these settings: its header, the significant bits, the two texts, the
// stream in IDAT chunks of libpng's size and the end. Written here rather than
// through libpng, whose setting up and chunk sums weigh on the many small
// logos.
bool write_own_png(DATA_DEVICE *device, const IMAGE &image, const IMAGE_DATA_STREAM &stream)
{
    uint8_t header[13];
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<uint8_t>(static_cast<uint32_t>(image.width) >> (24 - 8 * i));
        header[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(image.height) >> (24 - 8 * i));
    }
    // 8 bits a sample, red, green, blue and alpha; deflate, adaptive
    // filters, no interlacing.
    constexpr uint8_t SETTINGS[5] = {8, COLOUR_TYPE_RGBA, 0, 0, 0};
    std::memcpy(header + 8, SETTINGS, sizeof SETTINGS);
    constexpr uint8_t SIGNIFICANT_BITS[4] = {8, 8, 8, 8};
    const auto text = [device](const char *key, const char *value) {
        std::string chunk = key;
        chunk += '\0';
        chunk += value;
        return write_chunk(device, "tEXt", reinterpret_cast<const uint8_t *>(chunk.data()), chunk.size());
    };
    if (!device->write_exact(PNG_SIGNATURE, sizeof PNG_SIGNATURE) || !write_chunk(device, "IHDR", header, sizeof header)
        || !write_chunk(device, "sBIT", SIGNIFICANT_BITS, sizeof SIGNIFICANT_BITS)
        || !text("Author", PNG_AUTHOR_TEXT) || !text("Website", PNG_WEBSITE_TEXT))
        return false;
    for (size_t at = 0; at < stream.size; at += IDAT_CHUNK_BYTES)
        if (!write_chunk(device, "IDAT", stream.bytes.get() + at, std::min(IDAT_CHUNK_BYTES, stream.size - at)))
            return false;
    return write_chunk(device, "IEND", nullptr, 0);
}

// A picture whose rows libpng filters and deflates itself.
bool encode_png(png_structp png, png_infop info, const IMAGE *image, PNG_PACKING packing)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    if (packing == PNG_PACKING_FAST) {
        // One filter and deflate's quickest level: libpng's default tries
        // all five filters on every row and deflates at level 6, which
        // costs several times the encoding for a fifth fewer bytes.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_compression_level(png, FAST_LEVEL);
    } else if (packing == PNG_PACKING_BALANCED) {
        png_set_compression_level(png, BALANCED_LEVEL);
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(image->width),
                 static_cast<png_uint_32>(image->height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color_8 significant_bits;
    significant_bits.red = significant_bits.green = significant_bits.blue = 8;
    significant_bits.alpha = 8;
    significant_bits.gray = 0;
    png_set_sBIT(png, info, &significant_bits);
    png_text texts[2];
    std::memset(texts, 0, sizeof texts);
    texts[0].compression = texts[1].compression = PNG_TEXT_COMPRESSION_NONE;
    texts[0].key = const_cast<png_charp>("Author");
    texts[0].text = const_cast<png_charp>(PNG_AUTHOR_TEXT);
    texts[1].key = const_cast<png_charp>("Website");
    texts[1].text = const_cast<png_charp>(PNG_WEBSITE_TEXT);
    png_set_text(png, info, texts, 2);
    png_write_info(png, info);
    png_set_bgr(png);
    for (int row = 0; row < image->height; ++row)
        png_write_row(png, reinterpret_cast<png_const_bytep>(image->pixel_address(image->x, image->y + row)));
    png_write_end(png, info);
    return true;
}

constexpr size_t CHUNK_FRAME = 12;               // length, type and CRC
constexpr uint32_t LONGEST_CHUNK = 0x7FFFFFFF;   // libpng refuses a longer length

uint32_t big_endian_word(const uint8_t *bytes)
{
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16
         | static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

}  // namespace

bool IMAGE::read_png(DATA_DEVICE *device)
{
    uint8_t signature[4];
    if (!device || !device->read_exact(signature, 4) || png_sig_cmp(signature, 0, 4) != 0)
        return false;
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, png_error_exit,
                                               codec_warning, nullptr, bounded_malloc, bounded_free);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    if (info) {
        png_set_read_fn(png, device, read_from_device);
        ok = decode_png(png, info, this, device);
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return ok;
}

bool png_header_sides(const uint8_t *bytes, size_t size, uint32_t *width, uint32_t *height)
{
    // The header chunk's length (13) and type follow the signature.
    static constexpr uint8_t HEADER_START[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    constexpr size_t SIDES_AT = sizeof PNG_SIGNATURE + sizeof HEADER_START;
    if (size < SIDES_AT + 8 || std::memcmp(bytes, PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0
        || std::memcmp(bytes + sizeof PNG_SIGNATURE, HEADER_START, sizeof HEADER_START) != 0)
        return false;
    *width = big_endian_word(bytes + SIDES_AT);
    *height = big_endian_word(bytes + SIDES_AT + 4);
    return true;
}

namespace {

uint8_t paeth_predictor(int a, int b, int c)
{
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// A row's filter undone in place over the row above (zeros above the
// first); false for a filter type PNG does not have.
bool unfilter_row(uint8_t type, uint8_t *row, const uint8_t *prior, size_t length, size_t bpp)
{
    size_t i = 0;
    switch (type) {
    case NO_FILTER: return true;
    case SUB_FILTER:
#if defined(__SSE2__)
        if (bpp == 4) {
            // Four pixels' running sums at once: each pixel adds the one
            // before it, then the two before those, then the group before.
            __m128i before = _mm_setzero_si128();
            for (; i + 16 <= length; i += 16) {
                __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + i));
                v = _mm_add_epi8(v, _mm_slli_si128(v, 4));
                v = _mm_add_epi8(v, _mm_slli_si128(v, 8));
                v = _mm_add_epi8(v, before);
                _mm_storeu_si128(reinterpret_cast<__m128i *>(row + i), v);
                before = _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 3, 3));
            }
        }
#endif
        for (i = std::max(i, bpp); i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + row[i - bpp]);
        return true;
    case UP_FILTER:
#if defined(__SSE2__)
        for (; i + 16 <= length; i += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(row + i),
                             _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(row + i)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i *>(prior + i))));
#endif
        for (; i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + prior[i]);
        return true;
    case AVERAGE_FILTER:
        for (; i < bpp && i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + (prior[i] >> 1));
        for (; i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + ((row[i - bpp] + prior[i]) >> 1));
        return true;
    case PAETH_FILTER:
#if defined(__SSE2__)
        if (bpp == 4) {
            // A pixel's four bytes at once in 16-bit lanes; each pixel's
            // left is the one just made.
            const __m128i zero = _mm_setzero_si128();
            const auto lanes = [&zero](const uint8_t *at) {
                int32_t word;
                std::memcpy(&word, at, sizeof word);
                return _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero);
            };
            const auto magnitude = [&zero](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); };
            const __m128i byte_mask = _mm_set1_epi16(0xFF);
            __m128i left = zero, upper_left = zero;
            for (; i + 4 <= length; i += 4) {
                const __m128i upper = lanes(prior + i);
                const __m128i from_upper = _mm_sub_epi16(upper, upper_left);
                const __m128i from_left = _mm_sub_epi16(left, upper_left);
                const __m128i pa = magnitude(from_upper), pb = magnitude(from_left);
                const __m128i pc = magnitude(_mm_add_epi16(from_upper, from_left));
                const __m128i smallest = _mm_min_epi16(_mm_min_epi16(pa, pb), pc);
                const __m128i take_b = _mm_cmpeq_epi16(smallest, pb);
                const __m128i take_a = _mm_cmpeq_epi16(smallest, pa);
                __m128i predicted = _mm_or_si128(_mm_and_si128(take_b, upper), _mm_andnot_si128(take_b, upper_left));
                predicted = _mm_or_si128(_mm_and_si128(take_a, left), _mm_andnot_si128(take_a, predicted));
                const __m128i made = _mm_and_si128(_mm_add_epi16(lanes(row + i), predicted), byte_mask);
                const int32_t word = _mm_cvtsi128_si32(_mm_packus_epi16(made, made));
                std::memcpy(row + i, &word, sizeof word);
                left = made;
                upper_left = upper;
            }
            return i == length;
        }
#endif
        for (; i < bpp && i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + prior[i]);
        for (; i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + paeth_predictor(row[i - bpp], prior[i], prior[i - bpp]));
        return true;
    default: return false;
    }
}

// The rows inflated in one call, at least one, when shorter than
// SHORT_ROW_BYTES.
constexpr size_t ROWS_INFLATED_AT_ONCE_BYTES = 16384;
constexpr size_t SHORT_ROW_BYTES = 512;

// The picture of a plain file: 8-bit RGB or RGBA, not interlaced, of a
// header, image data, an end, texts, eight significant bits and a background
// colour only, every CRC right, its stream ending with the last row. False
// for anything else, which libpng decodes.
bool decode_plain_png(const uint8_t *bytes, size_t size, IMAGE *image)
{
    constexpr size_t HEADER_AT = sizeof PNG_SIGNATURE;
    if (size < HEADER_AT + CHUNK_FRAME + 13 || std::memcmp(bytes, PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0)
        return false;
    // Each chunk's data, its CRC checked: null for a damaged or cut one.
    const auto chunk_data = [&](size_t at, const char *type, uint32_t *length) -> const uint8_t * {
        if (size - at < CHUNK_FRAME)
            return nullptr;
        *length = big_endian_word(bytes + at);
        if (*length > size - at - CHUNK_FRAME || std::memcmp(bytes + at + 4, type, 4) != 0
            || crc32_sum(0, bytes + at + 4, static_cast<size_t>(*length) + 4)
                   != big_endian_word(bytes + at + 8 + *length))
            return nullptr;
        return bytes + at + 8;
    };
    uint32_t length = 0;
    const uint8_t *header = chunk_data(HEADER_AT, "IHDR", &length);
    if (!header || length != 13)
        return false;
    const uint32_t width = big_endian_word(header), height = big_endian_word(header + 4);
    const uint8_t colour_type = header[9];
    if (width == 0 || height == 0 || width > INT16_MAX || height > INT16_MAX || header[8] != 8
        || (colour_type != COLOUR_TYPE_RGB && colour_type != COLOUR_TYPE_RGBA) || header[10] != 0 || header[11] != 0
        || header[12] != 0)
        return false;
    const size_t bpp = colour_type == COLOUR_TYPE_RGBA ? 4 : 3;
    // Texts, well formed and few, before the image data and after it: they
    // touch no pixel, and libpng takes them without a word.
    int texts_left = 8;
    const auto past_texts = [&](size_t at) {
        uint32_t text_length = 0;
        while (size - at >= CHUNK_FRAME && std::memcmp(bytes + at + 4, "tEXt", 4) == 0) {
            const uint8_t *text = chunk_data(at, "tEXt", &text_length);
            const auto *separator =
                text ? static_cast<const uint8_t *>(std::memchr(text, 0, std::min<size_t>(text_length, 80))) : nullptr;
            if (!separator || separator == text || --texts_left < 0)
                return size;   // nothing follows: the walk fails
            at += CHUNK_FRAME + text_length;
        }
        return at;
    };
    // The significant bits our own files give (eight of each channel), which
    // no transform asked for here reads.
    size_t after_header = HEADER_AT + CHUNK_FRAME + 13;
    if (size - after_header >= CHUNK_FRAME && std::memcmp(bytes + after_header + 4, "sBIT", 4) == 0) {
        uint32_t bits_length = 0;
        const uint8_t *bits = chunk_data(after_header, "sBIT", &bits_length);
        if (!bits || bits_length != bpp || std::any_of(bits, bits + bpp, [](uint8_t b) { return b == 0 || b > 8; }))
            return false;
        after_header += CHUNK_FRAME + bits_length;
    }
    // A background colour (the nation flags carry one): libpng keeps it
    // aside, or drops it with a warning, and no pixel read here takes it.
    if (size - after_header >= CHUNK_FRAME && std::memcmp(bytes + after_header + 4, "bKGD", 4) == 0) {
        uint32_t background_length = 0;
        if (!chunk_data(after_header, "bKGD", &background_length) || background_length != 6)
            return false;
        after_header += CHUNK_FRAME + background_length;
    }
    const size_t first_data = past_texts(after_header);
    const size_t row_bytes = static_cast<size_t>(width) * bpp;
    // libpng's own test of a stream too short for its rows, with the bytes
    // it has left once it has read up to the first image data.
    if (size - first_data < 8
        || static_cast<int64_t>(height) * static_cast<int64_t>(row_bytes + 1)
               > static_cast<int64_t>(size - first_data - 8) * DEFLATE_MAX_RATIO)
        return false;
    // The window the stream's header names, as libpng has zlib take it: a
    // stream reaching past that window fails as it fails there.
    z_stream stream{};
    if (inflateInit2(&stream, 0) != Z_OK)
        return false;
    std::unique_ptr<z_stream, void (*)(z_stream *)> ending(&stream, [](z_stream *s) { inflateEnd(s); });
#if ZLIB_VERNUM >= 0x1290
    // As libpng is told to (decode_png): the stream's sum is not worked out.
    if (inflateValidate(&stream, 0) != Z_OK)
        return false;
#endif
    size_t next_chunk = first_data;
    bool ended = false;
    // The next image data chunk's bytes into the stream; false past them.
    const auto feed = [&]() {
        uint32_t data_length = 0;
        const uint8_t *data = chunk_data(next_chunk, "IDAT", &data_length);
        if (!data)
            return false;
        next_chunk += CHUNK_FRAME + data_length;
        stream.next_in = const_cast<Bytef *>(data);
        stream.avail_in = data_length;
        return true;
    };
    // One step of the stream, fed the next chunk when it has run dry;
    // false where the file is damaged or ends before the stream.
    const auto inflate_more = [&]() {
        if (stream.avail_in == 0 && !feed())
            return false;
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END)
            ended = true;
        return result == Z_OK || result == Z_STREAM_END || (result == Z_BUF_ERROR && stream.avail_in == 0);
    };
    // Short rows are inflated several at a time, into the lines after the
    // row above them (zeros above the first): zlib's quick decoding needs
    // room for a longest match, which a short row alone does not give; long
    // rows gain nothing by it. zlib takes a distance past the stream's
    // window where it reaches no further back than the call's own output,
    // so a row at a time (libpng's way) refuses streams that several would
    // read: several only where the window holds every row, or every
    // distance deflate has. The window is read from the first image data
    // chunk's first byte; a chunk that proves damaged fails the read
    // whatever the rows' count.
    const size_t line = row_bytes + 1;
    uint32_t batch = 1;
    if (line < SHORT_ROW_BYTES && size - first_data > CHUNK_FRAME && big_endian_word(bytes + first_data) > 0
        && std::memcmp(bytes + first_data + 4, "IDAT", 4) == 0) {
        const unsigned window_bits = (bytes[first_data + 8] >> 4) + 8u;
        if (window_bits == 15 || (window_bits < 15 && static_cast<uint64_t>(height) * line <= uint64_t{1} << window_bits))
            batch = static_cast<uint32_t>(std::clamp<size_t>(ROWS_INFLATED_AT_ONCE_BYTES / line, 1, height));
    }
    std::vector<uint8_t> rows((static_cast<size_t>(batch) + 1) * line, 0);
    // Every row is written below; a picture that stops short is cleared.
    image->create_for_overwrite(static_cast<int16_t>(width), static_cast<int16_t>(height));
    if (image->width != static_cast<int>(width) || image->height != static_cast<int>(height))
        return false;
    struct CLEARED_UNLESS_WRITTEN {
        IMAGE *image;
        bool written = false;
        ~CLEARED_UNLESS_WRITTEN()
        {
            if (!written)
                image->fill(0, true);
        }
    } rows_written{image};
    uint8_t *current = rows.data() + line, *prior = rows.data();
    for (uint32_t y = 0; y < height; ++y) {
        if (y % batch == 0) {
            if (y > 0 && batch > 1) {
                // The batch's last row becomes the row above the next.
                std::memcpy(rows.data(), prior, line);
                current = rows.data() + line;
                prior = rows.data();
            }
            stream.next_out = current;
            stream.avail_out = static_cast<uInt>(std::min(batch, height - y) * line);
            while (stream.avail_out > 0)
                if (ended || !inflate_more())
                    return false;
        }
        if (!unfilter_row(current[0], current + 1, prior + 1, row_bytes, bpp))
            return false;
        uint32_t *to = image->pixel_address(image->x, image->y + static_cast<int>(y));
        const uint8_t *from = current + 1;
        size_t x = 0;
        if (bpp == 4) {
#if defined(__SSE2__)
            // Red and blue trade places: the bytes become the pixel words.
            const __m128i keep = _mm_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
            for (; x + 4 <= width; x += 4) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + x * 4));
                const __m128i swapped = _mm_or_si128(
                    _mm_and_si128(v, keep),
                    _mm_or_si128(_mm_slli_epi32(_mm_and_si128(v, low), 16), _mm_and_si128(_mm_srli_epi32(v, 16), low)));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(to + x), swapped);
            }
#endif
            for (; x < width; ++x) {
                const uint8_t *p = from + x * 4;
                to[x] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16
                      | static_cast<uint32_t>(p[1]) << 8 | p[2];
            }
        } else {
            for (; x < width; ++x) {
                const uint8_t *p = from + x * 3;
                to[x] = 0xFF000000u | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
            }
        }
        // A row at a time, the two lines take turns as the row and the one above.
        if (batch == 1) {
            std::swap(current, prior);
        } else {
            prior = current;
            current += line;
        }
    }
    rows_written.written = true;
    // The stream ends with the last row, in the last image data chunk,
    // and the end chunk follows: libpng takes more only with a warning.
    if (!ended) {
        uint8_t spare = 0;
        stream.next_out = &spare;
        stream.avail_out = 1;
        while (!ended)
            if (!inflate_more() || stream.avail_out == 0)
                return false;
    }
    uint32_t end_length = 0;
    return stream.avail_in == 0 && chunk_data(past_texts(next_chunk), "IEND", &end_length) && end_length == 0;
}

}  // namespace

bool read_png_bytes(const uint8_t *bytes, size_t size, IMAGE *image)
{
    if (!bytes || size == 0 || size > static_cast<size_t>(INT32_MAX))
        return false;
    if (decode_plain_png(bytes, size, image))
        return true;
    MESSAGE data(bytes, static_cast<int32_t>(size));
    return image->read_png(&data);
}

bool read_png_whole(DATA_DEVICE *device, IMAGE *image)
{
    constexpr int64_t LARGEST_WHOLE_FILE = 8 << 20;
    const int64_t size = device ? device->remaining() : -1;
    if (size <= 0 || size > LARGEST_WHOLE_FILE)
        return image->read_png(device);
    const auto bytes = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(size));
    return device->read_exact(bytes.get(), static_cast<int32_t>(size))
        && read_png_bytes(bytes.get(), static_cast<size_t>(size), image);
}

bool png_chunks_are_whole(const uint8_t *bytes, size_t size)
{
    if (size < sizeof PNG_SIGNATURE || std::memcmp(bytes, PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0)
        return false;
    bool has_header = false, has_image_data = false;
    size_t at = sizeof PNG_SIGNATURE;
    while (size - at >= CHUNK_FRAME) {
        const uint32_t length = big_endian_word(&bytes[at]);
        if (length > LONGEST_CHUNK || size - at - CHUNK_FRAME < length)
            return false;
        const uint8_t *type = &bytes[at + 4];
        if (!std::all_of(type, type + 4, [](uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
            return false;
        // Only a critical chunk's CRC (its type's first letter a capital) is
        // checked: libpng fails on that one and only warns on another's.
        const bool is_critical = (type[0] & 0x20) == 0;
        if (is_critical
            && crc32_sum(0, type, static_cast<size_t>(length) + 4) != big_endian_word(type + 4 + length))
            return false;
        // libpng takes image data only after the header, and the end only
        // after image data.
        if (std::memcmp(type, "IHDR", 4) == 0)
            has_header = true;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!has_header)
                return false;
            has_image_data = true;
        }
        if (std::memcmp(type, "IEND", 4) == 0)
            return has_image_data;
        at += CHUNK_FRAME + length;
    }
    return false;   // no end chunk: the decoder reads to it
}

bool IMAGE::write_png(DATA_DEVICE *device)
{
    return write_png_packed(this, device, PNG_PACKING_SMALL);
}

bool write_png_packed(const IMAGE *image, DATA_DEVICE *device, PNG_PACKING packing)
{
    if (!device || !image || !image->has_pixels() || image->width <= 0 || image->height <= 0)
        return false;
    IMAGE_DATA_STREAM stream;
    if (takes_own_rows(*image) && make_image_data_stream(*image, packing, &stream))
        return write_own_png(device, *image, stream);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_error_exit,
                                              codec_warning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    if (info) {
        png_set_write_fn(png, device, write_to_device, flush_device);
        ok = encode_png(png, info, image, packing);
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return ok;
}
