// player_filter_dialog.cpp - what the player filter dialog has of its own:
// the player attributes' value lists, the four templates and the player
// attribute dialog.
#include "tables/dialogs/player_filter_dialog.h"

#include <span>

#include "tables/dialogs/attribute_filter_dialog.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/kvrn_style_sets.h"
#include "ui/game/record_name.h"
#include "ui/toolkit/menu.h"
#include "utilities/program_log.h"

namespace {

// Plugs the player attributes into FILTER_DIALOG, which receives a kind record naming the
// attribute table, its lookup function and the template entries. The constructor passes that
// record to the base and then calls setup. The overrides supply what depends on players: drop-down
// lists for attributes whose value is picked from a list, the one-condition templates, and the
// attribute dialog. make_value_lists also writes a starting value into some conditions that have
// none, so building the controls can change the condition being edited.
constexpr int32_t PLAYER_FILTER_NATIONALITY_ID = 9, HEIGHT_ID = 10, WEIGHT_ID = 11, BATS_ID = 12,
                  THROWS_ID = 13, PLAYER_FILTER_POSITION_ID = 16, ROLE_ID = 17, LEAGUE_LEVEL_ID = 23;
constexpr int32_t FIRST_HEIGHT = 152;

// The order matters: apply_template uses the same index for a caption here and for a row of its
// own conditions array, so the two must be changed together.
constexpr FILTER_CHOICE PLAYER_FILTER_TEMPLATES[] = {{"Pitcher", PLAYER_FILTER_TEMPLATE_PITCHER},
                                       {"Starter", PLAYER_FILTER_TEMPLATE_STARTER},
                                       {"Reliever", PLAYER_FILTER_TEMPLATE_RELIEVER},
                                       {"Closer", PLAYER_FILTER_TEMPLATE_CLOSER}};

const FILTER_DIALOG_KIND PLAYER_FILTER_PLAYER_KIND = {"PLAYER_FILTER_DIALOG", PLAYER_FILTER_DIALOG_ID,
                                        player_filter_attributes, find_player_filter_attribute,
                                        PLAYER_FILTER_TEMPLATES, 0, false};

}  // namespace

PLAYER_FILTER_DIALOG::PLAYER_FILTER_DIALOG(TABLE *filtered_table, uint8_t dialog_flags,
                                           intptr_t ok_owner, intptr_t cancel_owner,
                                           WM_CALLBACK owner_callback)
    : FILTER_DIALOG(PLAYER_FILTER_PLAYER_KIND, "Player Filter", kvrn_style_constants().player_filter_dialog_width,
                    kvrn_style_constants().player_filter_dialog_height, ok_owner, cancel_owner,
                    owner_callback)
{
    // Called from this body and not from the base constructor, because virtual calls made while
    // the base is still being constructed would not reach the overrides of this class.
    if (!setup(filtered_table, dialog_flags))
        error_msgbox("PLAYER_FILTER_DIALOG::PLAYER_FILTER_DIALOG - unable to setup");
}

PLAYER_FILTER_DIALOG::~PLAYER_FILTER_DIALOG() = default;

// Leaves lists untouched and returns true for an attribute without a fixed list. False is returned
// only when the height or weight list cannot be filled.
bool PLAYER_FILTER_DIALOG::make_value_lists(int row, TABLE_FILTER_CONDITION *condition,
                                            bool highlighted, VALUE_LISTS *lists)
{
    const int32_t id = condition->id;
    const bool between = condition->type == CONDITION_IS_BETWEEN;
    if (id == PLAYER_FILTER_NATIONALITY_ID) {
        if (condition->type != CONDITION_IS && condition->type != CONDITION_IS_NOT)
            return true;   // a text edit
        if (condition->value == CONDITION_VALUE_UNSET)
            condition->value = 1;
        lists->first = new_value_list(row, FILTER_DIALOG_CHOICE + row, true, false, highlighted);
        populate_nationality_list_box(lists->first);
    } else if (id == HEIGHT_ID || id == WEIGHT_ID) {
        const bool is_height = id == HEIGHT_ID;
        // Only a height range gets a starting value here. A single height and any weight condition
        // stay unset until something else gives them a value.
        if (is_height && between && condition->value == CONDITION_VALUE_UNSET)
            condition->value = FIRST_HEIGHT;
        auto populate = is_height ? populate_height_list_box : populate_weight_list_box;
        WM_LIST_BOX *first = new_value_list(row, FILTER_DIALOG_CHOICE + row, false, between,
                                            highlighted);
        // The list has not been stored in lists yet, so it is deleted here and the caller sees no
        // pointer to it.
        if (!populate(first)) {
            delete first;
            error_msgbox(is_height
                             ? "PLAYER_FILTER_DIALOG::create_condition_controls - unable to populate height list box"
                             : "PLAYER_FILTER_DIALOG::create_condition_controls - unable to populate weight list box");
            return false;
        }
        lists->first = first;
        if (between) {
            // The upper end has its own control id range, so both lists of a row can be told
            // apart. The filler's result is not checked, as the same filler has just succeeded for
            // the first list.
            lists->second = new_value_list(row, FILTER_DIALOG_SECOND_CHOICE + row, false, true,
                                           highlighted);
            populate(lists->second);
        }
    } else if (id == BATS_ID || id == THROWS_ID || id == PLAYER_FILTER_POSITION_ID || id == ROLE_ID ||
               id == LEAGUE_LEVEL_ID) {
        // Roles start from the first entry of their list because their values do not begin at 1;
        // the templates below use 11 to 13.
        if (condition->value == CONDITION_VALUE_UNSET)
            condition->value = id == ROLE_ID ? FILTER_ROLE_CHOICES[0].value : 1;
        lists->first = new_value_list(row, FILTER_DIALOG_CHOICE + row, false, false, highlighted);
        // The arrays differ in length, so the conditional wraps each one in a span. Left bare they
        // would decay to pointers and lose their entry counts.
        if (id == BATS_ID)
            populate_bats_list_box(lists->first);
        else if (id == THROWS_ID)
            populate_throws_list_box(lists->first);
        else
            append_filter_choices(lists->first,
                                  id == PLAYER_FILTER_POSITION_ID ? std::span<const FILTER_CHOICE>(FILTER_POSITION_CHOICES)
                                  : id == ROLE_ID   ? std::span<const FILTER_CHOICE>(FILTER_ROLE_CHOICES)
                                                    : std::span<const FILTER_CHOICE>(FILTER_LEAGUE_LEVEL_CHOICES));
    }
    return true;
}

bool PLAYER_FILTER_DIALOG::populate_bats_list_box(WM_LIST_BOX *list_box)
{
    append_filter_choices(list_box, FILTER_BATS_CHOICES);
    return true;
}

bool PLAYER_FILTER_DIALOG::populate_throws_list_box(WM_LIST_BOX *list_box)
{
    append_filter_choices(list_box, FILTER_THROWS_CHOICES);
    return true;
}

// index is the position in PLAYER_FILTER_TEMPLATES, 0 to 3, and not the entry's value of 200 to
// 203. The current filter is cleared first, so a template replaces the user's conditions and does
// not add to them.
void PLAYER_FILTER_DIALOG::apply_template(int index)
{
    // One row per template, in the order of the captions. Index 2, "Reliever", gives the condition
    // ROLE_ID is 12.
    static const struct {
        int16_t id;
        double value;
    } conditions[] = {{PLAYER_FILTER_POSITION_ID, 1}, {ROLE_ID, 11}, {ROLE_ID, 12}, {ROLE_ID, 13}};
    filter.clear();
    set_record_name(filter.name, PLAYER_FILTER_TEMPLATES[index].caption);
    // Starting from a blank condition gives the fields not set below defined values.
    TABLE_FILTER_CONDITION condition = blank_filter_condition();
    condition.id = conditions[index].id;
    condition.type = CONDITION_IS;
    condition.value = conditions[index].value;
    condition.enabled = 1;
    filter.add_condition(condition);
}

void PLAYER_FILTER_DIALOG::open_attribute_dialog()
{
    // This dialog is the owner for both buttons, and the attribute dialog receives the address of
    // filter, so filter has to stay in place while that dialog is open.
    const auto data = reinterpret_cast<intptr_t>(this);
    auto *dialog = new ATTRIBUTE_PLAYER_FILTER_DIALOG(data, &filter, data, handle_callback);
    dialog->remember_in(&open_attribute_player_filter_dialog);
    add_dialog_to_screen(dialog, this, false);
}

bool PLAYER_FILTER_DIALOG::action_attribute_changes()
{
    return ATTRIBUTE_PLAYER_FILTER_DIALOG::action_changes();
}
