// text_render.cpp - measuring and drawing texts into images: the glyph
// renderer with its colour escapes, lightness shift and reflection.
#include "platform/font.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/colour.h"
#include "platform/image.h"
#include "platform/text_layout.h"

namespace {

// The drawable area of an image: its clip rectangle cut to its block.
struct DRAW_AREA {
    // All four edges are inclusive: right and bottom are the last column and row that may be
    // written.
    int left, top, right, bottom;
};

// False also when the clip rectangle lies wholly outside the pixels; the area must not be used
// then. In an image 100 wide, a clip from -5 to 500 becomes columns 0 to 99.
bool drawable_area(const IMAGE *image, DRAW_AREA *area)
{
    if (!image || !image->drawable || !image->has_pixels() || image->clip_is_empty())
        return false;
    area->left = std::max<int>(image->clip_left, 0);
    area->top = std::max<int>(image->clip_top, 0);
    area->right = std::min<int>(image->clip_right, image->width - 1);
    area->bottom = std::min<int>(image->clip_bottom, image->height - 1);
    return area->left <= area->right && area->top <= area->bottom;
}

// -1 asks for the image's own setting, or a fixed default without an image.
bool is_default(int value)
{
    return value == -1;
}

// Clamps because a bare cast would wrap: 40000 would become -25536 and put the rectangle on the
// wrong side of the image.
int16_t clamp16(int value)
{
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}

void add_text_dirty(IMAGE *image, int left, int top, int right, int bottom)
{
    image->add_dirty_rect(clamp16(left), clamp16(top), clamp16(right), clamp16(bottom));
}

// Lightens or darkens one pixel by shift (-1..1) in the AHSL form.
void shift_lightness(uint32_t *pixel, double shift)
{
    double hue, saturation, lightness, alpha;
    colour_to_ahsl(*pixel, &hue, &saturation, &lightness, &alpha);
    lightness = std::clamp(lightness + shift, 0.0, 1.0);
    // Alpha comes first here although colour_to_ahsl gives it last; mixing up the order still
    // compiles, as all four are doubles.
    ahsl_to_colour(pixel, alpha, hue, saturation, lightness);
}

// A lightness_shift other than 0 takes the place of the colour: the pixels already in the image
// are lightened or darkened and colour is not used.
struct GLYPH_PAINT {
    uint32_t colour;
    double lightness_shift;
};

// The glyph's coverage bitmap with its top-left pixel at (left, top).
void draw_glyph_bitmap(IMAGE *image, const DRAW_AREA &area, const GLYPH_ENTRY &glyph, int left,
                       int top, const GLYPH_PAINT &paint)
{
    const int colour_alpha = static_cast<int>(paint.colour >> 24);
    // Rows and columns are cut to the area before the loops, so the inner loop needs no bounds
    // test. With top at -3 and area.top at 0 the first row is 3. A glyph wholly outside gives a
    // last index below the first and no pixel is touched.
    const int first_row = std::max(0, area.top - top);
    const int last_row = std::min<int>(glyph.bitmap_rows - 1, area.bottom - top);
    const int first_column = std::max(0, area.left - left);
    const int last_column = std::min<int>(glyph.bitmap_width - 1, area.right - left);
    for (int row = first_row; row <= last_row; ++row) {
        // Rows lie pitch bytes apart, which need not equal bitmap_width.
        const uint8_t *coverage = glyph.bitmap.data() + static_cast<size_t>(row) * glyph.pitch;
        uint32_t *pixel = image->pixel_address(left + first_column, top + row);
        for (int column = first_column; column <= last_column; ++column, ++pixel) {
            const int c = coverage[column];
            if (c == 0)
                continue;
            // Coverage scales the shift or the colour's alpha, which smooths the edges: coverage
            // 128 with alpha 100 blends at 128 * 100 / 255 = 50.
            if (paint.lightness_shift != 0.0)
                shift_lightness(pixel, c == 255 ? paint.lightness_shift
                                                : paint.lightness_shift * c / 255.0);
            else
                blend_colour_with_alpha(paint.colour, pixel,
                                        static_cast<uint32_t>(c * colour_alpha / 255));
        }
    }
}

// The glyph's rows again below it, upside down and fading out.
void draw_glyph_reflection(IMAGE *image, const DRAW_AREA &area, const GLYPH_ENTRY &glyph,
                           int left, int top, int baseline_offset, const GLYPH_PAINT &paint)
{
    const int rows = glyph.bitmap_rows;
    if (rows <= 0)
        return;
    // The offset is negative when the descender lies below the baseline; only its size matters
    // here.
    const int depth = baseline_offset < 0 ? -baseline_offset : baseline_offset;
    const int rows_below_baseline = rows - glyph.top;
    // Makes letters with and without descenders mirror about the same row. With depth 5 and the
    // baseline at row b, a glyph ending at b - 1 starts its reflection at b + 11, and one ending
    // at b + 4 starts at b + 6; both mirror about b + 5.
    const int gap = rows_below_baseline < depth ? 1 + 2 * depth : 1;
    const int colour_alpha = static_cast<int>(paint.colour >> 24);
    const int first_column = std::max(0, area.left - left);
    const int last_column = std::min<int>(glyph.bitmap_width - 1, area.right - left);
    for (int k = 0; k < rows; ++k) {
        const int target_row = top + rows + gap + k;
        // Tested row by row, before pixel_address is called, so no address is taken for a row
        // outside the area.
        if (target_row < area.top || target_row > area.bottom)
            continue;
        // k = 0 is the row nearest the glyph and takes the glyph's bottom row.
        const uint8_t *coverage =
            glyph.bitmap.data() + static_cast<size_t>(rows - 1 - k) * glyph.pitch;
        uint32_t *pixel = image->pixel_address(left + first_column, target_row);
        for (int column = first_column; column <= last_column; ++column, ++pixel) {
            const int c = coverage[column];
            if (c == 0)
                continue;
            if (paint.lightness_shift != 0.0) {
                shift_lightness(pixel, paint.lightness_shift * (rows - k) * c / 255.0 / rows / 3.0);
            } else {
                // Fades from a third of the normal strength towards zero. With 10 rows and full
                // coverage and alpha, the first row gets 85 and the last 8. The products come
                // before the divisions, since (rows - k) / rows in integers would be 0 from the
                // second row on.
                const int alpha = (rows - k) * c * colour_alpha / 255 / rows / 3;
                blend_colour_with_alpha(paint.colour, pixel, static_cast<uint32_t>(alpha));
            }
        }
    }
}

// Lets inset text choose between a dark and a light edge; the colour's alpha plays no part.
bool lightness_above_half(uint32_t colour)
{
    double hue, saturation, lightness, alpha;
    colour_to_ahsl(colour, &hue, &saturation, &lightness, &alpha);
    return lightness > 0.5;
}

}  // namespace

int16_t text_size_or_default(int16_t size, const IMAGE *image)
{
    if (size == -1)
        return image ? image->font_height : 22;
    return size;
}

// Font and both sizes fall back separately when -1. Escapes are measured in AS_CHARACTERS mode,
// while render_text walks in REPORT mode and the box layout in SKIP mode, so the widths of a text
// with escapes need not agree.
int16_t text_width(bool hex_mode, const IMAGE *image, int font, int size_a, int size_b,
                   const char *text, int max_characters)
{
    if (is_default(font))
        font = image ? image->font : DEFAULT_FONT;
    if (is_default(size_a))
        size_a = image ? image->font_width : 22;
    if (is_default(size_b))
        size_b = image ? image->font_height : 22;
    const int width = measure_text(hex_mode, font, size_a, size_b, text, max_characters,
                                   TEXT_WALKER::ESCAPES::AS_CHARACTERS);
    // Wider texts are reported as 32767; the cast alone could turn them negative.
    return static_cast<int16_t>(std::min(width, static_cast<int>(INT16_MAX)));
}

// Draws one line with the top left of its first cell at (x, y); breaking into lines is left to
// draw_text_in_box. A negative max_characters draws the whole text, 0 draws nothing.
void render_text(IMAGE *image, int x, int y, uint32_t colour, uint32_t background,
                 uint32_t underline, int font, int size_a, int size_b, const char *text,
                 int max_characters, bool hex_mode, int reflection, double lightness_shift)
{
    DRAW_AREA area;
    if (!text || !drawable_area(image, &area) || !font_loaded(font) || size_a < 1 || size_b < 1)
        return;
    // Kept because a reset escape returns to the colours passed in, not to those before the last
    // escape.
    const uint32_t start_colour = colour;
    const uint32_t start_background = background;
    TEXT_WALKER walker(text, hex_mode, TEXT_WALKER::ESCAPES::REPORT);
    GLYPH_ENTRY temporary;
    bool has_baseline = false;
    int baseline_offset = 0;
    // Stops once the pen passes the right edge. Characters left of the area are still walked, as
    // their advances place the later ones.
    while (max_characters != 0 && x < image->width) {
        const TEXT_WALKER::STEP step = walker.next();
        if (step == TEXT_WALKER::STEP::END)
            break;
        // Colour escapes continue before the count below, so they do not use up max_characters.
        // The line counts of the box layout rely on this, as they leave escapes out.
        if (step == TEXT_WALKER::STEP::TEXT_COLOUR) {
            colour = walker.is_reset() ? start_colour : walker.colour();
            continue;
        }
        if (step == TEXT_WALKER::STEP::BACKGROUND_COLOUR) {
            background = walker.is_reset() ? start_background : walker.colour();
            continue;
        }
        if (max_characters > 0)
            --max_characters;
        const GLYPH_ENTRY &glyph = *font_glyph(font, size_a, size_b, walker.character(), &temporary);
        // Taken from the first character only, so the whole text shares one baseline. A descender
        // of -250 in a face height of 1250 at size 20 gives -4.
        if (!has_baseline) {
            has_baseline = true;
            if (glyph.face_height != 0)
                baseline_offset = glyph.face_descender * size_b / glyph.face_height;
        }
        const int advance = glyph.advance;
        // The cell is advance x size B pixels: neighbouring cells must not
        // overlap, or a translucent background is blended twice.
        if ((background >> 24) && advance > 0)
            image->fill_rect(clamp16(x), clamp16(y), clamp16(x + advance - 1),
                             clamp16(y + size_b - 1), background, true);
        // With size 20 and offset -4 the line is at y + 16, one clear row below letters that stand
        // on the baseline. It is drawn before the glyph, so descenders lie over it.
        if ((underline >> 24) && advance > 0) {
            const int16_t row = clamp16(y + size_b + baseline_offset);
            image->draw_line(clamp16(x), row, clamp16(x + advance - 1), row, underline, 1, true);
        }
        const int left = x + glyph.left;
        // glyph.top counts rows upwards from the baseline, which is at y + 15 in the same example.
        const int top = y + size_b - 1 + baseline_offset - glyph.top;
        const GLYPH_PAINT paint = {colour, lightness_shift};
        draw_glyph_bitmap(image, area, glyph, left, top, paint);
        add_text_dirty(image, x, y, x + advance, y + size_b);
        if (reflection == 1) {
            draw_glyph_reflection(image, area, glyph, left, top, baseline_offset, paint);
            add_text_dirty(image, x, y + size_b, x + advance, y + 2 * size_b);
        }
        x += advance;
    }
}

// Builds each effect from render_text passes, later ones over earlier ones. Shadow, inset and
// chiselled exclude each other in that order; reflection combines with any of them.
void draw_text_effects(IMAGE *image, int x, int y, uint32_t colour, uint32_t background,
                       uint32_t underline, int font, int size_a, int size_b, const char *text,
                       uint32_t flags, int max_characters, bool hex_mode)
{
    DRAW_AREA area;
    if (!drawable_area(image, &area) || !font_loaded(font) || size_a < 1 || size_b < 1)
        return;
    const int reflection = (flags & TEXT_REFLECTION) ? 1 : -1;
    auto pass = [&](int at_x, int at_y, uint32_t pass_colour, uint32_t pass_background,
                    uint32_t pass_underline, double shift) {
        render_text(image, at_x, at_y, pass_colour, pass_background, pass_underline, font, size_a,
                    size_b, text, max_characters, hex_mode, reflection, shift);
    };
    // The shadow pass carries the background and underline. Painted in the second pass, an opaque
    // background would cover the shadow.
    if (flags & TEXT_SHADOW) {
        pass(x + 2, y + 2, 0x32000000, background, underline, 0.0);
        pass(x, y, colour, COLOUR_INVISIBLE, COLOUR_INVISIBLE, 0.0);
    } else if (flags & TEXT_INSET) {
        // Light text gets a dark edge up and left, dark text a light edge down and right.
        if (lightness_above_half(colour))
            pass(x - 1, y - 1, 0x64000000, COLOUR_INVISIBLE, COLOUR_INVISIBLE, 0.0);
        else
            pass(x + 1, y + 1, 0x64FFFFFF, COLOUR_INVISIBLE, COLOUR_INVISIBLE, 0.0);
        pass(x, y, colour, COLOUR_INVISIBLE, underline, 0.0);
    } else if (flags & TEXT_CHISELLED) {
        // Both shifts are nonzero, so the text colour is unused and the letters are cut from the
        // image itself. Where the passes overlap, both shifts apply.
        pass(x + 1, y + 1, colour, COLOUR_INVISIBLE, COLOUR_INVISIBLE, 0.15);
        pass(x, y, colour, COLOUR_INVISIBLE, underline, -0.1);
    } else {
        pass(x, y, colour, background, underline, 0.0);
    }
}

void draw_effect_text(IMAGE *image, int x, int y, uint32_t colour, uint32_t background,
                      uint32_t underline, int font, int size_a, int size_b, const char *text,
                      uint32_t flags, int max_characters)
{
    draw_text_effects(image, x, y, colour, background, underline, font, size_a, size_b, text,
                      flags, max_characters, false);
}

// The format is read by printf rules, so text that may hold a percent sign must be passed as an
// argument to "%s".
void draw_effect_text_printf(IMAGE *image, int x, int y, uint32_t colour, uint32_t background,
                             int font, int size_a, int size_b, const char *format, ...)
{
    char text[TEXT_PRINTF_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf cuts a longer result at TEXT_PRINTF_BUFFER_SIZE - 1 bytes.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    draw_text_effects(image, x, y, colour, background, COLOUR_INVISIBLE, font, size_a, size_b,
                      text, 0, -1, false);
}

void draw_text_in_box(IMAGE *image, int left, int top, int right, int bottom, uint32_t colour,
                      uint32_t background, uint32_t underline, int font, int size_a, int size_b,
                      const char *text, uint32_t flags)
{
    if (!image || !text || !*text || !font_loaded(font) || size_a < 1 || size_b < 1)
        return;
    add_text_dirty(image, left, top, right, bottom);
    // Counts whole lines: a height of 50 at size 22 gives 2, and a box lower than one line still
    // gets 1. The upper limit keeps the layout within the array below.
    const int max_lines = std::clamp((bottom - top + 1) / size_b, 1, MAX_TEXT_BOX_LINES);
    TEXT_LINE lines[MAX_TEXT_BOX_LINES];
    const int count = layout_text_box(text, font, size_a, size_b, right - left + 1, max_lines,
                                      lines);
    const int ellipsis_width = measure_text(false, font, size_a, size_b, "...", -1,
                                            TEXT_WALKER::ESCAPES::SKIP);
    const int hyphen_width = measure_text(false, font, size_a, size_b, "-", -1,
                                          TEXT_WALKER::ESCAPES::SKIP);
    const uint32_t effect_flags = flags & (TEXT_SHADOW | TEXT_INSET | TEXT_CHISELLED | TEXT_REFLECTION);
    for (int j = 0; j < count; ++j) {
        const TEXT_LINE &line = lines[j];
        // line.width does not include the mark drawn after the line, so alignment adds it here.
        const int extra = (line.flags & TEXT_LINE_ELLIPSIS) ? ellipsis_width
                        : (line.flags & TEXT_LINE_HYPHEN)   ? hyphen_width
                                                            : 0;
        int x;
        // Left wins over right, and neither means centred: in columns 0 to 99, a width of 40 with
        // a mark of 10 starts at 25.
        if (flags & TEXT_BOX_LEFT)
            x = left;
        else if (flags & TEXT_BOX_RIGHT)
            x = right - line.width - extra;
        else
            x = left + (right - line.width - left + 1) / 2 - extra / 2;
        int y;
        // Bottom and centre go by the lines actually laid out, not by max_lines.
        if (flags & TEXT_BOX_TOP)
            y = top + size_b * j;
        else if (flags & TEXT_BOX_BOTTOM)
            y = bottom - size_b * (count - j);
        else
            y = top + size_b * j + (bottom - count * size_b - top + 1) / 2;
        // The line starts in the middle of the text, so the hex mode in force there is handed on.
        // A count of -1 draws all the rest.
        draw_text_effects(image, x, y, colour, background, underline, font, size_a, size_b,
                          text + line.start, effect_flags, line.count,
                          (line.flags & TEXT_LINE_HEX_MODE) != 0);
        if (line.flags & TEXT_LINE_ELLIPSIS)
            draw_text_effects(image, x + line.width, y, colour, background, underline, font,
                              size_a, size_b, "...", effect_flags, -1, false);
        else if (line.flags & TEXT_LINE_HYPHEN)
            draw_text_effects(image, x + line.width, y, colour, background, underline, font,
                              size_a, size_b, "-", effect_flags, -1, false);
    }
}
