// text_box_base.h - TEXT_BOX_BASE, a box of several lines of text that the
// user types into: the recap editor and the other long texts of the pages.
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/screen_object.h"

class WM_DLX_APP_INFO;
class WM_GRID;
class WM_STYLE_SET;

class TEXT_BOX_BASE : public WM_SCREEN_OBJECT {
public:
    // Corners are the box's left and top with its width and height. The text
    // is cut to maximum_length characters; each change reports
    // (box, command id, 0) through the callback.
    TEXT_BOX_BASE(WM_DLX_APP_INFO *skin, int left, int top, int box_width, int box_height,
                  const char *initial_text, const char *style_name, int maximum_length,
                  intptr_t command_id, WM_CALLBACK callback);
    ~TEXT_BOX_BASE() override;

    int monitor() override;
    bool can_focus() override { return visible != 0; }
    void draw() override;

    // Cut to the maximum length; null is empty.
    void set_text(const char *new_text);
    const char *get_text() const { return text.c_str(); }
    int get_maximum_length() const { return maximum_length; }
    // Shows the first line again after the text was replaced: a box that
    // keeps its wrapped lines in a grid scrolls it to the top and places
    // the visible rows anew; a box without one is left alone.
    void scroll_to_top();

    // The grid of the wrapped lines, when the box keeps one; its child.
    WM_GRID *line_grid = nullptr;

private:
    // Typed characters and Backspace; true when the text changed.
    bool take_typed_characters();

    const WM_STYLE_SET *style = nullptr;
    std::string text;
    int maximum_length = 0;
    bool was_left_down = false;
};
