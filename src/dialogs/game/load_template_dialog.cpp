// load_template_dialog.cpp - the template list and its load.
#include "dialogs/game/load_template_dialog.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/world/database.h"
#include "platform/file_ops.h"
#include "platform/input.h"
#include "setup/setup_area.h"
#include "ui/game/message_box.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/program_log.h"

// Set only after a successful load and not lowered here, so a cancelled or failed dialog leaves
// the value as it was.
bool world_template_loaded = false;

namespace {

// Widths and heights are in pixels; the grid's bottom edge in setup is a whole number of rows
// below LOAD_TEMPLATE_GRID_TOP.
constexpr int LOAD_TEMPLATE_DIALOG_WIDTH = 500, LOAD_TEMPLATE_DIALOG_HEIGHT = 300, LOAD_TEMPLATE_ROW_HEIGHT = 20, LOAD_TEMPLATE_GRID_TOP = 8;
constexpr const char *TEMPLATE_ENDING = ".wtp";
constexpr int32_t TEMPLATE_FAILED_HELP = 20000021;

}  // namespace

// Opens the folder, reads the names and builds the grid, in that order, because each step uses the
// result of the one before. Afterwards a row click records the selection, monitor rebuilds the
// grid to move the highlight, and the Load button runs load_selected on the database that
// into_loaded picks.
LOAD_TEMPLATE_DIALOG::LOAD_TEMPLATE_DIALOG(bool into_loaded_league)
    : DIALOG_BASE(-1, -1, LOAD_TEMPLATE_DIALOG_WIDTH, LOAD_TEMPLATE_DIALOG_HEIGHT, "Load a World Template",
                  {"Load Template", reinterpret_cast<intptr_t>(this), LOAD_TEMPLATE_LOAD,
                   DIALOG_BUTTON_POSITIVE},
                  {"Cancel", reinterpret_cast<intptr_t>(this), LOAD_TEMPLATE_CANCEL,
                   DIALOG_BUTTON_NEGATIVE},
                  handle_callback),
      into_loaded(into_loaded_league)
{
    template_folder.set_path("$MYCUSTDATA", false);
    // The result is not tested here; read_templates finds out from the folder's name whether this
    // step worked.
    template_folder.enter_subfolder(WORLD_TEMPLATES_FOLDER_NAME, false);
    read_templates();
    if (!setup())
        error_msgbox("LOAD_TEMPLATE_DIALOG::LOAD_TEMPLATE_DIALOG - unable to setup");
}

LOAD_TEMPLATE_DIALOG::~LOAD_TEMPLATE_DIALOG() = default;

void LOAD_TEMPLATE_DIALOG::read_templates()
{
    names.clear();
    std::vector<FOLDER_ITEM> files;
    // If the subfolder was not entered, template_folder still stands elsewhere, and listing it
    // could offer files that do not belong here.
    if (std::strcmp(template_folder.name(), WORLD_TEMPLATES_FOLDER_NAME) != 0)
        return;   // no template folder: an empty list
    list_folder_entries(template_folder, &files, false, TEMPLATE_ENDING, MATCH_ENDS_WITH_IGNORE_CASE);
    for (const FOLDER_ITEM &file : files) {
        if (!file.hidden_or_system && !file.is_folder)
            names.push_back(file.name.substr(0, 255));
    }
}

// Runs from the constructor and again after each selection. It replaces the whole grid, since the
// highlight is a style given to a row button when it is made.
bool LOAD_TEMPLATE_DIALOG::setup()
{
    set_usage_id(LOAD_TEMPLATE_DIALOG_ID);
    WM_MANAGER *holder = content();
    if (grid) {
        holder->remove_child(grid, true, false);
        grid = nullptr;
    }
    // The grid gets as many whole rows as fit, and at least one. A content height of 251 gives
    // (251 - 51) / 20 = 10 rows, so the grid spans 8 to 207, which is exactly 200 pixels.
    const int rows = std::max(1, (holder->height - 51) / LOAD_TEMPLATE_ROW_HEIGHT);
    grid = new WM_GRID(0, LOAD_TEMPLATE_GRID_TOP, holder->width - 1, LOAD_TEMPLATE_GRID_TOP + rows * LOAD_TEMPLATE_ROW_HEIGHT - 1, LOAD_TEMPLATE_ROW_HEIGHT,
                       1, nullptr, dialog_style("GRID_DEFAULT_FIXED_TOP"), dialog_style("TABLE_SCROLLBAR"));
    holder->add_child(grid, true);
    grid->set_cell_text(0, 0, "Select a World Template", dialog_style("PANEL_PROFILE_TITLE"));
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    for (size_t i = 0; i < names.size(); ++i) {
        const bool is_selected = static_cast<int32_t>(i) == selected;
        // Row 0 is the title, so name i goes to row i + 1 and its button passes i, the index
        // handle_callback stores in selected.
        grid->set_cell_button(0, static_cast<int>(i) + 1, names[i].c_str(),
                              dialog_style(is_selected ? "DIALOG_LIST_ITEM_HIGHLIGHTED" : "DIALOG_LIST_ITEM"),
                              handle_callback, self, static_cast<intptr_t>(i), BUTTON_ON_RELEASE);
    }
    // Keeps Load Template disabled until a row has been chosen.
    set_button_enabled(selected >= 0, DIALOG_BUTTON_POSITIVE);
    return true;
}

DATABASE *LOAD_TEMPLATE_DIALOG::target_database() const
{
    return into_loaded ? app_state.database : get_new_game_database();
}

// A missing database, a missing selection and a failed load all end in the same error box.
// PMC_NOTHING then keeps this dialog and its selection, so the user can try another template.
int LOAD_TEMPLATE_DIALOG::load_selected()
{
    DATABASE *database = target_database();
    const bool has_name = selected >= 0 && static_cast<size_t>(selected) < names.size();
    std::string name = has_name ? names[static_cast<size_t>(selected)] : "";
    // Cuts the four characters of the ending, so "Europe.wtp" is passed on as "Europe". A name no
    // longer than the ending is left as it is, which also keeps the subtraction from wrapping on
    // an empty name.
    if (name.size() > std::strlen(TEMPLATE_ENDING))
        name.resize(name.size() - std::strlen(TEMPLATE_ENDING));   // the loader adds it again
    if (!database || !has_name || !database->load_world_template(name.c_str())) {
        const intptr_t self = reinterpret_cast<intptr_t>(this);
        const DIALOG_BUTTON_SPEC specs[2] = {
            {"Help", self, TEMPLATE_FAILED_HELP, DIALOG_BUTTON_HELP},
            {"OK", self, LOAD_TEMPLATE_CLOSE_BOX, DIALOG_BUTTON_POSITIVE}};
        auto *box = new MESSAGE_BOX("Error!", "Loading of the template failed!", nullptr, specs,
                                    2, handle_callback);
        add_dialog_to_screen(box, this, false);
        box->show(true);
        return PMC_NOTHING;
    }
    world_template_loaded = true;
    // Pages built before the load may show data the template has changed, so they are all marked
    // to be built again.
    if (app_state.page_manager)
        app_state.page_manager->mark_all_pages_for_recreation();
    // With the list empty, a late row click fails the index check in handle_callback, and a second
    // load finds no name.
    names.clear();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int LOAD_TEMPLATE_DIALOG::monitor()
{
    // Done here and not in the callback, because the clicked button is part of the grid that setup
    // removes.
    if (rebuild_requested) {
        rebuild_requested = false;
        setup();
    }
    if (visible && last_key == VK_F1) {
        // The key is used up, so one press opens the help page once.
        last_key = -1;
        open_help_page(this, 1, LOAD_TEMPLATE_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int LOAD_TEMPLATE_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog,
                                          intptr_t value)
{
    if (!check_callback_arguments("LOAD_TEMPLATE_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<LOAD_TEMPLATE_DIALOG *>(dialog);
    switch (value) {
    // Emptying the list makes any later row click fall outside the index range. The close code
    // below leaves the list alone, as it also comes from the OK button of the error box, after
    // which the templates are still needed.
    case LOAD_TEMPLATE_CANCEL: self->names.clear(); return PMC_REMOVE_FROM_DIALOG_STACK;
    case LOAD_TEMPLATE_CLOSE_BOX: return PMC_REMOVE_FROM_DIALOG_STACK;
    case LOAD_TEMPLATE_LOAD: return self->load_selected();
    default: break;
    }
    if (is_help_topic_code(value)) {
        show_help_page(static_cast<int32_t>(value));
    } else if (value >= 0 && static_cast<size_t>(value) < self->names.size()) {
        // Row values start at 0 and the action codes above are negative, so an index cannot be
        // taken for an action. The Load button is enabled at once, while the highlight follows
        // with the rebuild in monitor.
        self->selected = static_cast<int32_t>(value);
        self->set_button_enabled(true, DIALOG_BUTTON_POSITIVE);
        self->rebuild_requested = true;
    }
    return PMC_NOTHING;
}
