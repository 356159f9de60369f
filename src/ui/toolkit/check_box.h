// check_box.h - WM_CHECK_BOX, an on/off option: a small box button that
// shows "X" (or its active state images) while checked and a caption
// button beside it; a click on either toggles.
#pragma once

#include <cstdint>

#include "ui/toolkit/screen_object.h"

class WM_BUTTON;
class WM_STYLE_SET;

class WM_CHECK_BOX : public WM_SCREEN_OBJECT {
public:
    // The owner callback gets (check box, user data, extra) after each toggle.
    WM_CHECK_BOX(intptr_t user_data, WM_CALLBACK owner_callback, int x, int y,
                 const WM_STYLE_SET *style, const char *caption, intptr_t extra = 0);
    ~WM_CHECK_BOX() override;

    void hide(bool dialogs, bool children) override;
    WM_SCREEN_OBJECT *object_at_point(int px, int py) override;
    void resize(int new_width, int new_height, bool children_too) override;
    bool can_focus() override;
    void draw() override {}

    // Does not call the owner callback.
    void set_checked(bool is_checked);
    bool is_checked() const { return checked; }
    void set_enabled(bool enabled);

    WM_BUTTON *box_button() const { return box; }
    WM_BUTTON *caption_button() const { return caption_part; }

    int16_t gap = 0;

private:
    void build_parts(int x, int y, const WM_STYLE_SET *style, const char *caption);
    // The square box part's side in a check box of that height.
    int box_side(int box_height) const;
    static int on_click(WM_SCREEN_OBJECT *part, intptr_t check_box, intptr_t extra);
    static bool box_is_active(WM_BUTTON *button, intptr_t check_box);
    void show_state();

    bool checked = false;
    WM_BUTTON *box = nullptr;            // a child
    WM_BUTTON *caption_part = nullptr;   // a child
};
