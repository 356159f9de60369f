// layout_support.h - what the layout's files share inside the area.
#pragma once

#include <cstdint>
#include <string>

#include "browser/html/html_element_node.h"

class FIXED_SIZE_WM_SCRIPT;
class FOLDER;
class IMAGE;

namespace html_layout {

// Calls visit with each widget the layout made for the element.
template <typename VISIT>
void each_widget(HTML_ELEMENT_NODE *element, VISIT visit)
{
    for (auto *widget : element->text_widgets)
        visit(widget);
    for (auto *widget : element->link_widgets)
        visit(widget);
    if (element->image)
        visit(element->image);
    if (element->list_box)
        visit(element->list_box);
}

// Paddings not given become pad, margins not given 0.
void settle_box(HTML_ELEMENT_NODE *element, int16_t pad);
// The start of the element's lines: its left padding, plus the list indent
// of a li.
int32_t line_start(const HTML_ELEMENT_NODE *element);
// The element placed at its parent's cursor, its own cursor at its padding.
void place_at_parent_cursor(HTML_ELEMENT_NODE *element);
// The parent's line breaks (its own line: the element given is the parent).
void break_own_line(HTML_ELEMENT_NODE *element);
// Lays the element's text out in its parent's lines; make gives the widget
// of one piece and hands back its size. Answers how many pieces it placed.
using MAKE_PIECE = void (*)(HTML_ELEMENT_NODE *element, const std::string &piece, int32_t x,
                            int32_t y, int32_t *width, int32_t *height);
int32_t lay_out_runs(HTML_ELEMENT_NODE *element, MAKE_PIECE make);
// A widget's run placed in the parent's line: sizes grow upward, the
// parent's line takes the height and its cursor moves by the width.
void advance_line(HTML_ELEMENT_NODE *element, int32_t run_width, int32_t run_height);
// A jpg or png of the page's folders (and, with persons, the face of a
// player_, coach_ or manager_ picture); false when there is none.
bool load_page_picture(const HTML_ELEMENT_NODE *element, const std::string &url, bool persons,
                       IMAGE *picture);
// A label with empty text of the size, made in style, its background colour.
FIXED_SIZE_WM_SCRIPT *make_panel(const WM_STYLE_SET *style, int32_t x, int32_t y, int32_t width,
                                 int32_t height, uint32_t colour);

}   // namespace html_layout
