// setup_dialog_parts.h - small pieces the dialogs and the wizard's pages
// share: style sets by name, an object placed in a grid cell, the height of
// a control row, the number a typed text begins with and a dialog's pair of
// bottom buttons.
#pragma once

#include <cstdint>

#include "ui/toolkit/screen_object.h"

class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_MANAGER;
class WM_STYLE_SET;

// The skin's style set of that name, without a prefix.
const WM_STYLE_SET *dialog_style(const char *name);
// The object into the grid's cell; a refused object is deleted, and false.
bool place_in_grid(WM_GRID *grid, int column, int row, WM_SCREEN_OBJECT *object);
// A dialog list box that fills the grid's cell and reports to callback
// with data and code; null (and deleted) when the cell refuses it.
WM_LIST_BOX *place_list_in_grid(WM_GRID *grid, int column, int row, WM_CALLBACK callback, intptr_t data,
                                intptr_t code);
// The skin's "DIALOG_DEFAULT_CONTROL_HEIGHT", else 24.
int control_row_height();
// Rows of least pixels, or as high as a "DIALOG_LIST_ITEM" text and the
// gaps of a "GRID_DEFAULT_ROW_HIGHLIGHT" cell need where the skin's font
// is larger, so that no letter loses its descender.
int list_row_height(int least);
// The leading integer of a text, sign included, digits past the ninth
// ignored; 0 for a null text or one that starts with no number.
int32_t leading_integer(const char *text);

// Two "DIALOG_BUTTON" buttons on the holder's bottom row, a third of its
// width each, at its left and right edges less the gap; both are added to
// the holder.
struct BOTTOM_BUTTONS {
    WM_BUTTON *left = nullptr;
    WM_BUTTON *right = nullptr;
};
BOTTOM_BUTTONS add_bottom_buttons(WM_MANAGER *holder, intptr_t owner, WM_CALLBACK callback, int gap,
                                  const char *left_caption, intptr_t left_value, const char *right_caption,
                                  intptr_t right_value);
