// add_manager_form.cpp - the manager dialog's form: personal data, play
// mode, team and, for a record made here, the password rows.
#include "dialogs/league_setup/add_manager_dialog.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "ui/game/date_selector.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"

namespace {

// Rows are 20 high; the date selector takes 19 and the nation list and team menu CONTROL_HEIGHT -
// 1, that is 18, so each stays inside its row.
constexpr int ADD_MANAGER_FORM_ROW_HEIGHT = 20, CONTROL_HEIGHT = 19, DATE_YEARS_BACK = 90;

// Teams by name byte-wise, equal names by id.
bool team_before(const TEAM *a, const TEAM *b)
{
    // strcmp compares raw bytes, so capitals sort before small letters: "Zebras" comes before
    // "ajax".
    const int order = std::strcmp(a->name.c_str(), b->name.c_str());
    // The id settles ties, so two teams of the same name keep the same order however the league
    // lists them.
    return order != 0 ? order < 0 : a->team_id < b->team_id;
}

} // namespace

// Rebuilds the whole form from the selected record. Rows are placed from top to bottom with one
// running counter, so a row that only some records have moves the later ones down. Typed names and
// passwords come from the dialog's own fields, which lets them survive a rebuild; the rest is read
// from the record.
void ADD_MANAGER_DIALOG::build_manager_form()
{
    WM_MANAGER *holder = content();
    if (form)
        holder->remove_child(form, true, false);
    // These point at cells of the grid removed above, so they are cleared before anything can use
    // them. Not every build sets them again: the password fields stay null for an existing record,
    // and all of them stay null when no record is selected. Code using them has to check first.
    first_name_edit = password_edit = confirm_edit = nullptr;
    commissioner = nullptr;
    teams = nullptr;
    nations = nullptr;
    birth_date = nullptr;
    online_user = nullptr;
    // The form takes three fifths of the content's width: with 500 it gets 300, less one for the
    // grid itself.
    const int width = holder->width * 3 / 5;
    // Captions and controls share the row 2 to 3. The date selector's width below relies on the
    // same split, 300 * 3 / 5 - 4 = 176.
    const int16_t label_control[] = {2, 3};
    form = new WM_GRID(0, 0, std::max(1, width - 1), std::max(ADD_MANAGER_FORM_ROW_HEIGHT, holder->height - 2), ADD_MANAGER_FORM_ROW_HEIGHT, 1,
                       nullptr, dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(form, true);
    HUMAN_MANAGER *manager = selected_manager();
    const WM_STYLE_SET *heading = dialog_style("PANEL_PROFILE_TITLE");
    const WM_STYLE_SET *label = dialog_style("GRID_ENTRY_LEFT");
    // With nothing selected the form is just a hint. The add and delete buttons lie outside the
    // grid, so they still have to be refreshed before leaving.
    if (!manager) {
        form->set_cell_text(0, 0, "Select a manager to edit from the list on the right,", label);
        form->set_cell_text(0, 1, "or click the button below to add a new one.", label);
        if (visible)
            form->show(true);
        refresh_buttons();
        return;
    }
    // The callback is static, so each control carries the dialog's address and hands it back as
    // the callback's second argument.
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const bool is_new_record = is_new(manager);
    int row = 0;
    form->set_cell_text(0, row++, "Selected Human Manager:", heading);
    form->set_cell_text(0, row++, "Personal Info", heading);
    form->set_column_widths(2, label_control);
    // Adds one caption and text field at the current row. The counter moves on even if the grid
    // does not take the field; the caller then gets null instead of a pointer to a control that is
    // not in the form.
    auto add_edit = [&](const char *caption, const char *text, int length, intptr_t value, bool secret) {
        form->set_cell_text(0, row, caption, label);
        auto *edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, 0, 1, length, text, value);
        edit->notify_on_change = true;
        if (secret)
            edit->edit_flags |= EDIT_PASSWORD;   // stars, never the text
        WM_TEXT_EDIT *placed = place_in_grid(form, 1, row, edit) ? edit : nullptr;
        ++row;
        return placed;
    };
    // Shows the name being typed, not the record's, which changes only when the names are written
    // into it.
    first_name_edit = add_edit("First Name", first_name.c_str(), ADD_MANAGER_NAME_LENGTH, MANAGER_FIRST_NAME, false);
    add_edit("Last Name", last_name.c_str(), ADD_MANAGER_NAME_LENGTH, MANAGER_LAST_NAME, false);
    if (is_registered_league()) {
        form->set_cell_text(0, row, "ZEFT user name", label);
        // Ids start at 1 here, so 0 or less means no account is linked yet. The button's value
        // carries the record: player 12 sends 300012. The next value range starts at 400000, which
        // leaves room for ids below 100000.
        if (manager->online_user_id < 1)
            online_user = form->set_cell_button(1, row, "Click to assign an ZEFT user account",
                                                dialog_style("GRID_ENTRY_BUTTON"), handle_callback, self,
                                                MANAGER_LINK_ONLINE_USER + manager->player_id, BUTTON_ON_RELEASE);
        else
            form->set_cell_text(1, row, manager->online_user_name.c_str(), label);
        ++row;
    }
    add_nation_list(form, row++, manager);
    form->set_cell_text(0, row, "Date of Birth", label);
    const WORLD *world = database->world.get();
    // Without a world the years run from 1910 to 2030. With a start year of 2024 and a current
    // date in 2031 they run from 1934 to 2031; the larger of the two years is the upper end.
    const int first_year = (world ? world->start_year : 2000) - DATE_YEARS_BACK;
    const int last_year = world ? std::max<int>(world->current_date.year, world->start_year) : 2030;
    birth_date = new DATE_SELECTOR(handle_callback, self, std::max(1, width * 3 / 5 - 4), CONTROL_HEIGHT,
                                   manager->date_of_birth, first_year, last_year, "DIALOG", MANAGER_DATE);
    if (!place_in_grid(form, 1, row, birth_date))
        birth_date = nullptr;
    ++row;
    if (world && world->online_league)
        add_edit("E-mail Address", manager->email_address.c_str(), ADD_MANAGER_EMAIL_LENGTH, MANAGER_EMAIL, false);
    // Headings use a single column and control rows two, so the layout is switched before and
    // after each heading.
    form->set_column_widths(1, nullptr);
    form->set_cell_text(0, row++, "", label);
    form->set_cell_text(0, row++, "Team & Play Mode", heading);
    form->set_column_widths(2, label_control);
    // Commissioner mode and team can be changed freely on a record made here. On an existing one
    // it takes a current manager who is commissioner, and it is refused altogether in a new game's
    // database.
    const bool may_change_rights = is_new_record || (!is_new_game_database() && is_current_manager_commissioner());
    auto add_box = [&](const char *caption, const char *box_caption, bool checked, intptr_t value) {
        if (caption)
            form->set_cell_text(0, row, caption, label);
        auto *made = new WM_CHECK_BOX(self, handle_callback, 0, 0, dialog_style("DIALOG_CHECK_BOX"), box_caption, value);
        made->set_checked(checked);
        WM_CHECK_BOX *placed = place_in_grid(form, 1, row, made) ? made : nullptr;
        ++row;
        return placed;
    };
    commissioner = add_box("Play Mode", "Play in Commissioner Mode", manager->is_commissioner(), MANAGER_COMMISSIONER);
    if (commissioner)
        commissioner->set_enabled(may_change_rights);
    add_box(nullptr, "Act as GM only", manager->act_as_gm_only != 0, MANAGER_GM_ONLY);
    add_box(nullptr, "Cannot be fired", manager->cannot_be_fired != 0, MANAGER_CANNOT_BE_FIRED);
    // add_team_menu reports its result through the teams member, which stays null if the menu was
    // not placed; hence the check before enabling it.
    add_team_menu(form, row++, manager);
    if (teams)
        teams->set_enabled(may_change_rights);
    refresh_buttons();
    if (is_new_record) {
        form->set_column_widths(1, nullptr);
        form->set_cell_text(0, row++, "", label);
        form->set_cell_text(0, row++, "Password", heading);
        form->set_column_widths(2, label_control);
        add_box("Use Password for Login", "Use Password", manager->use_password != 0, MANAGER_USE_PASSWORD);
        // The string returned by typed_password is a temporary that lives only until this
        // statement ends, so its pointer must not be kept beyond it.
        password_edit = add_edit("Enter Password", typed_password(manager->player_id, false).c_str(),
                                 ADD_MANAGER_PASSWORD_LENGTH, MANAGER_PASSWORD, true);
        confirm_edit = add_edit("Confirm Password", typed_password(manager->player_id, true).c_str(),
                                ADD_MANAGER_PASSWORD_LENGTH, MANAGER_CONFIRMATION, true);
    }
    if (visible)
        form->show(true);
}

// The world's nations with a name, sorted by name in place; lookups by id
// then search the list.
void ADD_MANAGER_DIALOG::add_nation_list(WM_GRID *grid, int row, HUMAN_MANAGER *manager)
{
    grid->set_cell_text(0, row, "Nationality", dialog_style("GRID_ENTRY_LEFT"));
    auto *box = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                dialog_style("DIALOG_LIST_BOX_READOUT"), 0, 0, 1, CONTROL_HEIGHT - 1, handle_callback,
                                reinterpret_cast<intptr_t>(this), MANAGER_NATION,
                                dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), dialog_style("DIALOG_LIST_BOX_SCROLL_UP"),
                                dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    if (WORLD *world = database->world.get()) {
        // This reorders the world's own list, not a copy, so positions in it from before the form
        // was built no longer hold. Refer to nations by id.
        world->nations.sort([](const NATION *a, const NATION *b) {
            if (!a || !b || a->name.is_empty() || b->name.is_empty())
                return 0;
            return std::strcmp(a->name.c_str(), b->name.c_str());
        });
        world->nations_sorted_by_id = 0;
        for (int32_t i = 0; i < world->nations.count(); ++i) {
            const NATION *nation = world->nations.get(i);
            if (!nation || nation->name.is_empty())
                continue;
            // The item's value is the nation's id rather than its position, so the choice does not
            // depend on the sort.
            WM_BUTTON *item = box->append_item(nation->name.c_str(), nation->id);
            if (item && nation->flag_image.has_pixels())
                item->icon.copy(&nation->flag_image);
        }
    }
    // Has to follow the loop, because it looks for the record's nation among the items already
    // added.
    box->select_item_by_value(manager->nation_id, true);
    if (place_in_grid(grid, 1, row, box))
        nations = box;
}

// Teams held by a manager or run by a human are not offered, not even to
// the one who holds them.
void ADD_MANAGER_DIALOG::add_team_menu(WM_GRID *grid, int row, HUMAN_MANAGER *manager)
{
    grid->set_cell_text(0, row, "Select Team", dialog_style("GRID_ENTRY_LEFT"));
    const bool offers_unemployed = new_game || is_new_game_database();
    const TEAM *held = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    // The held team is left out of the items below, so this caption is the only place the menu
    // shows it. A team id that finds no team falls back to the same texts as no team at all.
    const char *caption = held ? held->name.c_str() : offers_unemployed ? "Start Unemployed" : "Select a Team";
    auto *menu = new WM_MENU(0, 0, 1, CONTROL_HEIGHT - 1, dialog_style("DIALOG_LIST_BOX_READOUT"), caption, MENU_BELOW,
                             dialog_style("DIALOG_LIST_BOX_POPUP"), dialog_style("DIALOG_LIST_BOX_ITEM"),
                             dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, dialog_style("DIALOG_LIST_BOX_SCROLL_UP"),
                             dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"), nullptr);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // Kept in step with the menu: a value is added only for an item that is offered, and a rebuild
    // starts the list afresh.
    offered_values.clear();
    if (offers_unemployed) {
        menu->add_command_item("Start Unemployed", handle_callback, self, MANAGER_UNEMPLOYED, false);
        offered_values.push_back(MANAGER_UNEMPLOYED);
    }
    // A deleted record no longer blocks its team, so that team can be offered again in the same
    // session unless it is still marked as human. The selected manager's own record counts as
    // well.
    std::vector<int32_t> taken;
    for (int32_t i = 0; i < database->human_managers.count(); ++i)
        if (const HUMAN_MANAGER *record = database->human_managers.get(i); record && !record->deleted && record->team_id > 0)
            taken.push_back(record->team_id);
    WORLD *world = database->world.get();
    for (int32_t l = 0; world && l < world->leagues.count(); ++l) {
        const LEAGUE *league = world->leagues.get(l);
        if (!league)
            continue;
        // This local array hides the member of the same name, the manager list's grid, for the
        // rest of the loop.
        PTRARRAY list;
        league->get_teams(&list, true);
        std::vector<TEAM *> offered;
        for (int32_t t = 0; t < list.count(); ++t) {
            auto *team = static_cast<TEAM *>(list.get(t));
            if (team && !team->human_team && std::find(taken.begin(), taken.end(), team->team_id) == taken.end())
                offered.push_back(team);
        }
        std::stable_sort(offered.begin(), offered.end(), team_before);
        const std::string sub_caption = std::string(league->name.c_str()) + " ("
                                        + get_league_level_name(league->league_level, false).c_str() + ")";
        // Each league gets its submenu even if no team in it is free.
        WM_MENU *sub = menu->add_submenu(sub_caption.c_str(), false);
        for (const TEAM *team : offered) {
            const std::string item = std::string(team->name.c_str()) + " " + team->nickname.c_str();
            // The value is 100000 plus the team id, so team 37 sends 100037, and id 0 would equal
            // the unemployed value. It is recorded only once the submenu has taken the item.
            if (sub && sub->add_command_item(item.c_str(), handle_callback, self,
                                             MANAGER_UNEMPLOYED + team->team_id, false))
                offered_values.push_back(MANAGER_UNEMPLOYED + team->team_id);
        }
    }
    if (place_in_grid(grid, 1, row, menu))
        teams = menu;
}
