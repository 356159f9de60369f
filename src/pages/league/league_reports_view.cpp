// league_reports_view.cpp - the league news page's reports tab: the menu of
// the league website's reports and the chosen one, written afresh, in a
// browser panel.
#include <iterator>
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_news_page.h"
#include "pages/recent_pages.h"
#include "panels/browser_panel/browser_panel.h"
#include "platform/vond_string.h"
#include "reports/engine/error_pages.h"
#include "reports/engine/news_pages.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/report_page_writers.h"
#include "reports/league/free_agent_pages.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "utilities/program_log.h"

namespace {

// Used twice when the reports view is built: as the page's main title, and as the front part of
// the link title handed to the recent pages list.
constexpr const char *NEWS_REPORTS_TITLE = "RUV Network";
// The table below uses each id from 501 to 528 exactly once, so an id inside this range is certain
// to be found there. create_report_view relies on that when it looks up a caption without a null
// check; a new report must widen the range and leave no gap.
constexpr int32_t NEWS_FIRST_REPORT = 501, NEWS_LAST_REPORT = 528;

// The condition a league has to meet before a report is put in its menu. news_report_offered turns
// each value into a test of the league.
enum class NEWS_REPORT_OFFER : uint8_t { ALWAYS, WAIVERS, TOP_LEAGUE, CHILD_LEAGUES, AFTER_PRESEASON };

// Where a report comes from: a page writer's key (with its mode and
// variant), or the league's text news file of a kind (key -1).
struct NEWS_REPORT_ITEM {
    // Doubles as the menu command, so picking an entry sends this id to the page's callback.
    int32_t id;
    const char *caption;
    bool separator;
    NEWS_REPORT_OFFER offer;
    // A negative key makes write_league_report take the text file route and read text_kind;
    // otherwise key, mode and variant go into a page request and text_kind is ignored.
    int32_t key;
    int32_t mode;
    int32_t variant;
    int32_t text_kind;
};

// The order here is the menu's order; the ids need not rise. "RUV Home" has the highest id, 528,
// yet comes first. The separator flag opens a new group, as at "News Log", which is followed by
// the transaction entries without one.
const NEWS_REPORT_ITEM NEWS_REPORT_ITEMS[] = {
    {528, "RUV Home", false, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_HOME_PAGE, 0, 0, 0},
    {501, "League Standings", true, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_STANDINGS_PAGE, 0, 0, 0},
    {502, "League Batting Stats", false, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_BATTING_REPORT, 0, 0, 0},
    {503, "League Pitching Stats", false, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_PITCHING_REPORT, 0, 0, 0},
    {504, "League Fielding Stats", false, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_FIELDING_REPORT, 0, 0, 0},
    {505, "News Log", true, NEWS_REPORT_OFFER::ALWAYS, -1, 0, 0, 6},
    {506, "Major Transactions", false, NEWS_REPORT_OFFER::ALWAYS, -1, 0, 0, 4},
    {507, "All Transactions", false, NEWS_REPORT_OFFER::ALWAYS, -1, 0, 0, 5},
    {522, "Trading Block", false, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_TRADING_BLOCK, 0, 0, 0},
    {523, "Waiver Wire", false, NEWS_REPORT_OFFER::WAIVERS, REPORT_KEY_LEAGUE_WAIVER_WIRE, 0, 0, 0},
    {510, "Last Draft Log", false, NEWS_REPORT_OFFER::ALWAYS, -1, 0, 0, 8},
    {508, "Injury Log", true, NEWS_REPORT_OFFER::ALWAYS, -1, 0, 0, 7},
    {509, "Under The Knife - Injury Report", false, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_INJURIES_REPORT, 0,
     0, 0},
    {511, "Free Agents", true, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_FREE_AGENTS, FREE_AGENTS_LIST, -1, 0},
    {515, "Upcoming Free Agents", false, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_FREE_AGENTS,
     UPCOMING_FREE_AGENTS_LIST, -1, 0},
    {516, "Rookie Draft Pool Batter", false, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_ROOKIE_DRAFT_POOL,
     DRAFT_POOL_BATTERS, 0, 0},
    {517, "Rookie Draft Pool Pitcher", false, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_ROOKIE_DRAFT_POOL,
     DRAFT_POOL_PITCHERS, 0, 0},
    {514, "Positional Strength by Teams", false, NEWS_REPORT_OFFER::ALWAYS,
     REPORT_KEY_LEAGUE_POSITIONAL_STRENGTH_TEAMS, 0, 0, 0},
    {512, "Positional Strength by Positions", false, NEWS_REPORT_OFFER::ALWAYS,
     REPORT_KEY_LEAGUE_POSITIONAL_STRENGTH_POSITIONS, 0, 0, 0},
    {513, "Available Coaches", false, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_AVAILABLE_COACHES, 0, 0, 0},
    {527, "Preseason Predictions", true, NEWS_REPORT_OFFER::AFTER_PRESEASON, REPORT_KEY_PRESEASON_PREDICTION, 0, 0,
     0},
    {518, "Team Power Rankings", true, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_POWER_RANKINGS, 0, 0, 0},
    {519, "Team vs Team", true, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_TEAM_VS_TEAM, 0, 0, 0},
    {525, "Top Game Performances", false, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_TOP_GAME_PERFORMANCES, 0, 0,
     0},
    {521, "Top Players", false, NEWS_REPORT_OFFER::ALWAYS, REPORT_KEY_LEAGUE_TOP_PLAYERS, 0, 0, 0},
    {520, "Top Prospects", false, NEWS_REPORT_OFFER::TOP_LEAGUE, REPORT_KEY_LEAGUE_TOP_PROSPECTS, 0, 0, 0},
    {524, "Top Minor League Systems", false, NEWS_REPORT_OFFER::CHILD_LEAGUES, REPORT_KEY_LEAGUE_TOP_SYSTEMS, 0, 0,
     0},
    {526, "Financial Report", true, NEWS_REPORT_OFFER::TOP_LEAGUE, REPORT_KEY_LEAGUE_FINANCIAL_REPORT, 0, 0, 0},
};

// Tests the league as it stands at the time of the call, so the same report can come and go. With
// a waiver period of 0 the "Waiver Wire" entry is left out; with 3 it is listed.
bool news_report_offered(const NEWS_REPORT_ITEM &item, const LEAGUE &league)
{
    switch (item.offer) {
    case NEWS_REPORT_OFFER::WAIVERS: return league.rules_waiver_period_length != 0;
    // A parent id of 0 means the league has no parent, which is what makes it a top league here.
    case NEWS_REPORT_OFFER::TOP_LEAGUE: return league.parent_league_id == 0;
    case NEWS_REPORT_OFFER::CHILD_LEAGUES: return league.has_child_leagues();
    case NEWS_REPORT_OFFER::AFTER_PRESEASON: return league.league_state != LEAGUE_STATE_PRESEASON;
    // Leaves the switch for the shared return below, so an unconditional report needs no test of
    // the league.
    case NEWS_REPORT_OFFER::ALWAYS: break;
    }
    return true;
}

const NEWS_REPORT_ITEM *news_report_item(int32_t id)
{
    // A linear search is enough for this short table. It returns a pointer into static data, which
    // stays valid for the whole run and must not be deleted.
    for (const NEWS_REPORT_ITEM &item : NEWS_REPORT_ITEMS)
        if (item.id == id)
            return &item;
    return nullptr;
}

}  // namespace

std::vector<int32_t> offered_league_reports(const LEAGUE &league)
{
    // Keeps table order, so the ids come out in the same order as the menu entries built by
    // create_report_view, which applies the same test.
    std::vector<int32_t> ids;
    for (const NEWS_REPORT_ITEM &item : NEWS_REPORT_ITEMS)
        if (news_report_offered(item, league))
            ids.push_back(item.id);
    return ids;
}

// Writes the report anew on each call and returns the resulting text, which create_report_view
// passes to the browser panel as its file. An empty result stands for an unknown id or a writer
// that produced nothing.
std::string write_league_report(int32_t report_id, int32_t league)
{
    const NEWS_REPORT_ITEM *item = news_report_item(report_id);
    if (!item)
        return "";
    // Text news reports end here. For id 505 the key is -1 and text_kind is 6, so the league's
    // text file of kind 6 is converted and no page request is made.
    if (item->key < 0)
        return convert_txt_news_file_to_html(item->text_kind, league, 0, 0, 1).c_str();
    // Page reports pass their table values straight on. Id 515, for example, shares its key with
    // id 511 and differs in the mode, UPCOMING_FREE_AGENTS_LIST instead of FREE_AGENTS_LIST.
    REPORT_PAGE_REQUEST request;
    request.key = item->key;
    request.league_id = league;
    request.mode = item->mode;
    request.variant = item->variant;
    return write_report_page(request);
}

// Builds the menu first and the report panel second, so a failure in the panel part still leaves
// the menu in the frame for choosing another report.
void LEAGUE_NEWS_PAGE::create_report_view()
{
    DATABASE *database = app_state.database;
    WORLD *world = get_loaded_world();
    // Without a loaded world the league stays null, and the check below then leaves before
    // anything is built.
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!database || !league || !frame)
        return;
    report_menu = new (std::nothrow)
        WM_MENU(0, 0, 239, 19, skin_style_set("PANEL_BUTTON_MENU"), "Select League Report", MENU_BELOW,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (!report_menu)
        fatal_exit_with_message("LEAGUE_NEWS_PAGE::create_page - unable to create the league report menu");
    // Goes through the same table and test as offered_league_reports, so both agree on what this
    // league can show.
    for (const NEWS_REPORT_ITEM &item : NEWS_REPORT_ITEMS) {
        if (!news_report_offered(item, *league))
            continue;
        report_menu->add_command_item(item.caption, page_owner_callback, item.id, 0, item.separator);
        report_menu->position_popup();
    }
    // The frame owns the menu once it has accepted it. If it refuses, the menu is still ours: it
    // is deleted and the pointer cleared so that nothing later reaches a freed object.
    if (!frame->add_holder_object(report_menu)) {
        delete report_menu;
        report_menu = nullptr;
    }

    // Replaces an id outside 501 to 528, such as 0, with the standings report. This has to come
    // before the caption lookup for the not-found page, which dereferences the table entry
    // directly.
    if (league_report_id < NEWS_FIRST_REPORT || league_report_id > NEWS_LAST_REPORT)
        league_report_id = NEWS_FIRST_REPORT;
    report_file = write_league_report(league_report_id, league_id);
    const FOLDER *folder = database->html_leagues_folder.get();
    if (!folder)
        return;
    // A writer that wrote nothing shows the missing page in its place.
    if (report_file.empty())
        report_file = make_file_not_found_page(*folder, false, folder->path(), news_report_item(league_report_id)->caption).c_str();
    WM_SCREEN_OBJECT *content = frame->content();
    // The panel is not yet a child of the content area, so until add_child below this function has
    // to delete it on each failing path.
    auto *panel = new (std::nothrow) BROWSER_PANEL(*folder, static_cast<int16_t>(content->width - 1),
                                                   static_cast<int16_t>(content->height - 1), frame, 0, 0, 0,
                                                   report_file);
    // Covers both a failed allocation and a panel that came up without its browser; deleting a
    // null pointer does nothing, so one branch serves both.
    if (!panel || !panel->get_browser()) {
        delete panel;
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - unable to create the report's browser panel");
        return;
    }
    main_title = NEWS_REPORTS_TITLE;
    sub_title.clear();
    // Adds the report's file to the title, giving "RUV Network - " followed by the file, so that
    // different reports get different names among the recent pages.
    link_title = std::string(NEWS_REPORTS_TITLE) + " - " + report_file;
    // Set before the panel joins the page, so a failure here can still delete the panel without
    // first taking it out of a parent.
    if (!set_title(main_title.c_str(), sub_title.c_str())) {
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - unable to set title");
        delete panel;
        return;
    }
    add_page_to_recent_pages(*this, LEAGUE_NEWS_PAGE_ID, link_title.c_str());
    content->add_child(panel, true);
    // Stored last, once the panel is part of the content area, so the member is not set to a panel
    // that one of the failing paths above has deleted.
    report_panel = panel;
}
