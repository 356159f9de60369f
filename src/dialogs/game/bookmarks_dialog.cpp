// bookmarks_dialog.cpp - the bookmark grid, its two edit buttons and the
// rename prompt.
#include "dialogs/game/bookmarks_dialog.h"

#include <algorithm>

#include "app/app_framework.h"
#include "platform/input.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/program_log.h"

// Edits a private copy of the shell's bookmarks, which stays apart from the shell's list until
// action_changes writes it back. The constructor runs setup, which copies the links and builds the
// controls but leaves the grid empty; the first monitor pass fills it through refresh. Button
// presses come to handle_callback, which alters the copy and sets refresh_requested, so that the
// grid is rebuilt on the next monitor pass. current_index ties the parts together: it marks the
// highlighted grid button and the link that Delete and Rename work on, with -1 for none.
BOOKMARKS_DIALOG *open_bookmarks_dialog = nullptr;
// Filled through remember_in when Rename opens its prompt; handle_callback reads the typed name
// from it when the prompt's OK comes in.
DIALOG_BASE *open_bookmark_rename_prompt = nullptr;

namespace {

constexpr int DEFAULT_WIDTH = 400, DEFAULT_HEIGHT = 400, DEFAULT_COLUMNS = 2, DEFAULT_ROWS = 10;

// A constant of 0 counts as not given, so a skin cannot ask for 0. A negative value does pass
// through, which is why the column and row counts are clamped to 1 afterwards.
int bookmarks_constant_or(const char *name, int fallback)
{
    const int32_t value = get_style_constant(name);
    return value != 0 ? value : fallback;
}

// A skin giving no columns (or fewer) gets one, so the grid never divides
// by zero.
int column_count()
{
    return std::max(1, bookmarks_constant_or("BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS", DEFAULT_COLUMNS));
}

int rows_per_view()
{
    return std::max(1, bookmarks_constant_or("BOOKMARKS_DIALOG_NUMBER_OF_ROWS", DEFAULT_ROWS));
}

int horizontal_spacing()
{
    const int16_t spacing = get_style_set(nullptr, "DIALOG_BACKGROUND")->x_spacing;
    // A spacing of 0 is kept as a real choice; only a negative one gives way to 8.
    return spacing >= 0 ? spacing : 8;
}

}  // namespace

// The width is the skin's figure plus 150, so 550 with the default of 400. OK and Cancel go to the
// page through forward_to_page_handle, while the controls inside the dialog report to
// handle_callback.
BOOKMARKS_DIALOG::BOOKMARKS_DIALOG()
    : DIALOG_BASE(-1, -1, bookmarks_constant_or("BOOKMARKS_DIALOG_WIDTH", DEFAULT_WIDTH) + 150,
                  bookmarks_constant_or("BOOKMARKS_DIALOG_HEIGHT", DEFAULT_HEIGHT), "Edit Bookmarks",
                  {"OK", BOOKMARKS_COMMAND_OK, 0, DIALOG_BUTTON_POSITIVE},
                  {"Cancel", BOOKMARKS_COMMAND_CANCEL, 0, DIALOG_BUTTON_SECOND_NEGATIVE},
                  forward_to_page_handle)
{
    if (!setup())
        error_msgbox("BOOKMARKS_DIALOG::BOOKMARKS_DIALOG - unable to setup");
}

BOOKMARKS_DIALOG::~BOOKMARKS_DIALOG()
{
    // The pointer is cleared only while it still names this dialog, so destroying an older one
    // does not lose track of a newer one.
    if (open_bookmarks_dialog == this)
        open_bookmarks_dialog = nullptr;
}

// Returns false when a link could not be read. The controls are built even then, and the links
// copied before the failure stay in the list.
bool BOOKMARKS_DIALOG::setup()
{
    set_usage_id(BOOKMARKS_DIALOG_ID);
    changed = false;
    current_index = -1;
    links.clear();
    const int32_t shell_count = APP_FRAMEWORK::get_bookmark_page_link_count();
    bool read_all = true;
    for (int32_t i = 0; i < shell_count; ++i) {
        auto copy = std::make_unique<PAGE_LINK>();
        if (!APP_FRAMEWORK::get_bookmark_page_link(i, copy.get())) {
            error_msgbox("BOOKMARKS_DIALOG::setup - unable to get bookmark page link");
            read_all = false;
            break;
        }
        links.push_back(std::move(copy));
    }

    WM_MANAGER *holder = content();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    label = new WM_SCRIPT(get_style_set(nullptr, "DIALOG_LABEL"), 0, 0, -1, -1, "Bookmarks");
    holder->add_child(label, true);
    const WM_STYLE_SET *button_style = get_style_set(nullptr, "DIALOG_BUTTON");
    int delete_width = 0, button_height = 0, rename_width = 0;
    measure_text(button_style, "Delete", &delete_width, &button_height);
    measure_text(button_style, "Rename", &rename_width, &button_height);
    delete_width = std::max(delete_width, 80);
    rename_width = std::max(rename_width, 80);
    // Both buttons sit on the bottom edge of the content area, and the grid gets what is left
    // between them and the label. Right and bottom edges are inclusive, hence the "- 1": a Delete
    // button 80 wide covers 0 to 79, and with a spacing of 8 Rename starts at 88.
    const int buttons_top = holder->height - button_height;
    delete_button = new WM_BUTTON(self, handle_callback, 0, buttons_top, delete_width - 1,
                                  holder->height - 1, button_style, "Delete", nullptr,
                                  BOOKMARKS_DELETE);
    const int rename_left = delete_width + horizontal_spacing();
    rename_button = new WM_BUTTON(self, handle_callback, rename_left, buttons_top,
                                  rename_left + rename_width - 1, holder->height - 1, button_style,
                                  "Rename", nullptr, BOOKMARKS_RENAME);
    holder->add_child(delete_button, true);
    holder->add_child(rename_button, true);
    // Nothing is selected yet, so there is no link for these buttons to act on; picking a bookmark
    // enables them.
    set_edit_buttons_enabled(false);

    const int gap = vertical_gap();
    const int grid_top = label->height + gap;
    grid = WM_GRID::WM_GRID_simple(get_style_set(nullptr, "DIALOG_LIST_GRID"), 0, grid_top,
                                   std::max(1, holder->width - 2) - 1,
                                   std::max(grid_top + 1, buttons_top - gap - 1), column_count(),
                                   nullptr, rows_per_view(),
                                   get_style_set(nullptr, "DIALOG_LIST_SCROLLBAR"))
               .release();
    if (grid == nullptr)
        fatal_exit_with_message("BOOKMARKS_DIALOG::setup - unable to create grid");
    holder->add_child(grid, true);
    refresh_requested = true;
    return read_all;
}

void BOOKMARKS_DIALOG::set_edit_buttons_enabled(bool enabled)
{
    delete_button->set_enabled(enabled);
    rename_button->set_enabled(enabled);
}

// Column by column; a column holds the larger of the count shared out over
// the columns (rounded up, so the last link still has a column) and the
// rows the skin shows.
bool BOOKMARKS_DIALOG::refresh()
{
    if (grid == nullptr) {
        error_msgbox("BOOKMARKS_DIALOG::refresh - invalid grid");
        return false;
    }
    grid->clear_rows(true);
    const int columns = column_count();
    // Example with 2 columns and 10 rows: 25 links give (25 + 1) / 2 = 13 per column, so link 13
    // lands in column 1, row 0. With 5 links the 10 rows win and all of them stay in the first
    // column.
    const int per_column = std::max((count() + columns - 1) / columns, rows_per_view());
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    for (int i = 0; i < count(); ++i) {
        const char *style_name = i == current_index ? "DIALOG_LIST_ITEM_HIGHLIGHTED"
                                                    : "DIALOG_LIST_ITEM";
        // The button's action code is its index in links, which is how handle_callback knows the
        // bookmark picked. The codes go stale when a link is deleted, so a deletion has to be
        // followed by a refresh.
        auto *button = new WM_BUTTON(self, handle_callback, 0, 0, 9, 9,
                                     get_style_set(nullptr, style_name), links[i]->title.c_str(),
                                     nullptr, i);
        if (!grid->set_cell(i / per_column, i % per_column, button)) {
            delete button;
            fatal_exit_with_message(
                "BOOKMARKS_DIALOG::setup - unable to create bookmark page link button");
        }
    }
    set_button_enabled(true, DIALOG_BUTTON_POSITIVE);
    return true;
}

int BOOKMARKS_DIALOG::monitor()
{
    // The rebuild waits for this pass because refresh clears the grid's rows, and those hold the
    // very button whose callback asked for it.
    if (refresh_requested) {
        refresh_requested = false;
        if (!refresh()) {
            error_msgbox("BOOKMARKS_DIALOG::monitor - unable to refresh");
            return PMC_NOTHING;
        }
    }
    if (visible && last_key == VK_F1) {
        // The key is used up here, so the next pass does not open the help page again.
        last_key = -1;
        open_help_page(this, 1, BOOKMARKS_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

// Serves the dialog's own controls and the rename prompt's two buttons. Delete and Rename are told
// apart by their object, the rest by the code: negative for the prompt, 0 and up for a bookmark.
int BOOKMARKS_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t extra)
{
    if (source == nullptr) {
        error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    auto *self = reinterpret_cast<BOOKMARKS_DIALOG *>(dialog);
    if (self == nullptr) {
        error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid bookmarks dialog");
        return PMC_NOTHING;
    }
    auto current_is_valid = [self] {
        if (self->links.empty()) {
            error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid bookmark page links");
            return false;
        }
        if (self->current_index < 0 || self->current_index >= self->count()) {
            error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid current index");
            return false;
        }
        return true;
    };
    if (source == self->delete_button) {
        if (!current_is_valid())
            return PMC_NOTHING;
        // The next link slides into the freed index and becomes the current one. When the last was
        // deleted the index steps back: with 3 links and index 2, 2 links remain and the index
        // becomes 1.
        self->links.erase(self->links.begin() + self->current_index);
        if (self->links.empty()) {
            self->current_index = -1;
            self->set_edit_buttons_enabled(false);
        } else if (self->current_index >= self->count()) {
            self->current_index = static_cast<int16_t>(self->count() - 1);
        }
        self->refresh_requested = self->changed = true;
        self->set_button_enabled(true, DIALOG_BUTTON_POSITIVE);
        return PMC_NOTHING;
    }
    if (source == self->rename_button) {
        if (!current_is_valid())
            return PMC_NOTHING;
        auto *prompt = new ENTER_TEXT_DIALOG(
            nullptr, "Rename Bookmark", nullptr, "Enter Name",
            self->links[self->current_index]->title.c_str(), BOOKMARK_TITLE_LENGTH,
            ENTER_TEXT_ALLOW_EMPTY, {"Cancel", dialog, BOOKMARKS_RENAME_CANCEL, DIALOG_BUTTON_NEGATIVE},
            {"OK", dialog, BOOKMARKS_RENAME_OK, DIALOG_BUTTON_POSITIVE}, handle_callback);
        // This has to come before the prompt can be answered, as the OK branch finds the prompt
        // only through this pointer.
        prompt->remember_in(&open_bookmark_rename_prompt);
        add_dialog_to_screen(prompt, self, false);
        prompt->show(true);
        return PMC_NOTHING;
    }
    switch (extra) {
    case BOOKMARKS_RENAME_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case BOOKMARKS_RENAME_OK: {
        // The index is checked again because it was last checked when the prompt opened. Either
        // way the prompt is closed.
        if (!current_is_valid())
            return PMC_REMOVE_FROM_DIALOG_STACK;
        // If the prompt is not known, the cast gives null and the old title stays.
        if (auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(open_bookmark_rename_prompt))
            self->links[self->current_index]->title = prompt->get_text();
        self->refresh_requested = self->changed = true;
        self->set_button_enabled(true, DIALOG_BUTTON_POSITIVE);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    default:
        if (extra >= 0 && extra < self->count()) {
            self->current_index = static_cast<int16_t>(extra);
            self->set_edit_buttons_enabled(true);
            self->refresh_requested = true;
        }
        return PMC_NOTHING;
    }
}

// A null or unedited dialog leaves the shell's bookmarks untouched and still counts as success.
// Otherwise the whole list is cleared and added again in the copy's order, which covers deletions
// and renames alike.
bool BOOKMARKS_DIALOG::action_changes(BOOKMARKS_DIALOG *dialog)
{
    if (dialog == nullptr || !dialog->changed)
        return true;
    APP_FRAMEWORK::clear_bookmark_page_links();
    for (const auto &link : dialog->links)
        APP_FRAMEWORK::add_bookmark_page_link(*link);
    return true;
}
