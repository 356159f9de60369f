// attribute_filter_dialog.h - "Attribute Filter": a grid of check boxes, one
// per rating attribute, and one comparison for all of them. On "OK" each
// newly ticked attribute adds a condition with that comparison to the
// opener's filter and each unticked one removes its condition.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tables/dialogs/player_filter_attributes.h"
#include "tables/records/table_filter.h"
#include "ui/game/dialog_base.h"

class WM_BUTTON;
class WM_GRID;

// The values of the condition row's controls.
constexpr intptr_t ATTRIBUTE_FILTER_TYPE = 1300, ATTRIBUTE_FILTER_NUMBER = 1500,
                   ATTRIBUTE_FILTER_SECOND_NUMBER = 1600;

// What one attribute dialog is made of.
struct ATTRIBUTE_FILTER_KIND {
    const char *class_name;   // begins every message
    std::span<const FILTER_ATTRIBUTE> attributes;   // offered where rating is 1
    bool whole_numbers;   // a typed number keeps its integer part only
};

class ATTRIBUTE_FILTER_DIALOG : public DIALOG_BASE {
public:
    ~ATTRIBUTE_FILTER_DIALOG() override;

    bool setup(TABLE_FILTER *filter);
    // The check boxes, ticked for the attributes the filter tests.
    bool populate();
    bool create_condition_controls();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t extra);
    // Applies the boxes to the filter: false (reported) keeps the changes
    // made before the failure.
    bool apply_boxes();

    int column_count() const { return columns; }
    int rows_per_column() const { return rows; }

    TABLE_FILTER *table_filter = nullptr;   // the opener's
    WM_GRID *attribute_grid = nullptr;
    WM_BUTTON *clear_button = nullptr;
    WM_GRID *condition_grid = nullptr;
    TABLE_FILTER_CONDITION condition;   // what every added condition copies
    uint8_t rebuild_condition_controls = 0;

protected:
    // "OK" (2200) and "Cancel" (2100) call the opener's callback with its
    // user data. Sizes, columns and rows of 0 or less take 800 x 500, 4 and 15.
    ATTRIBUTE_FILTER_DIALOG(const ATTRIBUTE_FILTER_KIND &dialog_kind, int width, int height,
                            int column_count, int row_count, intptr_t ok_owner,
                            intptr_t cancel_owner, WM_CALLBACK opener_callback);
    std::string message(const char *text) const;

    const ATTRIBUTE_FILTER_KIND &kind;

private:
    int handle(WM_SCREEN_OBJECT *source, intptr_t extra);
    double number_of(const char *text) const;

    int columns = 4, rows = 15;
};

class ATTRIBUTE_PLAYER_FILTER_DIALOG : public ATTRIBUTE_FILTER_DIALOG {
public:
    ATTRIBUTE_PLAYER_FILTER_DIALOG(intptr_t ok_owner, TABLE_FILTER *filter, intptr_t cancel_owner,
                                   WM_CALLBACK opener_callback);
    // Applies the boxes of open_attribute_player_filter_dialog.
    static bool action_changes();
};

class ATTRIBUTE_COACH_FILTER_DIALOG : public ATTRIBUTE_FILTER_DIALOG {
public:
    ATTRIBUTE_COACH_FILTER_DIALOG(intptr_t ok_owner, TABLE_FILTER *filter, intptr_t cancel_owner,
                                  WM_CALLBACK opener_callback);
    // Applies the boxes of open_attribute_coach_filter_dialog.
    static bool action_changes();
};

// The dialogs their openers created last, while they are open.
extern DIALOG_BASE *open_attribute_player_filter_dialog;
extern DIALOG_BASE *open_attribute_coach_filter_dialog;
