// image_scale.cpp - resizing an image in place: two-pass triangle filter or
// nearest neighbour; and a picture's resize made from one already resized.
#include "platform/image_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/image.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Weights are fixed point with 14 fraction bits and sum to exactly 1 per
// output sample, so a flat area stays flat.
constexpr int WEIGHT_BITS = 14;
constexpr int WEIGHT_ONE = 1 << WEIGHT_BITS;

// The source samples that make up each output sample: output i takes
// count[i] samples from first[i] on, with weights from offset[i] in weights.
struct WEIGHT_TABLE {
    std::vector<int> first, count, offset;
    std::vector<int32_t> weights;
};

// Triangle filter of support 1, widened by the reduction factor when
// shrinking so every source sample counts.
WEIGHT_TABLE filter_weights(int source_size, int target_size)
{
    WEIGHT_TABLE table;
    const double scale = static_cast<double>(source_size) / target_size;
    const double support = scale > 1 ? scale : 1;
    std::vector<double> raw;
    for (int i = 0; i < target_size; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        int first = static_cast<int>(std::floor(centre - support)) + 1;
        int last = static_cast<int>(std::ceil(centre + support)) - 1;
        if (first < 0)
            first = 0;
        if (last > source_size - 1)
            last = source_size - 1;
        raw.clear();
        double total = 0;
        for (int k = first; k <= last; ++k) {
            const double w = 1 - std::fabs(k - centre) / support;
            raw.push_back(w > 0 ? w : 0);
            total += w > 0 ? w : 0;
        }
        if (total <= 0) {   // centre beyond the last sample: take the nearest
            first = centre < 0 ? 0 : source_size - 1;
            raw.assign(1, 1.0);
            total = 1;
        }
        table.first.push_back(first);
        table.count.push_back(static_cast<int>(raw.size()));
        table.offset.push_back(static_cast<int>(table.weights.size()));
        int32_t sum = 0;
        size_t largest = 0;
        for (size_t k = 0; k < raw.size(); ++k) {
            const int32_t w = static_cast<int32_t>(std::lround(raw[k] / total * WEIGHT_ONE));
            table.weights.push_back(w);
            sum += w;
            if (raw[k] > raw[largest])
                largest = k;
        }
        table.weights[table.offset.back() + largest] += WEIGHT_ONE - sum;
    }
    return table;
}

// The tables of the last sizes asked for: a table depends on the two sizes
// alone, and a year's pictures come in a few sizes. A table handed out stays
// while the next one is made, since the two replace different places.
const WEIGHT_TABLE &kept_filter_weights(int source_size, int target_size)
{
    struct KEPT {
        int source_size = -1, target_size = -1;
        WEIGHT_TABLE table;
    };
    constexpr size_t KEPT_COUNT = 8;
    thread_local std::array<KEPT, KEPT_COUNT> kept;
    thread_local size_t next = 0;
    for (const KEPT &entry : kept)
        if (entry.source_size == source_size && entry.target_size == target_size)
            return entry.table;
    KEPT &entry = kept[next];
    next = (next + 1) % KEPT_COUNT;
    entry.table = filter_weights(source_size, target_size);
    entry.source_size = source_size;
    entry.target_size = target_size;
    return entry.table;
}

// Room for the first pass's rows, kept between resizes: every sample is
// written before it is read, but those a pair of weight 0 takes, which may
// be any.
std::vector<uint32_t> &kept_rows(size_t count)
{
    thread_local std::vector<uint32_t> rows;
    if (rows.size() < count)
        rows.resize(count);
    return rows;
}

uint32_t fixed_channel(int32_t sum)
{
    const int32_t value = (sum + WEIGHT_ONE / 2) >> WEIGHT_BITS;
    return static_cast<uint32_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

#if defined(__SSE2__)
// The four channels of a pixel in 32-bit lanes, B, G, R, A, each as the
// low half of its lane: a multiply-add with a weight there gives the exact
// products. Two pixels interleaved give each lane both their products'
// sum. Integer sums, so any order of adding gives the same totals.
__m128i pixel_pair_lanes(uint32_t first, uint32_t second)
{
    const __m128i zero = _mm_setzero_si128();
    return _mm_unpacklo_epi8(
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(first)), _mm_cvtsi32_si128(static_cast<int>(second))),
        zero);
}

__m128i weight_pair(int32_t first, int32_t second)
{
    return _mm_set1_epi32(static_cast<int>(static_cast<uint32_t>(static_cast<uint16_t>(first))
                                           | static_cast<uint32_t>(static_cast<uint16_t>(second)) << 16));
}

// fixed_channel of each lane, as the pixel B, G, R, A.
uint32_t fixed_pixel(__m128i sums)
{
    const __m128i values = _mm_srai_epi32(_mm_add_epi32(sums, _mm_set1_epi32(WEIGHT_ONE / 2)), WEIGHT_BITS);
    const __m128i words = _mm_packs_epi32(values, values);   // saturated, then 0..255: the clamp
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

// Weights of the pair multiply-add are 16-bit: a table of larger ones
// (none at sizes a picture takes) is summed as below.
bool weights_fit_halves(const WEIGHT_TABLE &table)
{
    return std::all_of(table.weights.begin(), table.weights.end(),
                       [](int32_t w) { return w >= INT16_MIN && w <= INT16_MAX; });
}

#endif

uint32_t weighted_pixel(const uint32_t *samples, const WEIGHT_TABLE &table, int i)
{
    int32_t a = 0, r = 0, g = 0, b = 0;
    const uint32_t *p = samples + table.first[i];
    const int32_t *w = table.weights.data() + table.offset[i];
    for (int k = 0; k < table.count[i]; ++k, ++p) {
        const uint32_t pixel = *p;
        a += w[k] * static_cast<int32_t>(pixel >> 24);
        r += w[k] * static_cast<int32_t>((pixel >> 16) & 0xFF);
        g += w[k] * static_cast<int32_t>((pixel >> 8) & 0xFF);
        b += w[k] * static_cast<int32_t>(pixel & 0xFF);
    }
    return fixed_channel(a) << 24 | fixed_channel(r) << 16 | fixed_channel(g) << 8
        | fixed_channel(b);
}

#if defined(__SSE2__)
// A vector of __m128i would drop its alignment attribute: a struct keeps it.
struct PAIR {
    __m128i weights;
};

// Output columns [begin, end) of a row, made in one of the two passes.
struct COLUMN_SPAN {
    int begin = 0, end = 0;
};

// Pixels [first, last) of a row of width pixels paired (pixel k with k + 1,
// as pixel_pair_lanes pairs them; the last with none) into lanes, so that
// an output is a multiply-add of each of its tap pairs. A few past last may
// be paired too.
void pair_row(const uint32_t *source, int width, int first, int last, PAIR *lanes)
{
    const __m128i zero = _mm_setzero_si128();
    int k = first;
    // Four pixels and the four after the first give the pairs of four.
    for (; k < last && k + 5 <= width; k += 4) {
        const __m128i from_k = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + k));
        const __m128i from_next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + k + 1));
        const __m128i low = _mm_unpacklo_epi8(from_k, from_next), high = _mm_unpackhi_epi8(from_k, from_next);
        lanes[k].weights = _mm_unpacklo_epi8(low, zero);
        lanes[k + 1].weights = _mm_unpackhi_epi8(low, zero);
        lanes[k + 2].weights = _mm_unpacklo_epi8(high, zero);
        lanes[k + 3].weights = _mm_unpackhi_epi8(high, zero);
    }
    // Four pixels give the pairs of the first two.
    for (; k < last && k + 4 <= width; k += 2) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + k));
        const __m128i paired = _mm_unpacklo_epi8(four, _mm_srli_si128(four, 4));
        lanes[k].weights = _mm_unpacklo_epi8(paired, zero);
        lanes[k + 1].weights = _mm_unpackhi_epi8(paired, zero);
    }
    for (; k < last; ++k)
        lanes[k].weights = pixel_pair_lanes(source[k], k + 1 < width ? source[k + 1] : 0);
}

// A row's colours at either end and the lengths of their runs there.
struct ROW_ENDS {
    uint32_t left = 0, right = 0;
    int lead = 0, trail = 0;
};

// The two passes of the filtered resize with 16-bit weights. Each output
// sample is worked out from its own taps alone, the same integers whatever
// else is made, so a pass may make any columns of a row and leave the rest.
class PAIRED_RESAMPLE {
public:
    PAIRED_RESAMPLE(const WEIGHT_TABLE &across, const WEIGHT_TABLE &down, int old_width, int new_width)
        : across(across), down(down), old_width(old_width), new_width(new_width),
          lanes_from(static_cast<size_t>(new_width)), lanes_to(static_cast<size_t>(new_width))
    {
        // The pixels whose pairs columns from x on take, and those up to x.
        int first = old_width, last = 0;
        for (int x = new_width - 1; x >= 0; --x)
            lanes_from[static_cast<size_t>(x)] = first = std::min(first, across.first[x]);
        for (int x = 0; x < new_width; ++x)
            lanes_to[static_cast<size_t>(x)] = last = std::min(old_width, std::max(last, across.first[x] + across.count[x]));
        // Each output column's weights paired once for all the rows, as
        // many pairs for each as the most any takes: the pairs it does not
        // take weigh 0, and its sums are the same integers.
        for (int x = 0; x < new_width; ++x)
            pairs_per_output = std::max(pairs_per_output, (across.count[x] + 1) / 2);
        across_pairs.assign(static_cast<size_t>(new_width) * static_cast<size_t>(pairs_per_output), PAIR{});
        for (int x = 0; x < new_width; ++x) {
            const int32_t *w = across.weights.data() + across.offset[x];
            const int count = across.count[x];
            PAIR *pair = across_pairs.data() + static_cast<size_t>(x) * static_cast<size_t>(pairs_per_output);
            for (int k = 0; k < count; k += 2)
                *pair++ = {weight_pair(w[k], k + 1 < count ? w[k + 1] : 0)};
        }
        lanes.resize(lanes_room());
        // Each output row's the same way, its pairs of weight 0 taking rows
        // past its taps (rows_room has them).
        for (int y = 0; y < static_cast<int>(down.count.size()); ++y)
            down_pairs_per_output = std::max(down_pairs_per_output, (down.count[y] + 1) / 2);
        down_pairs.assign(down.count.size() * static_cast<size_t>(down_pairs_per_output), PAIR{});
        for (int y = 0; y < static_cast<int>(down.count.size()); ++y) {
            const int32_t *w = down.weights.data() + down.offset[y];
            const int count = down.count[y];
            PAIR *pair = down_pairs.data() + static_cast<size_t>(y) * static_cast<size_t>(down_pairs_per_output);
            for (int k = 0; k < count; k += 2)
                *pair++ = {weight_pair(w[k], k + 1 < count ? w[k + 1] : 0)};
        }
        // For a run of n pixels at the row's start (end): the outputs from
        // the first (up to the last) whose taps all lie in it.
        run_outputs_from_start.resize(static_cast<size_t>(old_width) + 1);
        run_outputs_from_end.resize(static_cast<size_t>(old_width) + 1);
        int from_start = 0, from_end = new_width;
        for (int n = 0; n <= old_width; ++n) {
            while (from_start < new_width && across.first[from_start] + across.count[from_start] <= n)
                ++from_start;
            while (from_end > 0 && across.first[from_end - 1] >= old_width - n)
                --from_end;
            run_outputs_from_start[static_cast<size_t>(n)] = from_start;
            run_outputs_from_end[static_cast<size_t>(n)] = from_end;
        }
    }

    // Columns span of one source row into target, the row's first-pass samples.
    void across_row(const uint32_t *source, COLUMN_SPAN span, uint32_t *target)
    {
        if (span.begin >= span.end)
            return;
        // The row's pixels paired once for all its outputs.
        const COLUMN_SPAN taken = pixels_taken(span);
        pair_row(source, old_width, taken.begin, taken.end, lanes.data());
        across_paired_row(lanes.data(), span, target);
    }

    // The source pixels the outputs of span take.
    COLUMN_SPAN pixels_taken(COLUMN_SPAN span) const
    {
        return {lanes_from[static_cast<size_t>(span.begin)], lanes_to[static_cast<size_t>(span.end) - 1]};
    }

    // The pairs a row's pixels are paired into: the row's, and past it
    // those an output's pairs of weight 0 reach, any pixels.
    size_t lanes_room() const
    {
        return static_cast<size_t>(old_width) + 2 * static_cast<size_t>(pairs_per_output);
    }

    // Columns span (not empty) of a row into target from its pixel pairs,
    // those of the pixels its outputs take (lanes_room of them).
    void across_paired_row(const PAIR *row_lanes, COLUMN_SPAN span, uint32_t *target) const
    {
        // The few pairs of the sizes pictures take, each without a loop.
        switch (pairs_per_output) {
        case 1: across_outputs<1>(row_lanes, span, target); break;
        case 2: across_outputs<2>(row_lanes, span, target); break;
        case 3: across_outputs<3>(row_lanes, span, target); break;
        case 4: across_outputs<4>(row_lanes, span, target); break;
        case 5: across_outputs<5>(row_lanes, span, target); break;
        default: across_outputs<0>(row_lanes, span, target); break;
        }
    }

    // across_paired_row with PAIRS pairs an output, or pairs_per_output
    // when 0.
    template <int PAIRS> void across_outputs(const PAIR *row_lanes, COLUMN_SPAN span, uint32_t *target) const
    {
        const size_t pairs = PAIRS ? static_cast<size_t>(PAIRS) : static_cast<size_t>(pairs_per_output);
        const PAIR *pair = across_pairs.data() + static_cast<size_t>(span.begin) * pairs;
        for (int x = span.begin; x < span.end; ++x, pair += pairs) {
            // A tap pair's second past the row has weight 0.
            const PAIR *lane = row_lanes + across.first[x];
            __m128i sums = _mm_madd_epi16(lane[0].weights, pair[0].weights);
            for (size_t n = 1; n < pairs; ++n)
                sums = _mm_add_epi32(sums, _mm_madd_epi16(lane[2 * n].weights, pair[n].weights));
            target[x] = fixed_pixel(sums);
        }
    }

    // The whole of one source row into target. A run of one colour at
    // either end gives that colour to every output whose taps lie in it,
    // since the weights sum to one: only the outputs between are worked out.
    // Row y's runs are kept for down_whole_row.
    void across_whole_row(const uint32_t *source, int y, uint32_t *target)
    {
        across_whole_row(row_ends(source, old_width), y, target, [&](COLUMN_SPAN taken) {
            pair_row(source, old_width, taken.begin, taken.end, lanes.data());
            return lanes.data();
        });
    }

    // The same for a row whose ends are known, its pixel pairs from
    // paired(the pixels taken): those of several resizes of one row.
    template <typename PAIRED>
    void across_whole_row(const ROW_ENDS &ends, int y, uint32_t *target, PAIRED paired)
    {
        const int begin = run_outputs_from_start[static_cast<size_t>(ends.lead)];
        const int end = std::max(begin, run_outputs_from_end[static_cast<size_t>(ends.trail)]);
        std::fill(target, target + begin, ends.left);
        std::fill(target + end, target + new_width, ends.right);
        if (begin < end)
            across_paired_row(paired(pixels_taken({begin, end})), {begin, end}, target);
        if (runs.size() <= static_cast<size_t>(y))
            runs.resize(static_cast<size_t>(y) + 1);
        runs[static_cast<size_t>(y)] = {ends.left, ends.right, begin, end};
    }

    static ROW_ENDS row_ends(const uint32_t *row, int width)
    {
        const uint32_t left = row[0], right = row[width - 1];
        return {left, right, same_from_start(row, width, left), same_from_end(row, width, right)};
    }

    // The whole of output row y, after across_whole_row made every row: the
    // columns where every row its taps take begins (ends) in a run of the
    // same colour are that colour, the others are worked out.
    void down_whole_row(const uint32_t *rows, int y, uint32_t *target)
    {
        const ROW_RUNS &first = runs[static_cast<size_t>(down.first[y])];
        int begin = first.begin, end = first.end;
        for (int k = 1; k < down.count[y]; ++k) {
            const ROW_RUNS &row = runs[static_cast<size_t>(down.first[y] + k)];
            begin = row.left == first.left ? std::min(begin, row.begin) : 0;
            end = row.right == first.right ? std::max(end, row.end) : new_width;
        }
        // Where the two meet, both colours are each row's there, so one.
        end = std::max(end, begin);
        std::fill(target, target + begin, first.left);
        std::fill(target + end, target + new_width, first.right);
        down_row(rows, y, {begin, end}, target);
    }

    // The first pass's samples for a source of old_height rows: its rows
    // and those the second pass's pairs of weight 0 reach, any samples.
    size_t rows_room(int old_height) const
    {
        return static_cast<size_t>(new_width)
               * (static_cast<size_t>(old_height) + 2 * static_cast<size_t>(down_pairs_per_output));
    }

    // Columns span of output row y from the first pass's rows (rows_room
    // of them): four output pixels at a time, the same column of two rows
    // interleaved for each pair of weights; the span's last few one at a
    // time.
    void down_row(const uint32_t *rows, int y, COLUMN_SPAN span, uint32_t *target) const
    {
        // The few pairs of the sizes pictures take, each without a loop.
        switch (down_pairs_per_output) {
        case 1: down_outputs<1>(rows, y, span, target); break;
        case 2: down_outputs<2>(rows, y, span, target); break;
        case 3: down_outputs<3>(rows, y, span, target); break;
        case 4: down_outputs<4>(rows, y, span, target); break;
        case 5: down_outputs<5>(rows, y, span, target); break;
        default: down_outputs<0>(rows, y, span, target); break;
        }
    }

    // down_row with PAIRS pairs an output, or down_pairs_per_output when 0.
    template <int PAIRS> void down_outputs(const uint32_t *rows, int y, COLUMN_SPAN span, uint32_t *target) const
    {
        const size_t pairs = PAIRS ? static_cast<size_t>(PAIRS) : static_cast<size_t>(down_pairs_per_output);
        const PAIR *weights = down_pairs.data() + static_cast<size_t>(y) * pairs;
        const size_t stride = static_cast<size_t>(new_width);
        const uint32_t *first_row = rows + static_cast<size_t>(down.first[y]) * stride;
        const __m128i zero = _mm_setzero_si128();
        int x = span.begin;
        for (; x + 4 <= span.end; x += 4) {
            __m128i sums[4] = {zero, zero, zero, zero};
            const uint32_t *upper = first_row + x;
            for (size_t n = 0; n < pairs; ++n, upper += 2 * stride) {
                const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i *>(upper));
                const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i *>(upper + stride));
                const __m128i weight = weights[n].weights;
                const __m128i low = _mm_unpacklo_epi8(top, bottom), high = _mm_unpackhi_epi8(top, bottom);
                sums[0] = _mm_add_epi32(sums[0], _mm_madd_epi16(_mm_unpacklo_epi8(low, zero), weight));
                sums[1] = _mm_add_epi32(sums[1], _mm_madd_epi16(_mm_unpackhi_epi8(low, zero), weight));
                sums[2] = _mm_add_epi32(sums[2], _mm_madd_epi16(_mm_unpacklo_epi8(high, zero), weight));
                sums[3] = _mm_add_epi32(sums[3], _mm_madd_epi16(_mm_unpackhi_epi8(high, zero), weight));
            }
            const __m128i half = _mm_set1_epi32(WEIGHT_ONE / 2);
            __m128i values[4];
            for (int n = 0; n < 4; ++n)
                values[n] = _mm_srai_epi32(_mm_add_epi32(sums[n], half), WEIGHT_BITS);
            // Saturated to 16 bits, then to 0..255: fixed_pixel's clamp.
            const __m128i packed =
                _mm_packus_epi16(_mm_packs_epi32(values[0], values[1]), _mm_packs_epi32(values[2], values[3]));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(target + x), packed);
        }
        for (; x < span.end; ++x) {
            const uint32_t *upper = first_row + x;
            __m128i sums = zero;
            for (size_t n = 0; n < pairs; ++n, upper += 2 * stride)
                sums = _mm_add_epi32(sums,
                                     _mm_madd_epi16(pixel_pair_lanes(upper[0], upper[stride]), weights[n].weights));
            target[x] = fixed_pixel(sums);
        }
    }

private:
    // How many pixels from the row's start (end) are the colour.
    static int same_from_start(const uint32_t *row, int width, uint32_t colour)
    {
        const __m128i wanted = _mm_set1_epi32(static_cast<int>(colour));
        int n = 0;
        while (n + 4 <= width
               && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(row + n)), wanted))
                      == 0xFFFF)
            n += 4;
        while (n < width && row[n] == colour)
            ++n;
        return n;
    }
    static int same_from_end(const uint32_t *row, int width, uint32_t colour)
    {
        const __m128i wanted = _mm_set1_epi32(static_cast<int>(colour));
        int n = 0;
        while (n + 4 <= width
               && _mm_movemask_epi8(_mm_cmpeq_epi32(
                      _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + width - n - 4)), wanted))
                      == 0xFFFF)
            n += 4;
        while (n < width && row[width - 1 - n] == colour)
            ++n;
        return n;
    }

    // A row's first-pass samples that are its end runs' colours: those
    // before begin are left, those from end on right.
    struct ROW_RUNS {
        uint32_t left = 0, right = 0;
        int begin = 0, end = 0;
    };

    const WEIGHT_TABLE &across, &down;
    int old_width, new_width;
    std::vector<ROW_RUNS> runs;       // each source row's, by across_whole_row
    std::vector<int> run_outputs_from_start, run_outputs_from_end;   // by a run's length
    int pairs_per_output = 1;
    std::vector<PAIR> across_pairs;   // every output column's pairs_per_output, in order
    std::vector<int> lanes_from, lanes_to;   // the pixels a run of columns from (up to) x takes
    std::vector<PAIR> lanes;          // the row's pixel pairs
    int down_pairs_per_output = 1;
    std::vector<PAIR> down_pairs;     // every output row's down_pairs_per_output, in order
};

// A paired resize of one picture size to another: its own tables (kept
// ones are replaced as others are asked for) and, when their weights fit
// the pairs, the resample made from them.
struct RESAMPLE_PLAN {
    RESAMPLE_PLAN(int old_width, int old_height, int new_width, int new_height)
        : old_width(old_width), old_height(old_height), new_width(new_width), new_height(new_height),
          across(kept_filter_weights(old_width, new_width)), down(kept_filter_weights(old_height, new_height))
    {
        if (weights_fit_halves(across) && weights_fit_halves(down))
            resample.emplace(across, down, old_width, new_width);
    }
    int old_width, old_height, new_width, new_height;
    WEIGHT_TABLE across, down;
    std::optional<PAIRED_RESAMPLE> resample;
};

// The plans of the last sizes asked for: a plan depends on the four sizes
// alone, and a year's pictures come in a few (a new league's logos in
// seven, each some two hundred times). A plan handed out stays while its
// holder keeps it. Holders of one plan share its resample's room: what
// it keeps of a source row is the same for each of them.
std::shared_ptr<RESAMPLE_PLAN> kept_plan(int old_width, int old_height, int new_width, int new_height)
{
    constexpr size_t KEPT_COUNT = 8;
    thread_local std::array<std::shared_ptr<RESAMPLE_PLAN>, KEPT_COUNT> kept;
    thread_local size_t next = 0;
    for (const std::shared_ptr<RESAMPLE_PLAN> &plan : kept)
        if (plan && plan->old_width == old_width && plan->old_height == old_height && plan->new_width == new_width
            && plan->new_height == new_height)
            return plan;
    std::shared_ptr<RESAMPLE_PLAN> &slot = kept[next];
    next = (next + 1) % KEPT_COUNT;
    slot = std::make_shared<RESAMPLE_PLAN>(old_width, old_height, new_width, new_height);
    return slot;
}
#endif

void filtered_resample(const uint32_t *old_pixels, int old_row_length, int old_width,
                       int old_height, IMAGE *image)
{
    const int new_width = image->width, new_height = image->height;
#if defined(__SSE2__)
    const std::shared_ptr<RESAMPLE_PLAN> plan = kept_plan(old_width, old_height, new_width, new_height);
    if (plan->resample) {
        PAIRED_RESAMPLE &resample = *plan->resample;
        std::vector<uint32_t> &rows = kept_rows(resample.rows_room(old_height));
        for (int y = 0; y < old_height; ++y)
            resample.across_whole_row(old_pixels + static_cast<intptr_t>(y) * old_row_length, y,
                                      rows.data() + static_cast<size_t>(y) * new_width);
        for (int y = 0; y < new_height; ++y)
            resample.down_whole_row(rows.data(), y, image->pixel_address(image->x, image->y + y));
        return;
    }
#endif
    const WEIGHT_TABLE &across = kept_filter_weights(old_width, new_width);
    const WEIGHT_TABLE &down = kept_filter_weights(old_height, new_height);
    std::vector<uint32_t> &rows = kept_rows(static_cast<size_t>(new_width) * static_cast<size_t>(old_height));
    for (int y = 0; y < old_height; ++y) {
        const uint32_t *source = old_pixels + static_cast<intptr_t>(y) * old_row_length;
        uint32_t *target = rows.data() + static_cast<size_t>(y) * new_width;
        for (int x = 0; x < new_width; ++x)
            target[x] = weighted_pixel(source, across, x);
    }
    // Down the columns a row at a time, so the passes read memory in order.
    std::vector<int32_t> sums(static_cast<size_t>(new_width) * 4);
    for (int y = 0; y < new_height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        const int32_t *w = down.weights.data() + down.offset[y];
        for (int k = 0; k < down.count[y]; ++k) {
            const uint32_t *source = rows.data() + static_cast<size_t>(down.first[y] + k) * new_width;
            int32_t *sum = sums.data();
            for (int x = 0; x < new_width; ++x, sum += 4) {
                const uint32_t pixel = source[x];
                sum[0] += w[k] * static_cast<int32_t>(pixel >> 24);
                sum[1] += w[k] * static_cast<int32_t>((pixel >> 16) & 0xFF);
                sum[2] += w[k] * static_cast<int32_t>((pixel >> 8) & 0xFF);
                sum[3] += w[k] * static_cast<int32_t>(pixel & 0xFF);
            }
        }
        uint32_t *target = image->pixel_address(image->x, image->y + y);
        const int32_t *sum = sums.data();
        for (int x = 0; x < new_width; ++x, sum += 4)
            target[x] = fixed_channel(sum[0]) << 24 | fixed_channel(sum[1]) << 16
                | fixed_channel(sum[2]) << 8 | fixed_channel(sum[3]);
    }
}

// Each target pixel takes the source pixel under its centre. Taking the one
// under its top-left corner instead never reaches the last row and column
// when shrinking: a thin frame (a check box's) lost its bottom and right
// edges.
int nearest_source(int target_index, int old_size, int new_size)
{
    return static_cast<int>((2 * static_cast<int64_t>(target_index) + 1) * old_size / (2 * static_cast<int64_t>(new_size)));
}

void nearest_resample(const uint32_t *old_pixels, int old_row_length, int old_width,
                      int old_height, IMAGE *image)
{
    std::vector<int> columns(static_cast<size_t>(image->width));
    for (int j = 0; j < image->width; ++j)
        columns[static_cast<size_t>(j)] = nearest_source(j, old_width, image->width);
    for (int i = 0; i < image->height; ++i) {
        const uint32_t *source = old_pixels + static_cast<size_t>(nearest_source(i, old_height, image->height))
                                                  * old_row_length;
        uint32_t *target = image->pixel_address(image->x, image->y + i);
        for (int j = 0; j < image->width; ++j)
            target[j] = source[columns[static_cast<size_t>(j)]];
    }
}

}  // namespace

void IMAGE::resize(int16_t new_width, int16_t new_height, bool filter)
{
    if (size_locked)
        return;
    const int old_width = width, old_height = height;
    bool width_decides = new_width != -1;
    if (keep_aspect && new_width != -1 && new_height != -1)
        width_decides = static_cast<double>(old_width) / new_width
            > static_cast<double>(old_height) / new_height;
    int w = new_width == -1 ? old_width : new_width;
    int h = new_height == -1 ? old_height : new_height;
    if (w < 0 || h < 0)
        return;
    if (keep_aspect && old_width > 0 && old_height > 0) {
        if (width_decides)
            h = static_cast<int>(static_cast<int64_t>(old_height) * w / old_width);
        else
            w = static_cast<int>(static_cast<int64_t>(old_width) * h / old_height);
        if (w > INT16_MAX || h > INT16_MAX)
            return;
    }
    if (w == old_width && h == old_height) {
        if (width > 0 && height > 0)
            add_dirty_rect(x, y, static_cast<int16_t>(x + width - 1),
                           static_cast<int16_t>(y + height - 1));
        return;
    }
    uint32_t *old_pixels = pixels;
    const int old_row_length = row_length;
    pixels = nullptr;   // taken aside: a new block is made
    // Cleared only when no resample writes its every pixel.
    const bool resampled = old_pixels && old_width > 0 && old_height > 0;
    make_block(static_cast<int16_t>(w), static_cast<int16_t>(h), !resampled);
    if (resampled && pixels && width > 0 && height > 0) {
        if (filter)
            filtered_resample(old_pixels, old_row_length, old_width, old_height, this);
        else
            nearest_resample(old_pixels, old_row_length, old_width, old_height, this);
    }
    std::free(old_pixels);
}

void IMAGE::scale(int16_t new_width, int16_t new_height)
{
    resize(new_width, new_height, !fast_image_scaling);
}

std::vector<std::unique_ptr<IMAGE>> resized_copies(const IMAGE &picture, std::span<const int16_t> sides)
{
    std::vector<std::unique_ptr<IMAGE>> copies;
    copies.reserve(sides.size());
#if defined(__SSE2__)
    // A copy made on the paired path: its plan and its rows' place.
    struct SIZED {
        std::shared_ptr<RESAMPLE_PLAN> plan;
        PAIRED_RESAMPLE &resample;
        IMAGE *image;
        size_t rows_at;   // its first-pass rows' first sample in the rows
    };
    std::vector<SIZED> paired;
    const int old_width = picture.width, old_height = picture.height;
    const bool has_picture = picture.has_pixels() && old_width > 0 && old_height > 0;
    size_t rows_count = 0;
#endif
    for (const int16_t side : sides) {
        auto copy = std::make_unique<IMAGE>();
#if defined(__SSE2__)
        if (has_picture && side > 0 && (side != old_width || side != old_height)) {
            std::shared_ptr<RESAMPLE_PLAN> plan = kept_plan(old_width, old_height, side, side);
            if (plan->resample) {
                // A block that cannot be made leaves the copy empty, as a
                // resize that cannot make one leaves it.
                copy->create_for_overwrite(side, side);
                if (copy->has_pixels()) {
                    PAIRED_RESAMPLE &resample = *plan->resample;
                    paired.push_back({std::move(plan), resample, copy.get(), rows_count});
                    rows_count += static_cast<size_t>(side) * static_cast<size_t>(old_height);
                }
                copies.push_back(std::move(copy));
                continue;
            }
        }
#endif
        copy->copy(&picture);
        copy->resize(side, side, true);
        copies.push_back(std::move(copy));
    }
#if defined(__SSE2__)
    if (paired.empty())
        return copies;
    // Each source row's ends found and its pixels paired once for every
    // copy, the pairs grown to take what the next copy's outputs take.
    // The last copy's rows are followed by the rows its second pass's pairs
    // of weight 0 reach; each other's by the next copy's.
    size_t rows_past = 0;
    for (const SIZED &sized : paired) {
        const size_t own = static_cast<size_t>(sized.image->width) * static_cast<size_t>(old_height);
        rows_past = std::max(rows_past, sized.resample.rows_room(old_height) - own);
    }
    std::vector<uint32_t> &rows = kept_rows(rows_count + rows_past);
    size_t lanes_room = 0;
    for (const SIZED &sized : paired)
        lanes_room = std::max(lanes_room, sized.resample.lanes_room());
    std::vector<PAIR> lanes(lanes_room);
    for (int y = 0; y < old_height; ++y) {
        const uint32_t *source = picture.pixel_address(picture.x, picture.y + y);
        const ROW_ENDS ends = PAIRED_RESAMPLE::row_ends(source, old_width);
        COLUMN_SPAN made;
        const auto pairs_taking = [&](COLUMN_SPAN taken) {
            if (made.begin >= made.end) {
                pair_row(source, old_width, taken.begin, taken.end, lanes.data());
                made = taken;
            }
            if (taken.begin < made.begin) {
                pair_row(source, old_width, taken.begin, made.begin, lanes.data());
                made.begin = taken.begin;
            }
            if (taken.end > made.end) {
                pair_row(source, old_width, made.end, taken.end, lanes.data());
                made.end = taken.end;
            }
            return static_cast<const PAIR *>(lanes.data());
        };
        for (const SIZED &sized : paired)
            sized.resample.across_whole_row(
                ends, y, rows.data() + sized.rows_at + static_cast<size_t>(y) * static_cast<size_t>(sized.image->width),
                pairs_taking);
    }
    for (const SIZED &sized : paired) {
        IMAGE &image = *sized.image;
        for (int y = 0; y < image.height; ++y)
            sized.resample.down_whole_row(rows.data() + sized.rows_at, y, image.pixel_address(image.x, image.y + y));
    }
#endif
    return copies;
}

namespace {

#if defined(__SSE2__)
// Columns [begin, end) of row where the two rows differ; begin == end when
// they do not.
COLUMN_SPAN differing_columns(const uint32_t *row, const uint32_t *other, int width)
{
    const auto differ = [&](int x) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(other + x));
        return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) != 0xFFFF;
    };
    int begin = 0;
    while (begin + 4 <= width && !differ(begin))
        begin += 4;
    while (begin < width && row[begin] == other[begin])
        ++begin;
    if (begin == width)
        return {width, width};
    int end = width;
    while (end - 4 >= begin && !differ(end - 4))
        end -= 4;
    while (row[end - 1] == other[end - 1])
        --end;
    return {begin, end};
}

// For each source column, the outputs whose taps may reach it: from the
// first whose taps end past it to the last whose taps begin at or before
// it. Taps that begin and end in order make these exact; any others only
// widen them.
struct REACH {
    std::vector<int> from, to;   // one past the last in to
};

REACH output_reach(const WEIGHT_TABLE &table, int source_size)
{
    const int count = static_cast<int>(table.first.size());
    REACH reach{std::vector<int>(static_cast<size_t>(source_size), count),
                std::vector<int>(static_cast<size_t>(source_size), 0)};
    int filled = 0;
    for (int i = 0; i < count; ++i)
        for (; filled < std::min(source_size, table.first[i] + table.count[i]); ++filled)
            reach.from[static_cast<size_t>(filled)] = i;
    int unfilled = source_size;
    for (int i = count - 1; i >= 0; --i)
        for (; unfilled > std::max(0, table.first[i]); --unfilled)
            reach.to[static_cast<size_t>(unfilled) - 1] = i + 1;
    return reach;
}

// The outputs whose taps reach into the source columns of span, as one run.
COLUMN_SPAN outputs_reaching(const REACH &reach, COLUMN_SPAN span)
{
    if (span.begin >= span.end)
        return {0, 0};
    const int begin = reach.from[static_cast<size_t>(span.begin)];
    const int end = reach.to[static_cast<size_t>(span.end) - 1];
    return begin < end ? COLUMN_SPAN{begin, end} : COLUMN_SPAN{0, 0};
}

COLUMN_SPAN joined_span(COLUMN_SPAN a, COLUMN_SPAN b)
{
    if (a.begin >= a.end)
        return b;
    if (b.begin >= b.end)
        return a;
    return {std::min(a.begin, b.begin), std::max(a.end, b.end)};
}

// resize_changed_image's work on the 16-bit paired path; false where that
// path does not serve.
bool resample_changes(const IMAGE &changed, const IMAGE &unchanged, const IMAGE &unchanged_resized, IMAGE *resized)
{
    const int old_width = changed.width, old_height = changed.height;
    const int new_width = unchanged_resized.width, new_height = unchanged_resized.height;
    const std::shared_ptr<RESAMPLE_PLAN> plan = kept_plan(old_width, old_height, new_width, new_height);
    if (!plan->resample)
        return false;
    const WEIGHT_TABLE &across = plan->across, &down = plan->down;
    // Each output row's outputs to make again: those whose taps, across and
    // down, reach a source pixel that differs.
    std::vector<COLUMN_SPAN> changed_columns(static_cast<size_t>(old_height));
    for (int y = 0; y < old_height; ++y)
        changed_columns[static_cast<size_t>(y)] =
            differing_columns(changed.pixel_address(changed.x, changed.y + y),
                              unchanged.pixel_address(unchanged.x, unchanged.y + y), old_width);
    const REACH reach = output_reach(across, old_width);
    std::vector<COLUMN_SPAN> made(static_cast<size_t>(new_height));
    std::vector<COLUMN_SPAN> needed(static_cast<size_t>(old_height));
    for (int y = 0; y < new_height; ++y) {
        COLUMN_SPAN columns;
        for (int k = 0; k < down.count[y]; ++k)
            columns = joined_span(columns, changed_columns[static_cast<size_t>(down.first[y] + k)]);
        made[static_cast<size_t>(y)] = outputs_reaching(reach, columns);
        for (int k = 0; k < down.count[y]; ++k) {
            COLUMN_SPAN &row = needed[static_cast<size_t>(down.first[y] + k)];
            row = joined_span(row, made[static_cast<size_t>(y)]);
        }
    }
    resized->copy(&unchanged_resized);
    if (!resized->has_pixels())
        return true;
    PAIRED_RESAMPLE &resample = *plan->resample;
    std::vector<uint32_t> &rows = kept_rows(resample.rows_room(old_height));
    for (int y = 0; y < old_height; ++y)
        resample.across_row(changed.pixel_address(changed.x, changed.y + y), needed[static_cast<size_t>(y)],
                            rows.data() + static_cast<size_t>(y) * new_width);
    for (int y = 0; y < new_height; ++y)
        if (made[static_cast<size_t>(y)].begin < made[static_cast<size_t>(y)].end)
            resample.down_row(rows.data(), y, made[static_cast<size_t>(y)],
                              resized->pixel_address(resized->x, resized->y + y));
    return true;
}
#endif

}  // namespace

void resize_changed_image(const IMAGE &changed, const IMAGE &unchanged, const IMAGE &unchanged_resized,
                          IMAGE *resized)
{
    const int new_width = unchanged_resized.width, new_height = unchanged_resized.height;
#if defined(__SSE2__)
    const bool fits = changed.has_pixels() && unchanged.has_pixels() && unchanged_resized.has_pixels()
        && changed.width > 0 && changed.height > 0 && unchanged.width == changed.width
        && unchanged.height == changed.height && new_width > 0 && new_height > 0
        && (new_width != changed.width || new_height != changed.height);
    if (fits && resample_changes(changed, unchanged, unchanged_resized, resized))
        return;
#endif
    resized->copy(&changed);
    resized->resize(static_cast<int16_t>(new_width), static_cast<int16_t>(new_height), true);
}
