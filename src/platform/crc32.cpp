// crc32.cpp - CRC-32 by folding.
//
// The sum is M(x) * x^32 mod P over GF(2), P the zip polynomial, with the
// bits of each byte taken lowest first. A 16-byte block loaded into a
// register as a little-endian 128-bit number holds, at bit k, the factor of
// x^(127-k). Moving a block d bits further on in the message multiplies it
// by x^d; split as H * x^64 + L (H the register's low half), the block is
// congruent to H * (x^(64+d) mod P) + L * (x^d mod P), both under 96 bits,
// so it adds onto the block d bits on. A carry-less multiply of two
// reflected 64-bit halves gives the reflected product shifted by one degree,
// so the constants are x^(63+d) and x^(d-1) mod P. Folding four registers 64
// bytes at a time, then into one, leaves 16 bytes congruent to the whole
// message mod P, and their sum from a zero register is the message's.
#include "platform/crc32.h"

#include <algorithm>
#include <zlib.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KVRN_CRC32_FOLDING 1
#else
#define KVRN_CRC32_FOLDING 0
#endif

namespace {

// zlib takes at most 4 GB a call.
uint32_t zlib_sum(uint32_t crc, const unsigned char *bytes, size_t length)
{
    uLong sum = crc;
    while (length > 0) {
        const size_t part = std::min<size_t>(length, size_t{1} << 30);
        sum = crc32(sum, bytes, static_cast<uInt>(part));
        bytes += part;
        length -= part;
    }
    return static_cast<uint32_t>(sum);
}

#if KVRN_CRC32_FOLDING

// Shorter buffers cost less through zlib than setting up the registers.
constexpr size_t FOLD_MINIMUM = 128;

// x^n mod P, bit i the factor of x^i.
constexpr uint32_t x_power_mod(unsigned n)
{
    constexpr uint64_t POLYNOMIAL = 0x104C11DB7u;
    uint64_t r = 1;
    for (unsigned i = 0; i < n; ++i) {
        r <<= 1;
        if (r & (uint64_t{1} << 32))
            r ^= POLYNOMIAL;
    }
    return static_cast<uint32_t>(r);
}

// x^n mod P reflected into a 64-bit half: the factor of x^i at bit 63 - i.
constexpr uint64_t fold_constant(unsigned n)
{
    const uint32_t r = x_power_mod(n);
    uint32_t reflected = 0;
    for (unsigned i = 0; i < 32; ++i)
        if (r & (uint32_t{1} << i))
            reflected |= uint32_t{1} << (31 - i);
    return uint64_t{reflected} << 32;
}

// For a move of d bits: the low half's constant, then the high half's.
constexpr uint64_t FOLD_512_LOW = fold_constant(512 + 63);
constexpr uint64_t FOLD_512_HIGH = fold_constant(512 - 1);
constexpr uint64_t FOLD_128_LOW = fold_constant(128 + 63);
constexpr uint64_t FOLD_128_HIGH = fold_constant(128 - 1);

#define KVRN_CRC32_BODY __attribute__((target("pclmul,sse4.1"), always_inline)) inline

KVRN_CRC32_BODY __m128i fold(__m128i block, __m128i constants)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(block, constants, 0x00), _mm_clmulepi64_si128(block, constants, 0x11));
}

KVRN_CRC32_BODY __m128i load(const unsigned char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

// length is at least 64. Built twice: in the older encoding and in AVX's,
// whose three-operand forms spare the register copies and separate loads.
KVRN_CRC32_BODY uint32_t folded_body(uint32_t crc, const unsigned char *bytes, size_t length)
{
    // The register before zlib's last inversion goes onto the first bytes.
    __m128i x0 = _mm_xor_si128(load(bytes), _mm_cvtsi32_si128(static_cast<int>(~crc)));
    __m128i x1 = load(bytes + 16);
    __m128i x2 = load(bytes + 32);
    __m128i x3 = load(bytes + 48);
    bytes += 64;
    length -= 64;
    const __m128i by_512 = _mm_set_epi64x(static_cast<long long>(FOLD_512_HIGH), static_cast<long long>(FOLD_512_LOW));
    for (; length >= 64; bytes += 64, length -= 64) {
        x0 = _mm_xor_si128(fold(x0, by_512), load(bytes));
        x1 = _mm_xor_si128(fold(x1, by_512), load(bytes + 16));
        x2 = _mm_xor_si128(fold(x2, by_512), load(bytes + 32));
        x3 = _mm_xor_si128(fold(x3, by_512), load(bytes + 48));
    }
    const __m128i by_128 = _mm_set_epi64x(static_cast<long long>(FOLD_128_HIGH), static_cast<long long>(FOLD_128_LOW));
    __m128i x = _mm_xor_si128(fold(x0, by_128), x1);
    x = _mm_xor_si128(fold(x, by_128), x2);
    x = _mm_xor_si128(fold(x, by_128), x3);
    for (; length >= 16; bytes += 16, length -= 16)
        x = _mm_xor_si128(fold(x, by_128), load(bytes));
    alignas(16) unsigned char last[16];
    _mm_store_si128(reinterpret_cast<__m128i *>(last), x);
    // Passing all ones starts zlib from a zero register.
    return zlib_sum(zlib_sum(0xFFFFFFFFu, last, sizeof last), bytes, length);
}

__attribute__((target("pclmul,sse4.1"))) uint32_t folded_sum(uint32_t crc, const unsigned char *bytes, size_t length)
{
    return folded_body(crc, bytes, length);
}

__attribute__((target("pclmul,avx"))) uint32_t folded_sum_avx(uint32_t crc, const unsigned char *bytes, size_t length)
{
    return folded_body(crc, bytes, length);
}

bool processor_folds()
{
    // May run among the static constructors, before the library's own.
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}

bool processor_has_avx()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

#else

bool processor_folds()
{
    return false;
}

bool processor_has_avx()
{
    return false;
}

#endif

bool folding = processor_folds();
bool avx = folding && processor_has_avx();

} // namespace

uint32_t crc32_sum(uint32_t crc, const void *bytes, size_t length)
{
    const auto *at = static_cast<const unsigned char *>(bytes);
#if KVRN_CRC32_FOLDING
    if (folding && length >= FOLD_MINIMUM)
        return avx ? folded_sum_avx(crc, at, length) : folded_sum(crc, at, length);
#endif
    return length > 0 ? zlib_sum(crc, at, length) : crc;
}

bool crc32_folds()
{
    return folding;
}

bool set_crc32_folding(bool on, bool with_avx)
{
    folding = on && processor_folds();
    avx = folding && with_avx && processor_has_avx();
    return folding;
}
