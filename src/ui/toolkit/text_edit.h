// text_edit.h - WM_TEXT_EDIT, the one-line text field: typed characters and
// editing keys while it has the keyboard focus, a selection, the clipboard,
// a maximum length, an optional character filter and password stars.
// Enter (and, when asked, every change) goes to the owner callback.
#pragma once

#include <cstdint>

#include "platform/image.h"
#include "platform/vond_string.h"
#include "ui/toolkit/frame_image_set.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"

using TEXT_EDIT_FILTER = bool (*)(uint8_t character);
// Why the filter refuses a character, in the user's words.
using TEXT_EDIT_REFUSAL = const char *(*)(uint8_t character);

// Edit flags.
constexpr uint16_t EDIT_INDENTED_FRAME = 0x1, EDIT_RAISED_FRAME = 0x2, EDIT_PASSWORD = 0x4,
                   EDIT_ICON_LEFT = 0x8, EDIT_ICON_RIGHT = 0x10, EDIT_ICON_TOP = 0x20,
                   EDIT_ICON_BOTTOM = 0x40, EDIT_DONT_STRETCH = 0x80, EDIT_DARKENED = 0x100;

// The extended style flag of password fields.
constexpr uint32_t SSEF_TE_PASSWORD = 0x800;

class WM_TEXT_EDIT : public WM_SCREEN_OBJECT {
public:
    // The width is used as given; the height comes from the font and gaps.
    WM_TEXT_EDIT(intptr_t user_data, WM_CALLBACK owner_callback, const WM_STYLE_SET *style,
                 int x, int y, int width, int maximum_length, const char *text,
                 intptr_t extra = 0);
    ~WM_TEXT_EDIT() override;

    int monitor() override;
    bool can_focus() override;
    void take_focus() override;
    void draw() override;
    // The character index under screen column px.
    virtual int position_at(int px);

    // Cut to the maximum length; null is empty.
    void set_text(const char *new_text);
    const char *get_text() const { return text.c_str(); }
    int get_length() const { return length; }
    void set_enabled(bool is_enabled);
    bool is_enabled() const { return enabled; }
    void select_all();
    bool has_selection() const { return selection_start >= 0 && selection_end > selection_start; }

    VOND_STRING text;
    VOND_STRING second_text;
    VOND_STRING undo_text;
    int16_t maximum_length = 0;
    int16_t length = 0;
    bool enter_pressed = false;   // while the owner callback runs for Enter
    bool read_only = false;
    bool enabled = true;
    TEXT_EDIT_FILTER filter = nullptr;
    // With it, a typed character the filter refuses shows its reason under
    // the field until the next one it takes or the focus goes.
    TEXT_EDIT_REFUSAL refusal = nullptr;
    const char *shown_refusal() const;   // null while none shows
    uint32_t text_colour = 0, background_colour = 0, cursor_colour = 0, selection_colour = 0;
    bool keyboard_dialog_open = false;
    bool notify_on_change = false;
    uint8_t font_id = 255;
    int16_t font_x_size = -1, font_y_size = -1;
    int16_t left_gap = -1, right_gap = -1, top_gap = -1, bottom_gap = -1;
    int16_t selection_start = -1, selection_end = -1;
    int16_t cursor = -1;
    int16_t mouse_position_1 = -1, mouse_position_2 = -1;
    WM_STYLE_SET style;
    uint16_t edit_flags = 0;
    FRAME_IMAGE_SET background_image;
    IMAGE icon;
    // The blink bit the cursor follows.
    uint8_t cursor_blink_mask = 0x8;

private:
    void init_attributes(int x, int y, int width);
    int mouse_step();
    int key_step();
    bool character_step(int *code);
    bool accepts(uint8_t character) const;
    void move_cursor(int new_position, bool extend);
    void clear_selection();
    bool delete_selection();
    void insert_characters(const char *characters);
    void copy_selection();
    int changed();
    void show_refusal(const char *reason);
    void hide_refusal();

    WM_SCRIPT *refusal_note = nullptr;   // a tooltip label its host owns once shown
    bool last_left = false;
    bool last_blink = false;
};

// Names that become folder and file names: every printable character but
// the path separators "/" and "\".
bool text_edit_name_filter(uint8_t character);
// Why the name filter refuses the character, in the user's words.
const char *text_edit_name_refusal(uint8_t character);
// The field takes names: the filter, and its reasons shown while typing.
void use_name_filter(WM_TEXT_EDIT *edit);
int measure_edit_text(const WM_STYLE_SET *style, const IMAGE *screen, const char *text);
int measure_edit_width(const WM_STYLE_SET *style, const char *text);
