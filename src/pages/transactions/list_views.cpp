// list_views.cpp - the transactions page's own views: the player lists
// (free agents, upcoming free agents, draft pool, waiver wire, trading
// block, all players), available personnel, the strength overview and the
// two logs in the browser, and the league's transaction news.
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/mailbox_queries.h"
#include "pages/transactions/free_agent_demands.h"
#include "pages/transactions/transactions_page.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/coach_list/coach_list_panel.h"
#include "panels/message_list/message_list_panel.h"
#include "panels/player_list/player_list_panel.h"
#include "reports/engine/news_pages.h"
#include "reports/league/positional_strength_pages.h"
#include "tables/table/table.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Builds the views that the transactions page draws itself, with create_inline_view choosing the
// builder from tab_item_id. The player views share one path: they fill player_list, then
// show_player_list makes a panel from it, so the list has to be complete before that call. The
// strength overview and the logs are produced as page files and opened in a browser panel.
// Buttons, menus and the check box that go with a view are added to the frame's holder row.
constexpr int32_t RULE5_DRAFT_EVENT = 4;
constexpr int32_t LOG_KIND_MAJOR = 4, LOG_KIND_COMPLETE = 5;
constexpr const char *TRANSACTION_LOG_TITLE = "Transaction Log";

// A free agent also counts for the league he was last in, so he stays on its list after leaving
// his team. Retired, deleted and hidden players never pass.
bool listed_in_league(const PLAYER &player, int32_t league_id)
{
    return !player.retired && !player.deleted && !player.hidden
           && (player.league_id == league_id || (player.free_agent && player.last_league_id == league_id));
}

}  // namespace

// Finds the league whose draft applies. A league in an association that rules the amateur draft
// uses the association's first league; next_draft_type 2 keeps the league's own draft even then.
// Each failed lookup falls back on the league passed in, so the result is never null and callers
// use it unchecked.
LEAGUE *transactions_draft_league(LEAGUE &league)
{
    if (league.association_id == 0 || league.next_draft_type == 2 || !app_state.database)
        return &league;
    ASSOCIATION *association = app_state.database->get_association(league.association_id);
    if (!association || !association->rules_amateur_draft)
        return &league;
    LEAGUE *first = association->get_first_league();
    return first ? first : &league;
}

// The panel is built from player_list as it stands at the call. If it cannot be allocated,
// player_list_panel is left null and the content stays without a list.
void LEAGUE_TRANSACTIONS_PAGE::show_player_list(uint8_t list_kind)
{
    WM_SCREEN_OBJECT *content = frame->content();
    player_list_panel = new (std::nothrow) PLAYER_LIST_PANEL(0, 0, content->width - 1, content->height - 1, list_kind,
                                                             player_list, league_id, frame, false, 0);
    if (player_list_panel)
        content->add_child(player_list_panel, true);
}

// Gives false only when a log view fails. The other views count as shown even when their builder
// returned early, and so does a tab id with no case here.
bool LEAGUE_TRANSACTIONS_PAGE::create_inline_view(LEAGUE &league)
{
    switch (tab_item_id) {
    case TT_FREE_AGENTS: create_free_agents_view(league); break;
    case TT_UPCOMING_FREE_AGENTS: create_upcoming_free_agents_view(league); break;
    case TT_DRAFT_POOL: create_draft_pool_view(league); break;
    case TT_WAIVER_WIRE: create_waiver_wire_view(league); break;
    case TT_STRENGTH_OVERVIEW: create_strength_view(league); break;
    case TT_TRADING_BLOCK: create_trading_block_view(league); break;
    case TT_ALL_PLAYERS: create_all_players_view(league); break;
    case TT_PERSONNEL: create_personnel_view(); break;
    case TT_NEWS: create_news_view(); break;
    case TT_MAJOR_LOG:
    case TT_COMPLETE_LOG: return create_log_view(league);
    default: break;
    }
    // The scout menu is added after the view is built, because create_all_players_view calls
    // hide_holder_objects before adding its own check box.
    if (tab_item_id == TT_FREE_AGENTS || tab_item_id == TT_DRAFT_POOL || tab_item_id == TT_ALL_PLAYERS)
        add_send_scout_menu();
    return true;
}

void LEAGUE_TRANSACTIONS_PAGE::create_all_players_view(const LEAGUE &league)
{
    player_list.clear_elements();
    const DATABASE &database = *app_state.database;
    // The wide list walks all players by id instead of the active ones. It also takes in anyone
    // with stats in this league, retired or not, so a player now active elsewhere is listed if he
    // once played here.
    if (include_retired) {
        for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
            PLAYER *player = database.players_by_id.get(i);
            if (player && !player->deleted && !player->hidden
                && (player->league_id == league.league_id || player->has_stats_in_league(league.league_id)))
                player_list.add(player);
        }
    } else {
        for (PLAYER *player : database.active_players)
            if (player && listed_in_league(*player, league.league_id))
                player_list.add(player);
    }
    show_player_list(PLAYER_LIST_ALL_PLAYERS);
    if (!frame->holder_row())
        return;
    auto *box = new (std::nothrow) WM_CHECK_BOX(TC_INCLUDE_RETIRED, page_owner_callback, 0, 0,
                                                skin_style_set("GAME_CHECK_BOX"), "Include retired players");
    if (!box)
        return;
    // The box is made anew with the view, so its mark has to be set from the stored choice.
    box->set_checked(include_retired != 0);
    frame->hide_holder_objects();
    // The frame keeps the box once it accepts it; a refused box is still owned here and has to be
    // deleted.
    if (!frame->add_holder_object(box))
        delete box;
    frame->layout_holder_objects();
}

void LEAGUE_TRANSACTIONS_PAGE::create_trading_block_view(const LEAGUE &league)
{
    player_list.clear_elements();
    const DATABASE &database = *app_state.database;
    for (PLAYER *player : database.active_players) {
        if (!player || player->retired || player->deleted || player->hidden || player->league_id == 0
            || player->trade_status != 2)
            continue;
        // A player whose league has this one as its parent is listed too, so the block covers the
        // leagues below as well as the league itself.
        const LEAGUE *parent = database.get_parent_league(player->league_id);
        if (player->league_id == league.league_id || (parent && parent->league_id == league.league_id))
            player_list.add(player);
    }
    show_player_list(PLAYER_LIST_ALL_PLAYERS);
}

void LEAGUE_TRANSACTIONS_PAGE::create_strength_view(const LEAGUE &league)
{
    const DATABASE *database = app_state.database;
    // This call makes the page and gives its file name. With an empty name, or no folder to open
    // it from, the view is left blank.
    const std::string file_name = make_positional_strength_positions_page(league.league_id);
    if (!database->html_leagues_folder || file_name.empty())
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    auto *panel = new (std::nothrow)
        BROWSER_PANEL(*database->html_leagues_folder, static_cast<int16_t>(content->width - 1),
                      static_cast<int16_t>(content->height - 1), frame, 0, 0, 0, file_name);
    if (panel)
        content->add_child(panel, true);
}

void LEAGUE_TRANSACTIONS_PAGE::create_free_agents_view(const LEAGUE &league)
{
    if (transactions_user_is_commissioner())
        add_holder_button("Delete all Free Agents", TC_DELETE_FREE_AGENTS);
    // get_free_agents gives them best first.
    league.get_free_agents(&player_list);
    // Each demand is worked out when the view opens and kept in two places: on the player and in
    // the store behind the trading cards. It is done before show_player_list so that the amounts
    // are there when the panel is built. Without an active manager the demands are asked for team
    // id 0.
    const HUMAN_MANAGER *user = app_state.database->active_human_manager;
    const int32_t team_id = user ? user->team_id : 0;
    for (int32_t i = 0; i < player_list.count(); ++i)
        if (PLAYER *player = player_list.get_as<PLAYER>(i))
            player->draft_bonus_demand = store_free_agent_demand(player, team_id);
    show_player_list(PLAYER_LIST_FREE_AGENTS);
}

void LEAGUE_TRANSACTIONS_PAGE::create_personnel_view()
{
    const WORLD *world = get_loaded_world();
    // Either scouts or coaches in use is enough for the view; with neither, no list or buttons are
    // made.
    if (!world || (!world->use_scouts && !world->use_coaches))
        return;
    personnel_list.clear_elements();
    for (int32_t i = 0; i < app_state.database->coaches.count(); ++i) {
        COACH *coach = app_state.database->coaches.get(i);
        if (coach && !coach->retired && !coach->deleted && coach->free_agent)
            personnel_list.add(coach);
    }
    WM_SCREEN_OBJECT *content = frame->content();
    personnel_list_panel = new (std::nothrow)
        COACH_LIST_PANEL(content->width - 1, content->height - 1, 1, personnel_list, league_id, frame);
    if (personnel_list_panel)
        content->add_child(personnel_list_panel, true);
    // Everything below is for the commissioner alone; other users get the list without the
    // buttons.
    if (!transactions_user_is_commissioner())
        return;
    add_holder_button("Delete all available Personnel", TC_DELETE_PERSONNEL);
    auto *menu = new (std::nothrow)
        WM_MENU(0, 0, -1, -1, skin_style_set("PANEL_ACTION_BUTTON"), "Create fictional...", MENU_ABOVE,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (!menu)
        return;
    // No scouting director (type 6) is made here.
    for (int type : {1, 2, 3, 4, 5, 7, 8})
        menu->add_command_item(get_coach_type_text(type, true).c_str(), page_owner_callback, TC_CREATE_PERSON, type,
                               false);
    // As with the check box, a menu the frame refuses is still owned here.
    if (!frame->add_holder_button(menu))
        delete menu;
}

void LEAGUE_TRANSACTIONS_PAGE::create_upcoming_free_agents_view(const LEAGUE &league)
{
    player_list.clear_elements();
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count(); ++t) {
        TEAM *team = teams.get_as<TEAM>(t);
        if (!team)
            continue;
        // Has to come before the loop, which reads the team's players.
        team->get_organization_roster();
        for (int32_t i = 0; i < team->players.count(); ++i) {
            PLAYER *player = team->players.get_as<PLAYER>(i);
            // The contract must be in its last year with no extension signed. With years = 5, a
            // current_year of 4 leaves 1 and passes, while 3 leaves 2 and does not. The league's
            // own test is asked last, only for players who pass the others.
            if (player && player->contract_extension.years == 0
                && player->contract.years - player->contract.current_year == 1
                && league.is_free_agent_at_season_end(player->player_id))
                player_list.add(player);
        }
    }
    teams.clear_elements();
    show_player_list(PLAYER_LIST_ALL_PLAYERS);
}

void LEAGUE_TRANSACTIONS_PAGE::create_waiver_wire_view(const LEAGUE &league)
{
    player_list.clear_elements();
    league.get_waiver_wire(&player_list);
    show_player_list(PLAYER_LIST_ALL_PLAYERS);
}

void LEAGUE_TRANSACTIONS_PAGE::create_draft_pool_view(LEAGUE &league)
{
    LEAGUE *draft_league = transactions_draft_league(league);
    const WORLD *world = get_loaded_world();
    player_list.clear_elements();
    uint8_t kind = PLAYER_LIST_ALL_PLAYERS;
    PTRARRAY *pool = nullptr;
    // A rule 5 event today comes first, whatever draft is next. Otherwise the first-year pool is
    // shown, unless a fantasy draft is starting or next_draft_type is 2; those cases show the
    // inaugural pool. The event is looked up for the page's league, but the pool comes from the
    // draft league. Each branch sets pool, so it is never null in the loop below.
    if (world && world->has_league_event_today(false, RULE5_DRAFT_EVENT, league.league_id)) {
        shown_rule5_draft = &draft_league->rule_5_draft;
        shown_rule5_draft->make_player_pool();
        pool = &shown_rule5_draft->pool;
    } else if (!draft_league->start_fantasy_draft && draft_league->next_draft_type != 2) {
        shown_draft = &draft_league->first_year_player_draft;
        // The pool is made before it is read, and shown_draft keeps pointing at the draft the list
        // came from.
        shown_draft->make_player_pool();
        pool = &shown_draft->pool;
        kind = PLAYER_LIST_DRAFT_POOL;
    } else {
        shown_draft = &draft_league->inaugural_draft;
        shown_draft->make_player_pool();
        pool = &shown_draft->pool;
    }
    // The entries are copied because the panel is built from player_list; the draft's own pool is
    // left as it was made.
    for (int32_t i = 0; i < pool->count(); ++i)
        player_list.add(pool->get(i));
    show_player_list(kind);
}

// On false nothing has been added to the content, and any panel made here has been deleted.
bool LEAGUE_TRANSACTIONS_PAGE::create_log_view(const LEAGUE &league)
{
    const DATABASE *database = app_state.database;
    // The log is converted to a page each time the view opens. The complete log's tab takes kind 5
    // and any other tab kind 4.
    const std::string file_name =
        convert_txt_news_file_to_html(tab_item_id == TT_COMPLETE_LOG ? LOG_KIND_COMPLETE : LOG_KIND_MAJOR,
                                      league.league_id, 0, 0, NEWS_PAGE_MODE_GAME)
            .c_str();
    WM_SCREEN_OBJECT *content = frame->content();
    BROWSER_PANEL *panel = nullptr;
    if (database->html_leagues_folder && !file_name.empty())
        panel = new (std::nothrow)
            BROWSER_PANEL(*database->html_leagues_folder, static_cast<int16_t>(content->width - 1),
                          static_cast<int16_t>(content->height - 1), frame, 0, 0, 0, file_name);
    // Covers a missing folder or file name, a failed allocation and a panel without a browser
    // alike; deleting a null panel does nothing.
    if (!panel || !panel->get_browser()) {
        delete panel;
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to create browser_panel");
        return false;
    }
    const std::string shown_title = tab_item_id == TT_COMPLETE_LOG ? "Complete Transaction Log"
                                                                   : "Major Transactions Log";
    // The page title is the same for both logs, while the link title also names the log, as in
    // "Transaction Log - Major Transactions Log".
    link_title = std::string(TRANSACTION_LOG_TITLE) + " - " + shown_title;
    if (!set_title(TRANSACTION_LOG_TITLE, "")) {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to set title");
        delete panel;
        return false;
    }
    // The panel joins the content only after the title is set, so the failing paths above can
    // delete it without the content holding it.
    content->add_child(panel, true);
    return true;
}

void LEAGUE_TRANSACTIONS_PAGE::create_news_view()
{
    // The news is built only while the frame has its tab selected; otherwise the list and the
    // selection stay untouched.
    if (frame->get_selected_item_id() != TT_NEWS)
        return;
    message_list.clear_elements();
    get_league_messages(*app_state.database, message_filter_code, &message_list, league_id);
    // An empty list sets the selection to -1. An id of 0 means nothing is chosen yet and takes the
    // first message; any other id is kept. This is settled before the panel is made, since the
    // panel is given the id.
    if (message_list.count() == 0)
        selected_message_id = -1;
    else if (selected_message_id == 0)
        selected_message_id = message_list.get_as<MAIL_MESSAGE>(0)->id;
    WM_SCREEN_OBJECT *content = frame->content();
    message_list_panel = new (std::nothrow) MESSAGE_LIST_PANEL(message_list, content->width / 2 - 4,
                                                               content->height - 1, MESSAGE_LIST_LEAGUE, league_id,
                                                               frame, selected_message_id);
    if (message_list_panel) {
        content->add_child(message_list_panel, true);
        if (message_list_panel->table)
            message_list_panel->table->set_upper_title(
                (std::string("Filter: ") + message_filter_caption(message_filter_code)).c_str());
    }
    // Comes last, once the selected id is settled, and runs even if the list panel could not be
    // made.
    show_selected_message();
}
