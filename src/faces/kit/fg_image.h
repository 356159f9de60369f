// fg_image.h - the kit's picture: RGBA bytes, top row first, and the two
// small helpers every texture step needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The largest side a kit picture may have; a texture of the face model is
// 512, so this only stops damaged data from asking for gigabytes.
constexpr int32_t FG_IMAGE_MAX_SIDE = 4096;

struct FG_IMAGE {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;   // width * height * 4: R, G, B, A

    bool is_empty() const { return width <= 0 || height <= 0; }
    // Sets both sides and re-sizes the block; the contents are left as the
    // vector leaves them. A side of 0 or less, or above the limit, makes the
    // picture empty and answers false.
    bool resize(int32_t new_width, int32_t new_height);
    void copy_from(const FG_IMAGE &source) { *this = source; }

    uint8_t *pixel(int32_t x, int32_t y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t *pixel(int32_t x, int32_t y) const
    {
        return pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
    }
};

// floor(log2(value)); 0 for 0 and 1. Mip-level counts come from it.
int integer_log2(uint32_t value);

// The ARGB source pixel over the destination with alpha: each colour
// channel becomes (source * alpha + destination * (255 - alpha)) >> 8; the
// destination's alpha stays.
uint32_t blend_pixel(uint32_t source, uint32_t destination, uint8_t alpha);
