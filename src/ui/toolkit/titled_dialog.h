// titled_dialog.h - WM_TITLED_DIALOG, a WM_DIALOG with a title label across
// its top by which the user drags it; the content holder lies below it.
#pragma once

#include <cstdint>

#include "ui/toolkit/dialog.h"

class WM_SCRIPT;
class WM_STYLE_SET;

class WM_TITLED_DIALOG : public WM_DIALOG {
public:
    // Without a title text (null) there is no label and no dragging.
    WM_TITLED_DIALOG(const WM_STYLE_SET *dialog_style, int x, int y, int width, int height,
                     const char *title, const WM_STYLE_SET *title_style,
                     const WM_STYLE_SET *content_style,
                     const WM_DIALOG_SETTINGS *settings = nullptr);
    ~WM_TITLED_DIALOG() override;

    int monitor() override;
    void set_title(const char *text) override;
    const char *get_title() override;

    WM_SCRIPT *title_label() const { return title; }

private:
    WM_SCRIPT *title = nullptr;   // a child
    int16_t drag_offset_x = 0, drag_offset_y = 0;
    bool was_left_down = false;
};
