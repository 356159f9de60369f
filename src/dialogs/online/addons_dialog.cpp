// addons_dialog.cpp - the add-on list, the details of the selected add-on
// and the server list, rebuilt after every change.
#include "dialogs/online/addons_dialog.h"

#include <algorithm>
#include <string>

#include "dialogs/league_setup/setup_dialog_parts.h"
#include "online/addons/addon_install.h"
#include "panels/browser_panel/outside_links.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

constexpr int ADDONS_WIDTH = 920, ADDONS_HEIGHT = 640, ADDONS_ROW = 20, ADDONS_DISCLAIMER_HEIGHT = 40,
              ADDONS_BUTTON_FRAME = 4;
constexpr const char *ADDONS_DISCLAIMER =
    "Add-ons are not officially supported by KVRN Dozeraduzodo. Use at your own risk. All copyrights belong to "
    "their respective owners. Web links on this page could potentially lead to sites outside of KVRN "
    "Dozeraduzodo' control. KVRN Dozeraduzodo bears no responsibility for the content of these web sites.";

// The order of the tests matters: an installed file reads "Re-Install" even if it is also
// downloaded. build_addon_list picks the button's action by the same two flags, so a change here
// needs one there.
const char *addon_action_caption(const ADDON_FILE &file)
{
    return file.installed ? "Re-Install" : file.downloaded ? "Install" : "Download";
}

// The rows hold buttons, whose frames need a few pixels more than a text.
int addon_row_height()
{
    // A list row height of 18 gives 22 with the button frame, while 14 would give 18 and is raised
    // to the minimum of 20.
    return std::max(ADDONS_ROW, list_row_height(0) + ADDONS_BUTTON_FRAME);
}

// 40 pixels, or the three lines the disclaimer takes in the skin's font.
int addon_disclaimer_height()
{
    int text_width = 0, text_height = 0;
    // The sample has a capital and descenders, so the measured height covers a full line of text.
    // A height of 12 gives 3 * 12 + 4 = 40, and 16 gives 52.
    measure_text(dialog_style("DIALOG_LIST_ITEM"), "Xgjy", &text_width, &text_height);
    return std::max(ADDONS_DISCLAIMER_HEIGHT, 3 * text_height + 4);
}

void add_text_row(WM_GRID *grid, int row, const char *label, const char *text)
{
    grid->set_cell_text(0, row, label, dialog_style("DIALOG_LABEL"));
    grid->set_cell_text(1, row, text, dialog_style("DIALOG_LIST_ITEM"));
}

}   // namespace

// The buttons are added first, because the content area that setup fills depends on the button
// row. The constructor loads the local list; the full reload, which includes the servers, is left
// to monitor.
ADDONS_DIALOG::ADDONS_DIALOG(DATABASE *league)
    : DIALOG_BASE(-1, -1, ADDONS_WIDTH, ADDONS_HEIGHT, ""), catalogue(std::make_unique<ADDON_CATALOGUE>(league))
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    add_button({"Help", self, ADDONS_HELP, DIALOG_BUTTON_OTHER}, handle_callback);
    add_button({"Reload Add-Ons List", self, ADDONS_RELOAD, DIALOG_BUTTON_OTHER}, handle_callback);
    add_button({"Open Downloads Folder", self, ADDONS_OPEN_DOWNLOADS, DIALOG_BUTTON_OTHER}, handle_callback);
    add_button({"Close", self, ADDONS_CLOSE, DIALOG_BUTTON_NEGATIVE}, handle_callback);
    layout_buttons();
    // A catalogue that is not ready leaves a dialog with its buttons and no lists. monitor and the
    // destructor test the same condition before they load or save.
    if (!catalogue->is_ready())
        return;
    catalogue->load_local_addons_list();
    if (!setup())
        error_msgbox("ADDONS_DIALOG::ADDONS_DIALOG - unable to setup");
}

ADDONS_DIALOG::~ADDONS_DIALOG()
{
    // An open prompt was told to remember itself in server_prompt, a field of this dialog. That
    // tie has to be cut before the field goes away.
    forget_holder(server_prompt);
    // The list is written back if the servers were changed, not on every close.
    if (catalogue->is_ready() && catalogue->servers_dirty)
        catalogue->save_addons_list();
}

// Builds the whole content area from the catalogue and selected_index, and can be called again at
// any time outside a widget's callback. Old widgets are removed first. The disclaimer lies across
// the top, the add-ons fill the left half, and the details sit above the servers on the right.
bool ADDONS_DIALOG::setup()
{
    set_usage_id(ADDONS_DIALOG_ID);
    layout(0, 0);   // the content area ends above the button row
    WM_MANAGER *holder = content();
    // The casts let one loop handle pointers of different widget types. Each is nulled after
    // removal because build_details makes no description when nothing is selected; a leftover
    // pointer would be handed to remove_child again on the next rebuild.
    for (WM_SCREEN_OBJECT **old : {reinterpret_cast<WM_SCREEN_OBJECT **>(&addons_grid),
                                   reinterpret_cast<WM_SCREEN_OBJECT **>(&details_grid),
                                   reinterpret_cast<WM_SCREEN_OBJECT **>(&servers_grid),
                                   reinterpret_cast<WM_SCREEN_OBJECT **>(&disclaimer),
                                   reinterpret_cast<WM_SCREEN_OBJECT **>(&description)}) {
        if (*old)
            holder->remove_child(*old, true, true);
        *old = nullptr;
    }
    set_title("Add-Ons Central");
    // At least 2, so that half is never 0.
    const int width = std::max(2, holder->width - 2);
    disclaimer = new HYPER_TEXT("BLACK", width, addon_disclaimer_height());
    disclaimer->set_text(ADDONS_DISCLAIMER);
    disclaimer->move_to(holder->x, holder->y);
    holder->add_child(disclaimer, false);
    const int top = addon_disclaimer_height() + vertical_gap();
    const int height = std::max(ADDONS_ROW * 3, holder->height - top);
    const int half = width / 2;
    build_addon_list(0, top, half - horizontal_gap(), height);
    // The header, up to five servers and the note below them.
    const int server_rows = int(std::min<size_t>(catalogue->servers.size(), 5));
    // With rows of 22, a gap of 4 and three servers this is 22 * 5 + 8 + 4 = 122 pixels. The
    // details above get what is left of the column, but at least two rows of 20.
    const int server_height = addon_row_height() * (server_rows + 2) + 2 * vertical_gap() + 4;
    build_details(half, top, width - half, std::max(ADDONS_ROW * 2, height - server_height - vertical_gap()));
    // Placed from the bottom of the column upwards, so the server list ends level with the add-on
    // list.
    build_servers(half, top + height - server_height, width - half, server_height);
    return true;
}

void ADDONS_DIALOG::build_addon_list(int left, int top, int width, int height)
{
    static constexpr int16_t WEIGHTS[] = {6, 2};
    // The grid takes its last column and row, not a size, hence the -1: left 0 with width 100 ends
    // at 99.
    addons_grid = new WM_GRID(left, top, left + width - 1, top + height - 1, addon_row_height(), 2, WEIGHTS,
                              dialog_style("GRID_DEFAULT_ROW_HIGHLIGHT"), dialog_style("TABLE_SCROLLBAR"));
    addons_grid->clear_rows(true);
    addons_grid->set_row_height(addon_row_height());
    addons_grid->set_cell_text(0, 0, "Available Add-Ons - click to see info", dialog_style("GRID_TITLE_LEFT"));
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // Row 0 is the title, so file i sits in row i + 1. Its buttons send a base value plus i: the
    // fourth file is in row 4 and sends ADDONS_SELECT_BASE + 3, from which act gets the index 3
    // back.
    for (size_t i = 0; i < catalogue->files.size(); ++i) {
        const ADDON_FILE &file = *catalogue->files[i];
        const bool is_selected = int32_t(i) == selected_index;
        addons_grid->set_cell_button(0, int(i) + 1, file.title.c_str(),
                                     dialog_style(is_selected ? "DIALOG_LIST_ITEM_HIGHLIGHTED" : "DIALOG_LIST_ITEM"),
                                     handle_callback, self, ADDONS_SELECT_BASE + intptr_t(i), BUTTON_ON_RELEASE);
        // Installed and downloaded files both go to the install action, which matches the captions
        // "Re-Install" and "Install".
        const intptr_t action = file.installed || file.downloaded ? ADDONS_INSTALL_BASE : ADDONS_DOWNLOAD_BASE;
        addons_grid->set_cell_button(1, int(i) + 1, addon_action_caption(file), dialog_style("DIALOG_BUTTON"),
                                     handle_callback, self, action + intptr_t(i), BUTTON_ON_RELEASE);
    }
    content()->add_child(addons_grid, true);
}

void ADDONS_DIALOG::build_details(int left, int top, int width, int height)
{
    static constexpr int16_t WEIGHTS[] = {2, 7};
    details_grid = new WM_GRID(left, top, left + width - 1, top + height - 1, addon_row_height(), 2, WEIGHTS,
                               dialog_style("GRID_DEFAULT_ROW_HIGHLIGHT"), dialog_style("TABLE_SCROLLBAR"));
    details_grid->clear_rows(true);
    details_grid->set_row_height(addon_row_height());
    // The selection is -1 after a reload. The hint is then the grid's only row, and description
    // stays null as setup left it.
    if (selected_index < 0 || selected_index >= int32_t(catalogue->files.size())) {
        details_grid->set_cell_text(1, 0, "Please select an add-on from the list on the left!",
                                    dialog_style("DIALOG_LABEL"));
        content()->add_child(details_grid, true);
        return;
    }
    const ADDON_FILE &file = *catalogue->files[size_t(selected_index)];
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const intptr_t index = selected_index;
    details_grid->set_cell_text(1, 0, "Selected Add-On", dialog_style("GRID_TITLE_LEFT"));
    add_text_row(details_grid, 1, "Title", file.title.c_str());
    add_text_row(details_grid, 2, "File Name", file.name.c_str());
    add_text_row(details_grid, 3, "Server", file.host.c_str());
    add_text_row(details_grid, 4, "Target", addon_target_text(file.target.c_str(), file.target2.c_str()));
    // This button sends no index. handle_callback uses selected_index, which is the file shown
    // here.
    details_grid->set_cell_button(1, 5, "Open target folder", dialog_style("DIALOG_BUTTON"), handle_callback, self,
                                  ADDONS_OPEN_TARGET, BUTTON_ON_RELEASE);
    details_grid->set_cell_text(0, 6, "Load file", dialog_style("DIALOG_LABEL"));
    details_grid->set_cell_button(1, 6, "Alternatively download via browser", dialog_style("DIALOG_BUTTON"),
                                  handle_callback, self, ADDONS_BROWSER_BASE + index, BUTTON_ON_RELEASE);
    details_grid->set_cell_text(0, 7, "Forum link", dialog_style("DIALOG_LABEL"));
    // Without a link the cell is plain text, so the forum action cannot be started for an empty
    // address.
    if (file.forumlink.is_empty())
        details_grid->set_cell_text(1, 7, "(No link provided)", dialog_style("DIALOG_LIST_ITEM"));
    else
        details_grid->set_cell_button(1, 7, "Open forum outside of game", dialog_style("DIALOG_BUTTON"),
                                      handle_callback, self, ADDONS_FORUM_BASE + index, BUTTON_ON_RELEASE);
    content()->add_child(details_grid, true);
    // The grid uses rows 0 to 7, and the text starts nine rows down, which leaves one row free.
    // With rows of 22 that is 198 pixels below the grid's top.
    const int text_top = top + addon_row_height() * 9;
    const int text_height = std::max(ADDONS_ROW, height - 180);
    description = new HYPER_TEXT("BLACK", width - 2, text_height);
    description->set_text(file.description.c_str());
    // The grids are given positions inside the content area, while this text needs the area's own
    // origin added.
    description->move_to(content()->x + left, content()->y + text_top);
    content()->add_child(description, false);
}

void ADDONS_DIALOG::build_servers(int left, int top, int width, int height)
{
    // 5 to 2 rather than 6 to 2: the skin's font needs the room for
    // "Remove Server".
    static constexpr int16_t WEIGHTS[] = {5, 2};
    servers_grid = new WM_GRID(left, top, left + width - 1, top + height - 1, addon_row_height(), 2, WEIGHTS,
                               dialog_style("GRID_DEFAULT_ROW_HIGHLIGHT"), dialog_style("TABLE_SCROLLBAR"));
    servers_grid->clear_rows(true);
    servers_grid->set_row_height(addon_row_height());
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    servers_grid->set_cell_text(0, 0, "Available Servers", dialog_style("GRID_TITLE_LEFT"));
    servers_grid->set_cell_button(1, 0, "Add Server", dialog_style("DIALOG_BUTTON"), handle_callback, self,
                                  ADDONS_ADD_SERVER, BUTTON_ON_RELEASE);
    const size_t count = catalogue->servers.size();
    for (size_t i = 0; i < count; ++i) {
        const ADDON_SERVER &server = *catalogue->servers[i];
        // The asterisk marks a server on which nothing was found. The note in the last row
        // explains it.
        const std::string name = std::string(server.unique_name.c_str()) + (server.found ? "" : "*");
        servers_grid->set_cell_text(0, int(i) + 1, name.c_str(), dialog_style("DIALOG_LIST_ITEM"));
        servers_grid->set_cell_button(1, int(i) + 1, "Remove Server", dialog_style("DIALOG_BUTTON"), handle_callback,
                                      self, ADDONS_REMOVE_SERVER_BASE + intptr_t(i), BUTTON_ON_RELEASE);
    }
    // With three servers the note lands in row 4, below rows 1 to 3. Title and note are the two
    // extra rows in setup's height calculation.
    if (count > 0)
        servers_grid->set_cell_text(0, int(count) + 1, "* indicates no add-on found on the server.",
                                    dialog_style("DIALOG_LABEL"));
    content()->add_child(servers_grid, true);
}

// Runs the work that the callbacks put off. One branch is taken per pass: the first load comes
// before a rebuild, and a rebuild before the help key.
int ADDONS_DIALOG::monitor()
{
    if (load_on_first_frame && catalogue->is_ready()) {
        // Cleared before the work starts, so the load runs once.
        load_on_first_frame = false;
        catalogue->clear_addons_keep_downloaded();
        catalogue->reload_addons_lists();
        // The selection is an index into the file list, which has just been filled anew, so the
        // old number could point at another add-on.
        selected_index = -1;
        setup();
    } else if (rebuild) {
        // The callbacks set this flag and do not call setup themselves, because setup removes the
        // grids that hold the very button whose callback is still running.
        rebuild = false;
        setup();
    } else if (visible && last_key == VK_F1) {
        // The key is used up here, so the help page opens once per press. The base class does not
        // run in this pass.
        last_key = -1;
        open_help_page(this, 1, 0, 0, 0, ADDONS_HELP_PAGE);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

void ADDONS_DIALOG::open_server_prompt()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *prompt = new ENTER_TEXT_DIALOG(nullptr, "Add Server", nullptr, "Enter URL to XML file", "http://", 255, 0,
                                         {"Save", self, ADDONS_SAVE_SERVER, DIALOG_BUTTON_POSITIVE},
                                         {"Cancel", self, ADDONS_CANCEL_SERVER, DIALOG_BUTTON_NEGATIVE},
                                         handle_callback);
    // Lets the "Save" case find the prompt and read its text, as the callback receives no pointer
    // to it otherwise.
    prompt->remember_in(&server_prompt);
    add_dialog_to_screen(prompt, this, false);
    prompt->show(true);
}

// The index is not checked here; act has already tested it against the file list.
int ADDONS_DIALOG::install_selected(int32_t index)
{
    ADDON_FILE *file = catalogue->files[size_t(index)].get();
    selected_index = index;
    // An add-on that belongs inside a league needs a loaded game. The refusal comes before the
    // install, so no file is touched.
    if (!catalogue->league && is_league_addon_target(file->target.c_str())) {
        msgbox("No game loaded",
               "You cannot install this file because there's no game loaded currently. Please create or load a "
               "game, open the Add-On Central dialog from the Game menu and try again.",
               MSGBOX_OK);
        return PMC_NOTHING;
    }
    install_addon_file(catalogue.get(), file);
    // The flags may have changed, and with them the caption on the file's button.
    rebuild = true;
    return PMC_NOTHING;
}

// Turns the values of the list buttons back into an action and an index. Each action has its own
// base, and the index is what remains above it.
int ADDONS_DIALOG::act(intptr_t value)
{
    const int32_t file_count = int32_t(catalogue->files.size());
    // The upper end is excluded: with three files, base to base + 2 pass. A value past the current
    // list matches nothing and is ignored, so the indexing below stays in range.
    const auto in_files = [&](intptr_t base) { return value >= base && value < base + file_count; };
    if (in_files(ADDONS_SELECT_BASE)) {
        selected_index = int32_t(value - ADDONS_SELECT_BASE);
        rebuild = true;
    } else if (in_files(ADDONS_DOWNLOAD_BASE)) {
        selected_index = int32_t(value - ADDONS_DOWNLOAD_BASE);
        download_addon_file(catalogue.get(), catalogue->files[size_t(selected_index)].get());
        rebuild = true;
    } else if (in_files(ADDONS_INSTALL_BASE)) {
        return install_selected(int32_t(value - ADDONS_INSTALL_BASE));
    } else if (in_files(ADDONS_BROWSER_BASE)) {
        // Opening a browser page changes nothing in the catalogue, so neither the selection nor
        // the lists are touched.
        open_outside_web_address(addon_browser_address(*catalogue->files[size_t(value - ADDONS_BROWSER_BASE)]));
    } else if (in_files(ADDONS_FORUM_BASE)) {
        open_outside_web_address(catalogue->files[size_t(value - ADDONS_FORUM_BASE)]->forumlink.c_str());
    } else if (value >= ADDONS_REMOVE_SERVER_BASE && value < ADDONS_REMOVE_SERVER_BASE + 4000) {
        // This range has a fixed width of 4000 and is not tied to the server count, so the index
        // goes to remove_server unchecked. An answer of false is shown as a refusal to delete.
        if (!catalogue->remove_server(size_t(value - ADDONS_REMOVE_SERVER_BASE)))
            msgbox("Remove Server", "You cannot delete the KVRN Dozeraduzodo server from this list!", MSGBOX_OK);
        rebuild = true;
    }
    return PMC_NOTHING;
}

// Serves the dialog's own buttons, those in the grids and those of the server prompt. The dialog
// pointer comes from the button's second value, because a static callback has no object of its
// own.
int ADDONS_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    if (!source) {
        error_msgbox("ADDONS_DIALOG::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    auto *self = reinterpret_cast<ADDONS_DIALOG *>(dialog);
    if (!self) {
        error_msgbox("ADDONS_DIALOG::handle_callback - invalid dialog");
        return PMC_NOTHING;
    }
    switch (value) {
    case ADDONS_ADD_SERVER: self->open_server_prompt(); return PMC_NOTHING;
    case ADDONS_RELOAD:
        // The clearing has to come before the reload, as in monitor, and the selection is dropped
        // for the same reason as there.
        self->catalogue->clear_addons_keep_downloaded();
        self->catalogue->reload_addons_lists();
        self->selected_index = -1;
        self->rebuild = true;
        return PMC_NOTHING;
    case ADDONS_SAVE_SERVER:
        // The cast gives null if no prompt is remembered, and then no server is added.
        if (auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(self->server_prompt))
            self->catalogue->add_server_from_url(prompt->get_text());
        self->rebuild = true;
        // The button belongs to the prompt, so this code takes down the prompt. The same code on
        // "Close" takes down the add-ons dialog.
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case ADDONS_CANCEL_SERVER: return PMC_REMOVE_FROM_DIALOG_STACK;
    case ADDONS_CLOSE: return PMC_REMOVE_FROM_DIALOG_STACK;
    case ADDONS_OPEN_DOWNLOADS: shell_open_file(self->catalogue->downloads); return PMC_NOTHING;
    case ADDONS_OPEN_TARGET: {
        // Tested again at the moment of the click, since the file is looked up by the current
        // selection and not by a value in the button.
        if (self->selected_index < 0 || self->selected_index >= int32_t(self->catalogue->files.size()))
            return PMC_NOTHING;
        const ADDON_FILE &file = *self->catalogue->files[size_t(self->selected_index)];
        FOLDER target;
        std::string description;
        // The folder is opened if the target could be resolved; otherwise the click has no effect.
        if (get_addon_target_folder(file.target.c_str(), self->catalogue->league, &target, &description,
                                    file.target2.c_str()))
            shell_open_file(target);
        return PMC_NOTHING;
    }
    case ADDONS_HELP: open_help_page(self, 1, 0, 0, 0, ADDONS_HELP_PAGE); return PMC_NOTHING;
    // The fixed values are handled above. What is left carries an index and is decoded by act.
    default: return self->act(value);
    }
}
