// fg_image_copy.cpp - IMAGE to FG_IMAGE.
#include "faces/fg_image_copy.h"

#include "faces/kit/fg_image.h"
#include "platform/image.h"
#include "platform/pixel_bytes.h"

// Copies a picture into the kit's format row by row, converting a whole row at once where
// whole_row gives one and otherwise going through get_pixel for each pixel.
bool copy_image_to_fg_image(FG_IMAGE *fg_image, const IMAGE &image)
{
    if (fg_image->width != image.width || fg_image->height != image.height)
        fg_image->resize(image.width, image.height);
    // Read after the resize: a size it refuses leaves 0 by 0, and the loops then copy nothing.
    const int32_t width = fg_image->width, height = fg_image->height;
    for (int32_t y = 0; y < height; ++y) {
        uint8_t *pixel = fg_image->pixel(0, y);
        if (const uint32_t *row = image.whole_row(y)) {
            argb_words_to_rgba_bytes(row, static_cast<size_t>(width), pixel);
            continue;
        }
        for (int32_t x = 0; x < width; ++x, pixel += 4) {
            const uint32_t colour = image.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
            argb_words_to_rgba_bytes(&colour, 1, pixel);
        }
    }
    return true;
}
