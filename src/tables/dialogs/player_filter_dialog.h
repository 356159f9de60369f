// player_filter_dialog.h - "Player Filter": the filter dialog of a player
// table, with the player attributes, their value lists and four templates.
#pragma once

#include <cstdint>

#include "tables/dialogs/filter_dialog.h"

class WM_LIST_BOX;

constexpr int32_t PLAYER_FILTER_DIALOG_ID = 1019;   // its usage id and help page
// The "Template" entries' values.
constexpr intptr_t PLAYER_FILTER_TEMPLATE_PITCHER = 200, PLAYER_FILTER_TEMPLATE_STARTER = 201,
                   PLAYER_FILTER_TEMPLATE_RELIEVER = 202, PLAYER_FILTER_TEMPLATE_CLOSER = 203;

class PLAYER_FILTER_DIALOG : public FILTER_DIALOG {
public:
    // "OK" calls owner_callback with (button, ok_owner, 2), "Cancel" with
    // (button, cancel_owner, 1); the owner runs action_changes on "OK" and
    // answers 4 to close. A setup that fails is reported and the dialog
    // still opens with the rows it built.
    PLAYER_FILTER_DIALOG(TABLE *table, uint8_t flags, intptr_t ok_owner, intptr_t cancel_owner,
                         WM_CALLBACK owner_callback);
    ~PLAYER_FILTER_DIALOG() override;

    static bool populate_bats_list_box(WM_LIST_BOX *list_box);
    static bool populate_throws_list_box(WM_LIST_BOX *list_box);

protected:
    bool make_value_lists(int row, TABLE_FILTER_CONDITION *condition, bool highlighted,
                          VALUE_LISTS *lists) override;
    void apply_template(int index) override;
    void open_attribute_dialog() override;
    bool action_attribute_changes() override;
};
