// news_listing.cpp - the league news page's listing: the league's messages
// of the chosen filter in the table on the left, the chosen one read on the
// right, and the choice of message and filter.
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "news/mail/mailbox_queries.h"
#include "pages/league/league_news_page.h"
#include "panels/message_list/message_list_panel.h"
#include "panels/widgets/message_panel.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// A stored message that is not deleted; null for any other id.
MAIL_MESSAGE *stored_news_message(int32_t message_id)
{
    DATABASE *database = app_state.database;
    MAIL_MESSAGE *message = database && message_id >= 1 ? database->get_message_by_id(message_id) : nullptr;
    return message && !message->deleted ? message : nullptr;
}

}  // namespace

std::string league_news_filter_title(int32_t filter_code)
{
    std::string title = "Filter: ";
    if (filter_code >= MESSAGE_FILTER_ALL && filter_code <= MESSAGE_FILTER_INJURY_NEWS)
        title += message_filter_caption(filter_code);
    return title;
}

void LEAGUE_NEWS_PAGE::build_listing()
{
    // League messages carry no read state: "Unread" lists them all.
    message_list.clear_elements();
    get_league_messages(*app_state.database, filter_code, &message_list, league_id);
    listed_ids.clear();
    for (int32_t i = 0; i < message_list.count(); ++i)
        listed_ids.push_back(message_list.get_as<MAIL_MESSAGE>(i)->id);
    if (listed_ids.empty())
        selected_message_id = -1;
    else if (selected_message_id == 0)
        selected_message_id = listed_ids.front();

    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    message_list_panel = new (std::nothrow)
        MESSAGE_LIST_PANEL(message_list, w / 2 - 3, h - 1, MESSAGE_LIST_LEAGUE, league_id, frame, selected_message_id);
    if (message_list_panel) {
        content->add_child(message_list_panel, true);
        if (message_list_panel->table)
            message_list_panel->table->set_upper_title(league_news_filter_title(filter_code).c_str());
    }
    if (tab == NEWS_TAB_WRITE)
        create_article_editor();
    else
        show_selected_message();
}

void LEAGUE_NEWS_PAGE::show_selected_message()
{
    // A read view of an earlier build went with its frame.
    if (read_view && frame) {
        frame->content()->remove_child(read_view, true, true);
    }
    read_view = nullptr;
    MAIL_MESSAGE *message = stored_news_message(selected_message_id);
    if (!message || !frame)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    read_view = new (std::nothrow) MESSAGE_PANEL(static_cast<int16_t>(w / 2), 0, static_cast<int16_t>(w - 1),
                                                 static_cast<int16_t>(h - 1), message, nullptr);
    if (!read_view)
        return;
    read_view->create_objects();
    content->add_child(read_view, true);
}

int LEAGUE_NEWS_PAGE::select_message(int32_t message_id)
{
    if (tab != NEWS_TAB_READ && tab != NEWS_TAB_WRITE)
        return PMC_NOTHING;
    selected_message_id = message_id;
    // Choosing another message gives the unsent draft up.
    draft.reset();
    if (message_list_panel) {
        if (message_list_panel->table)
            message_list_panel->table->request_rebuild();
        message_list_panel->current_message_id = selected_message_id;
    }
    if (tab == NEWS_TAB_WRITE)
        // The holder row's buttons change with the editor: built again.
        mark_area_changed();
    else
        show_selected_message();
    return PMC_NOTHING;
}

int LEAGUE_NEWS_PAGE::choose_filter(int32_t code)
{
    filter_code = code;
    selected_message_id = 0;
    mark_area_changed();
    return PMC_NOTHING;
}
