// select_file_dialog.cpp - the chooser's layout, list, toolbar and sub-dialogs.
#include "dialogs/game/select_file_dialog.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <strings.h>

#include "app/paths_files.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "platform/file_ops.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/message_box.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Shows a folder's contents or the list of drives in a grid and lets the user choose a file, a
// folder or a name to save under. Clicks, menu commands and prompt answers arrive in
// handle_callback, which mostly changes current_folder or chosen_name and raises request flags.
// The next monitor pass acts on those flags and calls refresh_list, which replaces the grid. The
// flags add_to_visited and keep_scroll apply to one refresh and are reset by it.
// store_recent_paths writes the current folder to the settings that setup and read_favorites read.
constexpr int SELECT_FILE_DEFAULT_WIDTH = 720;
constexpr int SELECT_FILE_DEFAULT_CONTROL_HEIGHT = 24;
// Indexes into toolbar, which handle_callback compares with the source of a call. The order on
// screen comes from the calls in create_toolbar, not from these numbers.
constexpr int TOOLBAR_UP = 0, TOOLBAR_PREVIOUS = 1, TOOLBAR_NEXT = 2, TOOLBAR_NEW_FOLDER = 3,
              TOOLBAR_OPEN = 4, TOOLBAR_FILTER = 5;

int select_file_text_width(const WM_STYLE_SET *set, const char *text)
{
    int width = 0, height = 0;
    measure_text(set, text, &width, &height);
    return width;
}

// A text equal to the ending also counts as a match, so callers that need something before it test
// the length themselves.
bool select_file_ends_with_ignoring_case(const std::string &text, const char *ending)
{
    const size_t length = std::strlen(ending);
    return text.size() >= length && strcasecmp(text.c_str() + text.size() - length, ending) == 0;
}

// The endings have four characters, so the length test refuses a bare ".png" while "a.PNG" passes.
bool is_picture_name(const char *name)
{
    const std::string text(name);
    return text.size() > 4
           && (select_file_ends_with_ignoring_case(text, ".png") || select_file_ends_with_ignoring_case(text, ".jpg")
               || select_file_ends_with_ignoring_case(text, ".pcx"));
}

// "[ / ]": the drive root without a trailing "/", unless it is the root.
std::string drive_caption(const char *root)
{
    std::string path(root);
    // "C:\" becomes "[ C: ]"; the size test is what keeps "/" from becoming empty.
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return "[ " + path + " ]";
}

// Replaces the first component of four or more characters between two "/"
// by "..."; the part before the first "/" and the last component stay.
bool shorten_one_component(std::string *path)
{
    // One call changes at most one component. "/home/projects/data" becomes "/.../projects/data",
    // then "/.../.../data", and a third call returns false because "data" is the last component.
    // An earlier "..." has three characters and is passed over, which is what lets a caller loop
    // on the result.
    size_t start = path->find('/');
    while (start != std::string::npos) {
        const size_t end = path->find('/', start + 1);
        if (end == std::string::npos)
            return false;
        if (end - start - 1 >= 4 && path->compare(start + 1, end - start - 1, "...") != 0) {
            path->replace(start + 1, end - start - 1, "...");
            return true;
        }
        start = end;
    }
    return false;
}

std::string local_time_text(int64_t seconds)
{
    const time_t moment = static_cast<time_t>(seconds);
    struct tm parts {};
    // A time that cannot be converted gives an empty text instead of a date made from zeroed
    // parts.
    if (!localtime_r(&moment, &parts))
        return std::string();
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

// Slot 0 is the newest folder; with the key "RECENT_PATH" its entry is "RECENT_PATH_0".
std::string recent_entry_key(const std::string &purpose_key, int index)
{
    return purpose_key + "_" + std::to_string(index);
}

std::string favorite_key(int index)
{
    return "path_" + std::to_string(index);
}

// A stored folder read back; outside data, so an unknown root fails.
bool folder_from_stored(const std::string &stored, FOLDER *folder)
{
    if (stored.empty())
        return false;
    // The path is read into a local folder first, so a failed read leaves the caller's folder
    // unchanged.
    FOLDER read;
    if (!read.set_path(stored.c_str(), FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
        return false;
    folder->assign(read);
    return true;
}

}  // namespace

// Cuts, checks, filters and repairs a typed name, in that order, and writes *name only on success.
// On a refusal it shows the message itself, so the caller just has to stop.
bool typed_folder_name(const char *typed, int maximum_length, std::string *name)
{
    std::string text = typed ? typed : "";
    // A negative maximum means no limit. The cut comes first, so characters beyond the limit play
    // no part in the checks below.
    if (maximum_length >= 0 && text.size() > static_cast<size_t>(maximum_length))
        text.resize(static_cast<size_t>(maximum_length));
    // Tested on the text before filtering, so that a character the filter drops cannot hide a
    // separator: "a/b" is refused and does not turn into "ab". The search for ".." covers the
    // whole name, so "a..b" is refused too.
    bool is_valid = text.find('/') == std::string::npos && text.find('\\') == std::string::npos
                    && text.find("..") == std::string::npos;
    std::string filtered;
    for (const char character : text) {
        // The cast matters where char is signed: bytes above 127 would otherwise reach the filter
        // as negative values.
        if (text_edit_name_filter(static_cast<uint8_t>(character)))
            filtered += character;
    }
    // make_valid_file_name edits a C string in place, hence the writable buffer with its own
    // terminator.
    std::vector<char> buffer(filtered.begin(), filtered.end());
    buffer.push_back('\0');
    make_valid_file_name(buffer.data(), false);
    filtered = buffer.data();
    // Repeated after the filter and the repair, since either may leave nothing, or just dots, of a
    // name that passed the first test.
    if (filtered.empty() || filtered == "." || filtered == "..")
        is_valid = false;
    if (!is_valid) {
        error_msgbox(INVALID_NAME_MESSAGE, typed);
        return false;
    }
    *name = filtered;
    return true;
}

// The variant with a help button, which leaves the position to the base. start_folder is
// initialised ahead of the body because setup copies from it.
SELECT_FILE_DIALOG::SELECT_FILE_DIALOG(const char *title, const FOLDER &start,
                                       const char *default_file_name, uint8_t mode_flags,
                                       const char *extension, const char *purpose,
                                       intptr_t help_data, intptr_t help_id,
                                       const char *positive_caption, intptr_t positive_data,
                                       intptr_t positive_id, intptr_t cancel_data,
                                       intptr_t cancel_id, WM_CALLBACK callback)
    : DIALOG_BASE(style_constant_or("SELECT_FILE_DIALOG_WIDTH", SELECT_FILE_DEFAULT_WIDTH), SELECT_FILE_DIALOG_HEIGHT,
                  title ? title : "", {"Help", help_data, help_id, DIALOG_BUTTON_HELP},
                  {positive_caption ? positive_caption : "OK", positive_data, positive_id,
                   DIALOG_BUTTON_POSITIVE},
                  {"Cancel", cancel_data, cancel_id, DIALOG_BUTTON_NEGATIVE}, callback),
      start_folder(start)
{
    base_title = title ? title : "";
    mode = mode_flags;
    extension_text = extension ? extension : "";
    // The purpose keeps separate lists of recent folders: "LOGO" gives "LOGO_RECENT_PATH", while
    // null or empty uses the shared "RECENT_PATH". It has to be set before setup, which reads the
    // newest entry under this key.
    purpose_key = purpose && *purpose ? std::string(purpose) + "_RECENT_PATH" : "RECENT_PATH";
    setup(default_file_name);
}

// The variant whose buttons come ready made from the opener and which has no help button. Its body
// must stay in step with the other constructor, as setup relies on the same four members.
SELECT_FILE_DIALOG::SELECT_FILE_DIALOG(const char *title, const FOLDER &start,
                                       const char *default_file_name, uint8_t mode_flags,
                                       const char *extension, const char *purpose,
                                       const DIALOG_BUTTON_SPEC &positive,
                                       const DIALOG_BUTTON_SPEC &cancel, WM_CALLBACK callback)
    : DIALOG_BASE(-1, -1, style_constant_or("SELECT_FILE_DIALOG_WIDTH", SELECT_FILE_DEFAULT_WIDTH),
                  SELECT_FILE_DIALOG_HEIGHT, title ? title : "", positive, cancel, callback),
      start_folder(start)
{
    base_title = title ? title : "";
    mode = mode_flags;
    extension_text = extension ? extension : "";
    purpose_key = purpose && *purpose ? std::string(purpose) + "_RECENT_PATH" : "RECENT_PATH";
    setup(default_file_name);
}

// The caller owns the result. No default name is passed, so outside folder mode the positive
// button starts disabled until a file is clicked or a name is typed.
std::unique_ptr<SELECT_FILE_DIALOG> SELECT_FILE_DIALOG::SELECT_FILE_DIALOG_no_help(
    const char *title, const FOLDER &start, uint8_t mode_flags, const char *extension,
    const char *purpose, const char *positive_caption, intptr_t positive_data,
    intptr_t positive_id, intptr_t cancel_data, intptr_t cancel_id, WM_CALLBACK callback)
{
    return std::unique_ptr<SELECT_FILE_DIALOG>(new SELECT_FILE_DIALOG(
        title, start, nullptr, mode_flags, extension, purpose,
        {positive_caption ? positive_caption : "OK", positive_data, positive_id,
         DIALOG_BUTTON_POSITIVE},
        {"Cancel", cancel_data, cancel_id, DIALOG_BUTTON_NEGATIVE}, callback));
}

SELECT_FILE_DIALOG::~SELECT_FILE_DIALOG()
{
    // open_text_prompt gives the prompt the address of this member, so the tie is cut before the
    // member goes away; a prompt that outlived this dialog could otherwise write to freed memory.
    forget_holder(prompt);
}

// Runs once from the constructors. Folder, name and history come first, then the widgets, then the
// list's measurements; refresh_list has to be last because it needs the path line and divides by
// visible_rows.
void SELECT_FILE_DIALOG::setup(const char *default_file_name)
{
    set_usage_id(SELECT_FILE_DIALOG_ID);
    current_folder.assign(start_folder);
    listed_folder.assign(start_folder);
    chosen_name = default_file_name ? default_file_name : "";
    if (chosen_name.size() > SELECT_FILE_NAME_LENGTH)
        chosen_name.resize(SELECT_FILE_NAME_LENGTH);
    visited.clear();
    visited_cursor = 0;
    // Makes the first refresh_list put the opening folder into the empty history, so that Previous
    // and Next have something to return to.
    add_to_visited = true;
    if (mode & SELECT_FILE_RECENT) {
        const std::string recent =
            read_paths_setting(RECENT_PATHS_FILE_NAME, recent_entry_key(purpose_key, 0).c_str());
        // start_folder itself is not replaced by the recent folder: it remains the place to fall
        // back to when a drive or subfolder cannot be entered later.
        if (!folder_from_stored(recent, &current_folder))
            current_folder.assign(start_folder);
    }
    const int control_height = style_constant_or("DIALOG_DEFAULT_CONTROL_HEIGHT", SELECT_FILE_DEFAULT_CONTROL_HEIGHT);
    create_toolbar(control_height);
    WM_MANAGER *holder = content();
    const int gap = vertical_gap();
    path_script = new WM_SCRIPT(dialog_style("DIALOG_LABEL_LEFT_ALIGNED"), 0, control_height + gap,
                                holder->width - 1, 2 * control_height + gap - 1, "");
    path_script->draw_background = false;
    holder->add_child(path_script, true);
    create_bottom_row(control_height, default_file_name);
    list_left = 0;
    list_top = 2 * (control_height + gap);
    list_width = holder->width;
    const int bottom_top = holder->height - control_height;
    // Rounds down to whole rows so that none is cut off. With controls of 24, gaps of 6 and a
    // holder 400 high, list_top is 60, the bottom row starts at 376, and (376 - 6 - 60) / 24 gives
    // 12 rows and a height of 288. The minimum of 1 also protects the division in refresh_list.
    visible_rows = std::max(1, (bottom_top - gap - list_top) / control_height);
    list_height = visible_rows * control_height;
    update_positive_button();
    refresh_list();
}

// Places the controls from left to right; both helpers advance left, so the order of the calls
// below is the order on screen.
void SELECT_FILE_DIALOG::create_toolbar(int control_height)
{
    WM_MANAGER *holder = content();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int gap = horizontal_gap();
    const WM_STYLE_SET *button_style = dialog_style("DIALOG_BUTTON_NORMAL");
    const WM_STYLE_SET *menu_style = dialog_style("DIALOG_BUTTON_NORMAL_MENU");
    int left = 0;
    auto add_button = [&](int index, const char *caption) {
        // Coordinates include their last pixel: a text 30 wide gives a width of 34, covering 0 to
        // 33, and the next control starts at 34 plus the gap.
        const int width = select_file_text_width(button_style, caption) + 4;
        toolbar[index] = new WM_BUTTON(self, handle_callback, left, 0, left + width - 1,
                                       control_height - 1, button_style, caption);
        holder->add_child(toolbar[index], true);
        left += width + gap;
    };
    auto add_menu = [&](const char *caption) {
        const int width = select_file_text_width(menu_style, caption) + 22;   // room for the arrow
        auto *menu = new WM_MENU(left, 0, left + width - 1, control_height - 1, menu_style, caption,
                                 MENU_BELOW, dialog_style("DIALOG_MENU_POPUP"), dialog_style("DIALOG_MENU_ITEM"),
                                 dialog_style("DIALOG_MENU_ITEM_ALTERNATE"), dialog_style("DIALOG_MENU_SEPARATOR"),
                                 dialog_style("DIALOG_MENU_SCROLL_UP"), dialog_style("DIALOG_MENU_SCROLL_DOWN"),
                                 nullptr);
        // Without the skin image the menu still works; its width keeps the room for the arrow
        // either way.
        if (const IMAGE *arrow = get_skin_image("MENU_ARROW_DOWN"))
            menu->set_image(arrow);
        holder->add_child(menu, true);
        left += width + gap;
        return menu;
    };
    add_button(TOOLBAR_UP, "Up");
    add_button(TOOLBAR_PREVIOUS, "Previous");
    add_button(TOOLBAR_NEXT, "Next");
    favorites_control = add_menu("Favorites");
    // Has to follow the line above, because it adds its items to favorites_control;
    // fill_drives_menu depends on drives_control in the same way.
    read_favorites();
    add_button(TOOLBAR_NEW_FOLDER, "New folder");
    add_button(TOOLBAR_OPEN, "Open");
    drives_control = add_menu("Drives");
    fill_drives_menu();
    add_button(TOOLBAR_FILTER, "Filter");
}

void SELECT_FILE_DIALOG::fill_drives_menu()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int count = count_drives();
    for (int i = 0; i < count; ++i) {
        const char *root = get_drive_path(i);
        // A drive without a path is skipped but its number is not reused, since go_to_drive hands
        // that number back to set_to_drive.
        if (root)
            drives_control->add_command_item(drive_caption(root).c_str(), handle_callback, self,
                                             SELECT_FILE_FIRST_DRIVE + i, false);
    }
}

// Fills shortcuts with the standard folders first and the stored favourites after them, then makes
// one menu item for each. An item's code is its position in shortcuts, so the vector must not be
// reordered once the menu exists.
void SELECT_FILE_DIALOG::read_favorites()
{
    shortcuts.clear();
    for (int32_t i = 0; i < standard_folders.count(); ++i) {
        const STANDARD_FOLDER *standard = standard_folders.get(i);
        if (!standard)
            continue;
        auto shortcut = std::make_unique<FOLDER_SHORTCUT>();
        shortcut->folder.assign(standard->folder);
        shortcut->caption.assign(standard->name);
        shortcut->standard = 1;
        shortcuts.push_back(std::move(shortcut));
    }
    // Taken between the two loops, this marks where the user's own favourites begin;
    // store_recent_paths rewrites entries from here on and leaves the standard ones out of the
    // file.
    standard_shortcut_count = shortcuts.size();
    for (int n = 0; n < SELECT_FILE_FAVORITE_COUNT; ++n) {
        const std::string stored =
            read_paths_setting(FAVORITE_PATHS_FILE_NAME, favorite_key(n).c_str());
        auto shortcut = std::make_unique<FOLDER_SHORTCUT>();
        if (!folder_from_stored(stored, &shortcut->folder))
            continue;   // gone folders are dropped at the next rewrite
        shortcut->caption.set(shortcut->folder.path());
        shortcuts.push_back(std::move(shortcut));
    }
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    for (size_t i = 0; i < shortcuts.size(); ++i) {
        const FOLDER_SHORTCUT &shortcut = *shortcuts[i];
        // With three standard folders, the item at index 3, the first stored one, gets a
        // separator. With none there is nothing to divide, so index 0 gets no separator from this
        // rule.
        const bool separator = shortcut.separator_before
                               || (i == standard_shortcut_count && standard_shortcut_count > 0);
        favorites_control->add_command_item(shortcut.caption.c_str(), handle_callback, self,
                                            SELECT_FILE_FIRST_FAVORITE + static_cast<intptr_t>(i),
                                            separator);
    }
}

// Save mode gets a name field and the other modes an information line. The one not made stays
// null, which is why other methods test these pointers before use.
void SELECT_FILE_DIALOG::create_bottom_row(int control_height, const char *default_file_name)
{
    WM_MANAGER *holder = content();
    const int top = holder->height - control_height;
    if (mode & SELECT_FILE_SAVE) {
        name_label = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), 0, top, -1, holder->height - 1,
                                   "Enter file name:");
        name_label->draw_background = false;
        holder->add_child(name_label, true);
        // The label is built with -1 as its right edge, so its width is read back afterwards and
        // the field takes the rest, at least one pixel.
        const int left = name_label->width + horizontal_gap();
        name_edit = new WM_TEXT_EDIT(reinterpret_cast<intptr_t>(this), handle_callback,
                                     dialog_style("DIALOG_TEXT_EDIT"), left, top,
                                     std::max(1, holder->width - left), SELECT_FILE_NAME_LENGTH,
                                     default_file_name ? default_file_name : "");
        // Typing must reach handle_callback, which copies the text to chosen_name and switches the
        // positive button; otherwise both would lag behind the field.
        name_edit->notify_on_change = true;
        use_name_filter(name_edit);
        holder->add_child(name_edit, true);
    } else {
        info_script = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), 0, top, holder->width - 1,
                                    holder->height - 1, "");
        info_script->draw_background = false;
        holder->add_child(info_script, true);
    }
}

// Folder mode needs no name, save mode needs one that is not empty, and opening also needs the
// name to be in the current listing. After "Up", for example, a chosen name is kept, but the
// button is disabled if the parent folder has no such file.
void SELECT_FILE_DIALOG::update_positive_button()
{
    const bool enabled = (mode & SELECT_FILE_FOLDERS) != 0
                         || (!chosen_name.empty()
                             && (selected_file_present || (mode & SELECT_FILE_SAVE) != 0));
    set_button_enabled(enabled, DIALOG_BUTTON_POSITIVE);
}

void SELECT_FILE_DIALOG::show_path()
{
    if (drives_mode) {
        path_script->set_text("");
        return;
    }
    std::string path = current_folder.path();
    std::replace(path.begin(), path.end(), '\\', '/');
    // A bare "C:" is shown as "C:/", like other roots.
    if (path.size() == 2 && path[1] == ':')
        path += "/";
    const int room = content()->width - 1;
    const WM_STYLE_SET *label_style = dialog_style("DIALOG_LABEL_LEFT_ALIGNED");
    // Shortens one component at a time, from the left, until the path fits. The loop ends because
    // each success leaves one component fewer to shorten; a path that still does not fit is shown
    // as it is.
    while (select_file_text_width(label_style, path.c_str()) > room && shorten_one_component(&path)) {
    }
    path_script->set_text(path.c_str());
}

bool SELECT_FILE_DIALOG::lists_file(const char *name) const
{
    if ((mode & SELECT_FILE_PICTURES) && !is_picture_name(name))
        return false;
    // In this mode extension_text holds a whole file name and not an ending.
    if ((mode & SELECT_FILE_EXACT_NAME) && strcasecmp(name, extension_text.c_str()) != 0)
        return false;
    return true;
}

// Adds a row below the last one. The value comes back to handle_callback as extra, where its range
// tells a drive from a folder entry.
void SELECT_FILE_DIALOG::add_row(const char *caption, const char *style_name, intptr_t value)
{
    const int row = grid->get_row_count();
    grid->set_cell_button(0, row, caption, dialog_style(style_name), handle_callback,
                          reinterpret_cast<intptr_t>(this), value, BUTTON_ON_RELEASE);
}

// Replaces the grid and the entries behind it. Clicks on rows ask for this through
// rebuild_requested instead of calling it, because the button whose callback is running belongs to
// the grid removed here.
void SELECT_FILE_DIALOG::refresh_list()
{
    // Must be cleared before listing, as list_folder sets it again if the chosen file is found.
    selected_file_present = false;
    if (add_to_visited) {
        // A new visit goes to the end even when the cursor stands further back: with A, B, C and
        // the cursor on B, opening D gives A, B, C, D and moves the cursor to D.
        visited.push_back(current_folder);
        visited_cursor = visited.size() - 1;
    }
    // Recording is the rule, and a caller that does not want it has to clear the flag for its own
    // refresh.
    add_to_visited = true;
    show_path();
    if (!(mode & SELECT_FILE_SAVE) && info_script)
        info_script->set_text("");

    WM_MANAGER *holder = content();
    int32_t scroll = 0;
    if (grid) {
        // Read while the old grid still exists; it is applied to the new one after the rows are
        // in, and then just when keep_scroll was set.
        scroll = grid->scroll_value();
        holder->remove_child(grid, true, false);
        grid = nullptr;
    }
    grid = new WM_GRID(list_left, list_top, list_left + list_width - 1, list_top + list_height - 1,
                       list_height / visible_rows, 1, nullptr, dialog_style("DIALOG_LIST_GRID"),
                       dialog_style("DIALOG_LIST_SCROLLBAR"));
    holder->add_child(grid, true);
    // The entries copy this folder, so a later change of current_folder does not alter what the
    // visible rows refer to. file_list is emptied along with the grid because row values are
    // indexes into it.
    listed_folder.assign(current_folder);
    file_list.clear();

    if (drives_mode)
        list_drives();
    else
        list_folder();
    if (keep_scroll)
        grid->set_parameter(scroll);
    keep_scroll = false;
    update_positive_button();
}

void SELECT_FILE_DIALOG::list_drives()
{
    const int count = count_drives();
    for (int i = 0; i < count; ++i) {
        // Drives use values below zero, so they cannot meet the row codes: drive 0 has -1 and
        // drive 2 has -3. file_list stays empty in this mode.
        if (const char *root = get_drive_path(i))
            add_row(drive_caption(root).c_str(), "DIALOG_LIST_ITEM", -1 - i);
    }
}

// Lists folders in the first pass and files in the second, opening the folder again for each. The
// row count runs on through both, so that a button's value minus SELECT_FILE_FIRST_ROW is the
// entry's index in file_list; add_row and push_back must stay paired.
void SELECT_FILE_DIALOG::list_folder()
{
    const char *pattern = filter_text.empty() ? nullptr : filter_text.c_str();
    int rows = 0;
    for (int pass = 0; pass < 2; ++pass) {
        FOLDER_LISTING_PTR listing =
            open_folder_listing(listed_folder, pattern, false, MATCH_CONTAINS_IGNORE_CASE, false);
        if (!listing)
            return;   // a folder that cannot be read lists nothing
        FOLDER_ENTRY found;
        while (next_folder_entry(listing.get(), &found)) {
            if (found.hidden_or_system || found.is_folder != (pass == 0))
                continue;
            if (pass == 1 && !lists_file(found.name))
                continue;
            auto entry = std::make_unique<FILE_LIST_ENTRY>();
            entry->folder.assign(listed_folder);
            entry->name.set(found.name);
            entry->is_folder = found.is_folder ? 1 : 0;
            // Larger sizes are held at the 32-bit maximum: 5,000,000,000 bytes becomes
            // 4,294,967,295 and does not wrap round to 705,032,704.
            entry->size = static_cast<uint32_t>(std::min<int64_t>(found.size, UINT32_MAX));
            entry->modified = static_cast<int32_t>(found.time);
            const intptr_t value = SELECT_FILE_FIRST_ROW + rows;
            // Upper and lower case count here, unlike in lists_file. A folder of the same name
            // matches as well, but it does not set selected_file_present.
            const bool is_choice = chosen_name == found.name;
            if (pass == 0) {
                add_row(("/" + std::string(found.name)).c_str(), "DIALOG_LIST_ITEM", value);
            } else if (mode & (SELECT_FILE_SAVE | SELECT_FILE_FOLDERS)) {
                // Grey rows still carry their value: in save mode a click on one takes over its
                // name, while in folder mode click_row ignores it.
                add_row(found.name, "DIALOG_LIST_ITEM_GREYED_OUT", value);
            } else {
                if (is_choice)
                    selected_file_present = true;
                add_row(found.name, is_choice ? "DIALOG_LIST_ITEM_HIGHLIGHTED" : "DIALOG_LIST_ITEM",
                        value);
            }
            if (is_choice && !(mode & SELECT_FILE_SAVE))
                show_entry_info(*entry);
            file_list.push_back(std::move(entry));
            ++rows;
            // The note's value is one past the last entry, so the range check in click_row turns a
            // click on it into nothing.
            if (rows > SELECT_FILE_MAX_ROWS - 1) {
                add_row(SELECT_FILE_TOO_MANY_NOTE, "DIALOG_LIST_ITEM_HIGHLIGHTED",
                        SELECT_FILE_FIRST_ROW + rows);
                return;
            }
        }
    }
}

void SELECT_FILE_DIALOG::show_entry_info(const FILE_LIST_ENTRY &entry)
{
    if (!info_script)
        return;
    char text[600];
    std::snprintf(text, sizeof text, "\"%s\", Size: %s, Date: %s", entry.name.c_str(),
                  format_byte_size(entry.size), local_time_text(entry.modified).c_str());
    info_script->set_text(text);
}

// Gives the name with the extension added where it is missing, and an empty text in folder mode.
// The pointer leads into one of 32 static buffers shared by all dialogs and is overwritten 32
// calls later, so a caller that keeps the name must copy it.
const char *SELECT_FILE_DIALOG::get_selected_file() const
{
    static std::array<std::array<char, SELECT_FILE_NAME_LENGTH + 1>, 32> ring{};
    static size_t next = 0;
    char *buffer = ring[next].data();
    next = (next + 1) % ring.size();
    std::string result;
    if (!(mode & SELECT_FILE_FOLDERS)) {
        result = chosen_name;
        // With ".png", "logo" becomes "logo.png" and "logo.PNG" stays as it is. A name that is
        // just ".png" is no longer than the ending, so it counts as having none.
        if (!result.empty() && !extension_text.empty()
            && !(result.size() > extension_text.size()
                 && select_file_ends_with_ignoring_case(result, extension_text.c_str())))
            result += extension_text;
    }
    std::snprintf(buffer, SELECT_FILE_NAME_LENGTH + 1, "%s", result.c_str());
    return buffer;
}

// Gives the name as chosen or typed, without the extension that get_selected_file adds.
void SELECT_FILE_DIALOG::get_selected_file_name(VOND_STRING *name) const
{
    if (name)
        name->set(mode & SELECT_FILE_FOLDERS ? "" : chosen_name.c_str());
}

// A move-to-front list of five per purpose, and the ten newest favourites.
void SELECT_FILE_DIALOG::store_recent_paths()
{
    // The stored form is the one folder_from_stored reads back, and it describes current_folder at
    // the time of the call.
    const std::string stored = current_folder.split_root();
    std::string entries[SELECT_FILE_RECENT_COUNT];
    for (int k = 0; k < SELECT_FILE_RECENT_COUNT; ++k)
        entries[k] = read_paths_setting(RECENT_PATHS_FILE_NAME,
                                        recent_entry_key(purpose_key, k).c_str());
    // A folder already in front needs no writing.
    if (strcasecmp(entries[0].c_str(), stored.c_str()) != 0) {
        // The slot to give up is the first that is empty or already holds this folder. With A, B,
        // C, D, E stored, choosing C gives up slot 2 and leads to C, A, B, D, E; choosing F gives
        // up slot 4 and leads to F, A, B, C, D.
        int free_slot = SELECT_FILE_RECENT_COUNT - 1;   // none free: the oldest goes
        for (int k = 0; k < SELECT_FILE_RECENT_COUNT; ++k) {
            if (entries[k].empty() || strcasecmp(entries[k].c_str(), stored.c_str()) == 0) {
                free_slot = k;
                break;
            }
        }
        // Moves the entries before that slot one place down. They come from the array read above,
        // so the order of the writes cannot lose one.
        for (int j = free_slot - 1; j >= 0; --j) {
            if (!entries[j].empty())
                write_paths_setting(RECENT_PATHS_FILE_NAME,
                                    recent_entry_key(purpose_key, j + 1).c_str(),
                                    entries[j].c_str());
        }
        write_paths_setting(RECENT_PATHS_FILE_NAME, recent_entry_key(purpose_key, 0).c_str(),
                            stored.c_str());
    }

    // A folder already among the stored favourites leaves that file untouched, so favourites keep
    // their order where recent folders move to the front. Standard folders are not compared.
    for (size_t i = standard_shortcut_count; i < shortcuts.size(); ++i) {
        if (strcasecmp(shortcuts[i]->folder.path(), current_folder.path()) == 0)
            return;
    }
    write_paths_setting(FAVORITE_PATHS_FILE_NAME, favorite_key(0).c_str(), stored.c_str());
    // Slot 0 has just been written, so the old favourites follow from slot 1; when the list is
    // full, the last one falls out.
    int written = 1;
    for (size_t i = standard_shortcut_count;
         i < shortcuts.size() && written < SELECT_FILE_FAVORITE_COUNT; ++i, ++written)
        write_paths_setting(FAVORITE_PATHS_FILE_NAME, favorite_key(written).c_str(),
                            shortcuts[i]->folder.split_root().c_str());
    // Needed because read_favorites skips folders that are gone. With four stored and two gone,
    // the new list fills slots 0 to 2, and slot 3 would otherwise keep its old text.
    for (; written < SELECT_FILE_FAVORITE_COUNT; ++written)
        write_paths_setting(FAVORITE_PATHS_FILE_NAME, favorite_key(written).c_str(), "");
}

// Carries out what the callbacks asked for. Confirming comes first and returns at once, leaving
// the other requests for a later pass. Clearing the name precedes the rebuild, because the listing
// highlights by chosen_name.
int SELECT_FILE_DIALOG::monitor()
{
    if (start_click_timer) {
        // click_row compares with the time of the previous click, so the new time is stored here,
        // after click_row has finished.
        start_click_timer = false;
        last_click_time = get_tick_count_ms();
        has_clicked = true;
    }
    if (confirm_requested) {
        confirm_requested = false;
        return trigger_button(DIALOG_BUTTON_POSITIVE);
    }
    if (clear_name_requested) {
        clear_name_requested = false;
        // In save mode the typed name survives a change of folder, so the user can look for a
        // place to put it.
        if (!(mode & SELECT_FILE_SAVE)) {
            chosen_name.clear();
            if (name_edit)
                name_edit->set_text("");
        }
    }
    if (rebuild_requested) {
        rebuild_requested = false;
        refresh_list();
    }
    return DIALOG_BASE::monitor();
}

// The answer returns to this dialog's handle_callback under the two given codes. Empty text is
// allowed because an empty filter means none; an empty folder name is refused later by
// typed_folder_name.
void SELECT_FILE_DIALOG::open_text_prompt(const char *title, const char *message,
                                          const char *label, const char *default_text,
                                          int maximum_length, const char *positive,
                                          intptr_t positive_value, intptr_t negative_value)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *dialog = new ENTER_TEXT_DIALOG(
        nullptr, title, message, label, default_text, maximum_length, ENTER_TEXT_ALLOW_EMPTY,
        {"Cancel", self, negative_value, DIALOG_BUTTON_NEGATIVE},
        {positive, self, positive_value, DIALOG_BUTTON_POSITIVE}, handle_callback);
    // Fills the member prompt, which prompt_text and the new-folder branch of handle_callback
    // read.
    dialog->remember_in(&prompt);
    add_dialog_to_screen(dialog, this, false);
    dialog->show(true);
}

const std::string SELECT_FILE_DIALOG::prompt_text() const
{
    // The cast yields null when no prompt is open, and the text is then empty.
    const auto *text_dialog = dynamic_cast<const ENTER_TEXT_DIALOG *>(prompt);
    return text_dialog ? text_dialog->get_text() : "";
}

// The name stays inside the current folder: a name with a separator or
// ".." is refused before anything is made.
int SELECT_FILE_DIALOG::create_folder()
{
    std::string name;
    // A refused name leaves the prompt open, so the user can correct it.
    if (!typed_folder_name(prompt_text().c_str(), SELECT_FILE_NAME_LENGTH, &name))
        return PMC_NOTHING;
    // The attempt is made on a copy, so current_folder moves only after the new folder has been
    // made and entered.
    FOLDER probe(current_folder);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const DIALOG_BUTTON_SPEC ok{"OK", self, SELECT_FILE_MESSAGE_OK, DIALOG_BUTTON_POSITIVE};
    char text[600];
    // Passing false enters the folder just if it exists, which serves as the test for a duplicate;
    // the second call, with true, makes it.
    if (probe.enter_subfolder(name.c_str(), false)) {
        std::snprintf(text, sizeof text, "The folder '%s' already exists in this location.",
                      name.c_str());
        auto *box = new MESSAGE_BOX("Folder Already Exists", text, nullptr, &ok, 1, handle_callback);
        add_dialog_to_screen(box, this, false);
        box->show(true);
        return PMC_NOTHING;
    }
    if (!probe.enter_subfolder(name.c_str(), true)) {
        std::snprintf(text, sizeof text, "The folder '%s' could not be created in this location.",
                      name.c_str());
        auto *box = new MESSAGE_BOX("Unable To Create Folder", text, nullptr, &ok, 1, handle_callback);
        add_dialog_to_screen(box, this, false);
        box->show(true);
        return PMC_NOTHING;
    }
    current_folder.assign(probe);
    add_to_visited = true;
    // Can be called directly: the click came from the prompt's button, so the grid replaced here
    // is not the one handling it.
    refresh_list();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// Steps through the history and wraps at both ends: with three folders, Previous from 0 goes to 2
// and Next from 2 goes to 0. Recording is turned off, or the step itself would add an entry and
// move the end.
void SELECT_FILE_DIALOG::go_to_visited(int step)
{
    if (visited.empty())
        return;
    if (step < 0)
        visited_cursor = visited_cursor == 0 ? visited.size() - 1 : visited_cursor - 1;
    else
        visited_cursor = visited_cursor + 1 >= visited.size() ? 0 : visited_cursor + 1;
    current_folder.assign(visited[visited_cursor]);
    drives_mode = false;
    add_to_visited = false;
    rebuild_requested = true;
}

void SELECT_FILE_DIALOG::go_to_drive(int index)
{
    if (current_folder.set_to_drive(index)) {
        drives_mode = false;
    } else {
        // A drive that cannot be opened brings up the list of drives, with current_folder put back
        // to a known place in case the attempt changed it.
        drives_mode = true;
        current_folder.assign(start_folder);
    }
    clear_name_requested = true;
    rebuild_requested = true;
}

void SELECT_FILE_DIALOG::click_row(int index)
{
    // Also catches the note about too many rows, whose index equals the size of file_list.
    if (index < 0 || static_cast<size_t>(index) >= file_list.size())
        return;
    const FILE_LIST_ENTRY &entry = *file_list[static_cast<size_t>(index)];
    // A first click never confirms, whatever the clock says since start-up.
    if (index == last_clicked_index && has_clicked) {
        // A second click on the same row within the time limit confirms, provided the positive
        // button is enabled. In folder mode a file row cannot confirm, since files are no choice
        // there.
        if (get_tick_count_ms() < last_click_time + SELECT_FILE_DOUBLE_CLICK_MS
            && (entry.is_folder || !(mode & SELECT_FILE_FOLDERS)) && is_positive_button_enabled())
            confirm_requested = true;
    } else {
        last_clicked_index = index;
    }
    // Set for each click on an entry, so the limit runs from the latest click and not from the
    // first.
    start_click_timer = true;
    if (entry.is_folder) {
        // The folder may have gone since it was listed; the dialog then returns to start_folder.
        FOLDER next(entry.folder);
        if (next.enter_subfolder(entry.name.c_str(), false))
            current_folder.assign(next);
        else
            current_folder.assign(start_folder);
        clear_name_requested = true;
        add_to_visited = true;
        rebuild_requested = true;
        return;
    }
    // Files are shown in folder mode for orientation, so a click changes neither the name nor the
    // list.
    if (mode & SELECT_FILE_FOLDERS)
        return;
    chosen_name = entry.name.c_str();
    if (name_edit)
        name_edit->set_text(chosen_name.c_str());
    // The folder stays the same and the rebuild serves the highlight, information line and button,
    // so the scroll position is kept and no visit is recorded.
    keep_scroll = true;
    add_to_visited = false;
    rebuild_requested = true;
}

// Receives the calls of the list, toolbar, menus and name field, and also those of the prompts and
// message boxes opened here. Sources are compared first, since the toolbar buttons and the field
// are created without a code; the rest is told apart by extra.
int SELECT_FILE_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t extra)
{
    if (!check_callback_arguments("SELECT_FILE_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<SELECT_FILE_DIALOG *>(dialog);
    if (source == self->name_edit) {
        self->chosen_name = self->name_edit->get_text();
        if (self->mode & SELECT_FILE_SAVE)
            self->update_positive_button();
        return PMC_NOTHING;
    }
    if (source == self->toolbar[TOOLBAR_NEW_FOLDER]) {
        self->open_text_prompt("New Folder", nullptr, "Folder Name", "", SELECT_FILE_NAME_LENGTH,
                               "Create", SELECT_FILE_CREATE, SELECT_FILE_CREATE_CANCEL);
        // The prompt is a general one, so the name field's character filter is put on it after it
        // opens.
        if (auto *text_dialog = dynamic_cast<ENTER_TEXT_DIALOG *>(self->prompt))
            use_name_filter(text_dialog->text_field());
        return PMC_NOTHING;
    }
    if (source == self->toolbar[TOOLBAR_FILTER]) {
        self->open_text_prompt("Set Filter",
                               "Set a new filter for file names. Only files which names include "
                               "the search word will be displayed.",
                               "Filter", self->filter_text.c_str(), SELECT_FILE_FILTER_LENGTH, "OK",
                               SELECT_FILE_FILTER_OK, SELECT_FILE_FILTER_CANCEL);
        return PMC_NOTHING;
    }
    if (source == self->toolbar[TOOLBAR_PREVIOUS] || source == self->toolbar[TOOLBAR_NEXT]) {
        self->go_to_visited(source == self->toolbar[TOOLBAR_PREVIOUS] ? -1 : 1);
        return PMC_NOTHING;
    }
    if (source == self->toolbar[TOOLBAR_UP]) {
        // Without a parent the next step up is the list of drives; current_folder then stays where
        // it was.
        if (!self->current_folder.go_to_parent())
            self->drives_mode = true;
        self->rebuild_requested = true;
        return PMC_NOTHING;
    }
    if (source == self->toolbar[TOOLBAR_OPEN]) {
        // Opens the chosen file, or the folder itself while no name is chosen.
        if (!self->chosen_name.empty())
            shell_open(&self->current_folder, self->chosen_name.c_str());
        else
            shell_open_file(self->current_folder);
        return PMC_NOTHING;
    }
    switch (extra) {
    case SELECT_FILE_CREATE: return self->create_folder();
    case SELECT_FILE_CREATE_CANCEL:
    case SELECT_FILE_MESSAGE_OK: return PMC_REMOVE_FROM_DIALOG_STACK;
    case SELECT_FILE_FILTER_OK:
    case SELECT_FILE_FILTER_CANCEL: {
        // Cancel takes the filter off and does not keep the former one. The text has to be read
        // here, before the return value removes the prompt.
        self->filter_text = extra == SELECT_FILE_FILTER_OK ? self->prompt_text() : "";
        if (self->filter_text.size() > SELECT_FILE_FILTER_LENGTH)
            self->filter_text.resize(SELECT_FILE_FILTER_LENGTH);
        // Starts from base_title so that filter notes do not pile up: "Open" with "abc" becomes
        // "Open (Filter: 'abc')".
        std::string title = self->base_title;
        if (!self->filter_text.empty())
            title += " (Filter: '" + self->filter_text + "')";
        self->set_title(title.c_str());
        self->add_to_visited = false;
        self->rebuild_requested = true;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    default: break;
    }
    // These tests rely on the codes rising from favourites to rows to drives, with the fixed codes
    // above handled before them.
    if (extra >= SELECT_FILE_FIRST_FAVORITE && extra < SELECT_FILE_FIRST_ROW) {
        const size_t index = static_cast<size_t>(extra - SELECT_FILE_FIRST_FAVORITE);
        if (index < self->shortcuts.size()) {
            self->current_folder.assign(self->shortcuts[index]->folder);
            self->clear_name_requested = true;
            self->add_to_visited = true;
            self->drives_mode = false;
            self->rebuild_requested = true;
        }
    } else if (extra >= SELECT_FILE_FIRST_ROW && extra < SELECT_FILE_FIRST_DRIVE) {
        self->click_row(static_cast<int>(extra - SELECT_FILE_FIRST_ROW));
    } else if (extra >= SELECT_FILE_FIRST_DRIVE) {
        self->go_to_drive(static_cast<int>(extra - SELECT_FILE_FIRST_DRIVE));
    } else if (extra < 0) {
        // Undoes the numbering of list_drives: -3 gives -1 + 3 = 2.
        self->go_to_drive(static_cast<int>(-1 - extra));
    }
    return PMC_NOTHING;
}
