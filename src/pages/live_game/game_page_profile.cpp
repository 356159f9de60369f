// game_page_profile.cpp - the game page in a player's profile: the name
// strip, the tabbed frame of the player views, the shortlist and return
// buttons, the report page and the player's messages.
#include "pages/live_game/game_page.h"

#include <string>

#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "news/mail/mailbox_queries.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/game_page_widgets.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/player_messages_view.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

namespace {

// Height of the name strip: it covers rows 0 to 35 and the frame starts at row 36.
constexpr int FRAME_TOP = 36;

// Heading for the message list's filter. A value not listed here reads as all messages.
const char *message_filter_name(int32_t filter)
{
    switch (filter) {
    case 2011: return "Unread Messages";
    case 2012: return "Transactions";
    case 2013: return "General Messages";
    case 2014: return "Contract News";
    case 2015: return "RUV News";
    default: return "All Messages";
    }
}

}   // namespace

// Builds the page for player_id, with view_id choosing the tab. Without a database or a matching
// player nothing is added. The frame must exist before the buttons, the player view and the
// messages, which are all placed in it.
void GAME_PAGE::create_player_profile()
{
    DATABASE *database = app_state.database;
    PLAYER *player = database ? database->get_player(player_id) : nullptr;
    if (!player)
        return;
    LOCAL_USER &user = app_state.local_user;
    // If the chosen scout's ratings can't be loaded, the user's setting itself goes back to -1, so
    // profiles opened later start from -1 too.
    if (!PLAYER::load_scouted_ratings(player_id, user.ratings_scout)) {
        user.ratings_scout = -1;
        PLAYER::load_scouted_ratings(player_id, -1);
    }
    const int lower = static_cast<uint16_t>(get_style_constant("LOWER_AREA_HEIGHT"));
    const int page_width = area_width(), page_height = area_height();
    const std::vector<PANEL_FRAME_TAB> tabs =
        player_profile_tabs(player_profile_year(*database, *player), has_real_life_statistics(*player));

    // The strip is opaque and dark: the white name reads on it, and nothing
    // of the view shown before stays visible above the frame.
    add_child(new WM_SCRIPT(get_style_set(nullptr, "LIVE_SCRIPT_BACKGROUND"), 0, 0, page_width - 1,
                            FRAME_TOP - 1, ""),
              true);
    add_child(new WM_SCRIPT(get_style_set(nullptr, "VERDANA_WHITE_BIG_BOLD"), 22, 4, -1, -1,
                            player->get_full_name(true).c_str()),
              true);

    // The messages view has no row for holder buttons, so it must also skip the block below that
    // adds them.
    const uint32_t options = view_id == PLAYER_VIEW_MESSAGES ? 0 : PANEL_FRAME_HOLDER_ROW;
    // The frame fills what the strip and the bottom bar leave. On a page 768 high with a bar of 50
    // it is 682 high, from row 36 to 717, and the bar begins at 718.
    frame = new PANEL_FRAME(current_skin, 0, FRAME_TOP, page_width, page_height - lower - FRAME_TOP,
                            "", tabs.data(), static_cast<int>(tabs.size()), view_id, options,
                            nullptr, page_owner_callback, 0);
    if (!frame)
        fatal_exit_with_message("GAME_PAGE::create_page - unable to create panel frame");
    // A click on the frame that none of its widgets takes returns to the game.
    frame->link_callback = page_owner_callback;
    frame->link_word_1 = GAME_COMMAND_RETURN;
    frame->link_word_2 = 0;

    add_child(new WM_SCRIPT(get_style_set(nullptr, "GAME_SCREEN_BOTTOM_BAR"), 0, page_height - lower,
                            page_width - 1, page_height - 1, ""),
              true);
    // This button is there in every view, so the messages view, which gets no holder buttons,
    // still has a way back to the game.
    add_child(make_bottom_button("RETURN TO GAME", GAME_COMMAND_RETURN, 8, page_height - lower + 8),
              true);

    if (view_id == PLAYER_VIEW_REPORT_PAGE) {
        const GAME_PAGE_CONTENT_PANELS &panels = game_page_content_panels();
        std::string file;
        // The report is made last in the chain, so no file is written when there is no panel to
        // show it or no folder to read it from. If a condition fails, the frame's content simply
        // gets no report.
        if (panels.make_player_report_page && panels.create_browser_panel
            && database->html_players_folder && panels.make_player_report_page(player_id, &file)) {
            WM_SCREEN_OBJECT *content = frame->content();
            // A panel that can't be created is only reported; the rest of the page is still built.
            if (!panels.create_browser_panel(*database->html_players_folder, file.c_str(),
                                             content->width, content->height, content))
                error_msgbox("BROWSER_PAGE::create_page - unable to create browser_panel");
        }
    }
    if (view_id != PLAYER_VIEW_MESSAGES) {
        if (view_id == 1 || view_id == 4)
            add_scouting_menu(true);
        const HUMAN_MANAGER *manager_of_user = database->active_human_manager;
        // Without an active manager the player counts as not listed, so the button offers to add
        // him. Its label and command come from the same test and so agree.
        const bool listed = manager_of_user && manager_of_user->is_on_shortlist(player_id);
        WM_BUTTON *shortlist =
            make_panel_button(listed ? "Unshortlist" : "Shortlist",
                              listed ? GAME_COMMAND_SHORTLIST_REMOVE : GAME_COMMAND_SHORTLIST_ADD);
        if (!shortlist)
            fatal_exit_with_message("GAME_PAGE::create_page - unable to create a button");
        frame->add_holder_button(shortlist);
        frame->add_holder_button(make_panel_button("RETURN TO GAME", GAME_COMMAND_RETURN));
    }
    // The view is built for the tab the frame reports as selected, and the message list is added
    // on top of that for the messages view.
    create_player_view(this, frame->get_selected_item_id());
    if (view_id == PLAYER_VIEW_MESSAGES)
        create_player_messages_view();
    // The frame joins the page last, once its buttons and contents are in place.
    add_child(frame, true);
}

// Needs the frame, whose content area holds the list. Fills the list for the current filter,
// settles which message is selected, then shows it.
void GAME_PAGE::create_player_messages_view()
{
    DATABASE *database = app_state.database;
    // Emptied before the query, so messages from an earlier filter or player don't stay in the
    // list.
    player_messages.clear_elements();
    get_player_messages(*database, message_filter, &player_messages, player_id);
    // -1 stands for an empty list and 0 for no choice yet. With messages 57 and 58 and a selection
    // of 0, 57 is selected; any other selection is kept as it is.
    if (player_messages.count() == 0)
        selected_message = -1;
    else if (selected_message == 0)
        selected_message = player_messages.get_as<MAIL_MESSAGE>(0)->id;
    const GAME_PAGE_CONTENT_PANELS &panels = game_page_content_panels();
    // The list appears only if its panel is installed; the selected message is shown either way.
    if (panels.create_message_list_panel) {
        WM_SCREEN_OBJECT *content = frame->content();
        const int height = message_list_bottom(content->height);
        const std::string title = std::string("Filter: ") + message_filter_name(message_filter);
        message_list = panels.create_message_list_panel(&player_messages, 0, 0, content->width,
                                                        height, content, selected_message,
                                                        title.c_str(), frame);
    }
    // Comes after the selection is settled, because the message shown depends on it.
    show_message();
}
