// crc32.h - the CRC-32 of zip, gzip and PNG (zlib's crc32), folded 64 bytes
// at a time with carry-less multiplication where the processor has it.
#pragma once

#include <cstddef>
#include <cstdint>

// The sum of length bytes continued from crc (0 to start), as zlib's
// crc32(crc, bytes, length) gives it; any length. No bytes leave crc as it
// is, null or not (zlib answers 0 for null, its way to ask the start).
uint32_t crc32_sum(uint32_t crc, const void *bytes, size_t length);

// Whether sums fold with carry-less multiplication. Turning it off makes
// every sum zlib's own (as on a processor without the instructions); it
// cannot be turned on where the processor lacks them; without with_avx
// the folding keeps to the encoding before AVX. Returns the setting in
// force.
bool crc32_folds();
bool set_crc32_folding(bool on, bool with_avx = true);
