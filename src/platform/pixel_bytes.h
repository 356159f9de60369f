// pixel_bytes.h - a picture's pixel words (0xAARRGGBB) as R, G, B, A bytes,
// the order GL textures and PNG rows take them in.
#pragma once

#include <cstddef>
#include <cstdint>

// count words into 4 * count bytes; the two may not overlap. With copy,
// the words are also copied there in the same pass (a converted picture
// that keeps what it was made from reads its words once).
void argb_words_to_rgba_bytes(const uint32_t *words, size_t count, uint8_t *bytes, uint32_t *copy = nullptr);
// Whether 4 * count bytes are what argb_words_to_rgba_bytes makes of the
// words, found without writing them: a kept texture is checked against the
// pixels it was made from on every picture.
bool argb_words_match_rgba_bytes(const uint32_t *words, size_t count, const uint8_t *bytes);
// As argb_words_to_rgba_bytes, each byte then less the same byte of the
// pixel before (a PNG row's Sub filter; the first pixel as it is), in one
// pass: the difference is taken bytewise, so it may come before the swap.
void argb_words_to_rgba_steps(const uint32_t *words, size_t count, uint8_t *bytes);
