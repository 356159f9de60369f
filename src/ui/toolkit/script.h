// script.h - WM_SCRIPT, the text label: every text, coloured or shaded box
// and picture frame on a page. It takes its look from a style set, can
// alternate with a flashing text on the blink clock, carries an optional
// icon, reports the pointer entering and leaving it and shows a caption
// drawn shortened whole as its tooltip.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"
#include "platform/parameter.h"
#include "ui/toolkit/frame_image_set.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/widget_drawing.h"

class WM_STYLE_SET;
class WM_SCRIPT;

using WM_SCRIPT_HOVER_CALLBACK = void (*)(WM_SCRIPT *label, bool inside, intptr_t user_data,
                                          intptr_t extra);

// The style set labels of a missing style use: every attribute at its default.
const WM_STYLE_SET *empty_style_set();

class WM_SCRIPT : public WM_SCREEN_OBJECT {
public:
    // Inclusive corners; a width or height of 0 or less sizes to the text.
    WM_SCRIPT(const WM_STYLE_SET *style, int left, int top, int right, int bottom,
              const char *text);
    ~WM_SCRIPT() override;

    int monitor() override;
    int update(bool dialog_mode) override;
    bool contains_point(int px, int py) override;
    void draw() override;

    // With grow the label widens to the text (never narrows).
    virtual void set_text(const char *text, bool grow = false);
    const char *get_text() const;

    void set_flashing_text(const char *text);
    void load_state_images(const WM_STYLE_SET *style);
    // The caption as draw lays it out.
    CAPTION_LAYOUT caption_layout() const;
    // The label's font as drawn.
    WIDGET_FONT drawn_font() const { return resolve_widget_font(font_id, font_x_size, font_y_size); }

    PARAMETER text;
    PARAMETER flashing_text;
    bool flashing = false;
    uint32_t text_colour = 0;
    uint32_t outline_colour = 0;
    uint32_t background_colour = 0;
    uint32_t gradient_end_colour = 0;
    uint32_t flashing_background_colour = 0;
    uint32_t flashing_text_colour = 0;
    bool draw_background = true;
    uint8_t font_id = 255;
    int16_t font_x_size = -1, font_y_size = -1;
    int16_t left_gap = 0, right_gap = 0, top_gap = 0, bottom_gap = 0;
    int16_t icon_x_spacing = 0, icon_y_spacing = 0;
    uint32_t label_flags = 0;
    uint16_t shading_flags = 0;
    bool enabled_look = true;
    uint8_t blink_mask = 32;
    WM_SCREEN_OBJECT *attached_object = nullptr;   // not owned
    WM_SCRIPT_HOVER_CALLBACK hover_callback = nullptr;
    intptr_t hover_user_data = 0, hover_extra = 0;
    bool last_inside = false;
    IMAGE icon;
    FRAME_IMAGE_SET background_image;
    FRAME_IMAGE_SET flashing_background_image;

protected:
    void init_attributes(const WM_STYLE_SET *style, int left, int top, int right, int bottom);
    void ask_redraw();

private:
    // A caption drawn shortened to fit its box shows its whole text as a
    // tooltip while the pointer rests on the label, as a button's does.
    void whole_text_tip_step();

    WM_SCRIPT *whole_text_tip = nullptr;   // a TOOLTIP_LABEL, made on entering
    int64_t tip_hover_start_seconds = 0;
    bool is_tip_hover = false;
    bool is_tip_due = false;   // the caption was shortened on entering
};

// The icon becomes a copy of the image.
void copy_image_to_script(const IMAGE *image, WM_SCRIPT *label);
