// html_list_box.cpp - the select boxes of browser pages.
#include "browser/widgets/html_list_box.h"

#include "browser/widgets/browser_element_callback.h"
#include "ui/game/skin_loader.h"

// Builds a select box at zero position and size, with skin styles for its parts; the select
// element travels as the callback's user data, a plain pointer the box does not own.
HTML_LIST_BOX::HTML_LIST_BOX(HTML_ELEMENT_NODE *select_node)
    : WM_LIST_BOX(skin_style_set("HTML_LIST_BOX_ITEM"), skin_style_set("HTML_LIST_BOX_POPUP"),
                  skin_style_set("HTML_LIST_BOX_READOUT"), 0, 0, 0, 0, browser_element_callback,
                  reinterpret_cast<intptr_t>(select_node), HTML_LIST_BOX_CHOSEN,
                  skin_style_set("HTML_LIST_BOX_ITEM_ALTERNATE"))
{
}
