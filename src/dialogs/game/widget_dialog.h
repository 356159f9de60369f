// widget_dialog.h - WIDGET_DIALOG ("Configure Game Screen"): the size and
// position of each of the live game screen's twelve widgets and the field's
// alignment, or the automatic set-up instead. Every change goes into the
// local user's layout at once; "OK" is the only way out.
#pragma once

#include <cstdint>

#include "ui/game/dialog_base.h"

class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

constexpr int32_t WIDGET_DIALOG_ID = 1034;
constexpr int WIDGET_DIALOG_WIDGETS = 12;
constexpr intptr_t WIDGET_OK = 1, WIDGET_RESET = 2, WIDGET_ALIGNMENT = 3, WIDGET_ROUND = 4,
                   WIDGET_AUTOMATIC = 5, WIDGET_FIRST_X = 100, WIDGET_FIRST_Y = 200,
                   WIDGET_FIRST_SIZE = 300;
constexpr int16_t WIDGET_FIELD_FULLSCREEN = 0;

// The nearest multiple of 10, halves away from zero (385 390, -15 -20).
int16_t round_widget_coordinate(int16_t value);

class WIDGET_DIALOG : public DIALOG_BASE {
public:
    WIDGET_DIALOG();
    ~WIDGET_DIALOG() override;

    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action);

    // What tests and screenshots look at; widgets are numbered 1 to 12.
    WM_GRID *layout_grid() const { return grid; }
    WM_CHECK_BOX *automatic_box() const { return automatic; }
    WM_LIST_BOX *size_list(int widget) const { return sizes[widget - 1]; }
    WM_TEXT_EDIT *x_field(int widget) const { return x_fields[widget - 1]; }
    WM_TEXT_EDIT *y_field(int widget) const { return y_fields[widget - 1]; }
    WM_LIST_BOX *alignment_list() const { return alignment; }
    WM_BUTTON *button(intptr_t action) const;
    bool refresh_requested = false;

private:
    void add_widget_row(int widget, int row);

    WM_GRID *grid = nullptr;   // a child of the content; the rest are its cells
    WM_CHECK_BOX *automatic = nullptr;
    WM_LIST_BOX *sizes[WIDGET_DIALOG_WIDGETS] = {};
    WM_TEXT_EDIT *x_fields[WIDGET_DIALOG_WIDGETS] = {};
    WM_TEXT_EDIT *y_fields[WIDGET_DIALOG_WIDGETS] = {};
    WM_LIST_BOX *alignment = nullptr;
    WM_BUTTON *ok_button = nullptr;   // children of the content
    WM_BUTTON *reset_button = nullptr;
    WM_BUTTON *round_button = nullptr;
};
