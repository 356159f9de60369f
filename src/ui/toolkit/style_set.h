// style_set.h - WM_STYLE_SET, a named visual style of the skin: colours,
// flags, font, gaps, state images and ready frame image sets.
//
// Stream form (version STYLE_SET_STREAM_VERSION, written as the first byte;
// multi-byte numbers through the device's typed writers):
//   byte version (2)
//   text name, text image_filename      (text = int32 length + bytes, 0 = none)
//   text image_folder                   (from version 2)
//   byte shading_type, byte visible
//   15 colours, in the order of STYLE_COLOUR_KEYS below
//   u32 drawing_flags, u32 extended_flags, u16 shading_flags
//   byte font_id, i16 font_x_sz, i16 font_y_sz
//   i16 border_left_gap, border_right_gap, border_top_gap, border_bottom_gap
//   i16 x_spacing, y_spacing
//   i16 cell_left_gap, cell_right_gap, cell_top_gap, cell_bottom_gap
//   i16 scrollbar_slider_width, grid_scrollbar_width, grid_two_tone_value
//   byte frame flags: bit n set when frame set n (FRAME_SET_ order) is carried
//   per carried frame set: text base name, text image folder (symbolic)
// A reader refuses a version above STYLE_SET_STREAM_VERSION; the frame sets
// are looked up again in the image cache with skin_image_load_flags.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class DATA_DEVICE;
class FRAME_IMAGE_SET;
class IMAGE;
class SKIN_SETTINGS_FILE;
class WM_DLX_APP_INFO;

#include "platform/data_device.h"

constexpr uint8_t STYLE_SET_STREAM_VERSION_FIRST = 1;
constexpr uint8_t STYLE_SET_STREAM_VERSION_IMAGE_FOLDER = 2;   // image_folder stored
constexpr uint8_t STYLE_SET_STREAM_VERSION = 2;                // what we write

// Drawing flags ("ssf_" keys).
constexpr uint32_t SSF_DRAW_BORDER = 0x1, SSF_INDENT_BORDER = 0x2, SSF_OUTSTANDING_BORDER = 0x4,
                   SSF_HFADING = 0x8, SSF_VFADING = 0x10, SSF_DARKENED_BACKGROUND = 0x20,
                   SSF_LEFT_JUSTIFY_TEXT = 0x40, SSF_RIGHT_JUSTIFY_TEXT = 0x80,
                   SSF_USE_TEXT_COLOUR_FOR_OUTLINE = 0x100, SSF_SHADOW_TEXT = 0x200,
                   SSF_INSET_TEXT = 0x400, SSF_CHISELED_TEXT = 0x800, SSF_DISABLED = 0x1000,
                   SSF_ICON_LEFT = 0x2000, SSF_ICON_RIGHT = 0x4000, SSF_ICON_TOP = 0x8000,
                   SSF_ICON_BOTTOM = 0x10000, SSF_ICON_ATTACH_TO_TEXT = 0x20000,
                   SSF_WRAP_TEXT = 0x40000, SSF_DONT_RESIZE_IMAGE = 0x80000,
                   SSF_TOP_ALIGN_TEXT = 0x100000, SSF_BOTTOM_ALIGN_TEXT = 0x200000,
                   SSF_REFLECT_TEXT = 0x400000;

// The ready frame image sets a style may carry, and the suffix each adds to
// the style's "frame_image" base name.
enum FRAME_SET_KIND {
    FRAME_SET_NORMAL = 0,
    FRAME_SET_OVER,
    FRAME_SET_HIGHLIGHTED,
    FRAME_SET_OVER_HIGHLIGHTED,
    FRAME_SET_ALTERNATE,
    FRAME_SET_COUNT
};

// State images, in the order of their name patterns ("%s", "%s_up", ...).
constexpr int STYLE_STATE_IMAGE_COUNT = 12;
extern const char *const STYLE_STATE_IMAGE_PATTERNS[STYLE_STATE_IMAGE_COUNT];

constexpr int STYLE_COLOUR_COUNT = 15;
extern const char *const STYLE_COLOUR_KEYS[STYLE_COLOUR_COUNT];

// A style's gap as laid out: a negative gap counts as none.
inline int style_gap(int16_t gap) { return gap < 0 ? 0 : gap; }

class WM_STYLE_SET : public DATA_DEVICE_CLIENT {
public:
    WM_STYLE_SET();
    ~WM_STYLE_SET() override;
    WM_STYLE_SET(const WM_STYLE_SET &) = delete;
    WM_STYLE_SET &operator=(const WM_STYLE_SET &) = delete;

    // Every attribute of source, frame sets included (new references).
    void copy_from(const WM_STYLE_SET &source);
    // Back to the defaults of a new style set.
    void reset();
    // Text line and grid row metrics (grid.cpp): a line of the font with
    // unset values from default_style (the toolkit's default when null).
    int get_line_height(const WM_STYLE_SET *default_style) const;
    int get_row_height() const;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Fills the style from the keys of one ".ss" settings file; "font_name"
    // is looked up in the skin's fonts. images_folder (symbolic) is where a
    // "frame_image" base name is looked for. False only when the file holds
    // no entries at all.
    bool read_from_settings(const SKIN_SETTINGS_FILE &settings, WM_DLX_APP_INFO *skin,
                            const char *images_folder);

    // Fetches the state images once, from the cache with
    // skin_image_load_flags, in the given folder (symbolic).
    void load_state_images(const char *images_folder);
    IMAGE *state_image(int index) const;

    // The ready frame set, or null when the style does not carry it.
    FRAME_IMAGE_SET *frame_set(int kind) const;
    bool has_frame_sets() const { return frame_flags != 0; }
    uint8_t frame_set_flags() const { return frame_flags; }
    // Loads the five sets from the base name; returns the flag byte.
    uint8_t load_frame_sets(const char *base_name, const char *images_folder);

    uint32_t *colour(int index) { return &colours[index]; }
    uint32_t colour_value(int index) const { return colours[index]; }

    std::string name;
    std::string image_filename;   // empty = none
    // Symbolic folder of image_filename when the style names its own (the
    // buttons of old skin files); empty = the folder of whoever draws it.
    std::string image_folder;
    uint8_t shading_type = 0;
    uint8_t visible = 1;
    // Named views of colours[], in STYLE_COLOUR_KEYS order.
    uint32_t colours[STYLE_COLOUR_COUNT] = {};
    uint32_t drawing_flags = 0;
    uint32_t extended_flags = 0;
    uint16_t shading_flags = 0;   // bits 4 to 7: rounded corners
    uint8_t font_id = 255;        // 255 = the default font
    int16_t font_x_sz = -1, font_y_sz = -1;
    int16_t border_left_gap = -1, border_right_gap = -1;
    int16_t border_top_gap = -1, border_bottom_gap = -1;
    int16_t x_spacing = -1, y_spacing = -1;
    int16_t cell_left_gap = -1, cell_right_gap = -1, cell_top_gap = -1, cell_bottom_gap = -1;
    int16_t scrollbar_slider_width = -1, grid_scrollbar_width = -1, grid_two_tone_value = -1;

    // Colour indices.
    enum {
        FG_COLOUR, BG_COLOUR, FADING_COLOUR, HIGHLIGHT_COLOUR, HIGHLIGHT_TEXT_COLOUR,
        ACTIVE_COLOUR, ACTIVE_TEXT_COLOUR, SHADING_BASE_COLOUR, MOUSE_OVER_COLOUR,
        MOUSE_OVER_TEXT_COLOUR, FLASHING_COLOUR, FLASHING_TEXT_COLOUR, DISABLED_COLOUR,
        DISABLED_TEXT_COLOUR, UNDERLINE_COLOUR
    };

private:
    void release_images();

    bool state_images_loaded = false;
    IMAGE *state_images[STYLE_STATE_IMAGE_COUNT] = {};   // references into the cache
    uint8_t frame_flags = 0;
    std::string frame_base_names[FRAME_SET_COUNT];
    std::string frame_folders[FRAME_SET_COUNT];
    std::unique_ptr<FRAME_IMAGE_SET> frame_sets[FRAME_SET_COUNT];
};
