// hyper_text.h - HYPER_TEXT_BASE, a rich-text area: a TAGGED_TEXT laid out
// word by word in the width given, links drawn in the link colour and
// underlined; a click on a link reports its kind and number. HYPER_TEXT
// builds one from a style name of the skin.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/tagged_text.h"
#include "ui/toolkit/widget_drawing.h"

class HYPER_TEXT_BASE;
class WM_STYLE_SET;

// (text area, link kind, link number) -> page manager code.
using HYPER_TEXT_LINK_HANDLER = int (*)(HYPER_TEXT_BASE *source, const char *kind,
                                        int32_t number);

// The application's handler of clicked links; areas without one of their
// own use it. Null until set.
extern HYPER_TEXT_LINK_HANDLER hyper_text_link_handler;

class HYPER_TEXT_BASE : public WM_SCREEN_OBJECT {
public:
    // A height of 0 or less follows the laid-out text.
    HYPER_TEXT_BASE(int width, int height, const WM_STYLE_SET *style);
    ~HYPER_TEXT_BASE() override;

    int monitor() override;
    void draw() override;
    // A new width lays the words out again, so a line never runs past the
    // area's edge (a grid cell narrower than the area was made).
    void resize(int new_width, int new_height, bool children_too) override;

    // Stores the text and lays the area out again.
    void set_text(const char *text);
    const TAGGED_TEXT &tagged() const { return tagged_text; }
    int content_height() const { return laid_out_height; }
    // The link under a screen point, or -1.
    int link_at(int px, int py) const;

    HYPER_TEXT_LINK_HANDLER link_handler = nullptr;   // before the global one
    uint32_t text_colour = 0xFF000000, link_colour = 0xFF1040C0;
    uint8_t font_id = 255;
    int16_t font_x_size = -1, font_y_size = -1;

private:
    struct PIECE {
        int16_t x, y;   // relative to the area
        int16_t width;
        std::string text;
        int link;
    };
    void lay_out();

    TAGGED_TEXT tagged_text;
    std::vector<PIECE> pieces;
    int laid_out_height = 0;
    bool follows_text_height = false;
    int pressed_link = -1;
    bool last_left = false;
};

class HYPER_TEXT : public HYPER_TEXT_BASE {
public:
    // The style is looked up by name in the current skin; a missing one
    // draws with the defaults.
    HYPER_TEXT(const char *style_name, int width, int height);
    ~HYPER_TEXT() override;
};
