// edit_profile_dialog.cpp - the profile's check boxes and their save.
#include "dialogs/online/edit_profile_dialog.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "export/dump/dump_options.h"
#include "model/world/database.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "reports/engine/option_list.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/reports_set.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

constexpr int EDIT_PROFILE_WIDTH = 600, EDIT_PROFILE_MIN_HEIGHT = 700, SCREEN_MARGIN = 20;
constexpr int GRID_TOP = 8, LEFT_WIDTH = 300, ROW_HEIGHT = 20, TEXT_ROW_HEIGHT = 80, COLUMN_GAP = 8;
constexpr int32_t RETIRED_PLAYERS_KEY = 0;

int dialog_height()
{
    return std::max(EDIT_PROFILE_MIN_HEIGHT, int(get_screen_height(0)) - SCREEN_MARGIN);
}

} // namespace

EDIT_PROFILE_DIALOG::EDIT_PROFILE_DIALOG(const char *profile_name, WM_CALLBACK owner_callback, int32_t dialog_mode,
                                         intptr_t save_code, intptr_t save_data, intptr_t cancel_code,
                                         intptr_t cancel_data, int32_t profile_kind)
    : DIALOG_BASE(-1, -1, EDIT_PROFILE_WIDTH, dialog_height(), "Edit Profile",
                  {"Save", save_data, save_code, DIALOG_BUTTON_POSITIVE},
                  {"Cancel", cancel_data, cancel_code, DIALOG_BUTTON_NEGATIVE}, owner_callback),
      name(profile_name ? profile_name : ""), mode(dialog_mode), kind(profile_kind)
{
    set_title(("Edit Profile '" + std::string(name.c_str()) + "'").c_str());
    if (!name.c_str()[0] || !setup())
        error_msgbox("EDIT_PROFILE_DIALOG::EDIT_PROFILE_DIALOG - unable to setup");
}

EDIT_PROFILE_DIALOG::~EDIT_PROFILE_DIALOG() = default;

bool EDIT_PROFILE_DIALOG::setup()
{
    set_usage_id(EDIT_PROFILE_DIALOG_ID);
    WM_MANAGER *holder = content();
    for (WM_GRID **grid : {&left_grid, &right_grid})
        if (*grid) {
            holder->remove_child(*grid, true, false);
            *grid = nullptr;
        }
    check_boxes.clear();
    shown_options.clear();
    prefix_edit = nullptr;
    const DATABASE *database = app_state.database;
    if (!database || !database->settings_folder)
        return false;

    profile = std::make_unique<OPTION_LIST>();
    const std::string file_name = std::string(name.c_str()) + ".cfg";
    if (profile->set_file(*database->settings_folder, file_name.c_str()))
        profile->load();
    if (mode == EDIT_PROFILE_MODE_DUMP) {
        fill_dump_options_list(profile.get(), DB_DUMP_FORMAT(std::clamp(kind, 0, 2)));
    } else {
        const bool had_retired = profile->find_option(RETIRED_PLAYERS_KEY) != nullptr;
        REPORTS_SET::add_report_keys(profile.get(), false);
        if (!had_retired)
            profile->set_value(RETIRED_PLAYERS_KEY, 1);
    }

    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int bottom = holder->height - 1;
    left_grid = new WM_GRID(0, GRID_TOP, LEFT_WIDTH - 1, bottom, TEXT_ROW_HEIGHT, 1, nullptr,
                            dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(left_grid, true);
    auto *text = new HYPER_TEXT("BLACK", LEFT_WIDTH - 4, 0);
    text->set_text("The list on the right contains several settings. Activate or inactivate them by clicking the "
                   "check boxes. Click on 'Save' to write all settings to a file.");
    if (!left_grid->set_cell(0, 0, text))
        delete text;
    left_grid->set_row_height(ROW_HEIGHT + 4);
    left_grid->set_cell_button(0, 1, "Activate all", dialog_style("DIALOG_BUTTON"), handle_callback, self,
                               EDIT_PROFILE_ACTIVATE_ALL, BUTTON_ON_RELEASE);
    left_grid->set_cell_button(0, 2, "Deactivate all", dialog_style("DIALOG_BUTTON"), handle_callback, self,
                               EDIT_PROFILE_DEACTIVATE_ALL, BUTTON_ON_RELEASE);
    if (has_prefix()) {
        left_grid->set_cell_text(0, 3, "Table name prefix:", dialog_style("PANEL_PROFILE_LABEL"));
        prefix_edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, 0, 1,
                                       EDIT_PROFILE_PREFIX_LENGTH, profile->headers[0].c_str(), EDIT_PROFILE_PREFIX);
        prefix_edit->notify_on_change = true;
        if (!left_grid->set_cell(0, 4, prefix_edit)) {
            delete prefix_edit;
            prefix_edit = nullptr;
        }
    }

    right_grid = new WM_GRID(LEFT_WIDTH + COLUMN_GAP, GRID_TOP, holder->width - 1, bottom, ROW_HEIGHT, 1, nullptr,
                             dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(right_grid, true);
    int row = 0;
    for (int32_t i = 0; i < profile->options.count(); ++i) {
        OPTION_ITEM *option = profile->options.get(i);
        if (!option || !option->used)
            continue;
        auto *box = new WM_CHECK_BOX(self, nullptr, 0, 0, dialog_style("DIALOG_CHECK_BOX"), option->name.c_str());
        box->set_checked(option->value != 0);
        if (!right_grid->set_cell(0, row, box)) {
            delete box;
            continue;
        }
        check_boxes.push_back(box);
        shown_options.push_back(option);
        ++row;
    }
    return true;
}

void EDIT_PROFILE_DIALOG::set_all(bool checked)
{
    for (WM_CHECK_BOX *box : check_boxes)
        box->set_checked(checked);
}

bool EDIT_PROFILE_DIALOG::save_profile(EDIT_PROFILE_DIALOG *dialog)
{
    if (!dialog || !dialog->profile)
        return false;
    for (size_t i = 0; i < dialog->check_boxes.size(); ++i)
        dialog->shown_options[i]->value = dialog->check_boxes[i]->is_checked() ? 1 : 0;
    return dialog->profile->save();
}

int EDIT_PROFILE_DIALOG::monitor()
{
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, EDIT_PROFILE_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int EDIT_PROFILE_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t code)
{
    if (!check_callback_arguments("EDIT_PROFILE_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<EDIT_PROFILE_DIALOG *>(dialog);
    switch (code) {
    case EDIT_PROFILE_ACTIVATE_ALL: self->set_all(true); break;
    case EDIT_PROFILE_DEACTIVATE_ALL: self->set_all(false); break;
    case EDIT_PROFILE_PREFIX:
        if (self->prefix_edit && self->profile)
            self->profile->headers[0].set(self->prefix_edit->get_text());
        break;
    default: break;
    }
    return PMC_NOTHING;
}

void open_dump_profile_editor(WM_PAGE_BASE *page, const char *profile_name, int32_t kind, DIALOG_BASE **slot)
{
    auto *editor = new EDIT_PROFILE_DIALOG(profile_name, page_owner_callback, EDIT_PROFILE_MODE_DUMP,
                                           EDIT_PROFILE_SAVE, EDIT_PROFILE_SAVE, EDIT_PROFILE_CANCEL,
                                           EDIT_PROFILE_CANCEL, kind);
    editor->remember_in(slot);
    page->open_dialog(editor, false);
    editor->show(true);
}

void save_open_dump_profile(DIALOG_BASE *slot)
{
    if (auto *editor = dynamic_cast<EDIT_PROFILE_DIALOG *>(slot); editor && !EDIT_PROFILE_DIALOG::save_profile(editor))
        error_msgbox("The dump settings could not be saved.");
}
