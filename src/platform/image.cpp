// image.cpp - IMAGE blocks, clip and dirty rectangles, blits, colour passes.
#include "platform/image.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/platform_error.h"

// Keeps blocks of 32-bit pixels with alpha in the top byte, and draws on them within a clip
// rectangle while recording the touched area as a dirty rectangle. The creation calls all go
// through make_block, which allocates the rows and resets the clip; the drawing calls go through
// blit, which trims the area before touching memory. The colour passes share clipped_area for
// their bounds. Rectangle sides are inclusive, and a clip of -1 on all sides means that nothing
// may be drawn. Rows are row_length pixels apart, which can be more than width.
bool fast_image_scaling = true;

namespace {

int clamp_int(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

// blend_colour of each source pixel over its destination, left to right.
// Pictures are mostly clear or opaque: four pixels all left or all stored
// are done at once, the others one by one.
void blend_row(const uint32_t *source, uint32_t *dest, int width)
{
    int at = 0;
#if defined(__SSE2__)
    // Alpha 0 is left whatever the threshold, so a store needs both.
    const int stored_from = opaque_alpha_threshold > 0 ? opaque_alpha_threshold : 1;
    // SSE2 offers a signed "greater than", so "at least stored_from" is tested as "greater than
    // stored_from - 1". Alphas are 0 to 255 after the shift, so the sign does no harm. With a
    // threshold of 200 the compare is against 199, and alpha 200 passes.
    const __m128i below_stored = _mm_set1_epi32(stored_from - 1);
    const __m128i zero = _mm_setzero_si128();
    for (; at + 4 <= width; at += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + at));
        const __m128i alpha = _mm_srli_epi32(pixels, 24);
        // The mask has one bit per byte, so 0xFFFF means that all four pixels passed.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF)
            continue;
        if (_mm_movemask_epi8(_mm_cmpgt_epi32(alpha, below_stored)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(dest + at), pixels);
            continue;
        }
        for (int i = at; i < at + 4; ++i)
            blend_colour(source[i], &dest[i]);
    }
#endif
    // Does the last one to three pixels, or the whole row where SSE2 is absent.
    for (; at < width; ++at)
        blend_colour(source[at], &dest[at]);
}

template <typename T> void image_order(T &low, T &high)
{
    if (low > high) {
        const T swap = low;
        low = high;
        high = swap;
    }
}

// The pixels of row from at on, while whole groups of four are all
// pixel, set to result; the index of the first group that is not (or of
// the tail too short for one). Without SSE2, at itself.
int fill_run(uint32_t *row, int at, int width, uint32_t pixel, uint32_t result)
{
#if defined(__SSE2__)
    const __m128i same = _mm_set1_epi32(static_cast<int>(pixel));
    const __m128i made = _mm_set1_epi32(static_cast<int>(result));
    const auto load = [row](int from) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + from)); };
    // Eight at a time along a long run, one test for both groups.
    for (; at + 8 <= width; at += 8) {
        const __m128i both = _mm_and_si128(_mm_cmpeq_epi32(load(at), same), _mm_cmpeq_epi32(load(at + 4), same));
        if (_mm_movemask_epi8(both) != 0xFFFF)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(row + at), made);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(row + at + 4), made);
    }
    // Also picks up the first half of a group of eight that failed above only in its second half.
    for (; at + 4 <= width; at += 4) {
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(load(at), same)) != 0xFFFF)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(row + at), made);
    }
#else
    (void)row, (void)width, (void)pixel, (void)result;
#endif
    return at;
}

}  // namespace

void image_platform_error(int code)
{
    report_platform_error(code);
}

// One image shared by all callers, made on the first call and empty until someone creates a block
// in it. The pointer is not the caller's to delete.
IMAGE *get_screen_image()
{
    static IMAGE screen;
    return &screen;
}

// init frees the old block first, so pixels must already be null when a constructor body runs. The
// size -1 by -1 makes an image without a block.
IMAGE::IMAGE() { init(-1, -1); }

IMAGE::IMAGE(int16_t width, int16_t height) { init(width, height); }

IMAGE::~IMAGE()
{
    // The entry is only let go of here, not freed.
    cache_entry = nullptr;
    free_block();
}

// Blocks come from malloc or calloc, so free is the matching release. Width and height keep their
// old values; a caller that makes no new block must reset them.
void IMAGE::free_block()
{
    std::free(pixels);
    pixels = nullptr;
}

// Returns the image to its starting state and then makes the block. The fields are reset before
// create, because make_block does nothing while size_locked is set and reads row_alignment and
// extra_rows for the layout.
void IMAGE::init(int16_t new_width, int16_t new_height)
{
    free_block();
    x = y = 0;
    width = height = 0;
    row_length = extra_rows = row_alignment = 0;
    max_width = max_height = 0;
    size_locked = false;
    keep_aspect = false;
    cache_entry = nullptr;
    font = 10;
    font_width = font_height = 22;
    clear_dirty_rect();
    create(new_width, new_height);
}

void IMAGE::create(int16_t new_width, int16_t new_height)
{
    make_block(new_width, new_height, true);
}

// The new pixels may hold leftover values, so the caller must write all of them before any is
// read.
void IMAGE::create_for_overwrite(int16_t new_width, int16_t new_height)
{
    make_block(new_width, new_height, false);
}

// A locked image is left as it is. An image that already has this size keeps its block and its
// pixels, even when cleared is true; only the clip is reset and the area marked dirty. Otherwise
// the old contents are lost.
void IMAGE::make_block(int16_t new_width, int16_t new_height, bool cleared)
{
    if (size_locked)
        return;
    max_width = max_height = 0;
    if (pixels && new_width == width && new_height == height) {
        add_dirty_rect(x, y, static_cast<int16_t>(x + width - 1),
                       static_cast<int16_t>(y + height - 1));
        reset_clip_rect();
        return;
    }
    // The old area is marked while width and height still describe it, since add_dirty_rect clamps
    // to them.
    if (pixels && width > 0 && height > 0)
        add_dirty_rect(x, y, static_cast<int16_t>(x + width - 1),
                       static_cast<int16_t>(y + height - 1));
    free_block();
    // A size of zero or less is a valid request for an empty image, not an error.
    if (new_width <= 0 || new_height <= 0) {
        row_length = width = height = 0;
        clear_dirty_rect();
        clip_left = clip_right = clip_top = clip_bottom = -1;
        drawable = true;
        return;
    }
    int length = new_width;
    // Rounds up to a multiple: width 10 with alignment 4 gives 13 / 4 * 4 = 12 pixels per row.
    if (row_alignment >= 2)
        length = (new_width + row_alignment - 1) / row_alignment * row_alignment;
    const size_t count = static_cast<size_t>(length) * static_cast<size_t>(new_height + extra_rows);
    // Rows padded past the width, or rows past the height, keep their zeros
    // whoever writes the pixels.
    const bool unset = !cleared && length == new_width && extra_rows == 0;
    pixels = static_cast<uint32_t *>(unset ? std::malloc(count * sizeof(uint32_t))
                                           : std::calloc(count, sizeof(uint32_t)));
    // A failed allocation leaves an empty image with zero size, so later drawing returns early.
    // The sizes are reset before the report so that the image is consistent by then.
    if (!pixels) {
        row_length = width = height = 0;
        clip_left = clip_right = clip_top = clip_bottom = -1;
        image_platform_error(0x20);
        return;
    }
    width = new_width;
    height = new_height;
    row_length = static_cast<int16_t>(length);
    reset_clip_rect();
    drawable = true;
}

// The pixels are copied, so the two images share no block. A locked target keeps its size and
// takes only the part of the source that fits its clip.
void IMAGE::copy(const IMAGE *source)
{
    if (!source || source == this)
        return;
    // Every pixel of a new block is the source's: no clearing first.
    make_block(source->width, source->height, !source->pixels);
    blit(0, 0, source, 0, 0, source->width, source->height, BLIT_COPY);
}

bool IMAGE::clip_is_empty() const
{
    return clip_left < 0 || clip_top < 0 || clip_right < clip_left || clip_bottom < clip_top;
}

// Corners may come in either order. Each is clamped onto the image, so a rectangle wholly outside
// becomes an edge line, not an empty clip: with x 0 and width 100, sides 150 and 200 both become
// 99.
void IMAGE::set_clip_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (width <= 0 || height <= 0) {
        clip_left = clip_right = clip_top = clip_bottom = -1;
        return;
    }
    image_order(x1, x2);
    image_order(y1, y2);
    clip_left = static_cast<int16_t>(clamp_int(x1, x, x + width - 1));
    clip_right = static_cast<int16_t>(clamp_int(x2, x, x + width - 1));
    clip_top = static_cast<int16_t>(clamp_int(y1, y, y + height - 1));
    clip_bottom = static_cast<int16_t>(clamp_int(y2, y, y + height - 1));
}

// Intersects with the present clip, so it can only shrink, and an empty clip stays empty until it
// is set or reset. A clip of 10 to 50 narrowed by 40 to 80 becomes 40 to 50.
void IMAGE::narrow_clip_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (width <= 0 || height <= 0 || clip_is_empty()) {
        clip_left = clip_right = clip_top = clip_bottom = -1;
        return;
    }
    image_order(x1, x2);
    image_order(y1, y2);
    const int left = clamp_int(x1, x, x + width - 1);
    const int right = clamp_int(x2, x, x + width - 1);
    const int top = clamp_int(y1, y, y + height - 1);
    const int bottom = clamp_int(y2, y, y + height - 1);
    const int new_left = left > clip_left ? left : clip_left;
    const int new_right = right < clip_right ? right : clip_right;
    const int new_top = top > clip_top ? top : clip_top;
    const int new_bottom = bottom < clip_bottom ? bottom : clip_bottom;
    // No overlap, as when 10 to 50 meets 60 to 80: left 60 is past right 50, and the clip is
    // marked empty.
    if (new_left > new_right || new_top > new_bottom) {
        clip_left = clip_right = clip_top = clip_bottom = -1;
        return;
    }
    clip_left = static_cast<int16_t>(new_left);
    clip_right = static_cast<int16_t>(new_right);
    clip_top = static_cast<int16_t>(new_top);
    clip_bottom = static_cast<int16_t>(new_bottom);
}

void IMAGE::reset_clip_rect()
{
    if (width <= 0 || height <= 0) {
        clip_left = clip_right = clip_top = clip_bottom = -1;
        return;
    }
    clip_left = 0;
    clip_top = 0;
    clip_right = static_cast<int16_t>(width - 1);
    clip_bottom = static_cast<int16_t>(height - 1);
}

// Grows one rectangle around everything added: 10 to 20 and then 5 to 12 gives 5 to 20. It may so
// cover pixels that never changed.
void IMAGE::add_dirty_rect(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    if (width <= 0 || height <= 0)
        return;
    int l = clamp_int(left, x, x + width - 1);
    int r = clamp_int(right, x, x + width - 1);
    int t = clamp_int(top, y, y + height - 1);
    int b = clamp_int(bottom, y, y + height - 1);
    image_order(l, r);
    image_order(t, b);
    // A negative side counts as not yet set and takes the new value.
    if (dirty_left < 0 || l < dirty_left)
        dirty_left = static_cast<int16_t>(l);
    if (dirty_right < 0 || r > dirty_right)
        dirty_right = static_cast<int16_t>(r);
    if (dirty_top < 0 || t < dirty_top)
        dirty_top = static_cast<int16_t>(t);
    if (dirty_bottom < 0 || b > dirty_bottom)
        dirty_bottom = static_cast<int16_t>(b);
}

// The clip limits reading as well: a pixel outside it reads as COLOUR_INVISIBLE even when it
// exists.
uint32_t IMAGE::get_pixel(int16_t px, int16_t py) const
{
    if (!pixels || clip_is_empty() || px < clip_left || px > clip_right || py < clip_top
        || py > clip_bottom)
        return COLOUR_INVISIBLE;
    return *pixel_address(px, py);
}

// Does not touch the dirty rectangle, unlike blit; a caller that needs the change recorded must
// add it.
void IMAGE::set_pixel(int16_t px, int16_t py, uint32_t colour)
{
    if (!pixels || clip_is_empty() || px < clip_left || px > clip_right || py < clip_top
        || py > clip_bottom)
        return;
    *pixel_address(px, py) = colour;
}

void IMAGE::fill(uint32_t colour, bool ignore_clip)
{
    if (!ignore_clip) {
        fill_rect(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1),
                  colour, false);
        return;
    }
    // The clip and the drawable flag are opened up for this one call and put back after it, so the
    // caller's drawing state survives.
    const int16_t saved[4] = {clip_left, clip_right, clip_top, clip_bottom};
    const bool saved_drawable = drawable;
    reset_clip_rect();
    drawable = true;
    fill_rect(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1),
              colour, false);
    clip_left = saved[0];
    clip_right = saved[1];
    clip_top = saved[2];
    clip_bottom = saved[3];
    drawable = saved_drawable;
}

// Trims the area in steps: left and top clip, source edges, then right and bottom clip. Each cut
// on the left or top moves source and destination together, so the remaining pixels still land
// where the full blit would have put them.
void IMAGE::blit(int16_t dest_x, int16_t dest_y, const IMAGE *source, int16_t source_x,
                 int16_t source_y, int16_t blit_width, int16_t blit_height, int mode)
{
    if (!drawable || clip_is_empty() || !source || !pixels || !source->pixels || blit_width <= 0
        || blit_height <= 0)
        return;
    // Worked out in int, so sums of 16-bit positions and sizes cannot overflow.
    int dx = dest_x, dy = dest_y, sx = source_x, sy = source_y, w = blit_width, h = blit_height;
    // With dest_x -5, clip_left 0 and width 20, the copy starts at source column 5, destination 0,
    // and is 15 wide.
    if (dx < clip_left) {
        sx += clip_left - dx;
        w -= clip_left - dx;
        dx = clip_left;
    }
    if (dx >= width)
        w = 0;
    if (dy < clip_top) {
        sy += clip_top - dy;
        h -= clip_top - dy;
        dy = clip_top;
    }
    if (dy >= height)
        h = 0;
    // A source start left of the image skips its missing columns: source_x -3 narrows the copy by
    // 3 and moves the destination 3 to the right.
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sx >= source->width)
        w = 0;
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    if (sy >= source->height)
        h = 0;
    if (w <= 0 || h <= 0)
        return;
    if (w > source->width - sx)
        w = source->width - sx;
    if (h > source->height - sy)
        h = source->height - sy;
    // clip_right is itself drawable, hence the + 1: with clip_right 99 and dx 90, a width of 20
    // becomes 10.
    if (dx + w > clip_right)
        w = clip_right - dx + 1;
    if (dy + h > clip_bottom)
        h = clip_bottom - dy + 1;
    // Tested again, because the source steps may have moved the start past the right or bottom
    // clip, which makes the size negative.
    if (w <= 0 || h <= 0)
        return;
    add_dirty_rect(static_cast<int16_t>(dx), static_cast<int16_t>(dy),
                   static_cast<int16_t>(dx + w - 1), static_cast<int16_t>(dy + h - 1));

    // A blit within one image walks rows (and, on one row, columns) from the
    // far end when the areas overlap that way, so no source pixel is read
    // after it was overwritten.
    const bool rows_backward = source == this && dy > sy;
    // Columns matter only when a row is drawn onto itself; between different rows the row order is
    // enough.
    const bool columns_backward = source == this && dy == sy && dx > sx;
    for (int n = 0; n < h; ++n) {
        const int i = rows_backward ? h - 1 - n : n;
        const uint32_t *s = source->pixels + static_cast<intptr_t>(sy + i) * source->row_length + sx;
        uint32_t *d = pixels + static_cast<intptr_t>(dy + i) * row_length + dx;
        // memmove copes with overlap inside a row, so the copy needs no column order of its own.
        if (mode == BLIT_COPY) {
            std::memmove(d, s, static_cast<size_t>(w) * sizeof(uint32_t));
            continue;
        }
        // blend_row only walks left to right, so a blend within one image takes the pixel loop
        // below, which can go backward.
        if (mode == BLIT_BLEND && source != this) {
            blend_row(s, d, w);
            continue;
        }
        for (int m = 0; m < w; ++m) {
            const int j = columns_backward ? w - 1 - m : m;
            const uint32_t source_pixel = s[j];
            uint32_t &dest_pixel = d[j];
            switch (mode) {
            case BLIT_ALPHA_STENCIL:
                // The destination keeps its colour; its alpha becomes 255 where the source has any
                // alpha, and 0 elsewhere.
                dest_pixel = (dest_pixel & 0xFFFFFF) | (source_pixel >> 24 ? 0xFF000000u : 0);
                break;
            case BLIT_ALPHA_MULTIPLY:
                // Scales the destination's alpha by the source's and keeps its colour: 128 and 128
                // give 16384 / 255 = 64.
                dest_pixel = (dest_pixel & 0xFFFFFF)
                    | ((source_pixel >> 24) * (dest_pixel >> 24) / 255) << 24;
                break;
            default:
                blend_colour(source_pixel, &dest_pixel);
                break;
            }
        }
    }
}

// Draws the whole image; a null target means the screen image, and drawing onto itself does
// nothing.
void IMAGE::draw_to(IMAGE *target, int16_t at_x, int16_t at_y, int mode) const
{
    if (!target)
        target = get_screen_image();
    if (target == this)
        return;
    target->blit(at_x, at_y, this, 0, 0, width, height, mode);
}

// The part always starts at the top row of this image; only its column can be chosen.
void IMAGE::draw_part_to(IMAGE *target, int16_t at_x, int16_t at_y, int16_t source_x,
                         int16_t part_width, int16_t part_height, int mode) const
{
    if (!target)
        target = get_screen_image();
    if (target == this)
        return;
    target->blit(at_x, at_y, this, source_x, 0, part_width, part_height, mode);
}

// Draws from source onto this image, the reverse of draw_to. sx and sy choose where in the source
// the area, as large as this image, begins.
void IMAGE::draw_to_same_position(const IMAGE *source, int16_t sx, int16_t sy)
{
    if (!source)
        source = get_screen_image();
    if (source == this)
        return;
    blit(x, y, source, sx, sy, width, height, BLIT_BLEND);
}

// The sides returned are inclusive. They are meant for use only when the result is true, as an
// early false leaves them unset.
bool IMAGE::clipped_area(int *left, int *top, int *right, int *bottom) const
{
    if (!pixels || width <= 0 || height <= 0 || clip_is_empty())
        return false;
    *left = clip_left > x ? clip_left : x;
    *top = clip_top > y ? clip_top : y;
    *right = clip_right < width - 1 ? clip_right : width - 1;
    *bottom = clip_bottom < height - 1 ? clip_bottom : height - 1;
    return *left <= *right && *top <= *bottom;
}

// Replaces each pixel in the clip by operation of its old value, row by row. The area is marked
// dirty even if no value changes.
template <typename OPERATION> void IMAGE::for_each_clipped_pixel(OPERATION operation)
{
    int left, top, right, bottom;
    if (!clipped_area(&left, &top, &right, &bottom))
        return;
    add_dirty_rect(static_cast<int16_t>(left), static_cast<int16_t>(top),
                   static_cast<int16_t>(right), static_cast<int16_t>(bottom));
    for (int row = top; row <= bottom; ++row) {
        uint32_t *p = pixel_address(left, row);
        for (int column = left; column <= right; ++column, ++p)
            *p = operation(*p);
    }
}

void IMAGE::to_greyscale()
{
    for_each_clipped_pixel([](uint32_t p) { return colour_to_grey(p); });
}

void IMAGE::tint(uint32_t colour)
{
    for_each_clipped_pixel([colour](uint32_t p) { return tint_colour(p, colour); });
}

// Remembers the results of the last two different colours, across rows too. For stripes A B A B
// only the first A and the first B are computed; each later change finds its result in the earlier
// slot.
void IMAGE::apply_colour_filter(uint32_t colour1, uint32_t colour2, uint32_t colour3,
                                bool keep_alpha)
{
    const uint32_t colours[3] = {colour1, colour2, colour3};
    int left, top, right, bottom;
    if (!clipped_area(&left, &top, &right, &bottom))
        return;
    add_dirty_rect(static_cast<int16_t>(left), static_cast<int16_t>(top),
                   static_cast<int16_t>(right), static_cast<int16_t>(bottom));
    // Masks come in long runs of one colour: a pixel like the one before
    // takes its result, four at a time along a run. Stripes take turns
    // between two colours, so the run's colour before is kept too.
    bool has_last = false, has_earlier = false;
    uint32_t last_pixel = 0, last_result = 0, earlier_pixel = 0, earlier_result = 0;
    // This width and the x below hide the members of the same name: they count columns from the
    // left side of the clipped area.
    const int width = right - left + 1;
    for (int row = top; row <= bottom; ++row) {
        uint32_t *p = pixel_address(left, row);
        int x = 0;
        while (x < width) {
            if (has_last) {
                // May stop short of the run's end when fewer than four pixels are left; those fall
                // through to the single step below, which reuses last_result.
                x = fill_run(p, x, width, last_pixel, last_result);
                if (x == width)
                    break;
            }
            const uint32_t pixel = p[x];
            if (!has_last || pixel != last_pixel) {
                uint32_t result = earlier_result;
                if (!has_earlier || pixel != earlier_pixel) {
                    result = apply_channel_colours(colours, pixel);
                    // Scales the filter's alpha by the pixel's own, so a clear pixel stays clear:
                    // 128 with a filter alpha of 255 gives 128.
                    if (keep_alpha)
                        result = (result & 0xFFFFFF) | ((pixel >> 24) * (result >> 24) / 255) << 24;
                }
                // The last colour moves to the earlier slot before it is overwritten, and result
                // was read before that. A third colour therefore pushes out the older of the two.
                has_earlier = has_last;
                earlier_pixel = last_pixel;
                earlier_result = last_result;
                has_last = true;
                last_pixel = pixel;
                last_result = result;
            }
            p[x++] = last_result;
        }
    }
}

// Either sets alpha to value or scales it: 200 multiplied by 128 gives 25600 / 255 = 100. Both
// stay within 255, so the shift cannot disturb other bits.
void IMAGE::set_alpha(uint8_t value, bool multiply)
{
    for_each_clipped_pixel([value, multiply](uint32_t p) {
        const uint32_t alpha = multiply ? (p >> 24) * value / 255 : value;
        return (p & 0xFFFFFF) | alpha << 24;
    });
}

void IMAGE::mirror_horizontal()
{
    // The lock must be tested here: create would refuse to make a block after pixels was set to
    // null, and the picture would be lost.
    if (!pixels || width <= 0 || height <= 0 || size_locked)
        return;
    // From here this function owns the old block and must free it. The old sizes are kept as well,
    // since make_block rewrites them and zeroes them on failure.
    uint32_t *old_pixels = pixels;
    const int old_row_length = row_length;
    const int16_t old_width = width, old_height = height;
    pixels = nullptr;   // so create makes a fresh block of the same size
    create(old_width, old_height);
    // If no new block could be had, the image is left empty and the old block is still freed
    // below.
    if (pixels)
        for (int row = 0; row < old_height; ++row) {
            const uint32_t *s = old_pixels + static_cast<intptr_t>(row) * old_row_length;
            uint32_t *d = pixels + static_cast<intptr_t>(row) * row_length;
            // Column 0 takes the last column of the picture, not of the row, so any padding stays
            // on the right with the zeros create gave it.
            for (int j = 0; j < old_width; ++j)
                d[j] = s[old_width - 1 - j];
        }
    std::free(old_pixels);
}
