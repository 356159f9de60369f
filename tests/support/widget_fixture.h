// widget_fixture.h - a headless screen with a content area to put widgets
// in, fonts started, and small helpers to drive the input state.
#pragma once

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/input.h"
#include "support/screen_fixture.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/wm_manager.h"

class WIDGET_TEST : public SCREEN_TEST {
protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        start_font_system();
        root = manager->areas[AREA_CONTENT].root.get();
        root->show(false);
        manager->current_area = &manager->areas[AREA_CONTENT];
    }

    // The pointer moves there; the state changes at once.
    void move_to(int px, int py)
    {
        headless->inject_mouse_move(px, py);
        pump();
    }
    // One input pass of the content area.
    int monitor() { return root->monitor(); }
    void type(const char *text)
    {
        headless->inject_text(text);
        pump();
    }
    void key(int key_code)
    {
        headless->inject_key(key_code);
        pump();
    }
    // Ctrl held while a letter is typed.
    void ctrl_letter(char letter)
    {
        headless->set_key_held(VK_CONTROL, true);
        headless->inject_key(letter, true);
        pump();
    }
    void release_ctrl() { headless->set_key_held(VK_CONTROL, false); }

    WM_MANAGER *root = nullptr;
};

// A style with a loaded font and plain colours.
inline void make_plain_style(WM_STYLE_SET *style, uint32_t background, uint32_t text)
{
    style->font_id = DEFAULT_FONT;
    style->font_x_sz = 14;
    style->font_y_sz = 14;
    *style->colour(WM_STYLE_SET::BG_COLOUR) = background;
    *style->colour(WM_STYLE_SET::FG_COLOUR) = text;
}
