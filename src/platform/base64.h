// base64.h - standard base64 (RFC 4648 alphabet, "=" padding).
#pragma once

#include <cstdint>

// Returns the encoded length 4 * ((count + 2) / 3) (-1 when it would not fit
// an int32); writes the text and a terminating zero only when output_size is
// at least that length + 1.
int32_t base64_encode(const void *bytes, int32_t count, char *output, int32_t output_size);

// Returns the decoded length: -1 when the text's length is not a multiple of
// 4 or it holds a character outside the alphabet (or "=" anywhere but the last
// two places), 0 for an empty or null text. Writes the bytes only when output
// is given and holds output_size >= that length.
int32_t base64_decode(const char *text, void *output, int32_t output_size);
