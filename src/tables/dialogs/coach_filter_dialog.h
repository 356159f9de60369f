// coach_filter_dialog.h - "Coach Filter": the filter dialog of a coach
// table, with the coach attributes, the coach type and nation lists and
// three templates.
#pragma once

#include <cstdint>

#include "tables/dialogs/filter_dialog.h"

constexpr int32_t COACH_FILTER_DIALOG_ID = 1004;   // its usage id and help page
constexpr int16_t COACH_FILTER_DIALOG_ROWS = 11;
// The "Template" entries' values.
constexpr intptr_t COACH_FILTER_TEMPLATE_COACHES = 200, COACH_FILTER_TEMPLATE_SCOUTS = 201,
                   COACH_FILTER_TEMPLATE_TRAINERS = 202;

class COACH_FILTER_DIALOG : public FILTER_DIALOG {
public:
    // As the player filter dialog: "OK" gives the owner 2, "Cancel" 1.
    COACH_FILTER_DIALOG(TABLE *table, uint8_t flags, intptr_t ok_owner, intptr_t cancel_owner,
                        WM_CALLBACK owner_callback);
    ~COACH_FILTER_DIALOG() override;

protected:
    bool make_value_lists(int row, TABLE_FILTER_CONDITION *condition, bool highlighted,
                          VALUE_LISTS *lists) override;
    void apply_template(int index) override;
    void open_attribute_dialog() override;
    bool action_attribute_changes() override;
};
