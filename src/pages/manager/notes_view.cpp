// notes_view.cpp - the mailbox's notebook: the manager's notes in a list,
// the chosen one in an editor with its date, text and reminder, and the
// commands that create, delete and edit them. The reminder counts down in
// the day step (HUMAN_MANAGER::send_reminders); the view only sets it.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/people/human_manager.h"
#include "model/people/manager_note.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/manager/news_page.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/date_selector.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/text_box_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/date_text.h"

namespace {

// Builds the notebook from the active manager's notes and writes each edit straight back into
// them, so there is no separate save step. The choice is held as an index, selected_note_index,
// and selected_note() turns it into a pointer after a range check. Selecting, creating and
// deleting change that index and ask for a page rebuild, which makes every widget anew from the
// stored notes. Edits to the chosen note return PMC_NOTHING instead, so the widget being typed
// into stays in place.
constexpr int NOTE_ROW_HEIGHT = 20;
// Rows 0 to 6 at 20 pixels each take 140 pixels, so 152 leaves a gap of 12 above the text box. A
// row added to the editor or a change of NOTE_ROW_HEIGHT has to move this value too.
constexpr int NOTE_TEXT_TOP = 152;   // below the editor's seven rows

// Null when no database is loaded or no human manager is active; callers in this file test for it
// before they touch the notes.
HUMAN_MANAGER *notebook_owner()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

WM_GRID *note_grid(WM_SCREEN_OBJECT *content, int left, int right, int bottom)
{
    static const int16_t ONE[] = {1};
    return create_grid_with_background(content, left, 0, right, bottom, NOTE_ROW_HEIGHT, 1, ONE,
                                       skin_style_set("GRID_DEFAULT_FIXED_TOP"), skin_style_set("TABLE_SCROLLBAR"));
}

}  // namespace

// The index may be stale or come unchecked from a command or a page link, so the range is tested
// on each call. An empty notebook gives null even for index 0. The pointer belongs to the
// manager's list and must not be used after that note is erased.
MANAGER_NOTE *MANAGER_NEWS_PAGE::selected_note() const
{
    HUMAN_MANAGER *manager = notebook_owner();
    if (!manager || selected_note_index < 0 || selected_note_index >= static_cast<int32_t>(manager->notes.size()))
        return nullptr;
    return manager->notes[static_cast<size_t>(selected_note_index)].get();
}

void MANAGER_NEWS_PAGE::create_notes_view(HUMAN_MANAGER &manager)
{
    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    // With a content width of 800 the list runs from 0 to 396 and the editor from 400 to 799,
    // which leaves a narrow gap between them.
    notes_grid = note_grid(content, 0, w / 2 - 4, h - 1);
    if (notes_grid) {
        notes_grid->set_cell_text(0, 0, "All Manager Notes:", skin_style_set("GRID_TITLE_LEFT"));
        // The title above is written while the grid still has its single column; the three-column
        // layout is set only afterwards, for the heading and the note rows.
        static const int16_t COLUMNS[] = {-24, 1, -80};
        notes_grid->set_column_widths(3, COLUMNS);
        notes_grid->set_cell_text(0, 1, "", skin_style_set("TABLE_HEADING_FIRST"));
        notes_grid->set_cell_text(1, 1, "Subject", skin_style_set("TABLE_HEADING_MIDDLE"));
        notes_grid->set_cell_text(2, 1, "Date", skin_style_set("TABLE_HEADING_LAST"));
        if (manager.notes.empty())
            notes_grid->set_cell_text(1, 2, "No notes found...", skin_style_set("GRID_ENTRY"));
        // Rows 0 and 1 hold the title and the headings, so note i stands on row i + 2: the first
        // note is on row 2. The loop index travels as the button's extra word and comes back as
        // the new selected_note_index.
        for (size_t i = 0; i < manager.notes.size(); ++i) {
            const MANAGER_NOTE &note = *manager.notes[i];
            const int row = 2 + static_cast<int>(i);
            const bool chosen = static_cast<int32_t>(i) == selected_note_index;
            const char *cyan = "GRID_ENTRY_CYAN";
            WM_SCRIPT *icon = notes_grid->set_cell_text(0, row, "", skin_style_set(chosen ? cyan : "GRID_ENTRY"));
            if (icon && note.reminder_on)
                copy_image_to_script(get_skin_image("NIS_UNREAD_HIGH_PRIORITY"), icon);
            // The chosen note is plain cyan text, not a button, so it cannot be selected a second
            // time; the other rows send MN_SELECT_NOTE.
            if (chosen)
                notes_grid->set_cell_text(1, row, note.title.c_str(), skin_style_set(cyan));
            else
                notes_grid->set_cell_button(1, row, note.title.c_str(), skin_style_set("GRID_ENTRY_BUTTON"),
                                            page_owner_callback, MN_SELECT_NOTE, static_cast<intptr_t>(i),
                                            BUTTON_ON_RELEASE);
            notes_grid->set_cell_text(2, row, get_date_text(DATE_STYLE_MONTH_DAY_YEAR, note.note_date).c_str(),
                                      skin_style_set(chosen ? cyan : "GRID_ENTRY_LEFT"));
        }
        content->add_child(notes_grid, true);
    }

    // The editor needs a note to read from. Without one, for an empty notebook or an index out of
    // range, a grid with a prompt fills the same area, and subject_edit, text_box and the other
    // edit widgets are not created.
    if (MANAGER_NOTE *note = selected_note()) {
        create_note_editor(*note, w, h);
    } else if ((note_editor = note_grid(content, w / 2, w - 1, h - 1)) != nullptr) {
        note_editor->set_cell_text(0, 0, "Please select a note from the list on the left...",
                                   skin_style_set("GRID_TITLE_LEFT"));
        content->add_child(note_editor, true);
    }
    // This button is added for both cases, so a first note can be made in an empty notebook. It
    // comes after those that create_note_editor adds.
    frame->add_holder_button(new WM_BUTTON(MN_CREATE_NOTE, page_owner_callback, 0, 0, 99, 19,
                                           skin_style_set("PANEL_BUTTON"), "Create Note"));
}

// Fills the grid row by row, switching the column widths before each row that needs another
// layout, so the order of the calls is part of the layout. A widget that set_cell refuses is
// deleted here, and its member is set back to null so that no dangling pointer stays in the page.
void MANAGER_NEWS_PAGE::create_note_editor(MANAGER_NOTE &note, int w, int h)
{
    WM_SCREEN_OBJECT *content = frame->content();
    note_editor = note_grid(content, w / 2, w - 1, h - 1);
    if (!note_editor)
        return;
    WM_GRID *grid = note_editor;
    // The 328 of DATE_ROW is the width handed to the DATE_SELECTOR below; change the two together.
    static const int16_t WHOLE[] = {1}, LABELLED[] = {-100, 1}, DATE_ROW[] = {-100, -328}, DAYS_ROW[] = {1, -60, 2};
    grid->set_cell_text(0, 0, "Selected Note:", skin_style_set("GRID_TITLE_LEFT"));
    grid->set_column_widths(2, LABELLED);
    grid->set_cell_text(0, 1, "Subject", skin_style_set("PANEL_PROFILE_LABEL"));
    subject_edit = new WM_TEXT_EDIT(MN_NOTE_SUBJECT, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 1,
                                    NOTE_SUBJECT_LENGTH, note.title.c_str());
    // Each change is reported while the manager types, so handle_note_command keeps the title
    // current without a confirming button.
    subject_edit->notify_on_change = true;
    if (!grid->set_cell(1, 1, subject_edit)) {
        delete subject_edit;
        subject_edit = nullptr;
    }
    grid->set_column_widths(2, DATE_ROW);
    grid->set_cell_text(0, 2, "Date", skin_style_set("PANEL_PROFILE_LABEL"));
    // The selector is given the note's own year and the following one, not the world's: a note
    // dated in 2024 passes 2024 and 2025.
    const int year = note.note_date.year;
    auto *date = new DATE_SELECTOR(page_owner_callback, MN_NOTE_DATE, 328, NOTE_ROW_HEIGHT, note.note_date, year,
                                   year + 1, "DIALOG", 0);
    if (!grid->set_cell(1, 2, date))
        delete date;
    grid->set_column_widths(1, WHOLE);
    grid->set_cell_text(0, 3, "Reminder:", skin_style_set("GRID_TITLE_LEFT"));
    reminder_box = new WM_CHECK_BOX(MN_REMINDER_ON, page_owner_callback, 0, 0, skin_style_set("DIALOG_CHECK_BOX"),
                                    "Enable");
    reminder_box->set_checked(note.reminder_on != 0);
    if (!grid->set_cell(0, 4, reminder_box)) {
        delete reminder_box;
        reminder_box = nullptr;
    }
    grid->set_column_widths(3, DAYS_ROW);
    grid->set_cell_text(0, 5, "Remind me in X days:", skin_style_set("PANEL_PROFILE_LABEL"));
    days_edit = new WM_TEXT_EDIT(MN_REMINDER_DAYS, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 1,
                                 6, std::to_string(note.interval).c_str());
    days_edit->notify_on_change = true;
    // The days field and the "Recurring" box are usable only while the reminder is on; their
    // stored values are shown either way.
    days_edit->set_enabled(note.reminder_on != 0);
    if (!grid->set_cell(1, 5, days_edit)) {
        delete days_edit;
        days_edit = nullptr;
    }
    repeat_box = new WM_CHECK_BOX(MN_REMINDER_REPEAT, page_owner_callback, 0, 0, skin_style_set("DIALOG_CHECK_BOX"),
                                  "Recurring");
    repeat_box->set_checked(note.repeat != 0);
    repeat_box->set_enabled(note.reminder_on != 0);
    if (!grid->set_cell(2, 5, repeat_box)) {
        delete repeat_box;
        repeat_box = nullptr;
    }
    grid->set_column_widths(1, WHOLE);
    grid->set_cell_text(0, 6, "Note Text:", skin_style_set("GRID_TITLE_LEFT"));
    content->add_child(grid, true);

    // The text box is a child of the content area, laid over the lower part of the grid instead of
    // sitting in a cell. For an area of 800 by 500 it starts at 404, 152 and measures 391 by 343.
    // The lower limit of 1 keeps both sizes positive in a very small area.
    text_box = new TEXT_BOX_BASE(current_skin, w / 2 + 4, NOTE_TEXT_TOP, std::max(1, w / 2 - 9),
                                 std::max(1, h - NOTE_TEXT_TOP - 5), note.text.c_str(), "HTML_INPUT",
                                 NOTE_TEXT_LENGTH, MN_NOTE_TEXT, page_owner_callback);
    content->add_child(text_box, true);

    // A player_id of 0 means the note concerns no player, and then there is no profile button. Its
    // command goes to the global handler, not to this page, with the player's id as the extra
    // word.
    if (note.player_id != 0 && app_state.database) {
        const std::string caption =
            std::string("Visit Profile of ") + app_state.database->get_player_name(note.player_id, false).c_str();
        frame->add_holder_button(new WM_BUTTON(COMMAND_OPEN_PLAYER_PAGE, APP_FRAMEWORK::global_handle_callback, 0,
                                               0, 99, 19, skin_style_set("PANEL_BUTTON"), caption.c_str(), nullptr,
                                               note.player_id));
    }
    frame->add_holder_button(new WM_BUTTON(MN_DELETE_NOTE, page_owner_callback, 0, 0, 99, 19,
                                           skin_style_set("PANEL_BUTTON"), "Delete Note"));
}

int32_t append_manager_note(HUMAN_MANAGER &manager)
{
    auto note = std::make_unique<MANAGER_NOTE>();
    // Without a world the note keeps the date its constructor gave it.
    if (const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr)
        note->note_date = world->current_date;
    manager.notes.push_back(std::move(note));
    // The note has been moved into the list, so the local pointer is empty and the object is
    // reached through the list. Counting after the insertion makes the first title "Note 1" while
    // the returned index is 0.
    MANAGER_NOTE &made = *manager.notes.back();
    made.title = VOND_STRING(("Note " + std::to_string(manager.notes.size())).c_str());
    made.text = VOND_STRING("Please enter text here...");
    return static_cast<int32_t>(manager.notes.size()) - 1;
}

int open_notes_on_new_note()
{
    HUMAN_MANAGER *manager = notebook_owner();
    if (!manager)
        return PMC_NOTHING;
    // The note is appended while the argument is evaluated, so it already exists when the new page
    // looks up its index.
    return open_manager_news_page(MANAGER_NOTES_VIEW, append_manager_note(*manager));
}

int MANAGER_NEWS_PAGE::create_note()
{
    HUMAN_MANAGER *manager = notebook_owner();
    if (!manager)
        return PMC_NOTHING;
    selected_note_index = append_manager_note(*manager);
    return PMC_REBUILD_PAGE;
}

int MANAGER_NEWS_PAGE::handle_note_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    HUMAN_MANAGER *manager = notebook_owner();
    if (!manager)
        return PMC_NOTHING;
    // These three commands work without a chosen note and are therefore handled before the null
    // check that guards the edits.
    switch (command) {
    case MN_SELECT_NOTE: selected_note_index = static_cast<int32_t>(extra); return PMC_REBUILD_PAGE;
    case MN_CREATE_NOTE: return create_note();
    case MN_DELETE_NOTE:
        // The check keeps erase from running on an index outside the list. Afterwards the note
        // before the deleted one is chosen: deleting index 2 selects 1, deleting index 0 selects
        // the note that moved up to 0.
        if (selected_note())
            manager->notes.erase(manager->notes.begin() + selected_note_index);
        selected_note_index = std::max(selected_note_index - 1, 0);
        return PMC_REBUILD_PAGE;
    default: break;
    }
    // The edits store into the chosen note; without one nothing is stored.
    MANAGER_NOTE *note = selected_note();
    if (!note)
        return PMC_NOTHING;
    // A source of another type makes the cast null, and the cases below then store nothing.
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
    switch (command) {
    case MN_NOTE_SUBJECT:
        if (edit)
            note->title = VOND_STRING(edit->get_text());
        break;
    case MN_NOTE_TEXT:
        if (const auto *text = dynamic_cast<const TEXT_BOX_BASE *>(source))
            note->text = VOND_STRING(text->get_text());
        break;
    case MN_REMINDER_ON:
        if (box)
            note->reminder_on = box->is_checked() ? 1 : 0;
        // The days field and "Recurring" follow the switch.
        mark_area_changed();
        break;
    case MN_REMINDER_DAYS:
        if (edit) {
            // Text that does not start with a number gives 0, and "12x" gives 12. The field takes
            // at most six characters, so the result fits an int32_t.
            note->interval = static_cast<int32_t>(std::strtol(edit->get_text(), nullptr, 10));
            // A new interval restarts the countdown, and so does a change of "Recurring": with an
            // interval of 7 and 3 days left, either goes back to the full interval.
            note->days_left = note->interval;
        }
        break;
    case MN_REMINDER_REPEAT:
        if (box) {
            note->repeat = box->is_checked() ? 1 : 0;
            note->days_left = note->interval;
        }
        break;
    case MN_NOTE_DATE:
        if (const auto *date = dynamic_cast<const DATE_SELECTOR *>(source))
            note->note_date = date->get_date();
        break;
    default: break;
    }
    return PMC_NOTHING;
}
