// player_page_views.cpp - the player page's header with its popularity and
// morale panel, the view dispatch, and the page's own News and report views.
#include <cmath>
#include <new>
#include <string>

#include "app/app_state.h"
#include "app/page_columns.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/mailbox_queries.h"
#include "pages/player/player_page.h"
#include "pages/player_views/contract_view.h"
#include "pages/player_views/player_header.h"
#include "pages/player_views/ratings_summary_view.h"
#include "pages/player_views/ratings_view.h"
#include "pages/player_views/role_league_list.h"
#include "pages/player_views/scouting_view.h"
#include "pages/team/team_page.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/message_list/message_list_panel.h"
#include "panels/widgets/message_panel.h"
#include "panels/widgets/profile_grid.h"
#include "platform/vond_string.h"
#include "reports/engine/report_page_writers.h"
#include "tables/table/table.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Fills the page's content area for whichever tab is selected. create_view draws the header first
// for ids 1 to 22, and the header leaves its column width, row count and lower edge in
// layout_width, layout_rows and layout_top. Several view builders read those values as input and
// then overwrite them with the geometry of their own area. The news view keeps its state in
// message_filter, selected_message and two panel pointers, so a click on a message swaps one panel
// while a new filter marks the whole area changed.
constexpr int PROFILE_ROW_HEIGHT = 20;
constexpr int PLAYER_REPORT_KEY = 40;

// Codes count from 1 and the table from 0, so code 1 gives "No expectation" and code 9 "Playing in
// majors". Zero and other values out of range give an empty text, never a null pointer.
const char *page_expectation_text(int code)
{
    static const char *const TEXTS[] = {"No expectation", "Starting lineup", "Starting rotation", "Bullpen", "Closer",
                                        "Bench player", "Top of the lineup", "Middle of the lineup ",
                                        "Playing in majors"};
    return code >= 1 && code <= 9 ? TEXTS[code - 1] : "";
}

// A toggle button of the header: right-aligned over the panel's title row.
void add_header_toggle(WM_SCREEN_OBJECT *holder, const char *caption, int panel_width, int button_width, int top)
{
    // The right edge lies 2 pixels inside the panel but left is measured from the full width: a
    // panel of 400 with a button_width of 100 puts the button from 300 to 398, counted from the
    // holder's x.
    const int left = holder->x + panel_width - button_width;
    auto *button = new (std::nothrow)
        WM_BUTTON(PP_TOGGLE_POPULARITY, page_owner_callback, left, holder->y + top + 2, holder->x + panel_width - 2,
                  holder->y + top + 16, get_style_set(nullptr, "PANEL_BUTTON_SMALL"), caption);
    // The allocation gives null when memory runs out; the header then stands without its toggle.
    if (button)
        holder->add_child(button, false);
}

}  // namespace

// Needs a valid player and a frame; without them it returns before the layout fields are set, so
// they keep their earlier values.
void PLAYER_PAGE::create_player_header()
{
    DATABASE *database = app_state.database;
    PLAYER *player = database ? database->get_player(player_id) : nullptr;
    if (!player || !frame)
        return;
    WM_SCREEN_OBJECT *holder = frame->content();
    layout_rows = PLAYER_HEADER_ROWS;
    layout_width = get_page_column_width(4);
    // A width of zero or less is no usable column, so the width is worked out from the holder
    // instead.
    if (layout_width <= 0)
        layout_width = page_column_width(4, holder->width);
    layout_top = PLAYER_HEADER_ROWS * PROFILE_ROW_HEIGHT + 2;
    const bool morale_on = database->world && database->world->morale_system;
    // The setting itself is cleared, not just ignored for this draw. With the morale system off
    // the status panel comes back and neither toggle below is added.
    if (!morale_on)
        player_page_settings.show_popularity_and_morale = false;
    PLAYER_HEADER_CONTEXT context;
    context.database = database;
    context.player_page = true;
    // The header draws its status panel exactly when the popularity panel is not wanted, as both
    // use the space below the header rows.
    context.status_panel = !player_page_settings.show_popularity_and_morale;
    ::create_player_header(holder, *player, layout_width, &picture, context);
    // The toggle names the panel it leads to, not the one on screen, and is added after the panel
    // whose title row it covers.
    if (player_page_settings.show_popularity_and_morale) {
        create_popularity_and_morale_panel(*player, layout_top);
        add_header_toggle(holder, "Show Status", layout_width, 100, layout_top);
    } else if (morale_on) {
        add_header_toggle(holder, "Show Popularity & Morale", layout_width, 180, layout_top);
    }
}

void PLAYER_PAGE::create_popularity_and_morale_panel(PLAYER &player, int top)
{
    WM_SCREEN_OBJECT *holder = frame->content();
    // Also holds the stored components in their ranges.
    player.compute_morale();
    VOND_STRING title("Popularity & Morale");
    title.to_upper();
    // The rows that fit under the header: a holder 600 high with top at 202 gives 397 / 20 = 19. A
    // very short holder would give zero or less, so one row is the floor.
    const int rows = std::max(1, (holder->height - top - 1) / PROFILE_ROW_HEIGHT);
    auto *panel = new (std::nothrow)
        KVRN_PROFILE_PANEL_GRID(0, top, layout_width - 1, holder->height - 1, static_cast<int16_t>(rows),
                                title.c_str(), PLAYER_HEADER_LABEL_WIDTH);
    if (!panel)
        return;
    panel->add_entry(1, "Nationally", get_popularity_text(player.national_pop).c_str(), 0);
    panel->add_entry(2, "Locally", get_popularity_text(player.local_pop).c_str(), 0);
    struct MOOD_ROW {
        const char *label;
        double mood;
    };
    // The stored parts lie around zero and are shifted so that neutral is 50. The role is kept on
    // a scale ten times finer than the other three: a team record of 250 and a role of 2500 both
    // come out as 75.
    const MOOD_ROW moods[] = {{"Team Record", player.morale_team_performance / 10.0 + 50},
                              {"Transactions", player.morale_team_transactions / 10.0 + 50},
                              {"Performance", player.morale_player_performance / 10.0 + 50},
                              {"Role on Team", player.morale_player_role / 100.0 + 50}};
    // Rows 1 and 2 hold the popularity and row 3 stays blank. The four moods take rows 4 to 7,
    // which leaves row at 8 for the expected role.
    int row = 4;
    for (const MOOD_ROW &mood : moods) {
        // Rounded once, so the words and the picture are chosen from the same number.
        const int value = static_cast<int>(std::lround(mood.mood));
        if (WM_SCRIPT *entry = panel->add_entry(row++, mood.label, get_morale_text(value).c_str(), 0))
            copy_image_to_script(get_skin_image(mood_image_name(value)), entry);
    }
    panel->add_entry(row, "Expected Role", page_expectation_text(player.expectation), 0);
    holder->add_child(panel, true);
}

// Builds the selected view from the header outward. The header has to come first, since the
// builders below take their left edge and row count from the layout fields it sets.
void PLAYER_PAGE::create_view(PLAYER &player)
{
    const int32_t view = frame->get_selected_item_id();
    if (view >= 1 && view <= 22)
        create_player_header();
    WM_SCREEN_OBJECT *holder = frame->content();
    // Only the profile and ratings builders are given this; the label it holds after the switch
    // becomes the page's role_label.
    ROLE_LEAGUE_CHOICE role;
    role.role_league = role_league;
    role.command = PP_PICK_ROLE_LEAGUE;
    switch (view) {
    case PLAYER_VIEW_PROFILE:
        create_ratings_summary_view(holder, player, layout_width, layout_rows, layout_top, &role, true);
        break;
    case PLAYER_VIEW_CONTRACT: {
        CONTRACT_VIEW_CONTEXT context;
        context.database = app_state.database;
        context.offer_contract_command = PP_OFFER_CONTRACT;
        context.player_page = true;
        // Both are taken before layout_width is overwritten below, because the grids and the new
        // width still need the header's width.
        const int left = layout_width + 2, header_width = layout_width;
        create_contract_grids(holder, player, left, header_width, PROFILE_ROW_HEIGHT * layout_rows, context);
        // Left for what the page adds below the two contract grids.
        layout_left = left;
        // Half of what is left beside the header, less a gap: a holder 1000 wide with a header of
        // 400 gives 298.
        layout_width = (holder->width - header_width) / 2 - 2;
        layout_top = PROFILE_ROW_HEIGHT * layout_rows + 2;
        break;
    }
    case PLAYER_VIEW_SCOUTING: {
        SCOUTING_VIEW_CONTEXT context;
        context.capital_titles = true;
        context.failure = "NEWS_ITEM_PANEL::NEWS_ITEM_PANEL - unable to create body hyper text";
        create_scouting_reports(holder, player, layout_width, context);
        layout_left = layout_width + 2;
        break;
    }
    case PLAYER_VIEW_RATINGS: {
        create_ratings_grids(holder, player, layout_width, &role);
        // For a holder 600 high half is 278, so the lower area starts at 280 and layout_rows is
        // 278 / 20 = 13.
        const int left = layout_width + 2, half = holder->height / 2 - 22;
        layout_left = left;
        layout_width = (holder->width - left) * 2 / 4 - 2;
        layout_top = half + 2;
        layout_rows = half / PROFILE_ROW_HEIGHT;
        break;
    }
    case PLAYER_VIEW_NEWS:
        create_news_view();
        break;
    case PLAYER_VIEW_REPORT:
        create_report_view();
        break;
    case PLAYER_VIEW_EDITOR:
        create_editor_view(player);
        break;
    // 5, 17 and 20 are batting tables, 10, 18 and 21 pitching, and the rest fielding. 17 to 19
    // show real-life lines and 20 to 22 neutralized ones.
    case 5: case 10: case 15: case 16: case 17: case 18: case 19: case 20: case 21: case 22:
        create_stats_table_view(player, view);
        break;
    case 6: case 11: case 12:
        create_split_view(player, view);
        break;
    case 7: case 8: case 9: case 13: case 14:
        create_log_view(player, view);
        break;
    case 23:
        create_history_view(player);
        break;
    default:
        // The other views' builders come with their own pages; until then
        // the header stands alone.
        break;
    }
    // The editor keeps its own role label.
    if (view != PLAYER_VIEW_EDITOR)
        role_label = role.label;
    // Writes through role_label, so it must follow the assignment above; with a null label it does
    // nothing.
    update_suggested_role_text();
}

void PLAYER_PAGE::create_report_view()
{
    DATABASE *database = app_state.database;
    REPORT_PAGE_REQUEST request;
    request.key = PLAYER_REPORT_KEY;
    request.person_id = player_id;
    // The report is written before the browser panel is made, because the panel is given the
    // resulting file name. An empty name means there is nothing to open.
    const std::string file_name = write_report_page(request);
    WM_SCREEN_OBJECT *holder = frame->content();
    BROWSER_PANEL *panel = nullptr;
    if (database->html_players_folder && !file_name.empty())
        panel = new (std::nothrow) BROWSER_PANEL(*database->html_players_folder, static_cast<int16_t>(holder->width),
                                                 static_cast<int16_t>(holder->height - 1), frame, 0, 0, 0, file_name);
    // Covers both a panel that was never made and one without a browser. It is not yet a child of
    // the holder, so it is deleted here; deleting null does nothing.
    if (!panel || !panel->get_browser()) {
        delete panel;
        error_msgbox("PLAYER_PAGE::create_page - unable to create browser_panel");
        return;
    }
    holder->add_child(panel, true);
}

void PLAYER_PAGE::create_news_view()
{
    DATABASE &database = *app_state.database;
    messages.clear_elements();
    get_player_messages(database, message_filter, &messages, player_id);
    // In selected_message, 0 means nothing picked yet and becomes the first message's id, while -1
    // marks an empty list. An id already picked is kept across rebuilds.
    if (messages.count() == 0)
        selected_message = -1;
    else if (selected_message == 0)
        selected_message = messages.get_as<MAIL_MESSAGE>(0)->id;
    WM_SCREEN_OBJECT *holder = frame->content();
    const int w = holder->width, h = holder->height;
    // The list takes the left half less a gap: with a width of 1000 it is 496 wide, and the
    // message panel starts at 500.
    message_list = new (std::nothrow)
        MESSAGE_LIST_PANEL(messages, w / 2 - 4, h - 1, MESSAGE_LIST_LEAGUE, 0, frame, selected_message);
    if (!message_list)
        return;
    holder->add_child(message_list, true);
    if (message_list->table)
        message_list->table->set_upper_title(team_news_filter_title(message_filter).c_str());
    show_selected_message();
}

void PLAYER_PAGE::show_selected_message()
{
    if (!frame)
        return;
    WM_SCREEN_OBJECT *holder = frame->content();
    // The old panel goes first and its pointer is cleared, so each early return below leaves the
    // right half empty and no pointer to a removed panel.
    if (message_panel) {
        holder->remove_child(message_panel, true, true);
        message_panel = nullptr;
    }
    DATABASE *database = app_state.database;
    MAIL_MESSAGE *message = database && selected_message > 0 ? database->get_message_by_id(selected_message) : nullptr;
    if (!message)
        return;
    // Without an active manager there is no recipient to look up, and the message is still shown
    // with a null one.
    const HUMAN_MANAGER *manager = database->active_human_manager;
    MESSAGE_RECIPIENT *recipient = manager ? database->find_message_recipient(message->id, manager->player_id) : nullptr;
    const int w = holder->width, h = holder->height;
    message_panel = new (std::nothrow) MESSAGE_PANEL(static_cast<int16_t>(w / 2), 0, static_cast<int16_t>(w - 1),
                                                     static_cast<int16_t>(h - 1), message, recipient);
    if (!message_panel)
        return;
    message_panel->create_objects();
    holder->add_child(message_panel, true);
}

int PLAYER_PAGE::handle_news_command(int32_t command, intptr_t extra)
{
    if (command == PP_SELECT_MESSAGE) {
        selected_message = static_cast<int32_t>(extra);
        if (message_list && message_list->table)
            message_list->table->request_rebuild();
        if (message_list)
            message_list->current_message_id = selected_message;
        show_selected_message();
        return PMC_NOTHING;
    }
    // Every command other than PP_SELECT_MESSAGE is stored as the filter itself, so callers must
    // pass on nothing but filter values.
    message_filter = command;
    // The old message may not pass the new filter; zero makes create_news_view pick the first one
    // that does.
    selected_message = 0;
    mark_area_changed();
    return PMC_NOTHING;
}
