// frame_image_set.h - FRAME_IMAGE_SET, a skin image drawn at any size from
// nine pieces (corners, edges, centre), three pieces (left, middle, right or
// top, middle, bottom) or one image, with up to three overlays.
//
// Pieces are the files "<base>_top_left.png", ... in the set's image folder,
// taken from the image cache by counted reference. With frame caching on a
// set keeps its last drawing, so redrawing the same size is one blit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class IMAGE;
class IMAGE_CACHE;

// The toolkit's frame caching switch: on at start; off, no set keeps a
// composed image.
extern bool frame_image_caching;

class FRAME_IMAGE_SET {
public:
    // Piece slots.
    enum {
        MID_LEFT, MID, MID_RIGHT, TOP_MID, BOTTOM_MID, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT,
        BOTTOM_RIGHT, PIECE_COUNT
    };
    enum { CENTRE_OVERLAY, SHAPED_OVERLAY, TILED_OVERLAY, OVERLAY_COUNT };

    explicit FRAME_IMAGE_SET(IMAGE_CACHE *cache = nullptr);   // null: the global cache
    ~FRAME_IMAGE_SET();
    FRAME_IMAGE_SET(const FRAME_IMAGE_SET &) = delete;
    FRAME_IMAGE_SET &operator=(const FRAME_IMAGE_SET &) = delete;

    // True when a complete nine-, three- or one-piece set was found. Pieces
    // found stay referenced even when the answer is false.
    bool load(const char *base_name, const char *image_folder, uint32_t cache_flags);
    void release();
    void copy_from(const FRAME_IMAGE_SET &other);

    int get_natural_width() const;    // widths as loaded
    int get_natural_height() const;   // current heights

    // Draws into the inclusive rectangle of target (the screen when null).
    // A rectangle of width or height 0 or less draws nothing.
    void draw(int x1, int y1, int x2, int y2, bool stretch, IMAGE *target, int blit_mode,
              bool no_cache);
    bool is_opaque_at(int px, int py, int width, int height) const;

    void mark_out_of_date() { composed_out_of_date = true; }
    bool is_empty() const;
    IMAGE *piece(int slot) const { return pieces[slot]; }
    IMAGE *overlay(int slot) const { return overlays[slot]; }
    const IMAGE *composed() const { return composed_image.get(); }
    // Times the pieces were composed anew, for tests.
    int compose_count() const { return composes; }
    const std::string &base_name() const { return loaded_base_name; }
    const std::string &image_folder() const { return loaded_folder; }

    int16_t overlay_offset_x = 0;
    int16_t overlay_offset_y = 0;
    bool private_scaled_copies = false;

private:
    IMAGE *fetch(const char *pattern, uint32_t cache_flags);
    void rescale(int slot, int width, int height);
    void draw_pieces(IMAGE *target, int x, int y, int width, int height, bool stretch,
                     int blit_mode);
    void draw_nine(IMAGE *target, int x, int y, int width, int height, int blit_mode);
    void draw_three(IMAGE *target, int x, int y, int width, int height, bool horizontal,
                    int blit_mode);
    void draw_overlays(IMAGE *target, int x, int y, int width, int height);

    IMAGE_CACHE *cache;
    IMAGE *pieces[PIECE_COUNT] = {};
    IMAGE *overlays[OVERLAY_COUNT] = {};
    std::unique_ptr<IMAGE> composed_image;
    bool composed_out_of_date = false;
    int composes = 0;
    std::string loaded_base_name;
    std::string loaded_folder;
};
