// load_game_dialog.cpp - the saved-games lists, their buttons, the rename
// and delete steps, and the load of the chosen league.
#include "dialogs/game/load_game_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/dialog_help.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/world/database.h"
#include "model/world/league_folders.h"
#include "model/world/saved_games.h"
#include "platform/file_ops.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/platform_clock.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/message_box.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/folder_copy.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Shows the leagues in the saved-games folder as a favorites list and a list of the others, and
// deletes, renames or loads the chosen one. The lists share one saved-games list object:
// refresh_saved_games rereads it and numbers the entries, setup builds the grids to fit, and
// fill_lists writes the rows. The selection is kept as an entry's slot number, which each refresh
// reassigns. Callbacks mostly change the data and set request flags, and monitor acts on those
// flags in a fixed order on a later pass. The destructor writes the list back if it had been read.
constexpr int LOAD_GAME_DIALOG_WIDTH = 800;
constexpr int LOAD_GAME_ROW_HEIGHT = 20;
constexpr int PICTURE_SIZE = 150;
// Captions, values, the extras array and the states in update_buttons share one index order, so a
// button added or moved here must change in all of them.
constexpr const char *EXTRA_CAPTIONS[5] = {"Delete", "Rename", "Favorites", "Open folder",
                                           "Restore from backup"};
constexpr intptr_t EXTRA_VALUES[5] = {LOAD_GAME_DELETE, LOAD_GAME_RENAME, LOAD_GAME_FAVORITES,
                                      LOAD_GAME_OPEN_FOLDER, LOAD_GAME_RESTORE};
// Weights for the three cells fill_lists writes in each row: game name, main league name and game
// date.
constexpr int16_t COLUMN_WEIGHTS[3] = {2, 3, 1};

int dialog_height()
{
    const IMAGE *screen = widget_target_image();
    // The division comes first and drops the remainder: a height of 800 gives 266 * 2 + 20 = 552,
    // and without a target image 768 gives 532.
    return (screen ? screen->height : 768) / 3 * 2 + 20;
}

bool ends_with_league_ending(const std::string &name)
{
    // The length must be greater, not equal, so a name that is nothing but the ending does not
    // count as a league folder.
    const size_t length = std::strlen(LEAGUE_FOLDER_ENDING);
    return name.size() > length
           && strcasecmp(name.c_str() + name.size() - length, LEAGUE_FOLDER_ENDING) == 0;
}

std::string month_day_year(const CALENDAR_DATE &date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

}  // namespace

std::string backup_status_text(const SAVED_GAME_FILE &entry)
{
    // An unset world_date_a is what marks a league without a backup, so it is tested before any
    // age is worked out.
    if (!entry.world_date_a.is_set())
        return "There is NO BACKUP for this league! Click on 'Help' to learn how to make backups "
               "of your saved games.";
    const int days = entry.game_date.days_between(entry.world_date_b);
    if (days == 0)
        return "The backup, made on " + month_day_year(entry.world_date_a) + ", is up-to-date.";
    std::string text = "The backup is " + std::to_string(days) + " game days old";
    if (days < 10)
        return text + ".";
    // From 10 days on, exclamation marks replace the full stop, one for each 20 days, held between
    // 1 and 10: 15 days give one, 45 give two and 250 give ten.
    return text + std::string(static_cast<size_t>(std::clamp(days / 20, 1, 10)), '!');
}

LOAD_GAME_DIALOG::LOAD_GAME_DIALOG(const char *title)
    : DIALOG_BASE(LOAD_GAME_DIALOG_WIDTH, dialog_height(), title ? title : "",
                  {"Help", LOAD_GAME_HELP, 0, DIALOG_BUTTON_HELP},
                  {"OK", LOAD_GAME_OK, 0, DIALOG_BUTTON_POSITIVE},
                  {"Cancel", LOAD_GAME_CANCEL, 0, DIALOG_BUTTON_NEGATIVE}, forward_to_page_handle)
{
    init(true);
}

LOAD_GAME_DIALOG::LOAD_GAME_DIALOG(const char *title, bool)
    : DIALOG_BASE(LOAD_GAME_DIALOG_WIDTH, dialog_height(), title ? title : "")
{
    init(false);
}

// Builds the dialog without its buttons, lists or setup, for a caller that has a game name and no
// need of the window. The selection stays -1 if the name is null or no present entry has it, and
// load_selected_game then returns false.
std::unique_ptr<LOAD_GAME_DIALOG> LOAD_GAME_DIALOG::LOAD_GAME_DIALOG_for_name(const char *name)
{
    std::unique_ptr<LOAD_GAME_DIALOG> dialog(new LOAD_GAME_DIALOG("", false));
    dialog->selected = -1;
    if (SAVED_GAMES_LIST *list = get_saved_games_list()) {
        for (int32_t i = 0; i < list->count() && name; ++i) {
            const SAVED_GAME_FILE *entry = list->get(i);
            if (entry && !entry->missing && entry->list_slot >= 0
                && entry->game_name.compare_text(name, true) == 0) {
                dialog->selected = entry->list_slot;
                break;
            }
        }
    }
    return dialog;
}

LOAD_GAME_DIALOG::~LOAD_GAME_DIALOG()
{
    // The rename prompt was given the address of this field through remember_in, so the link has
    // to be dropped before the field goes away with the dialog.
    forget_holder(prompt);
    // A list that could not be read is not written over the file.
    SAVED_GAMES_LIST *list = get_saved_games_list();
    if (list && list_was_read)
        save_saved_games_list(*list, saved_games);
}

void LOAD_GAME_DIALOG::init(bool with_buttons)
{
    set_usage_id(LOAD_GAME_DIALOG_ID);
    if (!get_saved_games_list()) {
        error_msgbox("LOAD_GAME_DIALOG::LOAD_GAME_DIALOG - missing saved games list");
        return;
    }
    // Both must be -1 before refresh_saved_games runs, since it first looks up the selected entry
    // to remember its name.
    selected = loaded_index = -1;
    saved_games.set_path("$SAVEDGAMES", FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::CREATE_ROOT);
    if (with_buttons) {
        // The dialog's own address travels as the buttons' user data, and handle_callback casts it
        // back.
        const intptr_t self = reinterpret_cast<intptr_t>(this);
        for (int i = 0; i < 5; ++i)
            extras[i] = add_button({EXTRA_CAPTIONS[i], self, EXTRA_VALUES[i], DIALOG_BUTTON_OTHER},
                                   handle_callback);
        layout_buttons();
    }
    // Nothing has been changed in this dialog yet, so the file is read without the list in memory
    // being written over it first.
    refresh_saved_games(false);
    if (!with_buttons)
        return;
    // The league loaded last is offered first.
    SAVED_GAMES_LIST *list = get_saved_games_list();
    for (int32_t i = 0; i < list->count(); ++i) {
        const SAVED_GAME_FILE *entry = list->get(i);
        if (entry && !entry->missing && entry->entry_flag && entry->list_slot >= 0) {
            // This replaces whatever selection the refresh left. The flag is the one
            // load_selected_game sets, so the choice carries over once the list has been saved.
            selected = entry->list_slot;
            break;
        }
    }
    if (!setup())
        error_msgbox("LOAD_GAME_DIALOG::LOAD_GAME_DIALOG - unable to setup");
    // Only noted here; monitor shows the message later, when the dialog is running.
    no_league_message = !any_saved_game_exists();
}

SAVED_GAME_FILE *LOAD_GAME_DIALOG::entry_of(int32_t display_index) const
{
    SAVED_GAMES_LIST *list = get_saved_games_list();
    // Missing entries carry slot -1, so a negative index must not reach the lookup, where it could
    // match one of them.
    if (!list || display_index < 0)
        return nullptr;
    return find_by_slot(*list, display_index);
}

SAVED_GAME_FILE *LOAD_GAME_DIALOG::selected_entry() const
{
    return entry_of(selected);
}

void LOAD_GAME_DIALOG::refresh_saved_games(bool save)
{
    SAVED_GAMES_LIST *list = get_saved_games_list();
    if (!list)
        return;
    // The name is copied because the refresh clears the elements and renumbers the slots; neither
    // the entry pointer nor the old slot can be relied on to find the same game afterwards.
    std::string remembered;
    if (const SAVED_GAME_FILE *entry = selected_entry())
        remembered = entry->game_name.c_str();
    // Changes made in memory, such as a new name or a missing mark, have to be written before the
    // list is cleared and reread, or they are lost.
    if (save && list_was_read)
        save_saved_games_list(*list, saved_games);
    list->clear_elements();
    // No list file yet (a league saved there by "kvrn13 play_year" or put
    // there by hand): an empty list, read, that the folder's leagues fill.
    list_was_read = load_saved_games_list(list, saved_games) || !saved_games.file_exists(SAVED_GAMES_FILE_NAME);
    if (!list_was_read || !refresh_saved_games_list(list, saved_games))
        return;
    list->sort([](const SAVED_GAME_FILE *a, const SAVED_GAME_FILE *b) {
        // Entries without a name compare as equal to any other, so they have no defined place in
        // the order.
        if (!a || !b || a->game_name.length() == 0 || b->game_name.length() == 0)
            return 0;
        return a->game_name.compare(b->game_name, true);
    });
    const DATABASE *database = app_state.database;
    int32_t next = 0;
    loaded_index = -1;
    selected = -1;
    for (int32_t i = 0; i < list->count(); ++i) {
        SAVED_GAME_FILE *entry = list->get(i);
        if (!entry)
            continue;
        // Slots run without gaps over the present entries in sorted order: with the second of
        // three games missing, the slots are 0, -1 and 1. The grids, the selection and
        // loaded_index all use these numbers.
        entry->list_slot = entry->missing ? -1 : next++;
        if (entry->missing)
            continue;
        if (database && entry->folder_name.compare_text(database->folder_name.c_str(), true) == 0)
            loaded_index = entry->list_slot;
        if (!remembered.empty() && entry->game_name.compare_text(remembered.c_str(), true) == 0)
            selected = entry->list_slot;
    }
}

void LOAD_GAME_DIALOG::remove_lists()
{
    WM_MANAGER *holder = content();
    // The lambda takes the pointer by reference so that it also clears the field. setup creates a
    // grid only for a group that has games, and fill_lists tests the fields to see which exist.
    auto drop = [holder](auto *&object) {
        if (object)
            holder->remove_child(object, true, false);
        object = nullptr;
    };
    drop(favorite_label);
    drop(favorite_list);
    drop(other_label);
    drop(other_list);
    drop(picture);
    drop(info_text);
}

bool LOAD_GAME_DIALOG::setup()
{
    set_usage_id(LOAD_GAME_DIALOG_ID);
    remove_lists();
    SAVED_GAMES_LIST *list = get_saved_games_list();
    if (!list)
        return false;
    WM_MANAGER *holder = content();
    const int gap = vertical_gap();
    // The picture column and one gap are taken off the right side, and the result is kept at 1 or
    // more for a very narrow content area.
    const int list_width = std::max(1, holder->width - PICTURE_SIZE - horizontal_gap());
    const int32_t favourites = count_favorite_saved_games(*list);
    const int32_t others = count_saved_games(*list) - favourites;
    int top = 0;
    if (favourites > 0) {
        favorite_label = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), 0, top, -1, -1, "Favorite Saved Games");
        favorite_label->draw_background = false;
        holder->add_child(favorite_label, true);
        top += favorite_label->height + gap;
        // The favorites grid is exactly as tall as its rows, so three favorites take 60 pixels,
        // and the other list gets whatever height remains.
        const int height = LOAD_GAME_ROW_HEIGHT * favourites;
        favorite_list = new WM_GRID(0, top, list_width - 1, top + height - 1, LOAD_GAME_ROW_HEIGHT, 3,
                                    COLUMN_WEIGHTS, dialog_style("DIALOG_LIST_GRID"),
                                    dialog_style("DIALOG_LIST_SCROLLBAR"));
        holder->add_child(favorite_list, true);
        top += height + gap;
    }
    if (others > 0) {
        other_label = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), 0, top, -1, -1,
                                    favourites > 0 ? "Other Saved Games" : "Saved Games");
        other_label->draw_background = false;
        holder->add_child(other_label, true);
        top += other_label->height + gap;
        // Whole rows only: 330 pixels left give 16 rows, or 320 pixels. At least one row is kept
        // even when the favorites fill the content.
        const int rows = std::max(1, (holder->height - top) / LOAD_GAME_ROW_HEIGHT);
        other_list = new WM_GRID(0, top, list_width - 1, top + rows * LOAD_GAME_ROW_HEIGHT - 1, LOAD_GAME_ROW_HEIGHT, 3,
                                 COLUMN_WEIGHTS, dialog_style("DIALOG_LIST_GRID"),
                                 dialog_style("DIALOG_LIST_SCROLLBAR"));
        holder->add_child(other_list, true);
    }
    // Disabled until fill_lists, at the end of this method, calls update_buttons for the actual
    // selection.
    for (WM_BUTTON *button : extras) {
        if (button)
            button->set_enabled(false);
    }
    const int right = holder->width - PICTURE_SIZE;
    // Puts the picture level with the top of the first list, below its label, or at the very top
    // when there are no games.
    const int right_top = favorite_label ? favorite_label->height + gap
                          : other_label  ? other_label->height + gap
                                         : 0;
    picture = new WM_IMAGE(0, nullptr, right, right_top, nullptr, PICTURE_SIZE, PICTURE_SIZE);
    holder->add_child(picture, true);
    // Hidden until show_selection finds a logo for the chosen league.
    picture->hide(false, false);
    info_text = new HYPER_TEXT("DIALOG_LABEL", PICTURE_SIZE,
                               std::max(1, holder->height - right_top - PICTURE_SIZE));
    info_text->move_to(right, right_top + PICTURE_SIZE);
    holder->add_child(info_text, true);
    fill_lists();
    return true;
}

void LOAD_GAME_DIALOG::fill_lists()
{
    SAVED_GAMES_LIST *list = get_saved_games_list();
    if (!list)
        return;
    if (favorite_list)
        favorite_list->clear_rows(true);
    if (other_list)
        other_list->clear_rows(true);
    const int32_t game_count = count_saved_games(*list);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    int favourite_row = 0, other_row = 0, selected_row = -1;
    info_shown.clear();
    for (int32_t i = 0; i < list->count(); ++i) {
        SAVED_GAME_FILE *entry = list->get(i);
        if (!entry || entry->missing || entry->list_slot < 0)
            continue;
        // With nothing selected, a sole game is chosen, or else the league now loaded. With
        // several games and none loaded, the selection stays -1 and the buttons that need one stay
        // disabled.
        if (selected < 0 && (game_count == 1 || entry->list_slot == loaded_index))
            selected = entry->list_slot;
        if (entry->game_name.length() == 0)
            continue;
        WM_GRID *grid = entry->favorite ? favorite_list : other_list;
        int &row = entry->favorite ? favourite_row : other_row;
        // The favorite flag can change before the grids are rebuilt, so an entry may belong to a
        // group that has no grid yet. It is left out until the rebuild.
        if (!grid)
            continue;
        const bool is_selected = entry->list_slot == selected;
        const WM_STYLE_SET *cell_style =
            dialog_style(is_selected ? "DIALOG_LIST_ITEM_HIGHLIGHTED" : "DIALOG_LIST_ITEM");
        const std::string league = entry->main_league_name.length() ? entry->main_league_name.c_str() : " ";
        const std::string date = entry->game_date.is_set() ? month_day_year(entry->game_date) : " ";
        const char *cells[3] = {entry->game_name.c_str(), league.c_str(), date.c_str()};
        // Each cell is a button whose value is the entry's slot, which reaches click_cell through
        // the default case of handle_callback. A slot must therefore differ from the LOAD_GAME
        // codes and help topic codes tested before it.
        for (int column = 0; column < 3; ++column)
            grid->set_cell_button(column, row, cells[column], cell_style, handle_callback, self,
                                  entry->list_slot, BUTTON_ON_RELEASE);
        if (is_selected) {
            // 1 stands for the favorites grid and 2 for the other one; the scroll after the loop
            // picks its grid by this.
            selection_grid = entry->favorite ? 1 : 2;
            selected_row = row;
            show_selection(*entry);
        }
        ++row;
    }
    // Scrolling waits until the rows are filled, so that the chosen row exists.
    if (selected_row >= 0) {
        WM_GRID *grid = selection_grid == 1 ? favorite_list : other_list;
        if (grid)
            grid->scroll_to_row(selected_row);
    }
    update_buttons();
}

void LOAD_GAME_DIALOG::show_selection(const SAVED_GAME_FILE &entry)
{
    if (picture) {
        // A copy, because entering subfolders moves the folder object and saved_games must keep
        // pointing at the root of the leagues.
        FOLDER images(saved_games);
        IMAGE logo;
        const std::string logo_name = std::string(entry.main_league_abbr.c_str()) + ".png";
        // The conditions run in order, each step going one folder deeper to news/html/images. The
        // stored name is checked before it is entered, and any failure hides the picture, so the
        // previous league's logo does not remain.
        if (entry.main_league_abbr.length() && entry.folder_name.length()
            && is_plain_league_folder_name(entry.folder_name.c_str())
            && images.enter_subfolder(entry.folder_name.c_str(), false)
            && images.enter_subfolder("news", false) && images.enter_subfolder("html", false)
            && images.enter_subfolder("images", false)
            && logo.load_file(images, logo_name.c_str())) {
            picture->set_image(&logo);
            picture->show(false);
        } else {
            picture->hide(false, false);
        }
    }
    info_shown = std::string(entry.description.c_str()) + "\n\n" + backup_status_text(entry);
    if (info_text)
        info_text->set_text(info_shown.c_str());
}

void LOAD_GAME_DIALOG::update_buttons()
{
    const bool has_selection = selected_entry() != nullptr;
    const bool is_loaded = has_selection && selected == loaded_index;
    set_button_enabled(has_selection, DIALOG_BUTTON_POSITIVE);
    // In the order of EXTRA_CAPTIONS. For the loaded league this gives false, false, true, true,
    // true: it cannot be deleted or renamed, while Restore needs no selection at all.
    const bool states[5] = {has_selection && !is_loaded, has_selection && !is_loaded,
                            has_selection, has_selection, true};
    for (int i = 0; i < 5; ++i) {
        if (extras[i])
            extras[i]->set_enabled(states[i]);
    }
}

// Up and Down stay in the group of the selection, in list order.
bool LOAD_GAME_DIALOG::move_in_group(int step)
{
    const SAVED_GAME_FILE *current = selected_entry();
    SAVED_GAMES_LIST *list = get_saved_games_list();
    if (!current || !list)
        return false;
    int32_t position = -1;
    for (int32_t i = 0; i < list->count(); ++i) {
        if (list->get(i) == current)
            position = i;
    }
    // Steps over missing games, unnamed ones and those of the other group. From a favorite at
    // position 0 followed by a non-favorite and a favorite, Down goes to position 2. At either end
    // the selection is left alone and the result is false.
    for (int32_t i = position + step; i >= 0 && i < list->count(); i += step) {
        const SAVED_GAME_FILE *entry = list->get(i);
        if (entry && !entry->missing && entry->list_slot >= 0
            && entry->game_name.length() > 0 && entry->favorite == current->favorite) {
            selected = entry->list_slot;
            return true;
        }
    }
    return false;
}

int LOAD_GAME_DIALOG::monitor()
{
    // The double-click time starts on this pass rather than inside the click itself.
    if (start_click_timer) {
        start_click_timer = false;
        has_clicked = true;
        last_click_time = get_tick_count_ms();
    }
    // Checked before the refill and rebuild requests, so a double-click presses OK without
    // redrawing the lists first.
    if (confirm_requested) {
        confirm_requested = false;
        return trigger_button(DIALOG_BUTTON_POSITIVE);
    }
    // The refill is done here because click_cell runs from a cell button's callback, and clearing
    // the rows would remove that button while it is still in use.
    if (refill_requested) {
        refill_requested = false;
        fill_lists();
    }
    // The flag is not cleared, so after Cancel has been triggered it still tells a restore request
    // from a plain Cancel.
    if (restore_requested) {
        const int code = trigger_button(DIALOG_BUTTON_NEGATIVE);
        return code;
    }
    if (no_league_message) {
        no_league_message = false;
        msgbox("Attention",
               "There are no league folders in your Saved Games folder. Close this dialog and "
               "create a new league, or click the Restore button to restore a league from a "
               "backup file",
               MSGBOX_OK, nullptr, NO_LEAGUE_FOLDER_ID);
        return PMC_NOTHING;
    }
    // Comes after the refill, so when both were requested in one pass the new grids are the ones
    // that stay.
    if (rebuild_requested) {
        rebuild_requested = false;
        if (!setup()) {
            error_msgbox("LOAD_GAME_DIALOG::monitor - unable to rebuild");
            return PMC_NOTHING;
        }
    }
    if (visible && selected >= 0 && (last_key == VK_DOWN || last_key == VK_UP)) {
        const int step = last_key == VK_DOWN ? 1 : -1;
        // The key is used up before the base class runs, so a single press moves one step.
        last_key = -1;
        if (move_in_group(step))
            fill_lists();
    }
    return DIALOG_BASE::monitor();
}

// The stored path is never trusted: only a ".lg" folder directly in
// "$SAVEDGAMES" that holds a league, and not the loaded one, is deleted.
int LOAD_GAME_DIALOG::delete_selected()
{
    SAVED_GAME_FILE *entry = selected_entry();
    if (!entry)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // A copy, since the entry belongs to the list that is cleared during the refresh below.
    const std::string name = entry->folder_name.c_str();
    FOLDER league(saved_games);
    const bool may_delete = selected != loaded_index && is_plain_league_folder_name(name.c_str())
                            && ends_with_league_ending(name)
                            && league.enter_subfolder(name.c_str(), false)
                            && league.file_exists(WORLD_FILE_NAME);
    if (!may_delete) {
        error_msgbox(LOAD_GAME_NOT_DELETED, name.c_str());
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    delete_folder_tree(saved_games, name.c_str(), false);
    // Marked before the refresh, which saves the list first; the saved file then records the
    // league as gone.
    entry->missing = 1;
    close_progress_bar_dialog();
    // Cleared so that the refresh does not look for the deleted game's name. After the rebuild,
    // fill_lists may choose a sole remaining game or the loaded league.
    selected = -1;
    refresh_saved_games(true);
    rebuild_requested = true;
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// The new folder name stays inside "$SAVEDGAMES" and takes no existing one.
int LOAD_GAME_DIALOG::rename_selected()
{
    const auto *text_dialog = dynamic_cast<const ENTER_TEXT_DIALOG *>(prompt);
    SAVED_GAME_FILE *entry = selected_entry();
    // The prompt may be gone or the selection may have become the loaded league, whose folder must
    // keep its name while its database is in use.
    if (!text_dialog || !entry || selected == loaded_index)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    std::string typed = text_dialog->get_text();
    // A typed ending is removed first because it is added back below: "Test" and "Test.lg" both
    // give the folder "Test.lg".
    if (ends_with_league_ending(typed))
        typed.resize(typed.size() - std::strlen(LEAGUE_FOLDER_ENDING));
    std::string new_name;
    // PMC_NOTHING keeps the prompt open, so an unusable name can be corrected.
    if (!typed_folder_name(typed.c_str(), LOAD_GAME_NAME_LENGTH, &new_name))
        return PMC_NOTHING;
    const std::string new_folder = new_name + LEAGUE_FOLDER_ENDING;
    const std::string old_folder = entry->folder_name.c_str();
    FOLDER moved(saved_games);
    // A name that differs from the old one only in case is not treated as taken, because the
    // folder found would be this league's own.
    const bool is_taken = strcasecmp(new_folder.c_str(), old_folder.c_str()) != 0
                          && is_directory(saved_games.file_path(
                              saved_games.existing_name(new_folder.c_str()).c_str()));
    if (is_taken) {
        error_msgbox("A saved game of this name exists already.", new_folder.c_str());
    } else if (is_plain_league_folder_name(old_folder.c_str())
               && saved_games.move_file(old_folder.c_str(), saved_games, new_folder.c_str())
               && moved.enter_subfolder(new_folder.c_str(), false)) {
        // Name, folder and path change together, and only after the folder has been moved and
        // entered, so a failed move leaves the entry describing the old folder.
        entry->game_name.set(new_name.c_str());
        entry->folder_name.set(new_folder.c_str());
        entry->folder_path.set(moved.path());
    }
    fill_lists();
    // Saves the new name before rereading the list. The selection survives because the refresh
    // looks for the name that the entry has now.
    refresh_saved_games(true);
    rebuild_requested = true;
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

void LOAD_GAME_DIALOG::click_cell(intptr_t value)
{
    if (!entry_of(static_cast<int32_t>(value)))
        return;
    selected = static_cast<int32_t>(value);
    // Must come before the double-click test, which asks whether OK is enabled for the new
    // selection.
    update_buttons();
    refill_requested = true;
    // Clicking slot 3 stores 3, and the next monitor pass starts the time. A second click on slot
    // 3 before the limit asks for OK; a click on slot 4 just stores 4. has_clicked keeps the very
    // first click from matching an initial value.
    if (has_clicked && value == last_clicked_value
        && get_tick_count_ms() < last_click_time + SELECT_FILE_DOUBLE_CLICK_MS
        && is_positive_button_enabled())
        confirm_requested = true;
    else
        last_clicked_value = value;
    start_click_timer = true;
}

int LOAD_GAME_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    if (!check_callback_arguments("LOAD_GAME_DIALOG", source, reinterpret_cast<void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<LOAD_GAME_DIALOG *>(dialog);
    const intptr_t data = dialog;
    // Help codes are taken out before the switch, where the default case would treat them as a
    // slot.
    if (is_help_topic_code(value)) {
        show_help_page(static_cast<int32_t>(value));
        return PMC_NOTHING;
    }
    switch (value) {
    case LOAD_GAME_DELETE: {
        // The box's buttons come back to this same callback with the same dialog pointer, so Yes
        // arrives as LOAD_GAME_DELETE_YES and nothing is deleted before that.
        const DIALOG_BUTTON_SPEC specs[3] = {{"Help", data, 20000014, DIALOG_BUTTON_HELP},
                                             {"Yes", data, LOAD_GAME_DELETE_YES, DIALOG_BUTTON_POSITIVE},
                                             {"Cancel", data, LOAD_GAME_CLOSE_BOX, DIALOG_BUTTON_NEGATIVE}};
        auto *box = new MESSAGE_BOX("Question", "Do you really want to delete that league?",
                                    nullptr, specs, 3, handle_callback);
        add_dialog_to_screen(box, self, false);
        box->show(true);
        return PMC_NOTHING;
    }
    case LOAD_GAME_DELETE_YES: return self->delete_selected();
    case LOAD_GAME_RENAME: {
        const SAVED_GAME_FILE *entry = self->selected_entry();
        if (!entry)
            return PMC_NOTHING;
        auto *rename = new ENTER_TEXT_DIALOG(
            nullptr, "Rename Game", nullptr, "Enter Name", entry->game_name.c_str(),
            LOAD_GAME_NAME_LENGTH, 0, {"OK", data, LOAD_GAME_RENAME_OK, DIALOG_BUTTON_POSITIVE},
            {"Cancel", data, LOAD_GAME_CLOSE_BOX, DIALOG_BUTTON_NEGATIVE}, handle_callback);
        if (!rename)
            fatal_exit_with_message("LOAD_GAME_DIALOG::handle_callback - unable to create enter text dialog");
        use_name_filter(rename->text_field());
        // Keeps the prompt reachable through the field, from which rename_selected reads the typed
        // text.
        rename->remember_in(&self->prompt);
        add_dialog_to_screen(rename, self, false);
        rename->show(true);
        return PMC_NOTHING;
    }
    case LOAD_GAME_RENAME_OK: return self->rename_selected();
    case LOAD_GAME_CLOSE_BOX: return PMC_REMOVE_FROM_DIALOG_STACK;
    case LOAD_GAME_FAVORITES:
        if (SAVED_GAME_FILE *entry = self->selected_entry()) {
            // The entry moves to the other grid and both groups change size, so a refill would not
            // be enough. The flag reaches the file with the next save, at the latest in the
            // destructor.
            entry->favorite = entry->favorite ? 0 : 1;
            self->rebuild_requested = true;
        }
        return PMC_NOTHING;
    case LOAD_GAME_OPEN_FOLDER:
        if (const SAVED_GAME_FILE *entry = self->selected_entry()) {
            FOLDER league(self->saved_games);
            if (is_plain_league_folder_name(entry->folder_name.c_str())
                && league.enter_subfolder(entry->folder_name.c_str(), false))
                shell_open_file(league);
        }
        return PMC_NOTHING;
    case LOAD_GAME_RESTORE: self->restore_requested = true; return PMC_NOTHING;
    default: self->click_cell(value); return PMC_NOTHING;
    }
}

bool LOAD_GAME_DIALOG::load_selected_game()
{
    SAVED_GAME_FILE *entry = selected_entry();
    if (!entry || entry->missing)
        return false;
    const std::string folder_name = entry->folder_name.c_str();
    FOLDER league(saved_games);
    // Checked before the current league is touched, so a folder without a world file leaves that
    // league loaded.
    if (!is_plain_league_folder_name(folder_name.c_str())
        || !league.enter_subfolder(folder_name.c_str(), false)
        || !league.file_exists(WORLD_FILE_NAME)) {
        error_msgbox(LOAD_GAME_MISSING_WORLD, folder_name.c_str());
        return false;
    }
    if (DATABASE *current = app_state.database) {
        // A database that was never initialized is dropped without being saved.
        if (!current->initialized) {
            app_state.database = nullptr;
            // The chosen league is already loaded, so it is neither saved nor read again and the
            // call succeeds.
            delete_league_database(current);
        } else if (std::strcmp(current->folder_name.c_str(), folder_name.c_str()) == 0) {
            return true;
        } else if (!current->save_database(true)) {
            // The league the user could not save stays loaded.
            error_msgbox("LOAD_GAME_DIALOG - Unable to save current database");
            return false;
        } else {
            // The shared pointer is cleared before the database is deleted, so it never points at
            // a freed one.
            app_state.database = nullptr;
            delete_league_database(current);
        }
    }
    auto *database = new DATABASE(folder_name.c_str());
    // Becomes the current database before it is loaded, so the failure branch has to take it out
    // again. The earlier league is gone by then, and a failed load leaves none loaded.
    app_state.database = database;
    if (!database->load_database(true)) {
        database->clear_database();
        app_state.database = nullptr;
        delete_league_database(database);
        // Pages may still show the league that was just dropped, so they are marked to be made
        // anew.
        if (app_state.page_manager)
            app_state.page_manager->mark_all_pages_for_recreation();
        return false;
    }
    SAVED_GAMES_LIST *list = get_saved_games_list();
    for (int32_t i = 0; list && i < list->count(); ++i) {
        SAVED_GAME_FILE *other = list->get(i);
        if (!other || other->missing)
            continue;
        const bool is_loaded = other->folder_name.compare_text(folder_name.c_str(), true) == 0;
        // Written for both outcomes, so the mark leaves the league loaded before. Among the
        // present entries it stays with the folder just loaded, and init uses it for the first
        // selection next time.
        other->entry_flag = is_loaded ? 1 : 0;
        if (is_loaded)
            other->entry_date.set_to_now();
    }
    return true;
}
