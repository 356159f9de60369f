// image.h - IMAGE, the one raster type: 32-bit pixels 0xAARRGGBB with a clip
// rectangle, a dirty rectangle, default text attributes, blits and the blend.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/colour.h"
#include "platform/data_device.h"

// Blit modes.
constexpr int BLIT_BLEND = 0;           // blend_colour of each source pixel
constexpr int BLIT_COPY = 1;            // source pixels copied as they are
constexpr int BLIT_ALPHA_STENCIL = 2;   // destination alpha = 255 where source alpha > 0, else 0
constexpr int BLIT_ALPHA_MULTIPLY = 3;  // destination alpha *= source alpha / 255

// Edge flags of IMAGE::draw_rect.
constexpr uint8_t EDGE_LEFT = 1, EDGE_RIGHT = 2, EDGE_TOP = 4, EDGE_BOTTOM = 8, EDGE_ALL = 15;
// Corner flags of IMAGE::draw_rounded_rect and draw_outline_corner.
constexpr uint8_t CORNER_TOP_LEFT = 1, CORNER_TOP_RIGHT = 2, CORNER_BOTTOM_LEFT = 4,
                  CORNER_BOTTOM_RIGHT = 8, CORNER_ALL = 15;
// Modes of IMAGE::draw_circle.
constexpr int CIRCLE_RING = 0, CIRCLE_DISC = 1, CIRCLE_SHADED_DISC = 2;
// Fill modes of IMAGE::draw_rounded_rect.
constexpr int ROUNDED_BLEND = 0, ROUNDED_HORIZONTAL_GRADIENT = 1, ROUNDED_VERTICAL_GRADIENT = 2,
              ROUNDED_SHADE = 3;

// Chooses the scaling path of IMAGE::scale: nearest neighbour while set.
extern bool fast_image_scaling;

// Each of red, green and blue becomes (source * a + destination * (255 - a))
// >> 8; the destination's alpha stays.
inline void mix_colour(uint32_t colour, uint32_t *pixel, uint32_t a)
{
    const uint32_t d = *pixel;
    const uint32_t rb = ((colour & 0xFF00FF) * a + (d & 0xFF00FF) * (255 - a)) >> 8;
    const uint32_t g = ((colour & 0xFF00) * a + (d & 0xFF00) * (255 - a)) >> 8;
    *pixel = (d & 0xFF000000) | (rb & 0xFF00FF) | (g & 0xFF00);
}

// Alpha 0 leaves the pixel, alpha from opaque_alpha_threshold stores the
// colour unchanged (its alpha included), anything between mixes.
inline void blend_colour_with_alpha(uint32_t colour, uint32_t *pixel, uint32_t a)
{
    if (a == 0)
        return;
    if (a >= opaque_alpha_threshold)
        *pixel = colour;
    else
        mix_colour(colour, pixel, a);
}

inline void blend_colour(uint32_t colour, uint32_t *pixel)
{
    blend_colour_with_alpha(colour, pixel, colour >> 24);
}

class IMAGE_CACHE_ENTRY;   // the toolkit's image cache; not owned here
class FOLDER;

// Coordinates are inclusive pixel coordinates. Every drawing operation stays
// inside the clip rectangle and grows the dirty rectangle by what it may have
// changed; whoever presents the image clears the dirty rectangle.
class IMAGE : public DATA_DEVICE_CLIENT {
public:
    IMAGE();                               // empty
    IMAGE(int16_t width, int16_t height);  // cleared to 0, transparent black
    ~IMAGE() override;
    IMAGE(const IMAGE &) = delete;
    IMAGE &operator=(const IMAGE &) = delete;

    void init(int16_t width, int16_t height);
    // (Re)makes the block. At the current size the pixels stay and the whole
    // image is marked dirty; at a new size the block is cleared to 0. A width
    // or height of 0 or less makes an empty image. Nothing while size_locked.
    void create(int16_t width, int16_t height);
    // As create, but a new block's pixels are left unset: for a reader that
    // writes every pixel next, and clears them if it cannot.
    void create_for_overwrite(int16_t width, int16_t height);
    // Becomes the same size as source with source's pixels.
    void copy(const IMAGE *source);

    bool has_pixels() const { return pixels != nullptr; }
    bool clip_is_empty() const;
    void set_clip_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    void narrow_clip_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    void reset_clip_rect();
    void add_dirty_rect(int16_t left, int16_t top, int16_t right, int16_t bottom);
    bool dirty_rect_is_set() const { return dirty_left >= 0 && dirty_top >= 0; }
    void clear_dirty_rect() { dirty_left = dirty_right = dirty_top = dirty_bottom = -1; }

    // Pixel (x, y) of the block, no checks; rows are row_length apart.
    uint32_t *pixel_address(int x, int y) const
    {
        return pixels + static_cast<intptr_t>(y - this->y) * row_length + (x - this->x);
    }
    // Row py of the picture, pixels 0 to width - 1, when the clip rectangle
    // takes in the whole picture, so the row reads and writes what get_pixel
    // and set_pixel would; null otherwise (or without pixels), and the caller
    // goes pixel by pixel.
    uint32_t *whole_row(int py) const
    {
        if (!pixels || py < 0 || py >= height || clip_left != 0 || clip_top != 0 || clip_right < width - 1
            || clip_bottom < height - 1)
            return nullptr;
        return pixel_address(0, py);
    }
    // COLOUR_INVISIBLE outside the clip rectangle or without pixels.
    uint32_t get_pixel(int16_t px, int16_t py) const;
    void set_pixel(int16_t px, int16_t py, uint32_t colour);

    // The whole image filled without blending; with ignore_clip the clip
    // rectangle and drawable flag are set aside and restored afterwards.
    void fill(uint32_t colour, bool ignore_clip);
    // Copies w x h pixels from (sx, sy) of source to (dx, dy) of this image
    // in one of the BLIT_ modes.
    void blit(int16_t dx, int16_t dy, const IMAGE *source, int16_t sx, int16_t sy, int16_t w,
              int16_t h, int mode);
    // This whole image onto target (the screen image when null) at (x, y).
    void draw_to(IMAGE *target, int16_t at_x, int16_t at_y, int mode) const;
    // Columns source_x.. of rows 0.. of this image onto target at (x, y).
    void draw_part_to(IMAGE *target, int16_t at_x, int16_t at_y, int16_t source_x,
                      int16_t part_width, int16_t part_height, int mode) const;
    // Fills this image from (sx, sy) of source (the screen image when null).
    void draw_to_same_position(const IMAGE *source, int16_t sx, int16_t sy);

    // Whole-image colour operations, inside the clip rectangle.
    void to_greyscale();
    void tint(uint32_t colour);
    void apply_colour_filter(uint32_t colour1, uint32_t colour2, uint32_t colour3,
                             bool keep_alpha);
    void set_alpha(uint8_t value, bool multiply);
    void mirror_horizontal();

    // Drawing primitives (drawing.cpp). A colour drawn as an outline must not
    // be COLOUR_INVISIBLE.
    void fill_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour, bool blend);
    // Width 2 or more draws parallel copies across the line's minor axis.
    void draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour,
                   int16_t line_width, bool blend);
    // Outline of the edges named by EDGE_ flags, blended.
    void draw_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour,
                   int16_t line_width, uint8_t edges);
    // Outline XOR-ed with the colour (alpha forced to 255); drawn twice it
    // restores the colours under it.
    void draw_xor_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour);
    // CIRCLE_RING (line_width wide) or CIRCLE_DISC, or CIRCLE_SHADED_DISC,
    // which darkens by percent; coverage from a 3 x 3 subsample mask.
    void draw_circle(int16_t centre_x, int16_t centre_y, int16_t radius, uint32_t colour,
                     int percent, int mode, int16_t line_width, bool anti_alias);
    // Rectangle with the corners named by CORNER_ flags rounded (radius -1:
    // corner_radius_for), filled as ROUNDED_ mode says.
    void draw_rounded_rect(int16_t left, int16_t top, int16_t right, int16_t bottom,
                           int16_t radius, uint8_t corners, uint32_t colour1, uint32_t colour2,
                           int percent, int mode);

    // The "vondrawimg" stream: tag, version 1, int16 width and height, then
    // the pixels row by row as colour values. Reading refuses a size the
    // device cannot hold before it makes the block.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Image files (image_file.cpp and the codec files). Readers answer false
    // for a wrong signature, damaged or short data, and for a size that does
    // not fit int16 or needs more bytes than the data holds; such a size is
    // refused before any block is made.
    bool read_png(DATA_DEVICE *device);
    bool write_png(DATA_DEVICE *device);
    // Decodes at width x height (0 or less: the JPEG's own), stretching or
    // shrinking by repeating or dropping rows and columns.
    bool read_jpeg(DATA_DEVICE *device, int16_t target_width = 0, int16_t target_height = 0);
    bool read_jpeg_buffer(const uint8_t *data, int32_t length);
    // Quality 0..100; anything above writes nothing and answers false.
    bool write_jpeg(DATA_DEVICE *device, uint8_t quality, bool progressive);
    bool read_pcx(DATA_DEVICE *device);
    // type byte, big-endian uint16 width and height, then little-endian
    // 0xAARRGGBB pixels; false when length cannot hold them.
    bool load_raw_buffer(const uint8_t *buffer, int32_t length);

    // Files in a folder (image_file.cpp). load_file picks the decoder by the
    // extension .png, .jpg, .pcx or .raw, then tries name + each extension,
    // then the name itself with every decoder; afterwards scale(width,
    // height), where -1 keeps a dimension.
    bool load_file(const FOLDER &folder, const char *name, int16_t new_width = -1,
                   int16_t new_height = -1);
    bool save_png_file(const FOLDER &folder, const char *name);
    bool read_jpeg_file(const FOLDER &folder, const char *name, int16_t target_width = 0,
                        int16_t target_height = 0, bool skip_existence_check = false);
    bool save_jpeg_file(const FOLDER &folder, const char *name, uint8_t quality, bool progressive);
    bool read_pcx_file(const FOLDER &folder, const char *name);
    // The "vondrawimg" stream in a data file with the byte-order header.
    bool read_raw_file(const FOLDER &folder, const char *name);
    bool save_raw_file(const FOLDER &folder, const char *name);

    // New size in place (-1 keeps a dimension; keep_aspect lets one decide
    // the other), resampled with a triangle filter or nearest neighbour.
    void resize(int16_t new_width, int16_t new_height, bool filter);
    // resize, nearest neighbour while fast_image_scaling is set.
    void scale(int16_t new_width, int16_t new_height);

    int16_t x = 0, y = 0;   // origin: always (0, 0) here
    int16_t height = 0;
    int16_t width = 0;
    int16_t row_length = 0;
    int16_t extra_rows = 0;
    int16_t row_alignment = 0;
    uint32_t *pixels = nullptr;   // owned: row_length * (height + extra_rows)
    bool size_locked = false;
    int16_t clip_left = -1, clip_right = -1, clip_top = -1, clip_bottom = -1;
    bool drawable = false;
    bool keep_aspect = false;
    uint8_t font = 10;
    int16_t font_width = 22;
    int16_t font_height = 22;
    int16_t dirty_left = -1, dirty_right = -1, dirty_top = -1, dirty_bottom = -1;
    int16_t max_width = 0, max_height = 0;
    IMAGE_CACHE_ENTRY *cache_entry = nullptr;   // not owned

private:
    void free_block();
    // create, leaving a new block's pixels unset where cleared is false: for
    // a caller that writes every pixel of the block next.
    void make_block(int16_t width, int16_t height, bool cleared);
    // The clip rectangle cut to the image: false when nothing is left.
    bool clipped_area(int *left, int *top, int *right, int *bottom) const;
    template <typename OPERATION> void for_each_clipped_pixel(OPERATION operation);
};

// The bytes begin with the PNG signature and hold every chunk up to the end
// chunk, each named in letters and each critical one with its CRC, the
// header before the image data and the image data before the end. read_png
// refuses every file that fails this, so no picture it reads is refused
// here; image data that does not inflate passes, and is found only by
// decoding.
bool png_chunks_are_whole(const uint8_t *bytes, size_t size);

// The picture read_png gives for a whole PNG file's bytes. A plain file (8-bit
// RGB or RGBA, not interlaced, nothing but its header, image data, end,
// texts and significant bits, every CRC right) is decoded here, its filters undone four bytes at a time;
// any other, and any that fails here, is read by libpng.
bool read_png_bytes(const uint8_t *bytes, size_t size, IMAGE *image);
// The picture of the PNG file the device reads: its bytes read whole and
// decoded as read_png_bytes decodes them (the same pixels as read_png gives,
// the plain decoder far cheaper than libpng's rows); one past 8 MB, or of no
// known size, through read_png.
bool read_png_whole(DATA_DEVICE *device, IMAGE *image);

// The picture's width and height as the bytes' PNG header gives them (the
// signature, then the header chunk first, as every PNG has it): false when
// the first 24 bytes are not such a beginning.
bool png_header_sides(const uint8_t *bytes, size_t size, uint32_t *width, uint32_t *height);

// The image of the main window's client area; made on first use, kept to the
// end of the process. Operations that take a null target draw here.
IMAGE *get_screen_image();

// Fatal errors of the image layer: 2 no pixel block, 3 COLOUR_INVISIBLE as an
// outline colour, 0x20 out of memory for a block. Does not come back unless
// a test replaced the platform's fatal handler.
void image_platform_error(int code);
