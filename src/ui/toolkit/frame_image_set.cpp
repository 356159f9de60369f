// frame_image_set.cpp - loading, composing and drawing frame image sets.
#include "ui/toolkit/frame_image_set.h"

#include <cstdio>

#include "platform/image.h"
#include "ui/toolkit/image_cache.h"

// Loads the pieces of a skin image by file name, fits them to a requested size and draws them,
// straight to the target or through a composed image kept for the next drawing. Which slots are
// filled is the only record of the layout: load fills them, and draw_pieces and is_opaque_at test
// them in the same order. Drawing rescales the pieces held in the slots, so their current size is
// that of the last drawing, and layout starts again from the loaded sizes. Each reference taken
// from the cache is given back by release.
bool frame_image_caching = true;

namespace {

// Indexed by piece slot, so the order must match the slot enum in the header; OVERLAY_PATTERNS
// likewise follows the overlay enum.
const char *const PIECE_PATTERNS[FRAME_IMAGE_SET::PIECE_COUNT] = {
    "%s_mid_left", "%s_mid_mid", "%s_mid_right", "%s_top_mid", "%s_bottom_mid",
    "%s_top_left", "%s_top_right", "%s_bottom_left", "%s_bottom_right"};
const char *const OVERLAY_PATTERNS[FRAME_IMAGE_SET::OVERLAY_COUNT] = {"%s_colay", "%s_solay",
                                                                      "%s_tolay"};

int width_of(const IMAGE *image) { return image ? image->width : 0; }
int height_of(const IMAGE *image) { return image ? image->height : 0; }

// The size a piece had when its file was loaded; rescaling for one drawing
// must not shrink the next.
int loaded_width(const IMAGE *image)
{
    if (!image)
        return 0;
    // A negative size in the cache entry counts as unknown, and the image's current width is used.
    if (image->cache_entry && image->cache_entry->sizes[2] >= 0)
        return image->cache_entry->sizes[2];
    return image->width;
}

int loaded_height(const IMAGE *image)
{
    if (!image)
        return 0;
    if (image->cache_entry && image->cache_entry->sizes[3] >= 0)
        return image->cache_entry->sizes[3];
    return image->height;
}

// Two sides that do not fit the length shrink in proportion.
void fit_sides(int length, int *first, int *second)
{
    const int sum = *first + *second;
    if (length >= sum)
        return;
    if (sum == 0) {
        *first = *second = 0;
        return;
    }
    // Sides of 12 and 8 in a length of 10 become 10 * 12 / 20 = 6 and 10 * 8 / 20 = 4. Rounding
    // down means the two together never exceed the length, so the centre is never negative.
    const int a = length * *first / sum;
    const int b = length * *second / sum;
    *first = a;
    *second = b;
}

int16_t c16(int value) { return static_cast<int16_t>(value); }

// Tiles piece over the rectangle in steps of its own size, the last tiles
// cut. A piece without pixels is skipped: a zero step would never end.
void tile(IMAGE *target, const IMAGE *piece, int x, int y, int width, int height, int mode)
{
    if (!piece || piece->width <= 0 || piece->height <= 0 || !piece->has_pixels())
        return;
    for (int ty = 0; ty < height; ty += piece->height) {
        const int h = height - ty < piece->height ? height - ty : piece->height;
        for (int tx = 0; tx < width; tx += piece->width) {
            // A width of 25 with a piece 10 wide gives tiles at 0, 10 and 20, the last cut to 5.
            const int w = width - tx < piece->width ? width - tx : piece->width;
            target->blit(c16(x + tx), c16(y + ty), piece, 0, 0, c16(w), c16(h), mode);
        }
    }
}

void draw_at(IMAGE *target, const IMAGE *piece, int x, int y, int mode)
{
    if (piece && piece->has_pixels() && piece->width > 0 && piece->height > 0)
        target->blit(c16(x), c16(y), piece, 0, 0, piece->width, piece->height, mode);
}

}   // namespace

FRAME_IMAGE_SET::FRAME_IMAGE_SET(IMAGE_CACHE *cache_to_use)
    : cache(cache_to_use ? cache_to_use : get_image_cache())
{
}

FRAME_IMAGE_SET::~FRAME_IMAGE_SET()
{
    release();
}

// Builds the name from loaded_base_name and loaded_folder, so load must set both before the first
// call. A formatted name longer than 511 characters is cut before the extension is added.
IMAGE *FRAME_IMAGE_SET::fetch(const char *pattern, uint32_t cache_flags)
{
    char name[512];
    std::snprintf(name, sizeof name, pattern, loaded_base_name.c_str());
    const std::string file_name = std::string(name) + ".png";
    return cache->find_image(loaded_folder.c_str(), file_name.c_str(), cache_flags);
}

bool FRAME_IMAGE_SET::load(const char *base_name, const char *image_folder, uint32_t cache_flags)
{
    // Old references go first, so a refused call leaves the set empty. Since release clears the
    // set's own strings, the arguments must not point into base_name() or image_folder() of this
    // same set.
    release();
    if (!cache || !base_name || !*base_name || !image_folder)
        return false;
    loaded_base_name = base_name;
    loaded_folder = image_folder;
    for (int i = 0; i < OVERLAY_COUNT; ++i)
        overlays[i] = fetch(OVERLAY_PATTERNS[i], cache_flags);
    // The first file of each layout decides: once a top left corner is found, the set is a
    // nine-piece one, and a missing piece makes the answer false rather than trying the simpler
    // layouts.
    if ((pieces[TOP_LEFT] = fetch("%s_top_left", cache_flags)) != nullptr) {
        bool complete = true;
        for (int slot = 0; slot < PIECE_COUNT; ++slot) {
            // TOP_LEFT is already held; fetching it again would take a second reference that
            // release gives back only once. The loop goes on after a missing piece so that the
            // others are still loaded.
            if (slot != TOP_LEFT)
                pieces[slot] = fetch(PIECE_PATTERNS[slot], cache_flags);
            complete = complete && pieces[slot];
        }
        return complete;
    }
    // Three-piece files have shorter names but share the middle slots of the nine-piece layout.
    // TOP_LEFT stays null, which is how the drawing code tells the two apart.
    if ((pieces[MID_LEFT] = fetch("%s_left", cache_flags)) != nullptr) {
        pieces[MID] = fetch("%s_mid", cache_flags);
        pieces[MID_RIGHT] = fetch("%s_right", cache_flags);
        return pieces[MID] && pieces[MID_RIGHT];
    }
    if ((pieces[TOP_MID] = fetch("%s_top", cache_flags)) != nullptr) {
        pieces[MID] = fetch("%s_mid", cache_flags);
        pieces[BOTTOM_MID] = fetch("%s_bottom", cache_flags);
        return pieces[MID] && pieces[BOTTOM_MID];
    }
    pieces[MID] = fetch("%s", cache_flags);
    return pieces[MID] != nullptr;
}

void FRAME_IMAGE_SET::release()
{
    // Clearing each slot lets release run again without giving a reference back twice, as happens
    // when the destructor follows an explicit call. Overlay offsets and private_scaled_copies are
    // kept.
    if (cache) {
        for (IMAGE *&image : pieces) {
            cache->release_image(image);
            image = nullptr;
        }
        for (IMAGE *&image : overlays) {
            cache->release_image(image);
            image = nullptr;
        }
    }
    composed_image.reset();
    loaded_base_name.clear();
    loaded_folder.clear();
}

void FRAME_IMAGE_SET::copy_from(const FRAME_IMAGE_SET &other)
{
    // Copying from itself would release the very pieces about to be copied.
    if (&other == this)
        return;
    release();
    // The old pieces had to go back to the old cache before this switch; the new ones belong to
    // the other set's cache. The composed image is not shared, so the copy composes its own on its
    // first cached drawing.
    cache = other.cache;
    if (!cache)
        return;
    for (int i = 0; i < PIECE_COUNT; ++i)
        pieces[i] = cache->add_reference(other.pieces[i]);
    for (int i = 0; i < OVERLAY_COUNT; ++i)
        overlays[i] = cache->add_reference(other.overlays[i]);
    overlay_offset_x = other.overlay_offset_x;
    overlay_offset_y = other.overlay_offset_y;
    private_scaled_copies = other.private_scaled_copies;
    loaded_base_name = other.loaded_base_name;
    loaded_folder = other.loaded_folder;
}

bool FRAME_IMAGE_SET::is_empty() const
{
    // Overlays do not count: a set with overlays but no pieces is empty.
    for (const IMAGE *image : pieces)
        if (image)
            return false;
    return true;
}

int FRAME_IMAGE_SET::get_natural_width() const
{
    if (!cache)
        return 0;
    return loaded_width(pieces[MID_LEFT]) + loaded_width(pieces[MID])
        + loaded_width(pieces[MID_RIGHT]);
}

int FRAME_IMAGE_SET::get_natural_height() const
{
    return height_of(pieces[MID]) + height_of(pieces[TOP_MID]) + height_of(pieces[BOTTOM_MID]);
}

// Passes the address of the slot, so the slot may hold a different image afterwards; read
// pieces[slot] again after the call instead of keeping an earlier pointer. A piece already of the
// right size costs no cache call.
void FRAME_IMAGE_SET::rescale(int slot, int width, int height)
{
    if (pieces[slot] && (pieces[slot]->width != width || pieces[slot]->height != height))
        cache->get_resized(&pieces[slot], c16(width), c16(height), private_scaled_copies);
}

void FRAME_IMAGE_SET::draw(int x1, int y1, int x2, int y2, bool stretch, IMAGE *target,
                           int blit_mode, bool no_cache)
{
    const int width = x2 - x1 + 1, height = y2 - y1 + 1;
    // Sizes are cast to int16_t further down, so larger ones are refused here rather than wrapped.
    if (!cache || width <= 0 || height <= 0 || width > INT16_MAX || height > INT16_MAX)
        return;
    if (!target)
        target = get_screen_image();
    if (!frame_image_caching || no_cache) {
        draw_pieces(target, x1, y1, width, height, stretch, blit_mode);
        if (blit_mode == BLIT_BLEND || blit_mode == BLIT_COPY)
            draw_overlays(target, x1, y1, width, height);
        return;
    }
    // Only the size and the flag are compared. Code that changes something else the picture
    // depends on, such as an overlay offset, must call mark_out_of_date to have it composed again.
    if (!composed_image || composed_out_of_date || composed_image->width != width
        || composed_image->height != height) {
        composed_image = std::make_unique<IMAGE>(c16(width), c16(height));
        composed_out_of_date = false;
        ++composes;
        // Areas that no piece covers, such as the surroundings of a small unstretched image, must
        // stay transparent when the result is drawn.
        composed_image->fill(COLOUR_INVISIBLE, true);
        // Pieces meet edge to edge, so they are copied in as they are.
        draw_pieces(composed_image.get(), 0, 0, width, height, stretch, BLIT_COPY);
        if (blit_mode == BLIT_BLEND || blit_mode == BLIT_COPY)
            draw_overlays(composed_image.get(), 0, 0, width, height);
    }
    composed_image->draw_to(target, c16(x1), c16(y1), blit_mode);
}

void FRAME_IMAGE_SET::draw_pieces(IMAGE *target, int x, int y, int width, int height,
                                  bool stretch, int blit_mode)
{
    if (pieces[TOP_LEFT]) {
        draw_nine(target, x, y, width, height, blit_mode);
    } else if (pieces[MID_LEFT] || pieces[MID_RIGHT]) {
        draw_three(target, x, y, width, height, true, blit_mode);
    } else if (pieces[TOP_MID] || pieces[BOTTOM_MID]) {
        draw_three(target, x, y, width, height, false, blit_mode);
    } else if (pieces[MID]) {
        // An earlier stretched drawing may have left the piece at another size, so the unstretched
        // case has to bring back the loaded size explicitly.
        if (stretch)
            rescale(MID, width, height);
        else
            rescale(MID, loaded_width(pieces[MID]), loaded_height(pieces[MID]));
        const IMAGE *image = pieces[MID];
        // An image 40 wide in a width of 100 starts at 30; one of 100 in a width of 40 starts at
        // -30 and sticks out equally on both sides.
        draw_at(target, image, x + (width - image->width) / 2, y + (height - image->height) / 2,
                blit_mode);
    }
}

void FRAME_IMAGE_SET::draw_nine(IMAGE *target, int x, int y, int width, int height,
                                int blit_mode)
{
    int left = loaded_width(pieces[MID_LEFT]), right = loaded_width(pieces[MID_RIGHT]);
    int top = loaded_height(pieces[TOP_MID]), bottom = loaded_height(pieces[BOTTOM_MID]);
    fit_sides(width, &left, &right);
    fit_sides(height, &top, &bottom);
    // With a width of 100 and sides of 20 and 30 the centre is 50 wide. With a width of 30 and
    // sides of 20 and 20 they shrink to 15 each, the centre is 0 and its tiling loops do not run.
    const int centre_width = width - left - right, centre_height = height - top - bottom;
    rescale(TOP_LEFT, left, top);
    rescale(TOP_RIGHT, right, top);
    rescale(BOTTOM_LEFT, left, bottom);
    rescale(BOTTOM_RIGHT, right, bottom);
    // Edges are scaled only across the frame; along it they keep their loaded length and are
    // tiled, so their pattern is not stretched.
    rescale(MID_LEFT, left, loaded_height(pieces[MID_LEFT]));
    rescale(MID_RIGHT, right, loaded_height(pieces[MID_RIGHT]));
    rescale(TOP_MID, loaded_width(pieces[TOP_MID]), top);
    rescale(BOTTOM_MID, loaded_width(pieces[BOTTOM_MID]), bottom);
    if (left > 0 && top > 0)
        draw_at(target, pieces[TOP_LEFT], x, y, blit_mode);
    if (right > 0 && top > 0)
        draw_at(target, pieces[TOP_RIGHT], x + width - right, y, blit_mode);
    if (left > 0 && bottom > 0)
        draw_at(target, pieces[BOTTOM_LEFT], x, y + height - bottom, blit_mode);
    if (right > 0 && bottom > 0)
        draw_at(target, pieces[BOTTOM_RIGHT], x + width - right, y + height - bottom, blit_mode);
    if (left > 0)
        tile(target, pieces[MID_LEFT], x, y + top, left, centre_height, blit_mode);
    if (right > 0)
        tile(target, pieces[MID_RIGHT], x + width - right, y + top, right, centre_height,
             blit_mode);
    if (top > 0)
        tile(target, pieces[TOP_MID], x + left, y, centre_width, top, blit_mode);
    if (bottom > 0)
        tile(target, pieces[BOTTOM_MID], x + left, y + height - bottom, centre_width, bottom,
             blit_mode);
    tile(target, pieces[MID], x + left, y + top, centre_width, centre_height, blit_mode);
}

void FRAME_IMAGE_SET::draw_three(IMAGE *target, int x, int y, int width, int height,
                                 bool horizontal, int blit_mode)
{
    const int first_slot = horizontal ? MID_LEFT : TOP_MID;
    const int last_slot = horizontal ? MID_RIGHT : BOTTOM_MID;
    if (horizontal) {
        int left = loaded_width(pieces[MID_LEFT]), right = loaded_width(pieces[MID_RIGHT]);
        fit_sides(width, &left, &right);
        // All three pieces are scaled to the full height, but the middle keeps its loaded width
        // and is tiled between the ends. The vertical case below does the same with the axes
        // exchanged.
        rescale(MID_LEFT, left, height);
        rescale(MID_RIGHT, right, height);
        rescale(MID, loaded_width(pieces[MID]), height);
        if (left > 0)
            draw_at(target, pieces[first_slot], x, y, blit_mode);
        if (right > 0)
            draw_at(target, pieces[last_slot], x + width - right, y, blit_mode);
        tile(target, pieces[MID], x + left, y, width - left - right, height, blit_mode);
        return;
    }
    int top = loaded_height(pieces[TOP_MID]), bottom = loaded_height(pieces[BOTTOM_MID]);
    fit_sides(height, &top, &bottom);
    rescale(TOP_MID, width, top);
    rescale(BOTTOM_MID, width, bottom);
    rescale(MID, width, loaded_height(pieces[MID]));
    if (top > 0)
        draw_at(target, pieces[first_slot], x, y, blit_mode);
    if (bottom > 0)
        draw_at(target, pieces[last_slot], x, y + height - bottom, blit_mode);
    tile(target, pieces[MID], x, y + top, width, height - top - bottom, blit_mode);
}

void FRAME_IMAGE_SET::draw_overlays(IMAGE *target, int x, int y, int width, int height)
{
    const int ox = overlay_offset_x, oy = overlay_offset_y;
    if (const IMAGE *centre = overlays[CENTRE_OVERLAY])
        draw_at(target, centre, x + (width - centre->width) / 2 + ox,
                y + (height - centre->height) / 2 + oy, BLIT_BLEND);
    // The offset moves the top left corner while the far edges stay put: with a width of 100 and
    // an offset of 10 the overlay is 90 wide and starts at 10.
    if (overlays[SHAPED_OVERLAY] && width - ox > 0 && height - oy > 0) {
        // The overlay stretched over the area and cut to the set's shape.
        IMAGE scratch;
        scratch.copy(overlays[SHAPED_OVERLAY]);
        scratch.cache_entry = nullptr;
        scratch.resize(c16(width - ox), c16(height - oy), true);
        // Multiplying by the alpha of the pieces cuts the overlay to their outline. This resizes
        // the set's pieces to the scratch size, which is harmless because each drawing rescales
        // them first.
        draw_pieces(&scratch, 0, 0, scratch.width, scratch.height, true, BLIT_ALPHA_MULTIPLY);
        draw_at(target, &scratch, x + ox, y + oy, BLIT_BLEND);
    }
    if (overlays[TILED_OVERLAY]) {
        IMAGE scratch(c16(width), c16(height));
        const IMAGE *pattern = overlays[TILED_OVERLAY];
        if (pattern->width > 0 && pattern->height > 0) {
            // Start at minus the offset so the pattern lines up with it.
            const int start_x = -(((ox % pattern->width) + pattern->width) % pattern->width);
            // The double remainder also handles negative offsets: for a pattern of 16, an offset
            // of 5 starts at -5 and one of -3 at -13, so the start is never above 0 and leaves no
            // gap.
            const int start_y = -(((oy % pattern->height) + pattern->height) % pattern->height);
            // The area grows by the part hidden before 0, so the tiles still reach the far edge.
            tile(&scratch, pattern, start_x, start_y, width - start_x, height - start_y,
                 BLIT_COPY);
            draw_pieces(&scratch, 0, 0, width, height, true, BLIT_ALPHA_MULTIPLY);
            draw_at(target, &scratch, x, y, BLIT_BLEND);
        }
    }
}

bool FRAME_IMAGE_SET::is_opaque_at(int px, int py, int width, int height) const
{
    if (!cache || px < 0 || py < 0 || px >= width || py >= height)
        return false;
    const IMAGE *image = nullptr;
    int ix = 0, iy = 0;
    if (pieces[TOP_LEFT]) {
        // Uses the current sizes, not the loaded ones, so the answer matches the pieces as last
        // scaled.
        const int left = width_of(pieces[MID_LEFT]), right = width_of(pieces[MID_RIGHT]);
        const int top = height_of(pieces[TOP_MID]), bottom = height_of(pieces[BOTTOM_MID]);
        const int column = px < left ? 0 : (px >= width - right ? 2 : 1);
        const int row = py < top ? 0 : (py >= height - bottom ? 2 : 1);
        static const int SLOTS[3][3] = {{TOP_LEFT, TOP_MID, TOP_RIGHT},
                                        {MID_LEFT, MID, MID_RIGHT},
                                        {BOTTOM_LEFT, BOTTOM_MID, BOTTOM_RIGHT}};
        image = pieces[SLOTS[row][column]];
        // Turns the point into one within its piece. With a width of 100 and sides of 20 and 30,
        // px 75 is in the right column at 75 - 70 = 5, and px 45 is 25 into the centre, which a
        // tile 10 wide brings to 5 below.
        ix = column == 0 ? px : (column == 2 ? px - (width - right) : px - left);
        iy = row == 0 ? py : (row == 2 ? py - (height - bottom) : py - top);
    } else if (pieces[MID_LEFT] || pieces[MID_RIGHT]) {
        const int left = width_of(pieces[MID_LEFT]), right = width_of(pieces[MID_RIGHT]);
        image = px < left ? pieces[MID_LEFT]
                          : (px >= width - right ? pieces[MID_RIGHT] : pieces[MID]);
        ix = px < left ? px : (px >= width - right ? px - (width - right) : px - left);
        iy = py;
    } else if (pieces[TOP_MID] || pieces[BOTTOM_MID]) {
        const int top = height_of(pieces[TOP_MID]), bottom = height_of(pieces[BOTTOM_MID]);
        image = py < top ? pieces[TOP_MID]
                         : (py >= height - bottom ? pieces[BOTTOM_MID] : pieces[MID]);
        iy = py < top ? py : (py >= height - bottom ? py - (height - bottom) : py - top);
        ix = px;
    } else if ((image = pieces[MID]) != nullptr) {
        ix = px - (width - image->width) / 2;
        iy = py - (height - image->height) / 2;
        if (ix < 0 || iy < 0 || ix >= image->width || iy >= image->height)
            return false;
    }
    if (!image || image->width <= 0 || image->height <= 0)
        return false;
    ix %= image->width;   // tiled edges and centre repeat the piece
    iy %= image->height;
    // The top byte is alpha; a partly transparent pixel counts as opaque.
    return (image->get_pixel(c16(ix), c16(iy)) >> 24) != 0;
}
