// text_box_fuzz.cpp - any text, escapes and hex runs included, measured,
// wrapped and drawn into a small image.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/font.h"
#include "platform/image.h"

// Takes the first two bytes as sizes and flags and the rest as text, then passes that text to two
// measuring calls and two drawing calls on one 96 by 64 image kept between runs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    static bool started = (start_font_system(), true);
    (void)started;
    if (size < 2)
        return 0;
    // The remainder plus one keeps both sizes within 1 to 40: byte 39 gives 40, byte 40 gives 1.
    const int size_a = 1 + bytes[0] % 40;
    const int size_b = 1 + bytes[1] % 40;
    // The calls below get c_str(), so a zero byte in the input ends the text there.
    const std::string text(reinterpret_cast<const char *>(bytes + 2), size - 2);
    static IMAGE image(96, 64);
    text_width(false, &image, DEFAULT_FONT, size_a, size_b, text.c_str(), -1);
    text_width(true, &image, DEFAULT_FONT, size_a, size_b, text.c_str(), 7);
    draw_text_in_box(&image, 2, 2, 90, 60, 0xFFFFFFFF, 0x80000000, 0xFFFF0000, DEFAULT_FONT,
                     size_a, size_b, text.c_str(), bytes[0] & 0xFF);
    render_text(&image, -5, 10, 0xC0FFFFFF, 0, 0, 22, size_a, size_b, text.c_str(), -1,
                (bytes[1] & 1) != 0, (bytes[1] & 2) ? 1 : -1, (bytes[1] & 4) ? 0.2 : 0.0);
    return 0;
}
