// button.h - WM_BUTTON, the push button: colours or state images per state
// from its style, press, release, release-outside and auto-repeat reports,
// Enter on the focused button and a shortcut key, a tooltip after the
// pointer rests on it, and drag and drop.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"
#include "platform/parameter.h"
#include "ui/toolkit/frame_image_set.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/widget_drawing.h"

class WM_BUTTON;
class WM_SCRIPT;
class WM_STYLE_SET;

using WM_BUTTON_STATE_CALLBACK = bool (*)(WM_BUTTON *button, intptr_t argument);
using WM_BUTTON_HOVER_CALLBACK = void (*)(WM_BUTTON *button, bool hover, intptr_t user_data,
                                          intptr_t extra);
// (button, object under the drop or null, pointer x, y, event, value, data).
using WM_DRAG_HANDLER = int (*)(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int x, int y,
                                int event, intptr_t value, intptr_t data);

// Callback mode bits: which events reach the owner callback.
constexpr uint8_t BUTTON_ON_PRESS = 0x1, BUTTON_ON_RELEASE = 0x2, BUTTON_ON_REPEAT = 0x4,
                  BUTTON_ON_RELEASE_OUTSIDE = 0x8;

// Drag events (and the bits of the drag event mask).
constexpr int DRAG_STARTED = 1, DRAG_DROPPED_IN_PLACE = 2, DRAG_DROPPED_ON_OTHER = 4,
              DRAG_DROPPED_OVER_ITSELF = 8;

// Click behaviour.
constexpr uint8_t CLICK_NORMAL = 0, CLICK_AUTO_DEPRESS = 1, CLICK_AUTO_ACTIVATE = 2;

// Auto-repeat timing.
constexpr uint64_t BUTTON_REPEAT_DELAY_MS = 300;
constexpr uint64_t BUTTON_REPEAT_INTERVAL_MS = 30;

// Cursor requests of a hovered button.
constexpr uint8_t BUTTON_CURSOR_HOVER = 1, BUTTON_CURSOR_PRESSED = 2,
                  BUTTON_CURSOR_DRAGGABLE = 3, BUTTON_CURSOR_DRAGGING = 4;

// Button flags.
constexpr uint32_t BUTTON_CAPTION_LEFT = 0x1, BUTTON_CAPTION_RIGHT = 0x2,
                   BUTTON_CAPTION_TOP = 0x4, BUTTON_CAPTION_BOTTOM = 0x8,
                   BUTTON_ARROW_LEFT = 0x10, BUTTON_ARROW_RIGHT = 0x20, BUTTON_ARROW_UP = 0x40,
                   BUTTON_ARROW_DOWN = 0x80, BUTTON_DARKENED = 0x100,
                   BUTTON_FIXED_FRAME = 0x200, BUTTON_HGRADIENT = 0x400,
                   BUTTON_VGRADIENT = 0x800, BUTTON_INVERT_VGRADIENT = 0x1000,
                   BUTTON_FRAME_IN_TEXT_COLOUR = 0x2000, BUTTON_SHADOW = 0x4000,
                   BUTTON_INSET = 0x8000, BUTTON_CHISELLED = 0x10000,
                   BUTTON_ICON_LEFT = 0x20000, BUTTON_ICON_RIGHT = 0x40000,
                   BUTTON_ICON_TOP = 0x80000, BUTTON_ICON_BOTTOM = 0x100000,
                   BUTTON_ICON_ATTACHED = 0x200000, BUTTON_WRAP = 0x400000,
                   BUTTON_DONT_STRETCH = 0x800000, BUTTON_HIT_BY_RECT = 0x1000000,
                   BUTTON_REFLECT = 0x2000000;

// State image slots.
enum BUTTON_IMAGE {
    BUTTON_IMAGE_UP, BUTTON_IMAGE_DOWN, BUTTON_IMAGE_DISABLED, BUTTON_IMAGE_OVER,
    BUTTON_IMAGE_ACTIVE_UP, BUTTON_IMAGE_ACTIVE_DOWN, BUTTON_IMAGE_ACTIVE_DISABLED,
    BUTTON_IMAGE_ACTIVE_OVER, BUTTON_IMAGE_HIGHLIGHTED, BUTTON_IMAGE_FLASHING,
    BUTTON_IMAGE_DRAGGING, BUTTON_IMAGE_COUNT
};

// The style tooltips are drawn in, made on first use.
const WM_STYLE_SET *tooltip_style();

class WM_BUTTON : public WM_SCREEN_OBJECT {
public:
    WM_BUTTON(intptr_t user_data, WM_CALLBACK owner_callback, int left, int top, int right,
              int bottom, const WM_STYLE_SET *style, const char *caption,
              const char *tooltip = nullptr, intptr_t extra = 0,
              uint8_t callback_mode = BUTTON_ON_RELEASE);
    ~WM_BUTTON() override;

    // A button without a style: the one background serves every state.
    static std::unique_ptr<WM_BUTTON> WM_BUTTON_with_attributes(
        int left, int top, int right, int bottom, uint32_t background, uint32_t text_colour,
        const char *caption, uint8_t font_id, int font_x_size, int font_y_size,
        uint8_t click_behaviour, uint32_t button_flags, uint16_t shading_flags,
        WM_CALLBACK owner_callback, intptr_t user_data, intptr_t extra, bool is_visible,
        uint8_t callback_mode);

    void hide(bool dialogs, bool children) override;
    int monitor() override;
    int update(bool dialog_mode) override;
    bool contains_point(int px, int py) override;
    bool can_focus() override;
    void draw() override;

    virtual void redraw();
    virtual void set_shortcut_key(int32_t virtual_key);

    bool set_caption(const char *text, bool grow = false);
    const char *get_caption() const { return caption ? caption.get() : ""; }
    void set_tooltip(const char *text);
    WM_SCRIPT *get_tooltip() const { return tooltip; }
    // The caption as draw lays it out (its colour aside).
    CAPTION_LAYOUT caption_layout() const;
    virtual void set_enabled(bool enabled);
    bool is_enabled() const { return enabled; }
    void set_draw_flags(uint32_t new_flags);
    // The caption starts this many pixels in from the left edge.
    void set_caption_indent(int16_t indent);
    void set_image(const IMAGE *image);
    void set_flashing_caption(const char *text);
    bool load_state_images(const WM_STYLE_SET *style, const char *image_name,
                           const char *folder);
    void clear_state_images();
    bool has_state_images() const;
    // A new hover, press or colour: the colour is stored and the button
    // redrawn when shown and changed.
    void set_colour(uint32_t *field, uint32_t value);
    // Forgets a press, a hover and the focus, as a menu does when it closes.
    void reset_press_state();
    // A new text colour redraws a shown button.
    void set_text_colour(uint32_t colour);

    bool is_down() const { return down; }
    bool is_hovered() const { return hover; }
    bool is_active() const { return active; }
    bool is_dragging() const { return dragging; }
    // Where the pointer was pressed for the current or last drag.
    int drag_start_x() const { return drag_home_x + drag_offset_x; }
    int drag_start_y() const { return drag_home_y + drag_offset_y; }

    bool indent_when_active = false;
    uint16_t shading_flags = 15;
    bool ignore_active_for_colours = false;
    uint32_t background_colour = 0, active_background_colour = 0, active_text_colour = 0,
             down_background_colour = 0, text_colour = 0xFF000000, down_text_colour = 0,
             gradient_end_colour = 0xFF000000, hover_background_colour = 0,
             hover_text_colour = 0, flashing_background_colour = 0, flashing_text_colour = 0,
             disabled_background_colour = 0, disabled_text_colour = 0, outline_colour = 0;
    bool sticky_hover = false;
    WM_BUTTON_STATE_CALLBACK state_callback = nullptr;
    intptr_t state_argument = 0;
    WM_BUTTON_HOVER_CALLBACK hover_callback = nullptr;
    intptr_t hover_user_data = 0, hover_extra = 0;
    uint8_t click_behaviour = CLICK_NORMAL;
    uint32_t button_flags = 0;
    uint8_t font_id = 255;
    int16_t font_x_size = -1, font_y_size = -1;
    bool show_tooltip_while_pressed = false;
    int16_t left_gap = -1, right_gap = -1, top_gap = -1, bottom_gap = -1;
    int16_t icon_x_spacing = -1, icon_y_spacing = -1;
    uint8_t callback_mode = BUTTON_ON_RELEASE;
    bool release_flag = false;   // the owner callback runs for a release
    int32_t shortcut_key = -1;
    bool show_as_focused = false;
    PARAMETER flashing_caption;
    bool flashing = false;
    uint8_t blink_mask = 32;
    WM_DRAG_HANDLER drag_handler = nullptr;
    // What a drag carries: the dragged record's id, and a value and data
    // handed to the handler.
    intptr_t drag_id = 0, drag_value = 0, drag_data = 0;
    uint8_t drag_event_mask = DRAG_STARTED | DRAG_DROPPED_IN_PLACE | DRAG_DROPPED_ON_OTHER
                              | DRAG_DROPPED_OVER_ITSELF;
    IMAGE icon;
    IMAGE extra_images[2];   // for derived buttons
    FRAME_IMAGE_SET state_images[BUTTON_IMAGE_COUNT];

protected:
    // Without a style (WM_BUTTON_with_attributes).
    WM_BUTTON(bool is_visible, WM_CALLBACK owner_callback, intptr_t user_data, intptr_t extra);
    void init_attributes(int left, int top, int right, int bottom, const char *caption);
    WIDGET_FONT drawn_font() const
    {
        return resolve_widget_font(font_id, font_x_size, font_y_size);
    }

private:
    void take_style(const WM_STYLE_SET *style, const char *tooltip_text);
    int drag_step(bool left, bool new_press, bool hover, int px, int py);
    void tooltip_step(bool left, bool hover, int px, int py);
    void place_tooltip(int px, int py);
    void show_tooltip_at(int left, int top);
    void hide_tooltip();
    void delete_tooltip();
    void fire_event(uint8_t event, int *code);
    void request_cursor(bool is_pressed);
    // The shading drawn: the pressed bit follows down and active unless the
    // frame is fixed.
    uint16_t drawn_shading_flags() const;
    void draw_background_and_frame(uint16_t shading, uint32_t background, int radius);
    int state_image_to_draw(bool is_pressed) const;

    std::unique_ptr<char[]> caption;
    bool down = false;
    bool right_held = false;
    bool pressed_inside = false;
    bool enabled = true;
    bool hover = false;
    bool active = false;
    WM_SCREEN_OBJECT *saved_focus = nullptr;
    int64_t hover_start_seconds = -1;
    int16_t tooltip_x = -1, tooltip_y = -1;
    WM_SCRIPT *tooltip = nullptr;   // a TOOLTIP_LABEL; see delete_tooltip
    bool tooltip_is_caption = false;   // made from a caption cut to fit the box
    bool last_left = false;
    uint64_t seen_press_count = 0;   // left_press_count when last looked at
    bool last_enter = false, last_shortcut = false;
    bool key_drives = false;     // Enter or the shortcut stands in for the mouse
    uint64_t press_time_ms = 0;
    uint64_t next_repeat_ms = 0;
    bool repeat_started = false;
    bool dragging = false;
    bool drag_armed = false;
    bool drag_moved = false;
    int16_t drag_last_x = -1, drag_last_y = -1;
    int16_t drag_offset_x = 0, drag_offset_y = 0;
    int16_t drag_home_x = 0, drag_home_y = 0;   // where the button rests
};
