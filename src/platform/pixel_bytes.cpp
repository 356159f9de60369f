// pixel_bytes.cpp - pixel words to R, G, B, A bytes, four pixels a step (eight
// where the processor has AVX2).
#include "platform/pixel_bytes.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#include "platform/processor_features.h"

#include <immintrin.h>
#define KVRN_WIDE_PIXEL_BYTES 1
#endif

#if defined(KVRN_WIDE_PIXEL_BYTES)
namespace {

const bool wide_pixel_bytes = processor_has_avx2();

// Each word's bytes B, G, R, A (in memory) put R, G, B, A: one byte
// shuffle for eight words, where the baseline's masks and shifts take five
// steps for four.
__attribute__((target("avx2"), always_inline)) inline __m256i wide_rgba(__m256i words)
{
    const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5, 4,
                                           7, 10, 9, 8, 11, 14, 13, 12, 15);
    return _mm256_shuffle_epi8(words, order);
}

__attribute__((target("avx2"), always_inline)) inline __m256i wide_load(const uint32_t *words)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(words));
}

__attribute__((target("avx2"), always_inline)) inline void wide_store(void *to, __m256i v)
{
    _mm256_storeu_si256(static_cast<__m256i *>(to), v);
}

// argb_words_to_rgba_bytes eight words at a time; the words done.
__attribute__((target("avx2"))) size_t wide_words_to_rgba_bytes(const uint32_t *words, size_t count, uint8_t *bytes,
                                                                 uint32_t *copy)
{
    size_t i = 0;
    if (copy) {
        for (; i + 8 <= count; i += 8) {
            const __m256i p = wide_load(words + i);
            wide_store(copy + i, p);
            wide_store(bytes + i * 4, wide_rgba(p));
        }
    } else {
        for (; i + 8 <= count; i += 8)
            wide_store(bytes + i * 4, wide_rgba(wide_load(words + i)));
    }
    return i;
}

// argb_words_to_rgba_steps from word first on, eight words at a time; the
// word it stopped at.
__attribute__((target("avx2"))) size_t wide_words_to_rgba_steps(const uint32_t *words, size_t first, size_t count,
                                                                 uint8_t *bytes)
{
    size_t i = first;
    for (; i + 8 <= count; i += 8)
        wide_store(bytes + i * 4, wide_rgba(_mm256_sub_epi8(wide_load(words + i), wide_load(words + i - 1))));
    return i;
}

} // namespace
#endif

void argb_words_to_rgba_bytes(const uint32_t *words, size_t count, uint8_t *bytes, uint32_t *copy)
{
    size_t i = 0;
#if defined(KVRN_WIDE_PIXEL_BYTES)
    if (wide_pixel_bytes)
        i = wide_words_to_rgba_bytes(words, count, bytes, copy);
#endif
#if defined(__SSE2__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // A word's bytes lie B, G, R, A in memory: swapping the first and third
    // gives R, G, B, A.
    const __m128i green_alpha = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
    const __m128i red_blue = _mm_set1_epi32(0x00FF00FF);
    const auto swapped = [&](__m128i p) {
        const __m128i rb = _mm_and_si128(p, red_blue);
        return _mm_or_si128(_mm_and_si128(p, green_alpha),
                            _mm_or_si128(_mm_srli_epi32(rb, 16), _mm_slli_epi32(rb, 16)));
    };
    const auto load = [words](size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(words + at)); };
    const auto store = [](void *to, __m128i v) { _mm_storeu_si128(static_cast<__m128i *>(to), v); };
    // Eight pixels a step, the copy's test made once: a texture is a
    // quarter of a million of them.
    if (copy) {
        for (; i + 8 <= count; i += 8) {
            const __m128i low = load(i), high = load(i + 4);
            store(copy + i, low);
            store(copy + i + 4, high);
            store(bytes + i * 4, swapped(low));
            store(bytes + i * 4 + 16, swapped(high));
        }
    } else {
        for (; i + 8 <= count; i += 8) {
            store(bytes + i * 4, swapped(load(i)));
            store(bytes + i * 4 + 16, swapped(load(i + 4)));
        }
    }
    for (; i + 4 <= count; i += 4) {
        const __m128i p = load(i);
        if (copy)
            store(copy + i, p);
        store(bytes + i * 4, swapped(p));
    }
#endif
    for (; i < count; ++i) {
        const uint32_t colour = words[i];
        if (copy)
            copy[i] = colour;
        bytes[i * 4] = static_cast<uint8_t>(colour >> 16);
        bytes[i * 4 + 1] = static_cast<uint8_t>(colour >> 8);
        bytes[i * 4 + 2] = static_cast<uint8_t>(colour);
        bytes[i * 4 + 3] = static_cast<uint8_t>(colour >> 24);
    }
}

bool argb_words_match_rgba_bytes(const uint32_t *words, size_t count, const uint8_t *bytes)
{
    size_t i = 0;
#if defined(__SSE2__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // A word's G and A bytes lie where the texel's do; its R and B lie
    // where the texel's do once the word's two halves are swapped. Each
    // side's differences gather over a block and are tested at its end, so
    // a texture that differs is left after the first block that shows it.
    const __m128i green_alpha = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
    const __m128i red_blue = _mm_set1_epi32(0x00FF00FF);
    const __m128i zero = _mm_setzero_si128();
    constexpr size_t BLOCK = 256;
    while (i + 4 <= count) {
        const size_t end = i + std::min(BLOCK, (count - i) & ~size_t{3});
        __m128i same_places = zero, swapped_places = zero;
        for (; i < end; i += 4) {
            const __m128i word = _mm_loadu_si128(reinterpret_cast<const __m128i *>(words + i));
            const __m128i texel = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i * 4));
            const __m128i halves_swapped
                = _mm_shufflehi_epi16(_mm_shufflelo_epi16(word, _MM_SHUFFLE(2, 3, 0, 1)), _MM_SHUFFLE(2, 3, 0, 1));
            same_places = _mm_or_si128(same_places, _mm_xor_si128(word, texel));
            swapped_places = _mm_or_si128(swapped_places, _mm_xor_si128(halves_swapped, texel));
        }
        const __m128i differences
            = _mm_or_si128(_mm_and_si128(same_places, green_alpha), _mm_and_si128(swapped_places, red_blue));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(differences, zero)) != 0xFFFF)
            return false;
    }
#endif
    for (; i < count; ++i) {
        const uint32_t colour = words[i];
        if (bytes[i * 4] != static_cast<uint8_t>(colour >> 16) || bytes[i * 4 + 1] != static_cast<uint8_t>(colour >> 8)
            || bytes[i * 4 + 2] != static_cast<uint8_t>(colour) || bytes[i * 4 + 3] != static_cast<uint8_t>(colour >> 24))
            return false;
    }
    return true;
}

void argb_words_to_rgba_steps(const uint32_t *words, size_t count, uint8_t *bytes)
{
    if (count == 0)
        return;
    argb_words_to_rgba_bytes(words, 1, bytes);
    size_t i = 1;
#if defined(KVRN_WIDE_PIXEL_BYTES)
    if (wide_pixel_bytes)
        i = wide_words_to_rgba_steps(words, i, count, bytes);
#endif
#if defined(__SSE2__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    const __m128i green_alpha = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
    const __m128i red_blue = _mm_set1_epi32(0x00FF00FF);
    for (; i + 4 <= count; i += 4) {
        const __m128i step = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(words + i)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i *>(words + i - 1)));
        const __m128i rb = _mm_and_si128(step, red_blue);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(bytes + i * 4),
                         _mm_or_si128(_mm_and_si128(step, green_alpha),
                                      _mm_or_si128(_mm_srli_epi32(rb, 16), _mm_slli_epi32(rb, 16))));
    }
#endif
    for (; i < count; ++i) {
        const uint32_t colour = words[i], before = words[i - 1];
        bytes[i * 4] = static_cast<uint8_t>((colour >> 16) - (before >> 16));
        bytes[i * 4 + 1] = static_cast<uint8_t>((colour >> 8) - (before >> 8));
        bytes[i * 4 + 2] = static_cast<uint8_t>(colour - before);
        bytes[i * 4 + 3] = static_cast<uint8_t>((colour >> 24) - (before >> 24));
    }
}
