// screen_tree_report.h - the window child's half of a screenshot check:
// what the page's screen tree shows, as lines for the parent.
//
// Guide. In the child, once the page has drawn, write the tree to the
// report before the line the parent waits for:
//
//     report(screen_tree_lines("first", manager.areas[AREA_CONTENT].root.get()));
//     report("ready");
//
// Each shown object (visible, with every object above it visible; a grid's
// cells count as its children, those inside its rectangle) gives
// one line "widget <shot> <skin name> <x> <y> <width> <height> <text>":
// the picture it is for (one word, so one report carries the trees of
// several pictures), the style set it was made with ("-" for none) and its
// label, caption or edit text. The parent reads them with SCREENSHOT_CHECK
// (screenshot_report.h). A label or button whose caption is wider than its
// box adds a "cut" line (below).
#pragma once

#include <sstream>
#include <string>

#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/text_edit.h"

// The text a widget shows: a label's, a button's caption, an edit's.
inline std::string shown_text(const WM_SCREEN_OBJECT &object)
{
    if (const auto *label = dynamic_cast<const WM_SCRIPT *>(&object))
        return label->get_text() ? label->get_text() : "";
    if (const auto *button = dynamic_cast<const WM_BUTTON *>(&object))
        return button->get_caption();
    if (const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(&object))
        return edit->get_text();
    if (const auto *block = dynamic_cast<const HYPER_TEXT_BASE *>(&object))
        return block->tagged().shown_text();
    return "";
}

// How a label's or button's one-line caption fits its box; needed 0 for
// other objects.
inline CAPTION_FIT shown_caption_fit(const WM_SCREEN_OBJECT &object)
{
    if (const auto *label = dynamic_cast<const WM_SCRIPT *>(&object))
        return caption_fit(label->caption_layout());
    if (const auto *button = dynamic_cast<const WM_BUTTON *>(&object))
        return caption_fit(button->caption_layout());
    return CAPTION_FIT{};
}

// The shown objects under root (root too), depth first, for the picture
// named shot, ending in a new line; empty when root is null or hidden.
inline std::string screen_tree_lines(const std::string &shot, const WM_SCREEN_OBJECT *root)
{
    std::ostringstream lines;
    if (!root || !root->visible)
        return "";
    std::string text = shown_text(*root);
    for (char &c : text)
        if (c == '\n' || c == '\r')
            c = ' ';   // one line a widget
    const std::string skin = root->skin_name.empty() ? "-" : root->skin_name;
    lines << "widget " << shot << " " << skin << " " << root->x << " " << root->y
          << " " << root->width << " " << root->height << " " << text << "\n";
    // A caption wider than its room: "cut <shot> <skin> <x> <y> <width>
    // <height> <room> <needed> <text>" (drawn ending in "..."), for the
    // parent's list of cut texts; "tip ..." for a label, or a button
    // without a tooltip of its own, which shows its whole caption as the
    // tooltip.
    // Blank texts and boxes too small to show anything (a collapsed column)
    // are no text to read.
    const bool has_letters = text.find_first_not_of(' ') != std::string::npos;
    const auto *button = dynamic_cast<const WM_BUTTON *>(root);
    // A button's tooltip made from its cut caption (the pointer rested on
    // it) is its whole caption too.
    const WM_SCRIPT *own_tip = button ? button->get_tooltip() : nullptr;
    const bool shows_tip = button ? !own_tip || text == own_tip->get_text()
                                  : dynamic_cast<const WM_SCRIPT *>(root) != nullptr;
    if (const CAPTION_FIT fit = shown_caption_fit(*root); has_letters && fit.room > 0 && fit.is_cut())
        lines << (shows_tip ? "tip " : "cut ") << shot << " " << skin << " " << root->x << " " << root->y << " " << root->width << " "
              << root->height << " " << fit.room << " " << fit.needed << " " << text << "\n";
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        lines << screen_tree_lines(shot, static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    if (const auto *grid = dynamic_cast<const WM_GRID *>(root))
        for (int row = 0; row < grid->get_row_count(); ++row) {
            // Each row has its own columns (a row may have more than the
            // grid was made with).
            const GRID_ROW *cells = grid->get_row(row);
            for (int column = 0; cells && column < static_cast<int>(cells->cells.size()); ++column) {
                const WM_SCREEN_OBJECT *cell = cells->cell(column);
                if (cell && cell->x >= grid->x && cell->y >= grid->y && cell->x + cell->width <= grid->x + grid->width
                    && cell->y + cell->height <= grid->y + grid->height)
                    lines << screen_tree_lines(shot, cell);
            }
        }
    return lines.str();
}

// "<name> x y width height", the line a parent reads back with rect_of.
inline std::string rect_line(const std::string &name, int x, int y, int width, int height)
{
    return name + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " "
           + std::to_string(height);
}

// The rect_line of an object ("0 0 0 0" for none).
inline std::string object_rect_line(const std::string &name, const WM_SCREEN_OBJECT *object)
{
    if (!object)
        return name + " 0 0 0 0";
    return rect_line(name, object->x, object->y, object->width, object->height);
}
