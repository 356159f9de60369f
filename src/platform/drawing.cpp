// drawing.cpp - lines, rectangles, gradients, shading and outlines.
#include "platform/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

// A bare pointer that nothing here frees. The functions drawing through it read it afresh on each
// call and do nothing while it is null.
IMAGE *drawing_target = nullptr;

void set_drawing_target(IMAGE *image) { drawing_target = image; }

namespace {

template <typename T> void order(T &low, T &high)
{
    if (low > high) {
        const T swap = low;
        low = high;
        high = swap;
    }
}

// The common preconditions: false when nothing may be drawn. A missing
// block behind a usable clip rectangle is a programming error.
bool can_draw(const IMAGE *image)
{
    if (!image || !image->drawable || image->clip_is_empty())
        return false;
    if (!image->pixels) {
        image_platform_error(2);
        return false;
    }
    return true;
}

// Adds one rule for lines and outlines: a colour with alpha 0 is reported as error 3 and refused.
// Fills do not use this check and accept such a colour. An image that cannot be drawn on is turned
// away first, without a report about the colour.
bool can_draw_outline(const IMAGE *image, uint32_t colour)
{
    if (!can_draw(image))
        return false;
    if ((colour >> 24) == 0) {
        image_platform_error(3);
        return false;
    }
    return true;
}

struct AREA {
    int left, top, right, bottom;
};

// Normalises the rectangle and cuts it to the clip rectangle; false when
// they do not meet. unclipped receives the normalised rectangle.
bool clip_area(const IMAGE *image, int x1, int y1, int x2, int y2, AREA *area,
               AREA *unclipped = nullptr)
{
    order(x1, x2);
    order(y1, y2);
    // Filled before the overlap test, so it is valid even when the result is false. Gradients and
    // outlines need the uncut sides to know where the shape really begins and ends.
    if (unclipped)
        *unclipped = {x1, y1, x2, y2};
    // All sides are inclusive, so rectangles sharing a single column still meet. With a clip range
    // of 0..99, the columns 90..120 are cut to 90..99.
    if (x2 < image->clip_left || x1 > image->clip_right || y2 < image->clip_top
        || y1 > image->clip_bottom)
        return false;
    area->left = x1 < image->clip_left ? image->clip_left : x1;
    area->right = x2 > image->clip_right ? image->clip_right : x2;
    area->top = y1 < image->clip_top ? image->clip_top : y1;
    area->bottom = y2 > image->clip_bottom ? image->clip_bottom : y2;
    return true;
}

void add_dirty(IMAGE *image, const AREA &area)
{
    image->add_dirty_rect(static_cast<int16_t>(area.left), static_cast<int16_t>(area.top),
                          static_cast<int16_t>(area.right), static_cast<int16_t>(area.bottom));
}

bool inside_clip(const IMAGE *image, int x, int y)
{
    return x >= image->clip_left && x <= image->clip_right && y >= image->clip_top
        && y <= image->clip_bottom;
}

// Clipping happens per pixel and not by shortening the line, so a line that leaves the clip
// rectangle keeps the same slope and steps as an uncut one.
void plot(IMAGE *image, int x, int y, uint32_t colour, bool blend)
{
    if (!inside_clip(image, x, y))
        return;
    uint32_t *p = image->pixel_address(x, y);
    if (blend)
        blend_colour(colour, p);
    else
        *p = colour;
}

int16_t as16(int value) { return static_cast<int16_t>(value); }

// Walks the gradient colour start + (end - start) * k / extent along k = first, first + 1, ... without a division
// per pixel: each channel keeps the quotient and remainder of
// |end - start| * k / extent, so the truncation matches exactly.
class GRADIENT_STEPPER {
public:
    // first is the number of steps cut off before the visible part, so it must not be negative. An
    // extent of 0 leaves the quotients at zero and colour() returns the start colour.
    GRADIENT_STEPPER(uint32_t start, uint32_t end, int first, int extent) : extent(extent)
    {
        for (int i = 0; i < 4; ++i) {
            // Index 0 to 3 stands for alpha, red, green and blue, the order in which colour()
            // hands them to pack_argb.
            const int shift = 24 - 8 * i;
            base[i] = static_cast<int>((start >> shift) & 0xFF);
            const int difference = static_cast<int>((end >> shift) & 0xFF) - base[i];
            // The sign is kept apart so that quotient and remainder stay non-negative and
            // advance() needs only one comparison, whether the channel rises or falls.
            sign[i] = difference < 0 ? -1 : 1;
            step[i] = difference < 0 ? -difference : difference;
            if (extent != 0) {
                // The product is taken in 64 bits before dividing. For a channel going from 10 to
                // 0 over extent 4 with first = 1, 10 * 1 / 4 gives quotient 2 and remainder 2, so
                // the colour starts at 8.
                const int64_t numerator = static_cast<int64_t>(step[i]) * first;
                quotient[i] = static_cast<int>(numerator / extent);
                remainder[i] = static_cast<int>(numerator % extent);
            }
        }
    }

    uint32_t colour() const
    {
        return pack_argb(base[0] + sign[0] * quotient[0], base[1] + sign[1] * quotient[1],
                         base[2] + sign[2] * quotient[2], base[3] + sign[3] * quotient[3]);
    }

    void advance()
    {
        if (extent == 0)
            return;
        for (int i = 0; i < 4; ++i) {
            remainder[i] += step[i];
            // A loop, because one step may be worth several units. Continuing the example,
            // remainder 2 + 10 = 12 holds 4 three times, so the quotient becomes 5 and the channel
            // 5, equal to 10 - 10 * 2 / 4.
            while (remainder[i] >= extent) {
                remainder[i] -= extent;
                ++quotient[i];
            }
        }
    }

private:
    int extent;
    int base[4], sign[4], step[4];
    int quotient[4] = {0, 0, 0, 0}, remainder[4] = {0, 0, 0, 0};
};

void fill_gradient(int x1, int y1, int x2, int y2, uint32_t start, uint32_t end, bool horizontal)
{
    IMAGE *image = drawing_target;
    AREA area, whole;
    if (!can_draw(image) || !clip_area(image, x1, y1, x2, y2, &area, &whole))
        return;
    add_dirty(image, area);
    // The distance between the outer pixels, one less than the width or height. Columns 100..199
    // give 99, so the last column gets exactly the end colour.
    const int extent = horizontal ? whole.right - whole.left : whole.bottom - whole.top;
    // For a horizontal gradient the extent of 0 turns the row stepper's advance() into a no-op;
    // its colour is not used then.
    GRADIENT_STEPPER down(start, end, area.top - whole.top, horizontal ? 0 : extent);
    for (int row = area.top; row <= area.bottom; ++row, down.advance()) {
        uint32_t *p = image->pixel_address(area.left, row);
        if (!horizontal) {
            const uint32_t row_colour = down.colour();
            for (int column = area.left; column <= area.right; ++column, ++p)
                blend_colour(row_colour, p);
            continue;
        }
        // Made anew for each row, since every row starts again at the left. With the rectangle's
        // left at -20 and the clip rectangle's at 0, it begins at step 20.
        GRADIENT_STEPPER across(start, end, area.left - whole.left, extent);
        for (int column = area.left; column <= area.right; ++column, ++p, across.advance())
            blend_colour(across.colour(), p);
    }
}

// Shared subsample coverage buffer of the circles; only the part a circle
// uses is cleared, so a small circle costs little.
constexpr size_t CIRCLE_MASK_BYTES = 3145728;
// Allocated by the first circle and kept for the rest of the run. It holds one circle at a time:
// the next draw_circle overwrites what is in it.
std::vector<uint8_t> &circle_mask()
{
    static std::vector<uint8_t> mask;
    if (mask.empty())
        mask.resize(CIRCLE_MASK_BYTES);
    return mask;
}

// Stores 1 instead of adding, so runs that overlap where the eighths of a circle join do not count
// a subsample twice. Points outside the mask are skipped.
void mark_run(uint8_t *mask, int side, int x, int y, int dx, int dy, int length)
{
    for (int i = 0; i < length; ++i, x += dx, y += dy)
        if (x >= 0 && x < side && y >= 0 && y < side)
            mask[y * side + x] = 1;
}

void mark_span(uint8_t *mask, int side, int row, int from, int to)
{
    if (row < 0 || row >= side)
        return;
    if (from < 0)
        from = 0;
    if (to >= side)
        to = side - 1;
    for (int column = from; column <= to; ++column)
        mask[row * side + column] = 1;
}

void fill_circle_mask(uint8_t *mask, int side, int outer, int mode, int line_width)
{
    // A pixel is 3 by 3 subsamples and the box is 2 * outer + 1 pixels wide, so the middle
    // subsample has this index. For outer = 2 the side is 15 and the centre 7.
    const int centre = 3 * outer + 1;
    // The ring grows inward from the outer radius, three subsamples for each pixel of line width.
    const int run = 3 * line_width;
    // x and y count half subsamples, so y starts at twice the radius of 3 * outer subsamples. The
    // loop walks one eighth of the circle until x passes y, with d as the running error that tells
    // when y must drop; mirroring supplies the other seven eighths.
    int x = 0, y = 6 * outer, d = -6 * outer;
    while (y >= x) {
        const int hx = x / 2, hy = y / 2;
        if (mode == CIRCLE_RING) {
            for (int sign_x : {-1, 1})
                for (int sign_y : {-1, 1}) {
                    // Vertical runs from the points above and below the centre,
                    // horizontal runs from those beside it, all inward.
                    mark_run(mask, side, centre + sign_x * hx, centre + sign_y * hy, 0, -sign_y, run);
                    mark_run(mask, side, centre + sign_y * hy, centre + sign_x * hx, -sign_y, 0, run);
                }
        } else if (x % 2 == 0) {
            // Only even x fill spans, as the odd x that follows halves to the same hx. The first
            // two spans cover the rows near the top and bottom, the last two those around the
            // middle.
            mark_span(mask, side, centre - hy, centre - hx, centre + hx);
            mark_span(mask, side, centre + hy, centre - hx, centre + hx);
            mark_span(mask, side, centre - hx, centre - hy, centre + hy);
            mark_span(mask, side, centre + hx, centre - hy, centre + hy);
        }
        d += x;
        x += 1;
        if (d >= 0) {
            d -= y;
            y -= 1;
        }
    }
}

// Returns 0 to 9, the number of marked subsamples in one pixel. pixel_x and pixel_y count from the
// circle's box and must lie in 0..2 * outer, or the 3 by 3 block leaves the mask. The clipped area
// in draw_circle keeps to that range.
int coverage_at(const uint8_t *mask, int side, int pixel_x, int pixel_y)
{
    const uint8_t *p = mask + 3 * pixel_y * side + 3 * pixel_x;
    return p[0] + p[1] + p[2] + p[side] + p[side + 1] + p[side + 2] + p[2 * side]
        + p[2 * side + 1] + p[2 * side + 2];
}

int clamp_byte(int value) { return value < 0 ? 0 : (value > 255 ? 255 : value); }

// Weighs the old channel by the uncovered ninths and the darkened one by the covered ninths. For
// 200 with coverage 3 and 50 percent: (200 * 6 + 100 * 3) / 9 = 166. The clamp matters because
// draw_circle passes percent on without limiting it. The result is opaque.
uint32_t partly_shaded(uint32_t pixel, int coverage, int percent)
{
    auto channel = [coverage, percent](int c) {
        return clamp_byte((c * (9 - coverage) + c * (100 - percent) / 100 * coverage) / 9);
    };
    return pack_argb(255, channel(colour_red(pixel)), channel(colour_green(pixel)),
                     channel(colour_blue(pixel)));
}

}  // namespace

// Orders the corners, cuts them to the clip rectangle and fills the rest. Without blend the colour
// is stored as it is, alpha included, so this can also write transparent pixels.
void IMAGE::fill_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour, bool blend)
{
    if (!drawable || clip_is_empty())
        return;
    if (!pixels) {
        image_platform_error(2);
        return;
    }
    int left = x1, top = y1, right = x2, bottom = y2;
    order(left, right);
    order(top, bottom);
    if (right < clip_left || left > clip_right || bottom < clip_top || top > clip_bottom)
        return;
    if (left < clip_left)
        left = clip_left;
    if (right > clip_right)
        right = clip_right;
    if (top < clip_top)
        top = clip_top;
    if (bottom > clip_bottom)
        bottom = clip_bottom;
    add_dirty_rect(static_cast<int16_t>(left), static_cast<int16_t>(top),
                   static_cast<int16_t>(right), static_cast<int16_t>(bottom));
    // Both sides are inclusive, hence the + 1: left and right both 5 still fill one pixel.
    const int count = right - left + 1;
    for (int row = top; row <= bottom; ++row) {
        uint32_t *p = pixel_address(left, row);
        if (!blend) {
            for (int i = 0; i < count; ++i)
                p[i] = colour;
        } else {
            for (int i = 0; i < count; ++i)
                blend_colour(colour, &p[i]);
        }
    }
}

// Steps along the longer axis, setting one pixel per column, or per row when steep, and lets an
// integer error decide when the other axis moves. A wide line is a bundle of one-pixel lines drawn
// by calling itself.
void IMAGE::draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour,
                      int16_t line_width, bool blend)
{
    if (!can_draw_outline(this, colour))
        return;
    int ax = x1, ay = y1, bx = x2, by = y2;
    const int dx = std::abs(bx - ax), dy = std::abs(by - ay);
    const bool steep = dx < dy;
    // The longer axis must count upward for the loops below. As the ends are swapped together, a
    // line covers the same pixels whichever end is given first.
    if (steep ? ay > by : ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    add_dirty_rect(x1, y1, x2, y2);
    if (line_width >= 2) {
        // Width 3 gives offsets -1..1 and width 4 gives -2..1, so an even width has its extra line
        // on the lower side. The lines are shifted across the longer axis, so they do not overlap
        // and a translucent colour is blended once per pixel.
        const int first = -(line_width / 2);
        for (int k = first; k < first + line_width; ++k) {
            if (steep)
                draw_line(as16(ax + k), as16(ay), as16(bx + k), as16(by), colour, 1, blend);
            else
                draw_line(as16(ax), as16(ay + k), as16(bx), as16(by + k), colour, 1, blend);
        }
        return;
    }
    int err = 0;
    if (!steep) {
        const int step = by >= ay ? 1 : -1;
        for (int x = ax, y = ay; x <= bx; ++x) {
            // From (0, 0) to (4, 2) err grows by 2 per column and y steps each time it reaches 4,
            // giving rows 0, 0, 1, 1, 2 and landing on the end point. The dx > 0 test serves a
            // single point: there 0 >= 0 would hold and move the pixel a row down.
            if (dx > 0 && err >= dx) {
                err -= dx;
                y += step;
            }
            plot(this, x, y, colour, blend);
            err += dy;
        }
    } else {
        // The same walk with the axes exchanged, one pixel per row.
        const int step = bx >= ax ? 1 : -1;
        for (int y = ay, x = ax; y <= by; ++y) {
            if (dy > 0 && err >= dy) {
                err -= dy;
                x += step;
            }
            plot(this, x, y, colour, blend);
            err += dx;
        }
    }
}

void IMAGE::draw_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour,
                      int16_t line_width, uint8_t edges)
{
    if (!can_draw_outline(this, colour))
        return;
    // A thick outline is a set of nested thin ones: width 3 draws at offsets -1, 0 and 1, from the
    // outside in. The corners are ordered first, because left + k and right - k move outward for
    // negative k only when left is the smaller.
    if (line_width >= 2) {
        int left = x1, top = y1, right = x2, bottom = y2;
        order(left, right);
        order(top, bottom);
        const int first = -(line_width / 2);
        for (int k = first; k < first + line_width; ++k)
            draw_rect(as16(left + k), as16(top + k), as16(right - k), as16(bottom - k), colour, 1,
                      edges);
        return;
    }
    AREA area, whole;
    if (!clip_area(this, x1, y1, x2, y2, &area, &whole))
        return;
    // An edge whose side lies outside the clip rectangle is cut away whole.
    if (whole.left < clip_left)
        edges &= ~EDGE_LEFT;
    if (whole.right > clip_right)
        edges &= ~EDGE_RIGHT;
    if (whole.top < clip_top)
        edges &= ~EDGE_TOP;
    if (whole.bottom > clip_bottom)
        edges &= ~EDGE_BOTTOM;
    add_dirty(this, area);
    // The horizontal edges leave the corner columns to the vertical ones;
    // where a vertical edge was clipped away its neighbours still reach the
    // clip rectangle's side, so no gap opens at the clip edge.
    const int from = whole.left + 1 > area.left ? whole.left + 1 : area.left;
    const int to = whole.right - 1 < area.right ? whole.right - 1 : area.right;
    for (int column = from; column <= to; ++column) {
        if (edges & EDGE_TOP)
            blend_colour(colour, pixel_address(column, area.top));
        // In a rectangle one row high both edges are the same row, and the test keeps it from
        // being blended twice. The right edge below is guarded in the same way.
        if ((edges & EDGE_BOTTOM) && area.bottom != area.top)
            blend_colour(colour, pixel_address(column, area.bottom));
    }
    for (int row = area.top; row <= area.bottom; ++row) {
        if (edges & EDGE_LEFT)
            blend_colour(colour, pixel_address(area.left, row));
        if ((edges & EDGE_RIGHT) && area.right != area.left)
            blend_colour(colour, pixel_address(area.right, row));
    }
}

// Flips the colour bits, so drawing the same rectangle again brings the old colours back, though
// alpha ends up opaque. Where two edges meet, the corner pixel is flipped by both and keeps its
// colour.
void IMAGE::draw_xor_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour)
{
    if (!can_draw_outline(this, colour))
        return;
    AREA area, whole;
    if (!clip_area(this, x1, y1, x2, y2, &area, &whole))
        return;
    add_dirty(this, area);
    auto flip = [this, colour](int x, int y) {
        uint32_t *p = pixel_address(x, y);
        *p = (*p ^ colour) | 0xFF000000u;
    };
    // An edge is drawn only if the uncut side lies within the clip rectangle; otherwise a line
    // would appear at the clip border, where the rectangle has no side.
    if (whole.top >= clip_top)
        for (int column = area.left; column <= area.right; ++column)
            flip(column, area.top);
    if (whole.bottom <= clip_bottom)
        for (int column = area.left; column <= area.right; ++column)
            flip(column, area.bottom);
    if (whole.left >= clip_left)
        for (int row = area.top; row <= area.bottom; ++row)
            flip(area.left, row);
    if (whole.right <= clip_right)
        for (int row = area.top; row <= area.bottom; ++row)
            flip(area.right, row);
}

void fill_rect_horizontal_gradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                   uint32_t start_colour, uint32_t end_colour)
{
    fill_gradient(x1, y1, x2, y2, start_colour, end_colour, true);
}

void fill_rect_vertical_gradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                 uint32_t start_colour, uint32_t end_colour)
{
    fill_gradient(x1, y1, x2, y2, start_colour, end_colour, false);
}

void fill_rect_shaded(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int percent)
{
    IMAGE *image = drawing_target;
    AREA area;
    if (percent <= 0 || !can_draw(image) || !clip_area(image, x1, y1, x2, y2, &area))
        return;
    // Anything above 100 acts as 100; zero and less have already returned.
    if (percent > 100)
        percent = 100;
    add_dirty(image, area);
    for (int row = area.top; row <= area.bottom; ++row) {
        uint32_t *p = image->pixel_address(area.left, row);
        for (int column = area.left; column <= area.right; ++column, ++p)
            shade_colour(percent, p);
    }
}

// The arguments come as both x values, then both y values, unlike in the drawing functions. They
// must be in ascending order, or the result is zero or negative. A 20 by 10 rectangle gives the
// smaller of 6 and 3; a side under 3 pixels gives 0.
int16_t corner_radius_for(int16_t x1, int16_t x2, int16_t y1, int16_t y2)
{
    const int across = (x2 - x1 + 1) / 3, down = (y2 - y1 + 1) / 3;
    return as16(across < down ? across : down);
}

void draw_outline_corner(IMAGE *image, int16_t radius, int16_t corner_x, int16_t corner_y,
                         uint8_t corner, uint32_t colour)
{
    // i runs over radius + 1 columns, measured from the circle's centre: -radius..0 for left
    // corners and 0..radius for right ones. x_offset moves the centre inward from the corner.
    int from, x_offset, y_sign;
    switch (corner) {
    case CORNER_TOP_LEFT: from = -radius, x_offset = radius, y_sign = -1; break;
    case CORNER_TOP_RIGHT: from = 0, x_offset = -radius, y_sign = -1; break;
    case CORNER_BOTTOM_LEFT: from = -radius, x_offset = radius, y_sign = 1; break;
    case CORNER_BOTTOM_RIGHT: from = 0, x_offset = -radius, y_sign = 1; break;
    default: return;
    }
    // A radius of 0 passes, but the loop below then has no segment to draw.
    if (!image || radius < 0)
        return;
    // Top corners sit below corner_y, bottom ones above it.
    const int base_y = y_sign < 0 ? corner_y + radius - 1 : corner_y - radius + 1;
    auto point = [&](int i, int *px, int *py) {
        // With radius 6, s is -1 at the outer end and 5 at i = 0. For a top corner this runs from
        // corner_y + 6, where the side line of draw_rounded_outline starts, up to corner_y, level
        // with its top edge.
        const int s = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - i * i)) - 1);
        *px = corner_x + x_offset + i;
        *py = base_y + y_sign * s;
    };
    int last_x, last_y;
    point(from, &last_x, &last_y);
    // Neighbouring points are joined by lines, because near the side the curve falls several rows
    // within one column and single points would leave gaps.
    for (int i = from + 1; i <= from + radius; ++i) {
        int px, py;
        point(i, &px, &py);
        image->draw_line(as16(last_x), as16(last_y), as16(px), as16(py), colour, 1, true);
        last_x = px;
        last_y = py;
    }
}

void draw_rounded_outline(int16_t left, int16_t top, int16_t right, int16_t bottom,
                          uint32_t colour)
{
    IMAGE *image = drawing_target;
    if (!image)
        return;
    // Every edge is shortened by r at both ends, and the quarter circles end on exactly those
    // points. The sides are not ordered here, so left and top must be the smaller values.
    const int r = corner_radius_for(left, right, top, bottom);
    image->draw_line(as16(left + r), top, as16(right - r), top, colour, 1, true);
    image->draw_line(right, as16(top + r), right, as16(bottom - r), colour, 1, true);
    image->draw_line(as16(right - r), bottom, as16(left + r), bottom, colour, 1, true);
    image->draw_line(left, as16(bottom - r), left, as16(top + r), colour, 1, true);
    draw_outline_corner(image, as16(r), left, top, CORNER_TOP_LEFT, colour);
    draw_outline_corner(image, as16(r), right, top, CORNER_TOP_RIGHT, colour);
    draw_outline_corner(image, as16(r), left, bottom, CORNER_BOTTOM_LEFT, colour);
    draw_outline_corner(image, as16(r), right, bottom, CORNER_BOTTOM_RIGHT, colour);
}

// Draws the shape into the mask at three times the resolution, then counts the covered subsamples
// of each visible pixel and paints with that share. Whatever lies outside the clip rectangle is
// still marked in the mask but not painted.
void IMAGE::draw_circle(int16_t centre_x, int16_t centre_y, int16_t radius, uint32_t colour,
                        int percent, int mode, int16_t line_width, bool anti_alias)
{
    if (!can_draw(this) || radius < 1)
        return;
    // Half of the line width goes outside the radius, for discs as well as rings: radius 10 with
    // width 3 gives 11.
    const int outer = radius + (line_width >> 1);
    AREA area;
    if (!clip_area(this, centre_x - outer, centre_y - outer, centre_x + outer, centre_y + outer,
                   &area))
        return;
    add_dirty(this, area);
    const int side = 6 * outer + 3;
    // The mask must fit the shared buffer, which allows an outer radius of up to 295 (side 1773);
    // a larger circle is not painted. The cast comes before the multiplication because the square
    // of a large side overflows an int.
    if (static_cast<size_t>(side) * side >= CIRCLE_MASK_BYTES || mode < CIRCLE_RING
        || mode > CIRCLE_SHADED_DISC)
        return;
    uint8_t *mask = circle_mask().data();
    // Marking only ever sets subsamples, so those of the previous circle must be wiped first.
    std::fill(mask, mask + static_cast<size_t>(side) * side, 0);
    fill_circle_mask(mask, side, outer, mode, line_width);

    const int box_left = centre_x - outer, box_top = centre_y - outer;
    const int alpha = static_cast<int>(colour >> 24);
    for (int row = area.top; row <= area.bottom; ++row) {
        uint32_t *p = pixel_address(area.left, row);
        for (int column = area.left; column <= area.right; ++column, ++p) {
            const int k = coverage_at(mask, side, column - box_left, row - box_top);
            if (k == 0)
                continue;
            if (!anti_alias) {
                // Without smoothing a pixel is painted in full from 4 of 9 covered subsamples, and
                // otherwise left alone.
                if (k >= 4)
                    blend_colour(colour, p);
            } else if (mode != CIRCLE_SHADED_DISC) {
                // Partial coverage scales the alpha: 255 with 3 of 9 subsamples gives 85.
                const uint32_t a = k == 9 ? alpha : k * alpha / 9;
                blend_colour((colour & 0xFFFFFF) | a << 24, p);
            } else if (k == 9) {
                shade_colour(percent, p);
            } else {
                *p = partly_shaded(*p, k, percent);
            }
        }
    }
}

void IMAGE::draw_rounded_rect(int16_t left, int16_t top, int16_t right, int16_t bottom,
                              int16_t radius, uint8_t corners, uint32_t colour1,
                              uint32_t colour2, int percent, int mode)
{
    if (!can_draw(this))
        return;
    order(left, right);
    order(top, bottom);
    // -1 asks for the automatic radius, which needs the sides ordered as above. Any radius below
    // 1, given or computed, draws nothing.
    const int r = radius == -1 ? corner_radius_for(left, right, top, bottom) : radius;
    if (r < 1)
        return;
    add_dirty_rect(left, top, right, bottom);
    AREA area;
    if (mode < ROUNDED_BLEND || mode > ROUNDED_SHADE || !clip_area(this, left, top, right, bottom, &area))
        return;
    // True when (x, y) lies in a flagged corner square outside its circle.
    auto cut_away = [&](int x, int y) {
        struct CORNER {
            uint8_t flag;
            bool in_square;
            int cx, cy;
        };
        const CORNER tests[4] = {
            {CORNER_TOP_LEFT, x < left + r && y < top + r, left + r, top + r},
            {CORNER_BOTTOM_LEFT, x < left + r && y > bottom - r, left + r, bottom - r},
            {CORNER_TOP_RIGHT, x > right - r && y < top + r, right - r, top + r},
            {CORNER_BOTTOM_RIGHT, x > right - r && y > bottom - r, right - r, bottom - r},
        };
        // The first flagged square that holds the pixel decides, so with a radius large enough for
        // squares to overlap, the order of the table matters.
        for (const CORNER &c : tests)
            if ((corners & c.flag) && c.in_square) {
                // The circle's centre lies r inward from both sides. With r = 5 and the corner at
                // (0, 0), pixel (1, 2) is exactly 5 from (5, 5) and is left out, while (2, 2) at
                // about 4.2 is painted.
                const double dx = x - c.cx, dy = y - c.cy;
                return static_cast<int>(std::sqrt(dx * dx + dy * dy)) >= r;
            }
        return false;
    };
    auto gradient = [&](int k, int extent) {
        // A rectangle one pixel wide or high has no distance to divide by, so it takes colour1
        // unchanged, alpha included. In other cases the result is opaque.
        if (extent <= 0)
            return colour1;
        auto channel = [&](int shift) {
            const int a = static_cast<int>((colour1 >> shift) & 0xFF);
            const int b = static_cast<int>((colour2 >> shift) & 0xFF);
            return a + (b - a) * k / extent;
        };
        return pack_argb(255, channel(16), channel(8), channel(0));
    };
    for (int y = area.top; y <= area.bottom; ++y) {
        uint32_t *p = pixel_address(area.left, y);
        // Counted from the uncut top, so clipping does not shift the gradient, and computed once
        // because it is the same along the row.
        const uint32_t row_colour = gradient(y - top, bottom - top);
        for (int x = area.left; x <= area.right; ++x, ++p) {
            if (cut_away(x, y))
                continue;
            switch (mode) {
            case ROUNDED_BLEND: blend_colour(colour1, p); break;
            case ROUNDED_HORIZONTAL_GRADIENT: *p = gradient(x - left, right - left); break;
            case ROUNDED_VERTICAL_GRADIENT: *p = row_colour; break;
            default: shade_colour(percent, p); break;
            }
        }
    }
}
