// message_list_panel.cpp - building a message list panel, its rows (status
// icon, subject link, date), its filter menu and its callbacks.
#include "panels/message_list/message_list_panel.h"

#include <algorithm>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "tables/columns/message_columns.h"
#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Shows a caller's messages in a TABLE, with a status icon, a date and a subject link per row. The
// table asks for rows through table_callback, even while the constructor is still making it, so
// whatever a fill reads has to be set before that. Each fill copies the source pointers again,
// makes the cells in the view's column order, then sets the title and scroll position. The panel
// does no filtering: a menu choice is passed on to the page that owns it, and a clicked subject
// goes to the application's global callback.
constexpr intptr_t OPEN_MESSAGE = -1009;
// An inclusive range that has to agree with FILTER_ITEMS and with the names in
// message_filter_caption. handle_callback drops a code outside it, so a new filter means changing
// all three.
constexpr intptr_t FIRST_FILTER_COMMAND = 2010, LAST_FILTER_COMMAND = 2020;

struct MESSAGE_LIST_KIND {
    const char *table_name;
    const char *views_key;
    const char *filters_key;
    MESSAGE_COLUMN_SET columns;
    // The table's side edges inside the panel: left = 1 and right_inset = 3 with right = 500 give
    // a table from 1 to 497.
    int left, right_inset;
    uint32_t flags;
};

// The order of the entries is the numbering of the kinds: kind 1 is KINDS[0] and kind 3 is
// KINDS[2]. The range is tested before indexing, so 0 or 4 gives null.
const MESSAGE_LIST_KIND *message_list_kind(uint8_t kind)
{
    static const MESSAGE_LIST_KIND KINDS[3] = {
        {"all_messages", "all_messages_views", "all_messages_filters", MESSAGE_COLUMN_SET::ALL_COLUMNS, 1, 3,
         0xE80},
        {"league_messages", "league_messages_views", "league_messages_filters",
         MESSAGE_COLUMN_SET::WITHOUT_STATUS, 0, 2, 0xE80},
        {"home_messages", "home_messages_views", "home_messages_filters", MESSAGE_COLUMN_SET::ALL_COLUMNS, 1, 2,
         0x280}};
    return kind >= 1 && kind <= 3 ? &KINDS[kind - 1] : nullptr;
}

struct FILTER_ITEM {
    const char *caption;
    intptr_t command;
    bool separator_before;
};
// Menu order is not code order: 2013 comes before 2012, so each item carries its own command. The
// captions also differ in places from those of message_filter_caption, such as "General News"
// against "General Messages".
constexpr FILTER_ITEM FILTER_ITEMS[] = {
    {"All Messages", 2010, false},   {"Unread Messages", 2011, false}, {"General News", 2013, true},
    {"Transactions", 2012, false},   {"Contracts", 2014, false},       {"RUV News", 2015, false},
    {"Game Performances", 2016, false}, {"Accomplishments", 2017, false}, {"Major Awards", 2018, false},
    {"Minor Awards", 2019, false},   {"Injury News", 2020, false}};

// Clears both side flags, so it works whichever side the script was aligned to.
void centre(WM_SCRIPT *script)
{
    script->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
}

}   // namespace

// Names are indexed by code, not by menu position: 2013 gives index 3, "General Messages". Codes
// outside the range give an empty string, never null.
const char *message_filter_caption(int32_t filter_code)
{
    static const char *const NAMES[] = {"All Messages",      "Unread Messages", "Transactions", "General Messages",
                                        "Contract News",     "RUV News",        "Game Performances",
                                        "Accomplishments",   "Major Awards",    "Minor Awards", "Injury News"};
    if (filter_code < 2010 || filter_code > 2020)
        return "";
    return NAMES[filter_code - 2010];
}

// Null means no icon, which is also the answer without a manager or a recipient entry.
const char *get_message_status_image(const MAIL_MESSAGE &message, const HUMAN_MANAGER *manager,
                                     const MESSAGE_RECIPIENT *entry)
{
    if (!manager || !entry)
        return nullptr;
    const bool waits_for_answer = entry->response_needed && !entry->responded;
    // An alert counts as addressed to the manager in two forms: delivery 3 with addressee -1, or
    // delivery 0 with his own id. An unread alert of another form gets the plain unread mark,
    // unless it waits for an answer.
    const bool to_every_manager = message.delivery == 3 && message.addressee_id == -1;
    const bool to_this_manager = message.delivery == 0 && message.addressee_id == manager->player_id;
    // Once read, only a message still waiting for his answer keeps its mark.
    const bool is_unread = !entry->read;
    // The alert flag is needed for this mark. An alert already read but unanswered still gets it,
    // while a read message without the flag gets no icon even when an answer is due.
    if (message.alert && (waits_for_answer || (is_unread && (to_every_manager || to_this_manager))))
        return "NIS_UNREAD_HIGH_PRIORITY";
    return entry->read ? nullptr : "NIS_UNREAD";
}

// Stores the address of the message array, which therefore has to outlive the panel's fills.
MESSAGE_LIST_PANEL::MESSAGE_LIST_PANEL(const PTRARRAY &messages, int right, int bottom, uint8_t list_kind,
                                       int32_t value, PANEL_FRAME *frame, int32_t current_id)
    : WM_SCREEN_OBJECT(true), current_message_id(current_id), kind(list_kind), caller_value(value),
      panel_frame(frame), source_messages(&messages)
{
    move_to(0, 0);
    // Has to come before the table is made, because the filter menu of the first fill is placed
    // from the panel's width.
    WM_SCREEN_OBJECT::resize(right + 1, bottom + 1, false);
    // Set before the table exists, since the first fill reads and clears it. With the current
    // message at the top of the list, that fill checks the scroll position instead of scrolling to
    // the row.
    if (messages.count() > 0)
        if (const auto *first = messages.get_as<MAIL_MESSAGE>(0); first && first->id == current_message_id)
            scroll_reset_pending = true;
    add_child(new WM_SCRIPT(skin_style_set("BOX_STATS"), 0, 0, right, bottom, ""), true);
    const MESSAGE_LIST_KIND *files = message_list_kind(kind);
    // An unknown kind leaves a panel with just its background box: table stays null and no filter
    // menu is made.
    if (!files) {
        error_msgbox("MESSAGE_LIST_PANEL::MESSAGE_LIST_PANEL - invalid type");
        return;
    }
    TABLE_VIEW view("Default", message_column_set(files->columns), message_view_categories());
    table = new TABLE(files->left, 0, right - files->right_inset, bottom - 2, view, table_callback, this,
                      files->flags, -1, files->table_name, files->views_key, files->filters_key);
    if (!table)
        fatal_exit_with_message("MESSAGE_LIST_PANEL::MESSAGE_LIST_PANEL - unable to create table");
    add_child(table, true);
    // The table fills its rows while it is made, and the filter menu made
    // then came before it: put the menu back on top, where it is drawn last.
    if (filter_menu) {
        // The false keeps the menu object alive, as the next line adds the same one again.
        remove_child(filter_menu, false, true);
        add_child(filter_menu, true);
        filter_menu->visible = 1;
    }
}

MESSAGE_LIST_PANEL::~MESSAGE_LIST_PANEL()
{
    listed_messages.clear_elements();
}

// Copies pointers, not messages, in source order. The list is emptied first so that a second fill
// does not double it; without a source it stays empty and the panel reports no messages.
void MESSAGE_LIST_PANEL::copy_messages()
{
    listed_messages.clear_elements();
    if (!source_messages)
        return;
    listed_messages.reserve(source_messages->count());
    for (int32_t i = 0; i < source_messages->count(); ++i)
        listed_messages.add(source_messages->get(i));
}

void MESSAGE_LIST_PANEL::create_filter_menu()
{
    // The menu is made once and kept over later fills. It needs table, which create_message_list
    // sets just before this is called.
    if (!table || filter_menu)
        return;
    // The manager's home page shows its list without a filter menu.
    if (const WM_PAGE_BASE *page = current_page(wm_toolkit.page_manager); page && page->page_id == MANAGER_HOME_PAGE_ID)
        return;
    // Placed from the right edge: a width of 600 puts the menu from 420 to 596.
    filter_menu = new WM_MENU(width - 180, 1, width - 4, 17, skin_style_set("PANEL_BUTTON_MENU"), "Select Filter", MENU_BELOW,
                              skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                              skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                              nullptr);
    const auto self = reinterpret_cast<intptr_t>(this);
    for (const FILTER_ITEM &item : FILTER_ITEMS)
        filter_menu->add_command_item(item.caption, handle_callback, self, item.command, item.separator_before);
    add_child(filter_menu, true);
}

// Makes cells for rows first to last only, though the row count and title cover the whole list up
// to the row limit.
void MESSAGE_LIST_PANEL::create_message_list(int32_t first, TABLE *list_table, int32_t last)
{
    // During the first fill the TABLE constructor has not returned, so the member is still null
    // and has to be taken from the argument.
    table = list_table;
    if (!table) {
        error_msgbox("MESSAGE_LIST_PANEL::create_message_list - invalid table");
        return;
    }
    DATABASE *base = app_state.database;
    const WORLD *w = base ? base->world.get() : nullptr;
    CALENDAR_DATE today;
    if (w)
        today = w->current_date;
    // A copy is needed because subtract_days changes the date it is called on; today is still
    // compared below.
    CALENDAR_DATE yesterday = today;
    yesterday.subtract_days(1);
    copy_messages();
    const int32_t count = std::min(listed_messages.count(), MESSAGE_LIST_MAX_ROWS);
    int32_t current_row = -1;
    // Clamped before set_row_count is given the range: with 30 messages and last = 49 it becomes
    // 29, and with none it becomes -1.
    if (last >= count)
        last = count - 1;
    // An empty list too, so no row of the last build stays behind.
    table->set_row_count(count, first, last);
    if (count > 0) {
        // A list with messages needs a frame. Without one the fill ends here, before any cell,
        // title or scroll change.
        if (!panel_frame) {
            error_msgbox("MESSAGE_LIST_PANEL::create_message_list - invalid panel frame");
            return;
        }
        const HUMAN_MANAGER *manager = base ? base->active_human_manager : nullptr;
        TABLE_VIEW view;
        view.copy_from(table->current_view);
        for (int32_t row = first; row <= last; ++row) {
            auto *message = listed_messages.get_as<MAIL_MESSAGE>(row);
            if (!message) {
                error_msgbox("MESSAGE_LIST_PANEL:: create_message_list - unable to get current message");
                return;
            }
            // A manager can only have come from base, so base is not null when it is used here.
            // Without a manager the entry is null and the row has no icon or unread style.
            const MESSAGE_RECIPIENT *entry =
                manager ? base->find_message_recipient(message->id, manager->player_id) : nullptr;
            const bool is_current = message->id == current_message_id;
            if (is_current)
                current_row = row;
            // The current message's highlight wins over the unread style, which is used only in
            // the mail kind and needs a recipient entry.
            const char *text_name = is_current ? "TABLE_CELL_HIGHLIGHTED"
                                    : kind == MESSAGE_LIST_MAIL && entry && !entry->read ? "TABLE_CELL_BUTTON"
                                                                                         : "TABLE_CELL";
            const WM_STYLE_SET *text_style = skin_style_set(text_name);
            const WM_STYLE_SET *icon_style =
                skin_style_set(is_current ? "TABLE_CELL_WITH_ICON_HIGHLIGHTED" : "TABLE_CELL_WITH_ICON");
            // position is the place among the shown columns and the cell's column in the table;
            // the column's id decides the content. If the date is shown first, its cell goes to
            // position 0 although its id is 1.
            for (int16_t position = 0; position < view.shown_count(); ++position) {
                const TABLE_VIEW_COLUMN *column = view.get_shown_column(position);
                WM_SCREEN_OBJECT *cell = nullptr;
                switch (column ? column->id : -1) {
                case 0: {
                    auto *status = new WM_SCRIPT(icon_style, 0, 0, 0, 0, " ");
                    centre(status);
                    // The cell is made even without an icon, so a highlighted row has no gap in
                    // this column.
                    if (const char *image = get_message_status_image(*message, manager, entry))
                        copy_image_to_script(get_skin_image(image), status);
                    cell = status;
                    break;
                }
                case 1: {
                    const char *date = message->date.same_day(today)       ? "Today"
                                       : message->date.same_day(yesterday) ? "Yesterday"
                                                                           : format_date(message->date, 2, nullptr);
                    auto *script = new WM_SCRIPT(text_style, 0, 0, 0, 0, date);
                    centre(script);
                    cell = script;
                    break;
                }
                case 2: {
                    // The text is loaded before the subject is asked for, and just for filled rows
                    // whose view shows this column.
                    message->load_text();
                    VOND_STRING subject;
                    message->get_subject(&subject);
                    // The message's id goes with the command, so the global callback can tell
                    // which message was clicked without this panel.
                    auto *link = new WM_BUTTON(OPEN_MESSAGE, APP_FRAMEWORK::global_handle_callback, 0, 0, 0, 0, text_style,
                                               subject.c_str(), nullptr, message->id, BUTTON_ON_RELEASE);
                    link->link_callback = APP_FRAMEWORK::global_handle_callback;
                    cell = link;
                    break;
                }
                default: break;
                }
                // A cell the table accepts is no longer ours; one it refuses would leak if it were
                // not deleted here.
                if (cell && !table->set_cell(row, position, cell))
                    delete cell;
            }
        }
    }
    if (count == 0)
        lower_title = "No messages found";
    else if (count == 1)
        lower_title = "1 message found";
    else
        lower_title = std::to_string(count) + " messages found";
    table->set_lower_title(lower_title.c_str());
    // Works once. Later fills scroll to the current message instead, provided it was among the
    // rows just filled.
    if (scroll_reset_pending) {
        table->reset_scroll_if_invalid();
        scroll_reset_pending = false;
    } else if (current_row >= 0 && table->grid) {
        table->grid->scroll_to_row(current_row + 1);
    }
}

int MESSAGE_LIST_PANEL::table_callback(TABLE *list_table, int32_t event, int32_t first, int32_t last, void *data,
                                       DATA_DEVICE *, WM_MENU *)
{
    auto *panel = static_cast<MESSAGE_LIST_PANEL *>(data);
    if (!panel) {
        error_msgbox("MESSAGE_LIST_PANEL::table_callback - invalid message list panel");
        return 0;
    }
    // The order matters: filling sets table, and create_filter_menu does nothing without it. A
    // changed list only asks for a rebuild, which brings a new fill event with its own range.
    if (event == TABLE_EVENT_FILL_ROWS) {
        panel->create_message_list(first, list_table, last);
        panel->create_filter_menu();
    } else if (event == TABLE_EVENT_LISTS_CHANGED && list_table) {
        list_table->request_rebuild();
    }
    return 0;
}

// Takes the panel pointer that create_filter_menu stored in each item. The choice is not
// remembered here; the code goes to the owning page, and other commands are ignored.
int MESSAGE_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT *, intptr_t data, intptr_t command)
{
    auto *panel = reinterpret_cast<MESSAGE_LIST_PANEL *>(data);
    if (!panel) {
        error_msgbox("MESSAGE_LIST_PANEL::handle_callback - invalid message list panel");
        return 0;
    }
    if (command >= FIRST_FILTER_COMMAND && command <= LAST_FILTER_COMMAND)
        page_owner_callback(panel, command, 0);
    return 0;
}
