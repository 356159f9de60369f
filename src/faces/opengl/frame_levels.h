// frame_levels.h - which mipmap levels the software frame samples a
// fragment from, as a whole number: its lambda (0.5 * log2 of the texels
// of level 0 a pixel step spans, squared) cut to 1/256ths, found for most
// fragments without a call of the library's log2.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// -1 where lambda <= 0 (level 0 magnified), else lambda's floor times 256
// and its 1/256ths below: the levels floor and floor + 1, and how far
// between them. lambda - floor and its 256 times are exact in floats, so
// the code is the floor of 256 * lambda, that is of 128 * log2(footprint).
// last: the texture's last level; a footprint past every float's takes it.
inline int32_t frame_level_code(float footprint, int last)
{
    if (!(footprint > 0))
        return -1;
    if (!(footprint <= std::numeric_limits<float>::max()))
        return last * 256;
    const float lambda = 0.5f * std::log2(footprint);
    if (lambda <= 0)
        return -1;
    const int low = static_cast<int>(lambda);   // the floor: lambda > 0
    const float between = lambda - static_cast<float>(low);
    return low * 256 + static_cast<int32_t>(between * 256.0f);
}

#if defined(__SSE2__)
// frame_level_code() of the four footprints at footprints (16-byte
// aligned), into codes (aligned too), where the code is sure without the
// library's log2: 128 * log2 of the mantissa from the series of
// atanh((m - 1) / (m + 1)) in floats lies within 2^-15 of the true value
// and the library's log2 within a few units of its last place, so where
// the sum lies farther than (exponent + 2) * 2^-14 from a whole number
// both have the same floor. At or below 1 the code is -1: the library's
// log2 is then at most 0. Returns the lanes whose code frame_level_code()
// must give, a bit each.
inline int frame_level_codes(const float *footprints, int32_t *codes)
{
    const __m128 footprint = _mm_load_ps(footprints);
    const __m128i bits = _mm_castps_si128(footprint);
    __m128i exponent = _mm_sub_epi32(_mm_srli_epi32(bits, 23), _mm_set1_epi32(127));
    __m128i mantissa = _mm_or_si128(_mm_and_si128(bits, _mm_set1_epi32(0x7FFFFF)), _mm_set1_epi32(0x3F800000));
    // A mantissa past the root of 2 is halved: m lies in [0.707, 1.415).
    const __m128i halved = _mm_cmpgt_epi32(mantissa, _mm_set1_epi32(0x3FB504F3));
    mantissa = _mm_sub_epi32(mantissa, _mm_and_si128(halved, _mm_set1_epi32(0x800000)));
    exponent = _mm_sub_epi32(exponent, halved);
    const __m128 one = _mm_set1_ps(1.0f), m = _mm_castsi128_ps(mantissa);
    const __m128 x = _mm_div_ps(_mm_sub_ps(m, one), _mm_add_ps(m, one)), x2 = _mm_mul_ps(x, x);
    // 128 * log2(m) = x * 256 / ln 2 * (1 + x^2 / 3 + x^4 / 5 + ...)
    constexpr double TERM = 256.0 / 0.693147180559945309417;
    constexpr float TERMS[6] = {static_cast<float>(TERM / 11), static_cast<float>(TERM / 9),
                                static_cast<float>(TERM / 7),  static_cast<float>(TERM / 5),
                                static_cast<float>(TERM / 3),  static_cast<float>(TERM)};
    __m128 series = _mm_set1_ps(TERMS[0]);
    series = _mm_add_ps(_mm_mul_ps(series, x2), _mm_set1_ps(TERMS[1]));
    series = _mm_add_ps(_mm_mul_ps(series, x2), _mm_set1_ps(TERMS[2]));
    series = _mm_add_ps(_mm_mul_ps(series, x2), _mm_set1_ps(TERMS[3]));
    series = _mm_add_ps(_mm_mul_ps(series, x2), _mm_set1_ps(TERMS[4]));
    series = _mm_add_ps(_mm_mul_ps(series, x2), _mm_set1_ps(TERMS[5]));
    const __m128 fine = _mm_mul_ps(x, series);
    const __m128i truncated = _mm_cvttps_epi32(fine);
    const __m128i whole =
        _mm_add_epi32(truncated, _mm_castps_si128(_mm_cmplt_ps(fine, _mm_cvtepi32_ps(truncated))));
    const __m128 fraction = _mm_sub_ps(fine, _mm_cvtepi32_ps(whole));
    const __m128 apart = _mm_min_ps(fraction, _mm_sub_ps(one, fraction));
    const __m128 margin =
        _mm_mul_ps(_mm_cvtepi32_ps(_mm_add_epi32(exponent, _mm_set1_epi32(2))), _mm_set1_ps(1.0f / 16384));
    const __m128 above_one = _mm_cmpgt_ps(footprint, one);
    const __m128 sure =
        _mm_and_ps(_mm_cmpgt_ps(apart, margin), _mm_cmplt_ps(footprint, _mm_set1_ps(18446744073709551616.0f)));
    const __m128i code = _mm_add_epi32(_mm_slli_epi32(exponent, 7), whole);
    const __m128i magnified = _mm_castps_si128(_mm_cmpngt_ps(footprint, one));
    _mm_store_si128(reinterpret_cast<__m128i *>(codes), _mm_or_si128(_mm_andnot_si128(magnified, code), magnified));
    return _mm_movemask_ps(_mm_andnot_ps(sure, above_one));
}
#endif

#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

// frame_level_codes() of eight footprints (32-byte aligned, as the codes),
// for processors with AVX2: each lane the same operations in the same
// order, so the codes and the unsure lanes are the narrow way's.
__attribute__((target("avx2"))) inline int frame_level_codes_wide(const float *footprints, int32_t *codes)
{
    const __m256 footprint = _mm256_load_ps(footprints);
    const __m256i bits = _mm256_castps_si256(footprint);
    __m256i exponent = _mm256_sub_epi32(_mm256_srli_epi32(bits, 23), _mm256_set1_epi32(127));
    __m256i mantissa =
        _mm256_or_si256(_mm256_and_si256(bits, _mm256_set1_epi32(0x7FFFFF)), _mm256_set1_epi32(0x3F800000));
    const __m256i halved = _mm256_cmpgt_epi32(mantissa, _mm256_set1_epi32(0x3FB504F3));
    mantissa = _mm256_sub_epi32(mantissa, _mm256_and_si256(halved, _mm256_set1_epi32(0x800000)));
    exponent = _mm256_sub_epi32(exponent, halved);
    const __m256 one = _mm256_set1_ps(1.0f), m = _mm256_castsi256_ps(mantissa);
    const __m256 x = _mm256_div_ps(_mm256_sub_ps(m, one), _mm256_add_ps(m, one)), x2 = _mm256_mul_ps(x, x);
    constexpr double TERM = 256.0 / 0.693147180559945309417;
    constexpr float TERMS[6] = {static_cast<float>(TERM / 11), static_cast<float>(TERM / 9),
                                static_cast<float>(TERM / 7),  static_cast<float>(TERM / 5),
                                static_cast<float>(TERM / 3),  static_cast<float>(TERM)};
    __m256 series = _mm256_set1_ps(TERMS[0]);
    for (int k = 1; k < 6; ++k)
        series = _mm256_add_ps(_mm256_mul_ps(series, x2), _mm256_set1_ps(TERMS[k]));
    const __m256 fine = _mm256_mul_ps(x, series);
    const __m256i truncated = _mm256_cvttps_epi32(fine);
    const __m256i whole = _mm256_add_epi32(
        truncated, _mm256_castps_si256(_mm256_cmp_ps(fine, _mm256_cvtepi32_ps(truncated), _CMP_LT_OS)));
    const __m256 fraction = _mm256_sub_ps(fine, _mm256_cvtepi32_ps(whole));
    const __m256 apart = _mm256_min_ps(fraction, _mm256_sub_ps(one, fraction));
    const __m256 margin = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(exponent, _mm256_set1_epi32(2))),
                                        _mm256_set1_ps(1.0f / 16384));
    const __m256 above_one = _mm256_cmp_ps(footprint, one, _CMP_GT_OS);
    const __m256 sure = _mm256_and_ps(_mm256_cmp_ps(apart, margin, _CMP_GT_OS),
                                      _mm256_cmp_ps(footprint, _mm256_set1_ps(18446744073709551616.0f), _CMP_LT_OS));
    const __m256i code = _mm256_add_epi32(_mm256_slli_epi32(exponent, 7), whole);
    const __m256i magnified = _mm256_castps_si256(_mm256_cmp_ps(footprint, one, _CMP_NGT_US));
    _mm256_store_si256(reinterpret_cast<__m256i *>(codes),
                       _mm256_or_si256(_mm256_andnot_si256(magnified, code), magnified));
    return _mm256_movemask_ps(_mm256_andnot_ps(sure, above_one));
}
#endif
