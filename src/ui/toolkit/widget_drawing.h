// widget_drawing.h - drawing shared by labels, buttons, edit fields, grids
// and progress bars: rounded fills into the screen image, text in a box,
// the placement of a caption with its icon, and style metrics (text size,
// padding).
#pragma once

#include <string>

#include <cstdint>

class IMAGE;
class WM_STYLE_SET;

// Corner masks are the shading-flag bits 4 to 7: 0x10 top left, 0x20 top
// right, 0x40 bottom left, 0x80 bottom right. Rectangles are inclusive.
constexpr uint16_t SHADING_CORNER_MASK = 0xF0;
constexpr uint16_t SHADING_PRESSED = 0x8000;

// The image widgets draw into: the toolkit's target image, else the screen.
IMAGE *widget_target_image();

void fill_rounded_rect_on_screen(uint16_t corner_mask, int radius, int left, int top, int right,
                                 int bottom, uint32_t colour);
void fill_rounded_rect_hgradient_on_screen(uint16_t corner_mask, int radius, int left, int top,
                                           int right, int bottom, uint32_t start_colour,
                                           uint32_t end_colour);
void fill_rounded_rect_vgradient_on_screen(uint16_t corner_mask, int radius, int left, int top,
                                           int right, int bottom, uint32_t start_colour,
                                           uint32_t end_colour);
// Darkens by percent.
void shade_rounded_rect_on_screen(int percent, int radius, uint16_t corner_mask, int left,
                                  int top, int right, int bottom);
// Wrapped, aligned text (TEXT_BOX_ and TEXT_ effect flags of font.h).
void draw_text_in_box_on_screen(int left, int top, int right, int bottom, uint32_t colour,
                                uint32_t background, uint32_t outline, int font, int size_x,
                                int size_y, const char *text, uint32_t flags);

// Half the smaller of a third of the width and a third of the height, at
// most 20: the corner radius of labels and buttons.
int widget_corner_radius(int width, int height);

// A font as drawn: id and sizes with the defaults (255, -1) replaced by the
// target image's current text attributes.
struct WIDGET_FONT {
    int id = 10;
    int size_x = 22;
    int size_y = 22;
};
WIDGET_FONT resolve_widget_font(uint8_t font_id, int size_x, int size_y);
int widget_text_width(const WIDGET_FONT &font, const char *text);
// A gap of -1 becomes the border width of the shading type.
int resolve_widget_gap(int gap, int shading_type);

// Width and height a label of the style needs for the text (one line).
// A null style measures with the defaults.
void measure_text(const WM_STYLE_SET *style, const char *text, int *width, int *height);
int get_style_horizontal_padding(const WM_STYLE_SET *style);
int get_style_vertical_padding(const WM_STYLE_SET *style);

// Label flags (WM_SCRIPT): how a caption, its icon and its frame look.
constexpr uint32_t LABEL_INDENTED_FRAME = 0x1, LABEL_RAISED_FRAME = 0x2,
                   LABEL_LEFT = 0x4, LABEL_RIGHT = 0x8, LABEL_TOP = 0x10, LABEL_BOTTOM = 0x20,
                   LABEL_DARKENED = 0x40, LABEL_HGRADIENT = 0x80, LABEL_VGRADIENT = 0x100,
                   LABEL_FRAME_IN_TEXT_COLOUR = 0x200, LABEL_SHADOW = 0x400,
                   LABEL_INSET = 0x800, LABEL_CHISELLED = 0x1000, LABEL_ICON_LEFT = 0x2000,
                   LABEL_ICON_RIGHT = 0x4000, LABEL_ICON_TOP = 0x8000,
                   LABEL_ICON_BOTTOM = 0x10000, LABEL_ICON_ATTACHED = 0x20000,
                   LABEL_WRAP = 0x40000, LABEL_DONT_STRETCH = 0x80000,
                   LABEL_REFLECT = 0x100000, LABEL_HIT_BY_RECT = 0x1000000;

// Label flags of a style's drawing flags (the frame bits included).
uint32_t label_flags_from_style(uint32_t drawing_flags);

// What the caption step of a label or button draws: the text (and icon)
// inside the widget's rectangle less the gaps, in label flags.
struct CAPTION_LAYOUT {
    int left = 0, top = 0, right = -1, bottom = -1;   // the widget, inclusive
    int left_gap = 0, right_gap = 0, top_gap = 0, bottom_gap = 0;
    int icon_x_spacing = 0, icon_y_spacing = 0;
    uint32_t flags = 0;
    bool enabled_look = true;
    const IMAGE *icon = nullptr;
    const char *text = nullptr;
    uint32_t colour = 0xFF000000;
    uint32_t outline = 0;
    WIDGET_FONT font;
};
// Draws into the target image; the clip rectangle is restored afterwards.
// A one-line caption wider than its room ends in "..." after the letters
// that fit, so no letter is cut by the box's edge.
void draw_caption(const CAPTION_LAYOUT &layout);
// The pixels a one-line caption's text needs and the room its box gives it
// (the whole box: a text wider than the inner box uses the gaps); needed 0
// for no text, a wrapped caption or one with an icon, which lay themselves
// out. A text a little wider than its room is drawn up to 15 % narrower
// where that fits it whole (a column title, a percentage a pixel too
// wide): font is the one it is drawn in, needed its width there.
struct CAPTION_FIT {
    int needed = 0;
    int room = 0;
    WIDGET_FONT font;
    bool is_narrowed = false;
    bool is_cut() const { return needed > room; }
};
CAPTION_FIT caption_fit(const CAPTION_LAYOUT &layout);
// The text cut after as many whole letters as fit in room with "..." after
// them (just "..." when none fits); the text itself when it fits or holds
// the renderer's escape runs.
std::string fitted_caption_text(const WIDGET_FONT &font, const char *text, int room);
// The renderer flags (alignment and effects) a caption is drawn with.
uint32_t caption_text_flags(uint32_t label_flags, bool enabled_look);

// Saves the target image's clip rectangle and puts it back on scope exit.
class CLIP_SAVER {
public:
    explicit CLIP_SAVER(IMAGE *image);
    ~CLIP_SAVER();
    CLIP_SAVER(const CLIP_SAVER &) = delete;
    CLIP_SAVER &operator=(const CLIP_SAVER &) = delete;

private:
    IMAGE *image;
    int16_t left, top, right, bottom;
};

// A widget's draw: the target image clipped to the widget's rectangle for
// the scope, the clip put back after. Nothing is drawn when it is empty.
class WIDGET_CLIP {
public:
    WIDGET_CLIP(int x, int y, int width, int height);

    IMAGE *image() const { return target; }
    bool is_empty() const;

private:
    IMAGE *target;
    CLIP_SAVER saver;
};
