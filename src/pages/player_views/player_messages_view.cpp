// player_messages_view.cpp - the profile's message list and its message.
#include "pages/player_views/player_messages_view.h"

#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "pages/live_game/game_page.h"
#include "panels/message_list/message_list_panel.h"
#include "panels/widgets/message_panel.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"

namespace {

// The list's height is rounded down to a multiple of this, so its bottom edge falls on a row
// boundary.
constexpr int MESSAGE_ROW_HEIGHT = 20;

}   // namespace

int message_list_bottom(int holder_height)
{
    // Dividing before multiplying drops the partial row: a height of 643 gives 320 - 22 = 298,
    // then 14 rows, so 280.
    return ((holder_height - 3) / 2 - 22) / MESSAGE_ROW_HEIGHT * MESSAGE_ROW_HEIGHT;
}

void show_player_message(GAME_PAGE *page)
{
    if (!page->frame)
        return;
    WM_SCREEN_OBJECT *holder = page->frame->content();
    // The old panel goes before the new message is looked up, so choosing an id that finds nothing
    // leaves the lower half empty. Clearing the pointer keeps the next call from removing the same
    // panel twice.
    if (page->message_panel) {
        holder->remove_child(page->message_panel, true, true);
        page->message_panel = nullptr;
    }
    DATABASE *database = app_state.database;
    MAIL_MESSAGE *message =
        database && page->selected_message > 0 ? database->get_message_by_id(page->selected_message) : nullptr;
    if (!message)
        return;
    const HUMAN_MANAGER *manager = database->active_human_manager;
    // Without an active manager the recipient stays null and the message is still shown.
    MESSAGE_RECIPIENT *recipient = manager ? database->find_message_recipient(message->id, manager->player_id) : nullptr;
    const int top = message_list_bottom(holder->height) + 2;
    auto *panel = new MESSAGE_PANEL(0, static_cast<int16_t>(top), static_cast<int16_t>(holder->width - 1),
                                    static_cast<int16_t>(holder->height - 1), message, recipient);
    panel->create_objects();
    holder->add_child(panel, true);
    page->message_panel = panel;
}

// The two unnamed ints are the x and y of the declaration; they are ignored, since the list starts
// at the parent's origin.
WM_SCREEN_OBJECT *make_player_message_list(PTRARRAY *messages, int, int, int width, int height,
                                           WM_SCREEN_OBJECT *parent, int32_t selected_message, const char *title,
                                           PANEL_FRAME *frame)
{
    auto *panel = new MESSAGE_LIST_PANEL(*messages, width - 1, height, MESSAGE_LIST_LEAGUE, 0, frame,
                                         selected_message);
    // The table may be missing, in which case the list is added without a title.
    if (panel->table)
        panel->table->set_upper_title(title);
    parent->add_child(panel, true);
    return panel;
}

