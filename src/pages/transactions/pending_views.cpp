// pending_views.cpp - what the user's team has pending: its offers to
// players and to personnel, its open trades, and the league message shown
// beside the transaction news.
#include <new>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "pages/transactions/transactions_page.h"
#include "panels/widgets/message_panel.h"
#include "ui/game/panel_frame.h"

void LEAGUE_TRANSACTIONS_PAGE::create_player_offers_view() {}
void LEAGUE_TRANSACTIONS_PAGE::create_personnel_offers_view() {}
void LEAGUE_TRANSACTIONS_PAGE::create_pending_trades_view() {}

void LEAGUE_TRANSACTIONS_PAGE::show_selected_message()
{
    if (message_panel && frame)
        frame->content()->remove_child(message_panel, true, true);
    message_panel = nullptr;
    const DATABASE *database = app_state.database;
    MAIL_MESSAGE *message =
        database && selected_message_id >= 1 ? database->get_message_by_id(selected_message_id) : nullptr;
    if (!message || message->deleted || !frame)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    message_panel = new (std::nothrow) MESSAGE_PANEL(static_cast<int16_t>(w / 2), 0, static_cast<int16_t>(w - 1),
                                                     static_cast<int16_t>(h - 1), message, nullptr);
    if (!message_panel)
        return;
    message_panel->create_objects();
    content->add_child(message_panel, true);
}
