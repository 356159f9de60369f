// save_quickstart_dialog.cpp - saving the loaded league as a quick-start
// game.
#include "dialogs/game/save_quickstart_dialog.h"

#include <algorithm>
#include <cstring>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "dialogs/game/own_buttons.h"
#include "dialogs/game/quickstart_files.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "ui/game/message_box.h"
#include "ui/game/skin_loader.h"
#include "ui/game/text_box_base.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Collects a name and a description for the loaded league and passes them to
// write_quickstart_game(), turning its result into a closed dialog or an error box. The two edit
// fields report each change to handle_callback(), which copies their text into name and
// description; save() and the save button's state depend on those strings, not on the fields. The
// error box's buttons report to the same handler, so a value's effect depends on which box sent
// it.
constexpr int SAVE_QUICKSTART_WIDTH = 600, SAVE_QUICKSTART_HEIGHT = 300, SAVE_QUICKSTART_ROW_HEIGHT = 20, DESCRIPTION_ROWS = 5;
constexpr int32_t EXISTS_HELP = 20000025, SAVE_QUICKSTART_FOLDER_HELP = 30000073;

} // namespace

bool is_plain_folder_name(const char *name)
{
    // The null and empty tests must come before the string calls. Names made only of dots, such as
    // "." and "..", mean folders that exist already and are refused; "..a" gets past this test, as
    // its dots end before its length does.
    if (!name || !*name || std::strspn(name, ".") == std::strlen(name))
        return false;
    for (const char *c = name; *c; ++c)
        if (!text_edit_name_filter(static_cast<uint8_t>(*c)))
            return false;
    return true;
}

SAVE_QUICKSTART_DIALOG::SAVE_QUICKSTART_DIALOG()
    : DIALOG_BASE(SAVE_QUICKSTART_WIDTH, SAVE_QUICKSTART_HEIGHT, "Save Game as a Quickstart Game")
{
    // Both buttons are made before setup(), which measures the room above them and sets the save
    // button's state.
    save_control = add_own_bottom_button(this, false, "SAVE", handle_callback, SAVE_QUICKSTART_SAVE);
    cancel_control = add_own_bottom_button(this, true, "Cancel", handle_callback, SAVE_QUICKSTART_CANCEL);
    if (!setup())
        error_msgbox("SAVE_QUICKSTART_DIALOG::SAVE_QUICKSTART_DIALOG - unable to setup");
}

SAVE_QUICKSTART_DIALOG::~SAVE_QUICKSTART_DIALOG() = default;

bool SAVE_QUICKSTART_DIALOG::setup()
{
    set_usage_id(SAVE_QUICKSTART_DIALOG_ID);
    WM_MANAGER *holder = content();
    if (grid)
        holder->remove_child(grid, true, false);
    // The grid ends one gap above the buttons: with those at 250 and a gap of 5 the bottom is 244.
    // It is at least one row high, however small the content area.
    const int bottom = std::max(SAVE_QUICKSTART_ROW_HEIGHT, own_buttons_top(this) - vertical_gap() - 1);
    grid = new WM_GRID(0, 0, std::max(1, holder->width - 2), bottom, SAVE_QUICKSTART_ROW_HEIGHT, 1, nullptr,
                       dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    const WM_STYLE_SET *title = dialog_style("PANEL_PROFILE_TITLE");
    grid->set_cell_text(0, 0, "Enter Name for the Quickstart Game", title);
    // The widths apply to cells set from here on: the name row is split 1 to 2 between label and
    // field, while the title above keeps the full width. They go back to one column before the
    // description's title is set.
    const int16_t halves[] = {1, 2};
    grid->set_column_widths(2, halves);
    grid->set_cell_text(0, 1, "Enter Name", dialog_style("GRID_ENTRY_LEFT"));
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    name_edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, 0, 1,
                                 SAVE_QUICKSTART_NAME_LENGTH, name.c_str(), SAVE_QUICKSTART_NAME);
    name_edit->notify_on_change = true;
    use_name_filter(name_edit);   // the name becomes a folder
    // A field the grid did not take still belongs to this method, so it is deleted here. The
    // pointer is cleared because the callback tests it before reading the text.
    if (!grid->set_cell(1, 1, name_edit)) {
        delete name_edit;
        name_edit = nullptr;
    }
    grid->set_column_widths(1, nullptr);
    grid->set_cell_text(0, 2, "Enter Game Description", title);
    holder->add_child(grid, true);
    // The box reports its changes with this dialog as its word.
    const int top = grid->y - holder->y + 3 * SAVE_QUICKSTART_ROW_HEIGHT + 4;
    // Five rows, 100 pixels, are wanted, but the box shrinks to the space left: with top at 64, a
    // bottom of 200 gives 100 and a bottom of 130 gives 66. It does not go below one row.
    description_edit = new TEXT_BOX_BASE(current_skin, 0, top, std::max(1, holder->width - 2),
                                         std::min(DESCRIPTION_ROWS * SAVE_QUICKSTART_ROW_HEIGHT, std::max(SAVE_QUICKSTART_ROW_HEIGHT, bottom - top)),
                                         description.c_str(), "DIALOG_TEXT_EDIT", SAVE_QUICKSTART_DESCRIPTION_LENGTH,
                                         self, handle_callback);
    holder->add_child(description_edit, true);
    refresh_save_button();
    return true;
}

void SAVE_QUICKSTART_DIALOG::refresh_save_button()
{
    // Only emptiness counts here; whether the name is fit for a folder is found out when saving.
    // Both strings start with a default text, so the button starts enabled.
    if (save_control)
        save_control->set_enabled(!name.empty() && !description.empty());
}

void SAVE_QUICKSTART_DIALOG::show_error(const char *text, int32_t help_id)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // The help button carries the topic as its value, which reaches the default branch of
    // handle_callback(); "OK" sends the value that closes the box.
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", self, help_id, DIALOG_BUTTON_HELP},
                                        {"OK", self, SAVE_QUICKSTART_CLOSE_BOX, DIALOG_BUTTON_POSITIVE}};
    auto *box = new MESSAGE_BOX("Error!", text, nullptr, specs, 2, handle_callback);
    add_dialog_to_screen(box, this, false);
    box->show(true);
}

// A name that is no plain folder name is refused like one that exists, so
// nothing is made outside the quick-start folder.
int SAVE_QUICKSTART_DIALOG::save()
{
    FOLDER quickstarts;
    // The tests stop at the first failure, so without a loaded league no folder is opened. The
    // three failures share one message.
    if (!app_state.database || !quickstarts.set_path("$MYCUSTDATA", true)
        || !quickstarts.enter_subfolder(QUICKSTART_FOLDER_NAME, true)) {
        show_error("Could not create league folder!", SAVE_QUICKSTART_FOLDER_HELP);
        return PMC_NOTHING;
    }
    // The last argument asks for copied files, not an archive. Only DONE closes the dialog; after
    // the other results it stays open with the typed texts, so the user can change the name and
    // try again.
    switch (write_quickstart_game(app_state.database, quickstarts, name, description, false)) {
    case QUICKSTART_WRITE::DONE: return PMC_REMOVE_FROM_DIALOG_STACK;
    case QUICKSTART_WRITE::BAD_NAME: show_error("This name cannot be used for a quickstart game!", EXISTS_HELP); break;
    case QUICKSTART_WRITE::EXISTS: show_error("This quickstart game already exists!", EXISTS_HELP); break;
    case QUICKSTART_WRITE::NO_FOLDER: show_error("Could not create league folder!", SAVE_QUICKSTART_FOLDER_HELP); break;
    case QUICKSTART_WRITE::NOT_SAVED:
        show_error("The game could not be saved, so no quickstart game was made.", SAVE_QUICKSTART_FOLDER_HELP);
        break;
    case QUICKSTART_WRITE::NOT_WRITTEN: show_error("The quickstart game could not be written.", SAVE_QUICKSTART_FOLDER_HELP); break;
    }
    return PMC_NOTHING;
}

int SAVE_QUICKSTART_DIALOG::monitor()
{
    if (visible && last_key == VK_F1) {
        // Cleared so that one key press opens the help page once.
        last_key = -1;
        open_help_page(this, 1, SAVE_QUICKSTART_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int SAVE_QUICKSTART_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    if (!check_callback_arguments("SAVE_QUICKSTART_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<SAVE_QUICKSTART_DIALOG *>(dialog);
    // The description box was built without a value of its own, so it is told apart by its address
    // before the switch looks at the value.
    if (source == self->description_edit) {
        self->description = self->description_edit->get_text();
        self->refresh_save_button();
        return PMC_NOTHING;
    }
    switch (value) {
    case SAVE_QUICKSTART_NAME:
        if (self->name_edit)
            self->name = self->name_edit->get_text();
        self->refresh_save_button();
        return PMC_NOTHING;
    case SAVE_QUICKSTART_SAVE: return self->save();
    case SAVE_QUICKSTART_CANCEL:
    // The same answer serves two boxes: from "Cancel" it ends this dialog, from the error box's
    // "OK" only that box.
    case SAVE_QUICKSTART_CLOSE_BOX: return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        // Help buttons send their topic number as the value; a number that is no topic is ignored.
        if (is_help_topic_code(value))
            show_help_page(int32_t(value));
        return PMC_NOTHING;
    }
}
