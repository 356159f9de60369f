// dialog.h - WM_DIALOG, the screen object the dialog stack holds: a content
// holder for its widgets, opening and closing animations (slide and fade),
// a result, and closing on a click outside it.
//
// A dialog is opened with add_dialog_to_screen (or a page's open_dialog) and
// closed with close(result): the closing animation runs in update, which
// then hands back code 4 so that the dialog stack deletes it. The result
// reaches the close callback just before that.
#pragma once

#include <cstdint>

#include "ui/toolkit/wm_manager.h"

class WM_STYLE_SET;

// Slide flags: the side an animation comes from (opening) or goes to
// (closing); by the dialog's own size, or to the screen edge with
// DIALOG_SLIDE_TO_SCREEN_EDGE.
constexpr uint8_t DIALOG_SLIDE_LEFT = 0x1, DIALOG_SLIDE_RIGHT = 0x2, DIALOG_SLIDE_TOP = 0x4,
                  DIALOG_SLIDE_BOTTOM = 0x8, DIALOG_SLIDE_TO_SCREEN_EDGE = 0x10;

struct WM_DIALOG_SETTINGS {
    int32_t animation_ms = 200;
    uint8_t open_slide = 0;
    uint8_t close_slide = 0;
    bool fade = true;                      // fades in, and out when closing
    bool close_on_outside_click = false;
    uint32_t flags = 0;                    // WMF_AUTO_CLOSE and the like
};

class WM_DIALOG : public WM_SCREEN_OBJECT {
public:
    WM_DIALOG(const WM_STYLE_SET *dialog_style, int x, int y, int width, int height,
              const char *title, const WM_STYLE_SET *title_style,
              const WM_STYLE_SET *content_style, const WM_DIALOG_SETTINGS *settings = nullptr);
    ~WM_DIALOG() override;

    // Widgets go into the content holder.
    WM_MANAGER *content() { return content_holder; }

    void show(bool all_children) override;
    void hide(bool dialogs, bool children) override;
    int monitor() override;
    int update(bool dialog_mode) override;
    // The resting position, also while an animation moves the dialog.
    int get_x() override { return is_animating ? rest_x : x; }
    int get_y() override { return is_animating ? rest_y : y; }
    void draw() override;

    // Starts the opening (true) or closing animation from the slide flags.
    void start_animation(bool opening);
    // Starts closing; when the animation ends the dialog leaves the stack.
    void close(int32_t result);

    virtual void set_title(const char * /*text*/) {}
    virtual const char *get_title() { return ""; }

    int32_t result = 0;
    uint8_t close_result = 0;      // leave the stack when closing ends
    uint8_t delete_on_close = 0;
    uint8_t no_animation_once = 0;
    bool close_on_outside_click = false;
    bool is_dragging = false;      // dragging by the title, with the titled form
    uint8_t alpha = 255;
    WM_CALLBACK close_callback = nullptr;   // (dialog, user data, result)
    WM_DIALOG_SETTINGS settings;

private:
    void finish_animation();

    WM_MANAGER *content_holder = nullptr;   // a child; deleted with the others
    bool is_animating = false;
    bool is_opening = false;
    bool ends_at_next_update = false;   // a close without animation
    int16_t rest_x = 0, rest_y = 0;
    int16_t start_x = 0, start_y = 0, target_x = 0, target_y = 0;
    uint8_t start_alpha = 255, target_alpha = 255;
    uint64_t animation_start_ms = 0;
    bool was_pressed = false;
};
