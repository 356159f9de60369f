// team_report_views.cpp - the Reports tab with its report and scout menus,
// the roster tab's "Listed Players: " menu and the online league's
// "Import/Export" menu.
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "reports/engine/news_pages.h"
#include "reports/teams/team_fielding_page.h"
#include "reports/teams/team_finance_pages.h"
#include "reports/teams/team_leaders_page.h"
#include "reports/teams/team_personnel_page.h"
#include "reports/teams/team_prospect_pages.h"
#include "reports/teams/team_ratings_pages.h"
#include "reports/teams/team_report_page.h"
#include "reports/teams/team_roster_page.h"
#include "reports/teams/team_schedule_page.h"
#include "reports/teams/team_stats_pages.h"
#include "reports/teams/team_strength_page.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/menu.h"

namespace {

// Builds the Reports tab and two other holder menus of the team page. create_reports_view fills
// the report menu from a table, brings the stored report id into range, and then either opens the
// page's own development view or has make_report_file produce a file for the browser view. The
// chosen report, scout and roster listing live in shared settings outside the page, so a choice
// outlasts one build of it. Menus are offered to the frame, which may refuse them, and a refused
// menu is deleted on the spot.
constexpr int32_t FIRST_REPORT = 31, LAST_REPORT = 51;
constexpr int32_t DEVELOPMENT_REPORT = 37;

// One line of the report menu. The id serves both as the menu command and as the stored report
// number, and separator is passed on to the menu item.
struct REPORT_ITEM {
    const char *caption;
    int32_t id;
    bool separator;
};

// The table order is the menu order. Each id has to lie between FIRST_REPORT and LAST_REPORT, or
// team_report_shown replaces it, and it needs its own case in make_report_file unless the default
// page is wanted, as for 51.
const REPORT_ITEM REPORT_ITEMS[] = {
    {"RUV Home", 51, false},
    {"Leaders", 50, true},
    {"Player Batting Stats", 31, false},
    {"Player Pitching Stats", 32, false},
    {"Player Fielding Stats", 33, false},
    {"Player Ratings", 34, true},
    {"Player Potential Ratings", 36, false},
    {"Positional Strength Overview", 35, false},
    {"Player Development Report", 37, false},
    {"Top Prospects", 46, false},
    {"Minor League System", 47, false},
    {"Roster", 49, true},
    {"Financial Report", 38, false},
    {"Player Salaries", 39, false},
    {"Personnel", 40, false},
    {"News Log", 43, true},
    {"Major Transactions", 41, false},
    {"All Transactions", 42, false},
    {"Injury Log", 44, false},
    {"Schedule", 48, false},
};

// Slots holding zero or a negative id count as empty, so a team whose slots are all unused has no
// affiliates here.
bool has_affiliate_slot(const TEAM &team)
{
    for (int32_t id : team.affiliate_team_ids)
        if (id > 0)
            return true;
    return false;
}

// Takes over the menu: either the frame accepts it and the holder is laid out again, or the menu
// is deleted here. A caller must not rely on its pointer after a refusal.
void add_holder_menu(PANEL_FRAME *frame, WM_MENU *menu)
{
    if (!frame->add_holder_object(menu)) {
        delete menu;
        return;
    }
    frame->layout_holder_objects();
}

// The file of the report for the team; empty when its generator made none.
std::string make_report_file(int32_t report, int32_t team_id, int32_t scout)
{
    // Most generators write the file name through this pointer, and the return at the end turns it
    // into a std::string. The scout matters only to reports 34 and 36.
    VOND_STRING file_name;
    switch (report) {
    case 31: make_team_batting_stats_report(&file_name, team_id, 0, 1); break;
    case 32: make_team_pitching_stats_report(&file_name, team_id, 0, 1); break;
    case 33: make_team_fielding_stats_report(&file_name, team_id); break;
    case 34: make_team_ratings_report(&file_name, team_id, scout); break;
    case 35: make_team_positional_strength_page(&file_name, team_id); break;
    case 36: make_team_potential_ratings_report(&file_name, team_id, scout); break;
    case 38: make_team_financial_report(&file_name, team_id); break;
    case 39: make_team_player_salary_page(&file_name, team_id); break;
    case 40: make_team_personnel_page(&file_name, team_id); break;
    case 41:
    case 42:
    case 43:
    case 44:
    // The news logs share one converter whose log number is the report id less 32, so 41 gives 9
    // and 44 gives 12. This case returns directly because the converter hands back its file name
    // instead of filling file_name.
    case 45: return convert_txt_news_file_to_html(report - 32, team_id, 0, 0, 1).c_str();
    case 46: make_team_top_prospects_page(&file_name, team_id); break;
    case 47: make_minor_league_system_report(&file_name, team_id); break;
    case 48: make_team_schedule_page(&file_name, team_id, -1); break;
    case 49: make_team_roster_page(&file_name, team_id); break;
    case 50: make_team_stats_page(&file_name, team_id); break;
    // Report 51 ends here, as would any id without a case. The development report, 37, does not
    // arrive, since create_reports_view returns before asking for a file.
    default: make_team_report_page(&file_name, team_id); break;
    }
    return file_name.c_str();
}

}  // namespace

// Maps an id outside 31 to 51 to the first report: 0 and 52 both give 31, while 37 stays 37. Id 45
// passes too, although the menu has no item for it.
int32_t team_report_shown(int32_t report_id)
{
    return report_id < FIRST_REPORT || report_id > LAST_REPORT ? FIRST_REPORT : report_id;
}

bool TEAM_PAGE::create_reports_view()
{
    DATABASE &database = *app_state.database;
    const LEAGUE *league = database.get_league(team->league_id);
    report_menu = make_team_holder_menu("PANEL_BUTTON_MENU", "Select Report", MENU_BELOW, false);
    if (!report_menu)
        fatal_exit_with_message("TABLE::create_report_menu - unable to create filter menu");
    for (const REPORT_ITEM &item : REPORT_ITEMS) {
        // Top Prospects is left out for a team with a parent, Minor League System for one without
        // affiliates, and the two money reports when the league is missing or plays without
        // financial rules.
        if ((item.id == 46 && team->parent_team_id > 0) || (item.id == 47 && !has_affiliate_slot(*team))
            || ((item.id == 38 || item.id == 39) && !(league && league->rules_financials)))
            continue;
        report_menu->add_command_item(item.caption, page_owner_callback, item.id, 0, item.separator);
    }
    WM_MENU *menu = report_menu;
    add_holder_menu(frame, menu);
    // A reference, so the corrected id is written back to the settings and the next build starts
    // from a valid one.
    int32_t &report = team_page_settings.team_report_id;
    report = team_report_shown(report);
    // The development report is a view of the page's own.
    if (report == DEVELOPMENT_REPORT) {
        // This path needs no generated file and no scout menu, so it sets its own title and
        // returns before both.
        link_title = "Player Development Report";
        create_player_development_report_view();
        return true;
    }
    int32_t &scout = app_state.local_user.ratings_scout;
    if (report == 34 || report == 36) {
        // Only the two ratings reports depend on a scout, so the second menu appears for them
        // alone.
        WM_MENU *scouts = make_team_holder_menu("PANEL_BUTTON_MENU", "Select Scout", MENU_BELOW, false);
        if (!scouts)
            fatal_exit_with_message("TABLE::create_splits_menu - unable to create filter menu");
        scouts->add_command_item("KVRN Scouting Association ", page_owner_callback, TP_SCOUTING_ASSOCIATION, -1, false);
        // The scouting director offered is the one of the active manager's own team, not of the
        // team shown on the page. With no manager, team or director, the menu keeps just the
        // association item.
        const HUMAN_MANAGER *manager = database.active_human_manager;
        const TEAM *own = manager ? database.get_team(manager->team_id) : nullptr;
        if (COACH *director = own ? database.get_coach(get_scouting_director_id(*own)) : nullptr)
            scouts->add_command_item((std::string(director->get_full_name().c_str()) + " (Scouting Director)").c_str(),
                                     page_owner_callback, TP_SCOUT_FIRST + director->player_id, 0, true);
        add_holder_menu(frame, scouts);
    }
    return create_browser_view(make_report_file(report, team_id, scout), database.html_teams_folder.get());
}

void TEAM_PAGE::create_roster_listing_menu()
{
    const bool with_affiliate = has_affiliate_slot(*team);
    // A team with a parent gets no listing menu at all.
    if (team->parent_team_id > 0)
        return;
    const LEAGUE *league = app_state.database->get_league(team->league_id);
    const int32_t listing = team_page_settings.team_roster_listing;
    // The playoff wording needs all of these at once: a league, postseason roster rules, the
    // playoffs under way, and this team taking part. It changes the captions only; the command
    // stays TP_LIST_ACTIVE_ROSTER.
    const bool playoffs = league && league->postseason_roster_rules && league->league_state == LEAGUE_STATE_PLAYOFFS
                          && league->is_team_in_playoffs(team_id);
    std::string caption = "Listed Players: ";
    if (listing == 0)
        caption += playoffs ? "Playoff Roster" : "Active Roster    ";
    else if (listing == 1)
        caption += with_affiliate ? "40-Man Roster    " : "Reserve Roster    ";
    else
        caption += "Entire Organization    ";
    roster_listing_menu = make_team_holder_menu("PANEL_BUTTON_MENU", caption.c_str(), MENU_BELOW, false);
    if (!roster_listing_menu)
        fatal_exit_with_message("TABLE::create_position_menu - unable to create filter menu");
    roster_listing_menu->add_command_item(playoffs ? "Playoff Roster" : "Active Roster", page_owner_callback,
                                          TP_LIST_ACTIVE_ROSTER, 0, false);
    // The second item sends the same command under either name. Without affiliates it is the
    // reserve roster; with them it is the 40-man roster, and is left out when the league sets no
    // secondary roster limit.
    if (!with_affiliate)
        roster_listing_menu->add_command_item("Reserve Roster", page_owner_callback, TP_LIST_RESERVE_ROSTER, 0, false);
    else if (league && league->rules_secondary_roster_limit > 0)
        roster_listing_menu->add_command_item("40-Man Roster", page_owner_callback, TP_LIST_RESERVE_ROSTER, 0, false);
    roster_listing_menu->add_command_item("All Players in Organization", page_owner_callback, TP_LIST_ORGANIZATION, 0,
                                          false);
    WM_MENU *menu = roster_listing_menu;
    add_holder_menu(frame, menu);
}

void TEAM_PAGE::create_import_export_menu()
{
    const WORLD *world = app_state.database->world.get();
    // The menu is limited to online leagues and to teams the user may control, and never appears
    // for an all-star team. An affiliate must in addition be marked human_team.
    if (team->allstar_team || !world || !world->online_league || !may_control_team()
        || (team->parent_team_id > 0 && !team->human_team))
        return;
    WM_MENU *menu = make_team_holder_menu("PANEL_ACTION_BUTTON", "Import/Export", MENU_ABOVE, false);
    if (!menu)
        fatal_exit_with_message("PLAYER_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
    // A registered online world offers one direct export and import; otherwise the user picks
    // between files and FTP.
    if (world->online_world_registered) {
        menu->add_command_item("Export Team", page_owner_callback, TP_EXPORT_TEAM_ONLINE, 0, false);
        menu->add_command_item("Import Team", page_owner_callback, TP_IMPORT_TEAM_ONLINE, 0, false);
    } else {
        menu->add_command_item("Export Team to File", page_owner_callback, TP_EXPORT_TEAM_TO_FILE, 0, false);
        menu->add_command_item("Import Team from File", page_owner_callback, TP_IMPORT_TEAM_FROM_FILE, 0, false);
        menu->add_command_item("Export Team via FTP", page_owner_callback, TP_EXPORT_TEAM_VIA_FTP, 0, false);
        menu->add_command_item("Import Team via FTP", page_owner_callback, TP_IMPORT_TEAM_VIA_FTP, 0, false);
    }
    // The member is set only after the frame has taken the menu, so it never points to the one
    // deleted here.
    if (!frame->add_holder_button(menu)) {
        delete menu;
        return;
    }
    import_export_menu = menu;
}
