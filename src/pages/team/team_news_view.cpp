// team_news_view.cpp - the team's News tab: the messages naming the team
// under the chosen filter, with the selected one shown beside the list.
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "news/mail/mailbox_queries.h"
#include "pages/team/team_page.h"
#include "panels/message_list/message_list_panel.h"
#include "panels/widgets/message_panel.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"

// Fills a team's News tab with a message list on the left and the chosen message on the right.
// create_news_view gathers messages under message_filter, settles selected_message, adds the list
// and then calls show_selected_message, which a selection command also calls to replace the right
// half alone. handle_news_command stores anything that isn't a selection as the new filter, so its
// caller has to limit which commands get here.
std::string team_news_filter_title(int32_t filter)
{
    std::string title = "Filter: ";
    if (filter >= MESSAGE_FILTER_ALL && filter <= MESSAGE_FILTER_INJURY_NEWS)
        title += message_filter_caption(filter);
    return title;
}

void TEAM_PAGE::create_news_view()
{
    DATABASE &database = *app_state.database;
    get_team_messages(database, message_filter, &messages, team_id);
    // 0 means no choice yet. An empty list stores -1 instead, which show_selected_message skips
    // because it looks up ids above 0.
    if (selected_message == 0)
        selected_message = messages.count() > 0 ? messages.get_as<MAIL_MESSAGE>(0)->id : -1;
    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    message_list = new (std::nothrow)
        MESSAGE_LIST_PANEL(messages, w / 2 - 4, h - 1, MESSAGE_LIST_LEAGUE, team_id, frame, selected_message);
    if (!message_list)
        return;
    content->add_child(message_list, true);
    if (message_list->table)
        message_list->table->set_upper_title(team_news_filter_title(message_filter).c_str());
    show_selected_message();
}

void TEAM_PAGE::show_selected_message()
{
    // The old panel goes before the lookup, so a deleted or unknown message leaves the right half
    // empty instead of showing the previous text.
    if (message_panel) {
        frame->content()->remove_child(message_panel, true, true);
        message_panel = nullptr;
    }
    MAIL_MESSAGE *message = selected_message > 0 ? app_state.database->get_message_by_id(selected_message) : nullptr;
    if (!message || message->deleted)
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

int TEAM_PAGE::handle_news_command(int32_t command, intptr_t extra)
{
    if (command == COMMAND_SELECT_MESSAGE) {
        selected_message = static_cast<int32_t>(extra);
        if (message_list && message_list->table)
            message_list->table->request_rebuild();
        show_selected_message();
        if (message_list)
            message_list->current_message_id = selected_message;
        return PMC_NOTHING;
    }
    message_filter = command;
    // The old message may not pass the new filter; 0 lets create_news_view take the first one that
    // does.
    selected_message = 0;
    mark_area_changed();
    return PMC_NOTHING;
}
