// fg_image_copy.cpp - IMAGE to FG_IMAGE.
#include "faces/fg_image_copy.h"

#include "faces/kit/fg_image.h"
#include "platform/image.h"

bool copy_image_to_fg_image(FG_IMAGE *fg_image, const IMAGE &image)
{
    if (fg_image->width != image.width || fg_image->height != image.height)
        fg_image->resize(image.width, image.height);
    for (int32_t y = 0; y < fg_image->height; ++y) {
        const uint32_t *row = image.whole_row(y);
        uint8_t *pixel = fg_image->pixel(0, y);
        for (int32_t x = 0; x < fg_image->width; ++x, pixel += 4) {
            const uint32_t colour
                = row ? row[x] : image.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
            pixel[0] = static_cast<uint8_t>(colour >> 16);
            pixel[1] = static_cast<uint8_t>(colour >> 8);
            pixel[2] = static_cast<uint8_t>(colour);
            pixel[3] = static_cast<uint8_t>(colour >> 24);
        }
    }
    return true;
}
