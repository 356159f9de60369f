// fg_image.cpp - the kit's picture storage and pixel helpers.
#include "faces/kit/fg_image.h"

// Sizes the kit's pictures at four bytes a pixel, emptying one whose side is out of range, and
// gives the whole-number logarithm and blending helpers.
bool FG_IMAGE::resize(int32_t new_width, int32_t new_height)
{
    if (new_width <= 0 || new_height <= 0 || new_width > FG_IMAGE_MAX_SIDE || new_height > FG_IMAGE_MAX_SIDE) {
        width = height = 0;
        pixels.clear();
        return false;
    }
    width = new_width;
    height = new_height;
    pixels.resize(static_cast<size_t>(width) * height * 4);
    return true;
}

int integer_log2(uint32_t value)
{
    // Counts halvings, rounding down: 5 goes to 2 and 1, giving 2; 0 and 1 give 0.
    int result = 0;
    while (value > 1) {
        value >>= 1;
        ++result;
    }
    return result;
}

uint32_t blend_pixel(uint32_t source, uint32_t destination, uint8_t alpha)
{
    // The top byte stays the destination's. Source 200 over 100 at alpha 128 gives 38300 >> 8 =
    // 149.
    uint32_t result = destination & 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t s = (source >> shift) & 0xFF;
        const uint32_t d = (destination >> shift) & 0xFF;
        result |= ((s * alpha + d * (255u - alpha)) >> 8) << shift;
    }
    return result;
}
