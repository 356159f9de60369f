// coach_filter_dialog.cpp - what the coach filter dialog has of its own:
// the coach type and nation lists, the three templates and the coach
// attribute dialog.
#include "tables/dialogs/coach_filter_dialog.h"

#include <span>

#include "platform/vond_string.h"
#include "tables/dialogs/attribute_filter_dialog.h"
#include "tables/dialogs/coach_filter_attributes.h"
#include "ui/game/kvrn_style_sets.h"
#include "ui/game/record_name.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/menu.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Fits the shared filter dialog to coach tables. The constants and the kind record tell the base
// class which attributes, templates and row count to use, and the overrides supply value lists,
// template conditions and the coach attribute dialog. The base class calls those overrides while
// it builds rows or handles a control, and they work on its filter member, which is copied to the
// table later.
constexpr int32_t POSITION_ID = 1001, NATIONALITY_ID = 1011, EXPERIENCE_ID = 1101;
constexpr double EXPERIENCED = 11;     // the experience every template asks for
constexpr int32_t GOOD_RATING = 101;   // internal rating of the templates' threshold
constexpr int COACH_TYPES[] = {1, 3, 4, 5, 7, 8};

// The values must stay consecutive, because the base class subtracts its template base from them
// to get the index for apply_template.
constexpr FILTER_CHOICE TEMPLATES[] = {{"Experienced Coaches", COACH_FILTER_TEMPLATE_COACHES},
                                       {"Experienced Scouts", COACH_FILTER_TEMPLATE_SCOUTS},
                                       {"Experienced Team Trainers", COACH_FILTER_TEMPLATE_TRAINERS}};

const FILTER_DIALOG_KIND COACH_FILTER_COACH_KIND = {"COACH_FILTER_DIALOG", COACH_FILTER_DIALOG_ID,
                                       coach_filter_attributes, find_coach_filter_attribute,
                                       TEMPLATES, COACH_FILTER_DIALOG_ROWS, true};

}  // namespace

COACH_FILTER_DIALOG::COACH_FILTER_DIALOG(TABLE *filtered_table, uint8_t dialog_flags,
                                         intptr_t ok_owner, intptr_t cancel_owner,
                                         WM_CALLBACK owner_callback)
    : FILTER_DIALOG(COACH_FILTER_COACH_KIND, "Coach Filter", kvrn_style_constants().player_filter_dialog_width,
                    kvrn_style_constants().player_filter_dialog_height, ok_owner, cancel_owner,
                    owner_callback)
{
    // Called here and not in the base constructor, since building the rows calls make_value_lists,
    // whose override is not in place until the base part is constructed.
    if (!setup(filtered_table, dialog_flags))
        error_msgbox("COACH_FILTER_DIALOG::COACH_FILTER_DIALOG - unable to setup");
}

COACH_FILTER_DIALOG::~COACH_FILTER_DIALOG() = default;

// An unset value takes the first entry's, so the condition tests what the
// list shows.
bool COACH_FILTER_DIALOG::make_value_lists(int row, TABLE_FILTER_CONDITION *condition,
                                           bool highlighted, VALUE_LISTS *lists)
{
    // With another condition type, a nationality gets no list here and the base class makes a text
    // field for it.
    const bool nation_list = condition->id == NATIONALITY_ID &&
                             (condition->type == CONDITION_IS || condition->type == CONDITION_IS_NOT);
    if (condition->id == POSITION_ID) {
        lists->first = new_value_list(row, FILTER_DIALOG_CHOICE + row, false, false, highlighted);
        for (const int type : COACH_TYPES)
            lists->first->append_item(get_coach_type_text(type, true).c_str(), type);
    } else if (nation_list) {
        lists->first = new_value_list(row, FILTER_DIALOG_CHOICE + row, true, false, highlighted);
        populate_nationality_list_box(lists->first);
    } else {
        // Leaving lists->first null is how the base class learns that it must choose the control
        // itself.
        return true;
    }
    const WM_BUTTON *first_entry = lists->first->get_popup()->get_item(0);
    // The value goes into the caller's condition, which build_row stores in the filter after the
    // controls are made.
    if (condition->value == CONDITION_VALUE_UNSET && first_entry)
        condition->value = static_cast<double>(first_entry->extra);
    return true;
}

void COACH_FILTER_DIALOG::apply_template(int index)
{
    static constexpr int16_t COACHES[] = {1301, 1302, 1303, 1304, 1305, 1306};
    static constexpr int16_t SCOUTS[] = {1201, 1202, 1203, 1204};
    static constexpr int16_t TRAINERS[] = {1402, 1401, 1403, 1405};
    // Must keep the order of TEMPLATES, as one index picks both the caption and the ids.
    const std::span<const int16_t> rated[] = {COACHES, SCOUTS, TRAINERS};
    const double threshold =
        UTILITY_FUNCTIONS::get_rating_value(rating_scales.coach_scout, GOOD_RATING);

    filter.clear();
    set_record_name(filter.name, TEMPLATES[index].caption);
    auto add = [this](int16_t id, double value) {
        TABLE_FILTER_CONDITION condition = blank_filter_condition();
        condition.id = id;
        condition.type = CONDITION_IS_AT_LEAST;
        set_condition_text("", &condition);
        condition.value = value;
        condition.enabled = 1;
        filter.add_condition(condition);
    };
    // The conditions keep the blank's "And" join, so all of them must hold: index 1 gives five,
    // one for experience and four for scouting ratings.
    add(EXPERIENCE_ID, EXPERIENCED);
    for (const int16_t id : rated[index])
        add(id, threshold);
}

void COACH_FILTER_DIALOG::open_attribute_dialog()
{
    // Both owners are this dialog, so "OK" and "Cancel" there return to handle_callback here. The
    // other dialog edits this filter through the pointer, so this one has to outlive it.
    const auto data = reinterpret_cast<intptr_t>(this);
    auto *dialog = new ATTRIBUTE_COACH_FILTER_DIALOG(data, &filter, data, handle_callback);
    dialog->remember_in(&open_attribute_coach_filter_dialog);
    add_dialog_to_screen(dialog, this, false);
}

bool COACH_FILTER_DIALOG::action_attribute_changes()
{
    return ATTRIBUTE_COACH_FILTER_DIALOG::action_changes();
}
