// preferences_dialog.cpp - the preferences' tabs: each built anew from the
// settings in effect, one list per setting.
#include "dialogs/game/preferences_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/page_link_files.h"
#include "app/paths_files.h"
#include "app/utility_settings.h"
#include "dialogs/game/preferences_lists.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Used when the style script sets no size of its own. The constructor takes 100 off the height, so
// the default dialog is created with 720 - 100 = 620.
constexpr int PREFERENCES_DEFAULT_WIDTH = 760, PREFERENCES_DEFAULT_HEIGHT = 720;
// GRID_ROWS divides the height of a tab into rows, whether or not a tab fills them all.
constexpr int GRID_ROWS = 22, PREFERENCES_GRID_TOP = 4, PREFERENCES_LIST_HEIGHT = 19, PATH_LENGTH = 512;
// Caption i belongs to tab i + 1, so the order must follow the tab numbers used in build_tab().
constexpr const char *TAB_CAPTIONS[PREFERENCES_TAB_COUNT] = {
    "Interface", "Misc", "Faces", "Expert Settings", "Troubleshooting"};

} // namespace

// OK and Cancel report to the opener, with its data and callback, while the controls created in
// this class report to handle_callback(). Applying the choices on OK is therefore up to the
// opener.
PREFERENCES_DIALOG::PREFERENCES_DIALOG(WM_CALLBACK opener_callback, intptr_t opener_data,
                                       intptr_t ok_value, intptr_t cancel_value)
    : DIALOG_BASE(-1, -1, style_constant_or("PREFERENCES_DIALOG_WIDTH", PREFERENCES_DEFAULT_WIDTH),
                  style_constant_or("PREFERENCES_DIALOG_HEIGHT", PREFERENCES_DEFAULT_HEIGHT) - 100, "Preferences",
                  {"OK", opener_data, ok_value, DIALOG_BUTTON_POSITIVE},
                  {"Cancel", opener_data, cancel_value, DIALOG_BUTTON_NEGATIVE}, opener_callback)
{
    // Has to be set before init_dialog(), because setup() passes it to the frame and shows the tab
    // with this number.
    current_tab = PREFERENCES_TAB_INTERFACE;
    if (!init_dialog())
        error_msgbox("PREFERENCES_DIALOG::PREFERENCES_DIALOG - unable to setup");
}

PREFERENCES_DIALOG::~PREFERENCES_DIALOG()
{
    // An open sub-dialog was given the address of the member sub_dialog by remember_in(). The link
    // is cut here, before that member ceases to exist.
    forget_holder(sub_dialog);
}

// Creates the parts that last as long as the dialog: the content label and the Reset button. What
// lies inside the label is built by setup() and replaced on each rebuild.
bool PREFERENCES_DIALOG::init_dialog()
{
    set_usage_id(PREFERENCES_DIALOG_ID);
    WM_MANAGER *holder = content();
    // The inner max() keeps the arguments at 0 or more for a tiny holder: a width of 600 gives
    // 597, and a width of 1 gives 0.
    content_label = new WM_SCRIPT(dialog_style("BLANK"), 0, 0, std::max(1, holder->width - 2) - 1,
                                  std::max(1, holder->height - 2) - 1, "");
    holder->add_child(content_label, true);
    add_button({"Reset", reinterpret_cast<intptr_t>(this), PREFERENCES_RESET, DIALOG_BUTTON_OTHER},
               handle_callback);
    setup();
    return true;
}

// Builds the whole content from the settings in effect, first from init_dialog() and later from
// monitor() after a change. Choices that have not been applied by then are gone, and so are
// pointers to controls taken before the call.
void PREFERENCES_DIALOG::setup()
{
    remove_all_children(content_label, false, true);
    // The old controls have just been removed, so the pointers to them are cleared before anything
    // new is built. A null entry is also how other methods recognise a control that does not
    // exist.
    frame = nullptr;
    std::fill(std::begin(grids), std::end(grids), nullptr);
    std::fill(std::begin(lists), std::end(lists), nullptr);
    path_edit = nullptr;
    size_button = nullptr;
    note = nullptr;
    // A rebuild drops what was still waiting, including a size prompt that has not been opened
    // yet.
    rebuild_requested = ask_width = ask_height = false;
    open_app_cfg_folder_requested = open_paths_cfg_folder_requested = restore_requested = false;
    built_icon_bar_position = app_state.local_user.icon_bar_position;
    // Must be read before the tabs are built, because build_expert_tab() puts it into the path
    // field. apply_data_paths() later compares with it to see whether the path has changed.
    initial_path = read_paths_setting(PATHS_FILE_NAME, PATH_USER_DATA_KEY);

    PANEL_FRAME_TAB tabs[PREFERENCES_TAB_COUNT];
    // Tabs are numbered from 1, and handle_callback() stores the number it gets from the frame
    // directly in current_tab.
    for (int i = 0; i < PREFERENCES_TAB_COUNT; ++i)
        init_panel_frame_tab(&tabs[i], TAB_CAPTIONS[i], 0, i + 1);
    frame = new PANEL_FRAME(current_skin, 0, 0, content_label->width, content_label->height,
                            "Settings", tabs, PREFERENCES_TAB_COUNT, current_tab,
                            PANEL_FRAME_HOLDER_ROW, "DIALOG", handle_callback,
                            reinterpret_cast<intptr_t>(this));
    content_label->add_child(frame, true);
    const WM_SCREEN_OBJECT *area = frame->content();
    // The hidden tabs are built too, because action_changes() reads the lists of the whole dialog
    // and stops when one is missing.
    for (int32_t tab = 1; tab <= PREFERENCES_TAB_COUNT; ++tab)
        build_tab(tab, area->width, area->height);

    note = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), 0, 0, -1, -1, PREFERENCES_RESTART_NOTE);
    // If the frame does not take the note, it still belongs to this method and is deleted here.
    if (!frame->add_holder_object(note)) {
        delete note;
        note = nullptr;
    }
    frame->layout_holder_objects();
    // The tabs share the same area, so all but the current one have to be hidden after building.
    show_current_tab();
}

// Creates the grid of one tab and lets the matching method fill it. The tab number counts from 1.
void PREFERENCES_DIALOG::build_tab(int32_t tab, int holder_width, int holder_height)
{
    const int16_t wide[] = {4, 6};
    const int16_t even[] = {4, 4};
    // A holder height of 661 gives rows of (661 - 1) / 22 = 30. The max() keeps the row height at
    // 1 or more when the area is too low.
    const int row_height = std::max(1, (holder_height - 1) / GRID_ROWS);
    // The bottom edge is at least one row below the top, so a very small frame still gets a usable
    // grid.
    auto *grid = new WM_GRID(0, PREFERENCES_GRID_TOP, std::max(1, holder_width - 1) - 1,
                             std::max(PREFERENCES_GRID_TOP + row_height, holder_height - 1), row_height, 2,
                             tab == PREFERENCES_TAB_MISC ? even : wide, dialog_style("DIALOG_LAYOUT_GRID"),
                             dialog_style("DIALOG_LIST_SCROLLBAR"));
    frame->content()->add_child(grid, true);
    // Tab numbers start at 1 and the array at 0; show_current_tab() uses the same shift.
    grids[tab - 1] = grid;
    switch (tab) {
    case PREFERENCES_TAB_INTERFACE: build_interface_tab(grid); break;
    case PREFERENCES_TAB_MISC: build_misc_tab(grid); break;
    case PREFERENCES_TAB_FACES: build_faces_tab(grid); break;
    case PREFERENCES_TAB_EXPERT: build_expert_tab(grid); break;
    default: build_troubleshooting_tab(grid); break;
    }
}

// The label in column 0, the list in the given column with the row's items,
// showing the setting in effect.
WM_LIST_BOX *PREFERENCES_DIALOG::add_list_row(WM_GRID *grid, int row, const char *label,
                                              PREF_LIST which, int column)
{
    // The trace rows pass no label, as their list takes column 0 itself.
    if (label)
        grid->set_cell_text(0, row, label, dialog_style("DIALOG_LABEL"));
    // The action code is the list's number added to a common base, which is how handle_callback()
    // recognises the window size list.
    auto *box = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                dialog_style("DIALOG_LIST_BOX_READOUT"), 0, 0, 1, PREFERENCES_LIST_HEIGHT - 1,
                                handle_callback, reinterpret_cast<intptr_t>(this),
                                PREFERENCES_FIRST_LIST_ACTION + int(which),
                                dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                dialog_style("DIALOG_LIST_BOX_SCROLL_UP"), dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    for (const PREF_ITEM &item : preference_items(which))
        box->append_item(item.caption, item.value);
    // The skins and start pages are known only at run time, so these two are filled by their own
    // methods, which also select an item. For the rest the items come from preference_items().
    if (which == PREF_LIST::SKIN)
        add_skin_items(box);
    else if (which == PREF_LIST::START_PAGE)
        add_start_page_items(box);
    else
        select_setting_in_effect(box, which);
    // A list that finds no place in the grid is not entered in lists[], and action_changes() will
    // report it as invalid.
    if (!place_in_grid(grid, column, row, box))
        return nullptr;
    lists[int(which)] = box;
    return box;
}

// A click arrives in handle_callback() with the given value when the mouse button is released. The
// returned button can be kept, as build_interface_tab() does with the size button.
WM_BUTTON *PREFERENCES_DIALOG::add_button_cell(WM_GRID *grid, int column, int row,
                                               const char *caption, intptr_t value)
{
    return grid->set_cell_button(column, row, caption, dialog_style("DIALOG_BUTTON"), handle_callback,
                                 reinterpret_cast<intptr_t>(this), value, BUTTON_ON_RELEASE);
}

void PREFERENCES_DIALOG::build_interface_tab(WM_GRID *grid)
{
    add_list_row(grid, 0, "Current Skin", PREF_LIST::SKIN);
    add_list_row(grid, 1, "Display Mode", PREF_LIST::DISPLAY_MODE);
    WM_LIST_BOX *sizes = add_list_row(grid, 2, "Window Size (*)", PREF_LIST::WINDOW_SIZE);
    const bool full_screen = app_state.config.is_on(FULL_SCREEN_SETTING);
    // The window size has no use in full screen mode, so the list is locked while that setting is
    // on.
    if (sizes)
        sizes->set_enabled(!full_screen);
    // Has to be stored before the next call, which sets the caption and state through size_button.
    size_button = add_button_cell(grid, 1, 3, "Change Window Size", PREFERENCES_CHANGE_WINDOW_SIZE);
    refresh_size_button();
    add_list_row(grid, 4, "Icon Bar", PREF_LIST::ICON_BAR);
    add_list_row(grid, 5, "Menu Behavior", PREF_LIST::MENU_MODE);
    add_list_row(grid, 6, "Player Rating Bars", PREF_LIST::RATING_BARS);
    add_list_row(grid, 7, "Player / Coaches Lists", PREF_LIST::PAGE_SELECTORS);
    add_list_row(grid, 8, "Auto-play Display", PREF_LIST::AUTO_PLAY);
    add_list_row(grid, 9, "Starting Page after loading a Game", PREF_LIST::START_PAGE);
}

// Brings the button in line with the settings. It is called while the tab is built and again by
// handle_callback() as soon as another window size is chosen.
void PREFERENCES_DIALOG::refresh_size_button()
{
    if (!size_button)
        return;
    const APP_CONFIG &config = app_state.config;
    const bool user_defined = config.get_int(WINDOW_SIZE_SETTING) == WINDOW_SIZE_USER_DEFINED;
    std::string caption = "Change Window Size";
    // The size is added just for a user-defined window, for example "Change Window Size
    // (1280x800)".
    if (user_defined)
        caption += " (" + std::to_string(config.get_int(WINDOW_WIDTH_SETTING)) + "x"
                   + std::to_string(config.get_int(WINDOW_HEIGHT_SETTING)) + ")";
    size_button->set_caption(caption.c_str());
    // The button works when two things hold: the game runs in a window and the user-defined size
    // is chosen.
    size_button->set_enabled(!config.is_on(FULL_SCREEN_SETTING) && user_defined);
}

// These rows end up in different places: the units go to APP_FRAMEWORK, the sound to local_user,
// and news, usage and help to app.cfg.
void PREFERENCES_DIALOG::build_misc_tab(WM_GRID *grid)
{
    add_list_row(grid, 0, "Height Unit", PREF_LIST::HEIGHT_UNIT);
    add_list_row(grid, 1, "Weight Unit", PREF_LIST::WEIGHT_UNIT);
    add_list_row(grid, 2, "In-Game Sound", PREF_LIST::SOUND);
    add_list_row(grid, 3, "Display Latest News", PREF_LIST::NEWS);
    add_list_row(grid, 4, "Send usage data", PREF_LIST::USAGE);
    add_list_row(grid, 5, "Help", PREF_LIST::HELP);
}

// action_changes() writes the first two rows to app.cfg when they differ, and passes the other
// four to APP_FRAMEWORK.
void PREFERENCES_DIALOG::build_faces_tab(WM_GRID *grid)
{
    add_list_row(grid, 0, "Face pictures (*)", PREF_LIST::FACES);
    add_list_row(grid, 1, "Face mode (*)", PREF_LIST::FACE_MODE);
    add_list_row(grid, 2, "Face angle", PREF_LIST::FACE_ANGLE);
    add_list_row(grid, 3, "Face zoom", PREF_LIST::FACE_ZOOM);
    add_list_row(grid, 4, "Profile picture zoom", PREF_LIST::PROFILE_ZOOM);
    add_list_row(grid, 5, "Picture search mode", PREF_LIST::SEARCH_MODE);
}

void PREFERENCES_DIALOG::build_expert_tab(WM_GRID *grid)
{
    const int16_t path_row[] = {8, 9, 3};
    const int16_t wide[] = {4, 6};
    // The path row needs a third column for its "Select" button. The widths go back to two columns
    // before the list rows follow.
    grid->set_column_widths(3, path_row);
    grid->set_cell_text(0, 0, "Custom data path (*)", dialog_style("DIALOG_LABEL"));
    path_edit = new WM_TEXT_EDIT(reinterpret_cast<intptr_t>(this), handle_callback,
                                 dialog_style("DIALOG_TEXT_EDIT"), 0, 0, 1, PATH_LENGTH,
                                 initial_path.c_str(), 0);
    // The path cannot be typed: it changes through the folder chooser or Reset, which both set the
    // text from code.
    path_edit->read_only = true;
    if (!place_in_grid(grid, 1, 0, path_edit))
        path_edit = nullptr;
    add_button_cell(grid, 2, 0, "Select", PREFERENCES_SELECT_FOLDER);
    grid->set_column_widths(2, wide);
    add_list_row(grid, 1, "Online Team Files", PREF_LIST::TEAM_FILES);
    add_list_row(grid, 2, "Online features", PREF_LIST::ONLINE);
    add_list_row(grid, 3, "Export Field Delimiter", PREF_LIST::DELIMITER);
    // Without developer tools the profiler entry in lists[] stays null, the one gap that
    // action_changes() accepts.
    if (app_state.config.is_on("enable_developer_tools"))
        add_list_row(grid, 4, "Performance Profiler", PREF_LIST::PROFILER);
}

// The buttons here act at once through handle_callback(), whereas the two trace lists wait until
// the choices are applied. The two config folder buttons first ask, since OK there also closes the
// preferences.
void PREFERENCES_DIALOG::build_troubleshooting_tab(WM_GRID *grid)
{
    const int16_t halves[] = {1, 1};
    // Row 0 holds one wide button, so the grid has a single column until the widths are set to two
    // halves for the rows below.
    grid->set_column_widths(1, nullptr);
    add_button_cell(grid, 0, 0, "Restore game from backup", PREFERENCES_RESTORE);
    grid->set_column_widths(2, halves);
    add_list_row(grid, 1, nullptr, PREF_LIST::TRACE, 0);
    add_button_cell(grid, 1, 1, "Open log file kvrn_trace.txt", PREFERENCES_OPEN_TRACE);
    add_list_row(grid, 2, nullptr, PREF_LIST::FTP_TRACE, 0);
    add_button_cell(grid, 1, 2, "Open log file ftp_trace.txt", PREFERENCES_OPEN_FTP_TRACE);
    add_button_cell(grid, 0, 3, "Open folder containing file 'app.cfg'", PREFERENCES_OPEN_APP_CFG);
    add_button_cell(grid, 1, 3, "Open folder containing file 'paths.cfg'", PREFERENCES_OPEN_PATHS_CFG);
    add_button_cell(grid, 0, 4, "Open folder containing saved games", PREFERENCES_OPEN_SAVED_GAMES);
    add_button_cell(grid, 1, 4, "Open folder containing customizable data", PREFERENCES_OPEN_CUSTOM_DATA);
    add_button_cell(grid, 0, 5, "Open folder containing KVRN executable", PREFERENCES_OPEN_PROGRAM);
    add_button_cell(grid, 1, 5, "Show info about this game", PREFERENCES_ABOUT);
}

// The skins are the folders of "skins" in the custom data, else in the
// installed data; the one in use is selected by its exact name.
void PREFERENCES_DIALOG::add_skin_items(WM_LIST_BOX *box)
{
    // The names are kept in the order of the list items, one per line, so that apply_skin() can
    // turn a position back into a name. "Blue" and "Dark" give "Blue\nDark\n" with the values 0
    // and 1.
    skin_names_text.clear();
    // Stays 0 when the skin in use is not among the folders, so the first item is selected then.
    skin_index = 0;
    FOLDER skins;
    // With neither folder the list stays empty, and apply_skin() then does nothing.
    if (!skins.set_path("$MYCUSTDATA/skins") && !skins.set_path("$MYAPPDATA/skins"))
        return;
    std::vector<FOLDER_ITEM> items;
    list_folder_entries(skins, &items, true);
    const std::string &in_use = app_state.config.get_text(CURRENT_SKIN_SETTING);
    int position = 0;
    for (const FOLDER_ITEM &item : items) {
        // A skipped entry gets no position and no line of text, which keeps the item values and
        // the names in step.
        if (item.hidden_or_system)
            continue;
        box->append_item(item.name.c_str(), position);
        skin_names_text += item.name + "\n";
        if (item.name == in_use)
            skin_index = int16_t(position);
        ++position;
    }
    box->select_item_by_value(skin_index, true);
}

// Item -1 the first page shown, -2 the default page when it is another one,
// then the recent pages and the bookmarks that are neither.
void PREFERENCES_DIALOG::add_start_page_items(WM_LIST_BOX *box)
{
    // Recent pages use their index as the value and bookmarks follow after the recent count: with
    // 3 recent pages, bookmark 1 gets the value 4. apply_start_page() undoes this, so the two
    // methods have to change together.
    PAGE_LINK first, chosen;
    const bool has_first = APP_FRAMEWORK::get_first_page_link(&first);
    const bool has_default = APP_FRAMEWORK::get_default_page_link(&chosen);
    // Added even without a first page, then with an empty caption, so that there is an item -1 to
    // select here and on Reset.
    box->append_item(has_first ? first.title.c_str() : "", -1);
    // The default counts as different too when there is no first page to compare it with.
    const bool default_differs = has_default && !(has_first && same_page_link(first, chosen));
    if (default_differs) {
        box->append_item(chosen.title.c_str(), -2);
        box->select_item_by_value(-2, true);
    } else {
        box->select_item_by_value(-1, true);
    }
    auto is_shown = [&](const PAGE_LINK &link) {
        return (has_first && same_page_link(link, first)) || (has_default && same_page_link(link, chosen));
    };
    const int32_t recent_count = APP_FRAMEWORK::get_recent_page_link_count();
    // Holds the recent pages that are not shown as well, since the bookmarks below are compared
    // with the full set.
    std::vector<PAGE_LINK> recent(size_t(std::max(0, recent_count)));
    for (int32_t i = 0; i < recent_count; ++i) {
        if (!APP_FRAMEWORK::get_recent_page_link(i, &recent[size_t(i)])) {
            error_msgbox("PREFERENCES_DIALOG::setup - unable to get recent page link");
            return;
        }
        // A page left out leaves a gap in the values rather than moving the later ones: if page 1
        // is skipped, page 2 keeps the value 2 and still leads to the right link.
        if (!is_shown(recent[size_t(i)]))
            box->append_item(recent[size_t(i)].title.c_str(), i);
    }
    for (int32_t j = 0; j < APP_FRAMEWORK::get_bookmark_page_link_count(); ++j) {
        PAGE_LINK bookmark;
        if (!APP_FRAMEWORK::get_bookmark_page_link(j, &bookmark)) {
            error_msgbox("PREFERENCES_DIALOG::setup - unable to get bookmark page link");
            return;
        }
        // A bookmark that is also a recent page already has its item, or matches one of the two at
        // the top.
        const bool is_recent = std::any_of(recent.begin(), recent.end(), [&](const PAGE_LINK &link) {
            return same_page_link(link, bookmark);
        });
        if (!is_shown(bookmark) && !is_recent)
            box->append_item(bookmark.title.c_str(), recent_count + j);
    }
}

// Leaves just the grid of current_tab visible. It must run after anything that shows the children
// as a whole, as show() does.
void PREFERENCES_DIALOG::show_current_tab()
{
    for (int32_t tab = 1; tab <= PREFERENCES_TAB_COUNT; ++tab) {
        WM_GRID *grid = grids[tab - 1];
        if (!grid)
            continue;
        if (tab == current_tab)
            grid->show(true);
        else
            grid->hide(false, true);
    }
}
