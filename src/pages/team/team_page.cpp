// team_page.cpp - the team page's settings, link values, tab trees, build and
// tab picks.
#include "pages/team/team_page.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/stats_choices.h"
#include "app/links/global_commands.h"
#include "ai/roster/levels.h"
#include "ai/roster/manage_roster.h"
#include "export/maintenance/player_history_files.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/links/team_pages.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "pages/player_actions/player_action_menu.h"
#include "pages/recent_pages.h"
#include "pages/team/team_home_cells.h"
#include "reports/engine/news_pages.h"
#include "reports/history/history_report.h"
#include "reports/league/league_page_values.h"
#include "reports/teams/team_finance_pages.h"
#include "reports/teams/team_schedule_page.h"
#include "pages/world_editors/nation_page.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/player_list/player_list_settings.h"
#include "platform/input.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

// Builds and drives a team's page. A page starts from plain ids or from a saved link, look_up_team
// turns the id into a team, and create_page corrects the tab, picks a tab tree, makes the frame
// and has create_view fill it. Picking a tab or another team installs a new TEAM_PAGE, while other
// commands change members or these global settings and ask for a rebuild. Because the settings
// outlive a page, the last tab, report and roster listing carry over to the next one.
// install_team_pages has to run before links, global commands or page numbers can open the page.
TEAM_PAGE_SETTINGS team_page_settings;

namespace {

// A row with sub_item 0 is a main tab, and the rows with 1 that follow are its sub tabs. A main
// tab that has sub tabs shares its id with the first of them, so id 4 is both Roster and Roster
// Overview. An id alone therefore doesn't identify a row.
struct TAB_ENTRY {
    const char *caption;
    uint8_t sub_item;
    int32_t id;
};

// The full tree; the others leave records out or reorder them.
const TAB_ENTRY FULL_TREE[] = {
    {"Home", 0, 1}, {"Home Page", 1, 1}, {"Options & Ballpark", 1, 3},
    {"Roster", 0, 4}, {"Roster Overview", 1, 4}, {"Minor League Overview", 1, 42},
    {"Transactions", 0, 5}, {"Overview", 1, 5}, {"Disabled List", 1, 6}, {"Minor Leagues", 1, 7},
    {"Waivers & DFA", 1, 8}, {"Trade Status", 1, 9}, {"Playoff Roster", 1, 41}, {"Transactions Log", 1, 10},
    {"Pitching", 0, 11},
    {"Lineups", 0, 12}, {"Versus RHP", 1, 12}, {"Versus LHP", 1, 13}, {"Versus RHP + DH", 1, 14},
    {"Versus LHP + DH", 1, 15}, {"Overview", 1, 16}, {"7-Day Lineups", 1, 17},
    {"Strategy", 0, 22}, {"Overall Strategy", 1, 22}, {"Player Strategy", 1, 23},
    {"Front Office", 0, 24}, {"Finances", 1, 24}, {"Graphs", 1, 25}, {"Advanced Info", 1, 39},
    {"Salaries", 1, 27}, {"Possible Free Agents", 1, 26}, {"Scouting", 1, 28}, {"Player Development", 1, 40},
    {"Personnel", 1, 29},
    {"Schedule", 0, 30},
    {"Stats", 0, 34}, {"Team Total Rankings", 1, 34}, {"Batting Leaders", 1, 31}, {"Pitching Leaders", 1, 32},
    {"Fielding Leaders", 1, 33},
    {"Reports", 0, 36},
    {"History & News", 0, 37}, {"Team History", 1, 37}, {"News", 1, 35},
};

// No id in the table is 0, so passing 0 as main_id turns this into a plain test for a sub tab.
bool is_sub_of(const TAB_ENTRY &entry, int32_t main_id)
{
    return entry.sub_item && entry.id != main_id;
}

// Walks FULL_TREE once and copies each row unless the chosen tree drops or replaces it. The rules
// depend on which main tab a row sits under, so the table has to keep sub tabs directly after
// their main tab.
std::vector<PANEL_FRAME_TAB> build_tree(TEAM_TAB_TREE tree)
{
    std::vector<PANEL_FRAME_TAB> records;
    auto add = [&records](const char *caption, uint8_t sub_item, int32_t id) {
        PANEL_FRAME_TAB tab;
        init_panel_frame_tab(&tab, caption, sub_item, id);
        records.push_back(tab);
    };
    // This tree has a single main tab and no sub tabs, so the table isn't walked at all.
    // tab_caption relies on that size of one to find its caption.
    if (tree == TEAM_TAB_TREE::ROSTER_ONLY) {
        add("Roster", 0, 4);
        return records;
    }
    const bool lean = tree == TEAM_TAB_TREE::AFFILIATE || tree == TEAM_TAB_TREE::WITHOUT_AFFILIATES;
    int32_t main_id = 0;
    for (const TAB_ENTRY &entry : FULL_TREE) {
        // Updated before the rules below run, so a main row is already judged under its own id.
        // The sub_item tests are what keep main rows from being dropped with their sub tabs.
        if (!entry.sub_item)
            main_id = entry.id;
        // The lean trees keep the Roster main tab but lose both of its sub tabs, Roster Overview
        // and Minor League Overview.
        if (lean && main_id == 4 && entry.sub_item)
            continue;
        // Transactions is trimmed by id. Without waivers, 8 goes; without affiliates, 7 and 8 go
        // and 9 gets another caption; an affiliate keeps just 5 and 10, the overview and the log.
        if (main_id == 5 && entry.sub_item) {
            const int32_t id = entry.id;
            if (tree == TEAM_TAB_TREE::WITHOUT_WAIVERS && id == 8)
                continue;
            if (tree == TEAM_TAB_TREE::WITHOUT_AFFILIATES && (id == 7 || id == 8))
                continue;
            if (tree == TEAM_TAB_TREE::AFFILIATE && id != 5 && id != 10)
                continue;
            add(tree == TEAM_TAB_TREE::WITHOUT_AFFILIATES && id == 9 ? "Player Trade Status" : entry.caption, 1, id);
            continue;
        }
        // An affiliate's Front Office has its own order, which skipping rows can't produce. The
        // first sub row, 24, writes the whole replacement list, with 26 ahead of 27, and the later
        // rows are passed over so that nothing appears twice. Graphs, Advanced Info and Scouting
        // drop out this way.
        if (tree == TEAM_TAB_TREE::AFFILIATE && main_id == 24 && is_sub_of(entry, 0)) {
            if (entry.id == 24) {
                add(entry.caption, 1, 24);
                add("Possible Free Agents", 1, 26);
                add("Salaries", 1, 27);
                add("Player Development", 1, 40);
                add("Personnel", 1, 29);
            }
            continue;
        }
        add(entry.caption, entry.sub_item, entry.id);
    }
    return records;
}

// The enum value is the array index, so the order of the array has to match the order of
// TEAM_TAB_TREE. The vectors are static, so a frame can be handed a pointer to their records
// without a copy being made here.
const std::vector<PANEL_FRAME_TAB> &tab_tree(TEAM_TAB_TREE tree)
{
    // Made on first use, kept for the run.
    static const std::vector<PANEL_FRAME_TAB> trees[] = {
        build_tree(TEAM_TAB_TREE::FULL), build_tree(TEAM_TAB_TREE::WITHOUT_WAIVERS),
        build_tree(TEAM_TAB_TREE::WITHOUT_AFFILIATES), build_tree(TEAM_TAB_TREE::AFFILIATE),
        build_tree(TEAM_TAB_TREE::ROSTER_ONLY)};
    return trees[static_cast<int>(tree)];
}

// Slots holding 0 or a negative id count as empty. The ids aren't looked up, so a positive id that
// names no team still counts as an affiliate.
bool has_affiliate(const TEAM &team)
{
    for (int32_t id : team.affiliate_team_ids)
        if (id > 0)
            return true;
    return false;
}

// As a main tab and its first sub tab share an id, a plain id match would stop at the main one.
// Asking for the flag makes tab 24 give "Finances" rather than "Front Office". Tabs 11, 30 and 36
// have no sub tabs, so their main record is accepted, as is the lone record of the roster-only
// tree.
const char *tab_caption(const std::vector<PANEL_FRAME_TAB> &tree, int32_t tab)
{
    for (const PANEL_FRAME_TAB &record : tree)
        if (record.item_id == tab && (record.flag || tab == 11 || tab == 30 || tab == 36 || tree.size() == 1))
            return record.caption;
    return "";
}

}  // namespace

// The tests run from the strongest condition to the weakest. An all-star team gets one tab
// whatever else is true of it, and a team with a parent or in a feeder league gets the affiliate
// tree before its own affiliates or the waiver rule are considered.
TEAM_TAB_TREE choose_team_tab_tree(const TEAM &team, int32_t tab)
{
    const LEAGUE *league = app_state.database ? app_state.database->get_league(team.league_id) : nullptr;
    if (team.allstar_team)
        return TEAM_TAB_TREE::ROSTER_ONLY;
    if (team.parent_team_id > 0 || (league && league->feeder_for_league_id != 0))
        return TEAM_TAB_TREE::AFFILIATE;
    // The Home and Reports tabs show the full tree for whatever team gets this far. A team without
    // affiliates thus sees all tabs on tab 1 and the shorter tree on tab 5.
    if (tab == 36 || tab == 1)
        return TEAM_TAB_TREE::FULL;
    if (!has_affiliate(team))
        return TEAM_TAB_TREE::WITHOUT_AFFILIATES;
    // A missing league record is not taken as a league without waivers, so it ends in the full
    // tree.
    if (league && league->rules_waiver_period_length == 0)
        return TEAM_TAB_TREE::WITHOUT_WAIVERS;
    return TEAM_TAB_TREE::FULL;
}

int count_team_tab_tree(TEAM_TAB_TREE tree)
{
    return static_cast<int>(tab_tree(tree).size());
}

// Sends a tab that the team's tree leaves out to 5, the Transactions overview, which both affected
// trees keep. Tab 7 is missing without affiliates and tab 6 is missing for an affiliate. This
// matters when a tab is carried from one team to another, as the organization menu does.
int32_t correct_team_tab(const TEAM &team, int32_t tab)
{
    if (tab == 7 && !has_affiliate(team))
        return 5;
    if (tab == 6 && team.parent_team_id > 0)
        return 5;
    return tab;
}

// Standings are computed before the team's record, games behind and position are read, so the line
// doesn't start from older figures. Without a league record the stored figures are used and the
// text ends after "in the ".
std::string team_standings_line(TEAM &team)
{
    LEAGUE *league = app_state.database ? app_state.database->get_league(team.league_id) : nullptr;
    if (league)
        league->compute_standings();
    // Before the first decided game the division would be by zero, so the percentage is taken as
    // 0.0. With 12 wins and 8 losses, 20 games are decided and the value is 0.6.
    const int decided = team.w + team.l;
    std::string pct = double_to_string(decided > 0 ? static_cast<double>(team.w) / decided : 0.0, 3).c_str();
    // The search is pinned to position 0, so just a leading zero is cut: "0.600" becomes ".600",
    // while a perfect "1.000" stays whole.
    if (pct.rfind("0.", 0) == 0)
        pct.erase(0, 1);
    std::string line = std::to_string(team.w) + "-" + std::to_string(team.l) + ", " + pct + ", "
                       + standings_games_behind_text(team.gb) + " GB - " + get_ordinal_text(team.pos).c_str() + " in the ";
    if (league)
        line += league->get_team_division_label(team.team_id);
    return line;
}

// Used when the ids are already known. It also sets the player list's statistics scope to the
// team's level, which the constructor for links does not do.
TEAM_PAGE::TEAM_PAGE(PAGE_MANAGER *page_manager, int32_t id, int32_t tab, int32_t player)
    : PAGE_BASE(page_manager, TEAM_PAGE_ID), team_id(id), tab_id(tab), strategy_player(player)
{
    look_up_team();
    if (team)
        player_list_settings.stats_scope_level = team->level;
}

// Reads the fields in the order write_to_page_link puts them, so the two have to change together.
// The report id goes straight into the global settings, which means that opening a link also
// replaces the report chosen there.
TEAM_PAGE::TEAM_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link) : PAGE_BASE(page_manager, TEAM_PAGE_ID)
{
    link.swap_bytes = false;
    if (!link.get_int32(&team_id)) {
        error_msgbox("TEAM_PAGE::TEAM_PAGE - unable to read user id from page link");
        return;
    }
    if (!link.get_int32(&tab_id) || !link.get_int32(&strategy_player)
        || !link.get_int32(&team_page_settings.team_report_id)) {
        error_msgbox("TEAM_PAGE::TEAM_PAGE - unable to read tab item id from page link");
        return;
    }
    // The results of these three reads aren't tested, so a link that ends before them still opens
    // its page.
    link.get_int32(&development_time_frame);
    link.get_int32(&development_rating_kind);
    link.get_uint8(&show_last_season);
    team_page_settings.last_team_tab = tab_id;
    strategy_clipboard_valid = false;
    look_up_team();
}

// Has to run again whenever team_id changes, as team and scouting_split are both derived from it.
// With no database, an id of 0 or less or an unknown team, team becomes null and the split keeps
// its old values.
void TEAM_PAGE::look_up_team()
{
    team = app_state.database && team_id > 0 ? app_state.database->get_team(team_id) : nullptr;
    if (!team)
        return;
    const TEAM_FINANCES &money = team->finances;
    const int32_t shares[3] = {money.scouting_major, money.scouting_minor, money.scouting_amateur};
    int32_t rest = 100;
    for (int i = 0; i < 3; ++i) {
        // The stored entry is held to 0 to 100, but the rest is reduced by the raw share. Shares
        // of 50, 30 and 10 leave 10; shares of 120, 0 and 0 give a first entry of 100 and a rest
        // of -20.
        scouting_split[i] = shares[i] < 0 ? 0 : shares[i] > 100 ? 100 : shares[i];
        rest -= shares[i];
    }
    // Negative when the shares sum to more than 100.
    scouting_split[3] = rest;
}

// A link without a team id is useless, so that failure is fatal. A failure on the tab, player or
// report shows a message and writing goes on, and the result is still true.
bool TEAM_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(team_id))
        fatal_exit_with_message("TEAM_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab_id) || !device->put_int32(strategy_player)
        || !device->put_int32(team_page_settings.team_report_id))
        error_msgbox("TEAM_PAGE::write_to_page_link - unable to write tab item id from page link");
    device->put_int32(development_time_frame);
    device->put_int32(development_rating_kind);
    device->put_uint8(show_last_season);
    return true;
}

// Another kind of page, or null, fails the cast and compares as different. The report id and the
// development choices are left out, so two pages that differ just in those count as equal.
bool TEAM_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const TEAM_PAGE *>(other);
    return shown && shown->team_id == team_id && shown->tab_id == tab_id
           && shown->strategy_player == strategy_player;
}

// Resets the members, then builds everything from the current team_id and tab_id. A team that
// can't be found gives an empty page and still returns true, so callers can't tell the two apart
// by the result.
bool TEAM_PAGE::create_page(PAGE_MANAGER *)
{
    // These pointers are cleared and not deleted, so objects from an earlier build must already
    // have been released by their owner. The view builders and command handlers take null to mean
    // that a part isn't there.
    frame = nullptr;
    organization_menu = action_menu = nullptr;
    report_menu = roster_listing_menu = import_export_menu = nullptr;
    player_list = nullptr;
    message_list = nullptr;
    message_panel = nullptr;
    std::fill(std::begin(roster_panels), std::end(roster_panels), nullptr);
    roster_legend = nullptr;
    possible_free_agents.clear_elements();
    clear_lineup_members();
    clear_scouting_members();
    clear_seven_day_members();
    clear_strategy_members();
    shown_tab_count = 0;
    main_title.clear();
    sub_title.clear();
    link_title.clear();
    look_up_team();
    if (!team)
        return true;
    sub_title = team_standings_line(*team);
    // The correction comes before the tab is remembered, before the holder row is chosen and
    // before the tree is picked, so all three work with the tab that is going to be shown.
    tab_id = correct_team_tab(*team, tab_id);
    team_page_settings.last_team_tab = tab_id;
    // These tabs keep the full height: their holder objects stand in the title line.
    static const int32_t no_holder_tabs[] = {1, 27, 30, 31, 32, 33, 34, 35, 36, 37};
    // A separate holder row is the default. A tab in the list above swaps that flag for the
    // title-row one, and both variants keep the flag for the tree rows.
    uint32_t holder = PANEL_FRAME_HOLDER_ROW | PANEL_FRAME_TAB_TREE_ROWS;
    for (int32_t tab : no_holder_tabs)
        if (tab == tab_id)
            holder = PANEL_FRAME_HOLDER_IN_TITLE_ROW | PANEL_FRAME_TAB_TREE_ROWS;
    shown_tree = choose_team_tab_tree(*team, tab_id);
    const std::vector<PANEL_FRAME_TAB> &tree = tab_tree(shown_tree);
    shown_tab_count = static_cast<int>(tree.size());
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr,
                                           tree.data(), shown_tab_count, tab_id, holder, nullptr,
                                           page_owner_callback, TEAM_TAB_COMMAND);
    if (!frame)
        fatal_exit_with_message("PLAYER_PAGE::create_page - unable to create panel frame");
    // The menu goes into the frame's holder, so the frame has to exist first. create_view may add
    // further holder buttons after it.
    create_organization_menu();
    main_title = std::string(team->name.c_str()) + " " + team->nickname.c_str();
    // The lookup runs even when there is no parent, so the result counts only together with the id
    // test below. An affiliate's title gets its level and the parent's abbreviation in brackets.
    const TEAM *parent = app_state.database->get_team(team->parent_team_id);
    if (team->parent_team_id > 0 && parent)
        main_title += std::string(" (") + get_league_level_name(team->level, false).c_str() + ", "
                      + parent->abbr.c_str() + ")";
    link_title = std::string(team->abbr.c_str()) + " " + tab_caption(tree, frame->get_selected_item_id());
    frame->set_title((main_title + " - " + sub_title).c_str());
    // The other tab views fill the frame's content area as their builders land.
    if (!create_view() || !set_team_title()) {
        // Never attached: the page stays empty rather than keep it.
        delete frame;
        // With the frame deleted and not yet a child of the page, the pointer must go too: the
        // command and drop handlers test frame before they ask it for the selected tab.
        frame = nullptr;
        shown_tab_count = 0;
        return true;
    }
    // The strategy tab's own "Import/Export" holds its file commands.
    if (frame->get_selected_item_id() == 35)
        create_news_view();
    else if (frame->get_selected_item_id() != 22)
        create_import_export_menu();
    // A page joins the recent list after its view and title have succeeded, so one left empty by a
    // failure isn't offered there. The frame is attached last, with its contents in place.
    add_page_to_recent_pages(*this, TEAM_PAGE_ID, link_title.c_str());
    add_child(frame, true);
    return true;
}

namespace {

// A team with no decided games sorts as 0.0, level with one that has lost them all.
double winning_percentage(const TEAM &team)
{
    const int decided = team.w + team.l;
    return decided > 0 ? static_cast<double>(team.w) / decided : 0.0;
}

// An unknown league gives an empty text, so the menu caption then shows nothing for the level.
std::string short_level_of_league(int32_t league_id)
{
    const LEAGUE *league = app_state.database->get_league(league_id);
    return league ? get_league_level_name(league->league_level, false).c_str() : "";
}

}  // namespace

// Uses main_title and sub_title, so create_page has to fill them before the call. A false result
// makes create_page discard the frame along with the view already built in it.
bool TEAM_PAGE::set_team_title()
{
    // The team's colours, its logo and its organisation's. A team that is
    // its own organisation shows its logo once: the same picture at both
    // ends of the narrow strip took room from the texts and told nothing.
    TEAM *organization = team->parent_team_id > 0 ? app_state.database->get_team(team->parent_team_id) : nullptr;
    TITLE_LOOK look;
    look.text_colour = team->get_text_color();
    look.background_colour = team->get_background_color();
    look.left_logo = team->get_logo_image(150, 150);
    if (organization && organization != team)
        look.right_logo = organization->get_logo_image(150, 150);
    if (set_title(main_title.c_str(), sub_title.c_str(), look))
        return true;
    error_msgbox("LEAGUE_STANDINGS_PAGE::create_page - unable to set title");
    return false;
}

// Lists the organization first and then the teams of the selected league. The root is the parent
// if there is one and otherwise the team itself, so an affiliate's page shows the same family of
// teams as its parent's page.
void TEAM_PAGE::create_organization_menu()
{
    DATABASE *database = app_state.database;
    TEAM *root = team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : team;
    // A parent id that names no team drops the menu only.
    if (!root)
        return;
    organization_menu = make_team_holder_menu("PANEL_BUTTON_MENU", team->get_name_copy(true).c_str(), MENU_BELOW, true);
    if (!organization_menu)
        fatal_exit_with_message("TEAM_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
    // The team id travels as the item's extra value, which handle_page reads back on
    // TP_OPEN_ORGANIZATION_TEAM. A team without a logo still gets its item, just with no picture.
    auto add = [this](TEAM *shown, const std::string &caption, bool separator) {
        WM_BUTTON *item = organization_menu->add_command_item(caption.c_str(), page_owner_callback,
                                                              TP_OPEN_ORGANIZATION_TEAM, shown->team_id, separator);
        if (IMAGE *logo = shown->get_logo_image(16, 16); item && logo)
            item->set_image(logo);
    };
    bool organization_listed = false;
    if (team->parent_team_id > 0 || has_affiliate(*team)) {
        // The root is listed when the page shows one of its affiliates; on the root's own page it
        // would only lead back to itself.
        if (root != team) {
            add(root, std::string(root->get_name_copy(true).c_str()) + " (" + short_level_of_league(root->league_id) + ")",
                false);
            organization_listed = true;
        }
        std::vector<TEAM *> affiliates;
        for (int32_t id : root->affiliate_team_ids)
            if (TEAM *affiliate = id > 0 ? database->get_team(id) : nullptr)
                affiliates.push_back(affiliate);
        // Lower level values come first, then the better record, then the higher team id. At equal
        // level a 60-40 team (.600) goes ahead of a 50-50 team (.500). The id settles ties, so the
        // order doesn't depend on the affiliate slots.
        std::stable_sort(affiliates.begin(), affiliates.end(), [](const TEAM *a, const TEAM *b) {
            if (a->level != b->level)
                return a->level < b->level;
            if (winning_percentage(*a) != winning_percentage(*b))
                return winning_percentage(*a) > winning_percentage(*b);
            return a->team_id > b->team_id;
        });
        for (TEAM *affiliate : affiliates) {
            add(affiliate,
                std::string(affiliate->get_name_copy(true).c_str()) + " ("
                    + database->get_league_name(affiliate->league_id).c_str() + ", "
                    + short_level_of_league(affiliate->league_id) + ")",
                false);
            organization_listed = true;
        }
    }
    const int32_t selected_league = get_selected_league_id();
    if (selected_league > 0 && database->get_league(selected_league)) {
        std::vector<TEAM *> league_teams;
        for (int32_t i = 0; i < database->teams.count(); ++i)
            if (TEAM *other = database->teams.get(i); other && other->league_id == selected_league)
                league_teams.push_back(other);
        // Sorted by name, with the lower id first for equal names. strcmp compares bytes, so
        // capitals sort ahead of small letters.
        std::stable_sort(league_teams.begin(), league_teams.end(), [](const TEAM *a, const TEAM *b) {
            const int order = std::strcmp(a->name.c_str(), b->name.c_str());
            return order != 0 ? order < 0 : a->team_id < b->team_id;
        });
        // The first league team gets a separator when organization items stand above it. With none
        // above, a separator would open the menu.
        for (size_t i = 0; i < league_teams.size(); ++i)
            add(league_teams[i], league_teams[i]->get_name_copy(true).c_str(), i == 0 && organization_listed);
        // The application's team selector starts on the first of them.
        if (app_state.current_team_id <= 0 && !league_teams.empty())
            app_state.current_team_id = league_teams[0]->team_id;
    }
    frame->hide_holder_objects();
    if (!frame->add_holder_object(organization_menu)) {
        delete organization_menu;   // a frame without a holder keeps nothing
        organization_menu = nullptr;
    }
    frame->layout_holder_objects();
}

// The menu is left out for a user who can't control the team. handle_page tests the right again
// when a set-up item is picked.
void TEAM_PAGE::create_roster_action_menu()
{
    if (!may_control_team())
        return;
    action_menu = make_team_holder_menu("PANEL_ACTION_BUTTON", "Action", MENU_ABOVE, false);
    if (!action_menu)
        fatal_exit_with_message("PLAYER_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
    const bool with_affiliates = has_affiliate(*team);
    // Both captions send the same command. The organization wording appears for a team that has
    // affiliates and no parent.
    action_menu->add_command_item(team->parent_team_id <= 0 && with_affiliates
                                      ? "Ask AI to set up complete Organization, Lineups etc."
                                      : "Ask AI to set up complete Team, Lineups etc.",
                                  page_owner_callback, TP_COMPUTER_SETS_UP_TEAM, 0, false);
    if (with_affiliates)
        action_menu->add_command_item("Ask AI to set up complete Minor League System", page_owner_callback,
                                      TP_COMPUTER_SETS_UP_MINOR_LEAGUES, 0, false);
    if (user_has_commissioner_rights())
        action_menu->add_command_item("Fill team with fictional players", page_owner_callback,
                                      TP_FILL_WITH_FICTIONAL_PLAYERS, 0, true);
    // If the frame refuses the button, it has no owner to delete it, so it is freed here and the
    // pointer is cleared.
    if (!frame->add_holder_button(action_menu)) {
        delete action_menu;
        action_menu = nullptr;
    }
}

// Builds the view for the item the frame has selected. A false result comes from the report and
// browser views and makes create_page drop the frame; the other cases return true whatever their
// builder did.
bool TEAM_PAGE::create_view()
{
    DATABASE *database = app_state.database;
    VOND_STRING file_name;
    switch (frame->get_selected_item_id()) {
    case 1:
        create_home_view();
        return true;
    case 3:
        create_options_and_ballpark_view();
        return true;
    case 42:
        create_minor_league_overview_view();
        return true;
    case 4:
        create_roster_list_view();
        create_roster_listing_menu();
        create_roster_action_menu();
        return true;
    case 26:
        create_free_agents_view();
        return true;
    case 24:
        create_finances_view();
        return true;
    case 25:
        create_graphs_view();
        return true;
    case 39:
        create_advanced_info_view();
        return true;
    case 28:
        create_scouting_view();
        return true;
    case 29:
        create_personnel_view();
        return true;
    case 40:
        create_player_development_view();
        return true;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 18:
    case 19:
    case 20:
    case 21:
        create_lineup_tab(frame->get_selected_item_id());
        return true;
    case 31:
        create_team_batting_leaders_view();
        return true;
    case 32:
        create_team_pitching_leaders_view();
        return true;
    case 33:
        create_team_fielding_leaders_view();
        return true;
    case 34:
        create_team_stats_view();
        return true;
    case 17:
        create_seven_day_lineups_view();
        return true;
    case 22:
        create_team_strategy_view();
        return true;
    case 23:
        create_player_strategy_tab();
        return true;
    case 36:
        return create_reports_view();
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 41:
        create_roster_lists_view();
        // Tab 9, the trade status, shares the list view but gets no action menu.
        if (frame->get_selected_item_id() != 9)
            create_roster_action_menu();
        return true;
    case 10:
        return create_browser_view(convert_txt_news_file_to_html(10, team_id, 0, 0, 1).c_str(),
                                   database->html_teams_folder.get());
    case 27:
        make_team_player_salary_page(&file_name, team_id);
        return create_browser_view(file_name.c_str(), database->html_teams_folder.get());
    case 30:
        make_team_schedule_page(&file_name, team_id, -1);
        return create_browser_view(file_name.c_str(), database->html_teams_folder.get());
    case 37:
        return create_browser_view(make_history_report(nullptr, 76, team->league_id, -1, -1, team_id, 0, 0, 0, 0),
                                   database->history_folder.get());
    // The News tab, 35, also ends here. create_page builds its view later, once the title has been
    // set.
    default:
        return true;
    }
}

// The remembered listing is 0 for active, 1 for reserve and 2 for organization. An affiliate is
// always shown its active roster. The getters' results aren't used and the panel is given
// team->players, so the call has to come before the panel is made.
void TEAM_PAGE::create_roster_list_view()
{
    const int32_t listing = team->parent_team_id > 0 ? 0 : team_page_settings.team_roster_listing;
    if (listing == 1 && has_affiliate(*team))
        team->get_40_man_roster();
    else if (listing == 1)
        team->get_reserve_roster();
    else if (listing == 2 && has_affiliate(*team))
        team->get_organization_roster();
    else if (listing == 2)
        team->get_roster();
    else
        team->get_active_roster(false);
    // The position filter starts at 0 on a fresh view. Switching the listing sets keep_list_view
    // before its rebuild, so the filter the user chose survives that.
    if (!keep_list_view)
        team_page_settings.team_list_position_filter = 0;
    WM_SCREEN_OBJECT *content = frame->content();
    content->add_child(new PLAYER_LIST_PANEL(0, 0, content->width - 1, content->height - 1,
                                             PLAYER_LIST_TEAM_PLAYERS, team->players, team_id, frame, false, 0),
                       true);
}

// A null folder, an empty file name, a failed allocation and a panel without a browser share one
// way out. Deleting a null panel does nothing, so no separate test is needed there.
bool TEAM_PAGE::create_browser_view(const std::string &file_name, const FOLDER *folder)
{
    WM_SCREEN_OBJECT *content = frame->content();
    BROWSER_PANEL *panel = nullptr;
    if (folder && !file_name.empty())
        panel = new (std::nothrow) BROWSER_PANEL(*folder, static_cast<int16_t>(content->width - 1),
                                                 static_cast<int16_t>(content->height - 1), frame, 0, 0, 0, file_name);
    if (!panel || !panel->get_browser()) {
        delete panel;
        error_msgbox("TEAM_PAGE::create_page - unable to create browser_panel");
        return false;
    }
    content->add_child(panel, true);
    return true;
}

void TEAM_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, TEAM_PAGE_ID, tab_id);
}

// The help range is tested on the full-width value before the command is narrowed to 32 bits for
// handle_page. Both bounds fit in 32 bits, so the cast inside the range loses nothing.
int TEAM_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    if (command >= 20000000 && command <= 30000100) {
        open_help_page(nullptr, 2, static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Passes a command down a chain in which the first taker ends the search. A new command number
// therefore has to be checked against the ranges and handlers that come before its own place.
int TEAM_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // The source is compared as well, so the same number sent by another control isn't taken for a
    // tab pick.
    if (frame && source == frame && command == TEAM_TAB_COMMAND)
        return change_tab(static_cast<int32_t>(extra));
    // handle_news_command would store any number as a filter, so this range is what protects
    // message_filter. On other tabs these numbers go on down the chain.
    if (frame && frame->get_selected_item_id() == 35
        && (command == COMMAND_SELECT_MESSAGE || (command >= 2010 && command <= 2020)))
        return handle_news_command(command, extra);
    // Each handler returns true when it takes the command and leaves its answer in code. The chain
    // stops at the first taker, so later handlers never see that command.
    if (int code = PMC_NOTHING; handle_lineup_command(source, command, extra, &code)
                                || handle_seven_day_command(source, command, extra, &code)
                                || handle_team_strategy_command(command, &code)
                                || handle_player_strategy_command(source, command, &code)
                                || handle_team_file_command(command, &code))
        return code;
    if (int code = PMC_NOTHING; handle_scouting_command(source, command, extra, &code))
        return code;
    // The command number is itself the report number. The page stays the same object and just
    // changes its tab, so a rebuild is enough and no new page is installed.
    if (command >= 31 && command <= 51) {
        team_page_settings.team_report_id = command;
        tab_id = 36;
        return PMC_REBUILD_PAGE;
    }
    // TP_EDIT_FINANCES is kept out of the editor range because the switch below answers it by
    // opening tab 3.
    if (command >= TP_EDITOR_FIRST && command <= TP_EDITOR_LAST && command != TP_EDIT_FINANCES)
        return handle_editor_command(source, command, extra);
    // The scout whose ratings the ratings reports show.
    if (command == TP_SCOUTING_ASSOCIATION || (command > TP_SCOUT_FIRST && command < TP_SCOUT_FIRST + 1000000)) {
        // 184 names the scout by its value: a coach id, or -1 for the association.
        if (command == TP_SCOUTING_ASSOCIATION)
            app_state.local_user.ratings_scout = extra > 0 ? static_cast<int32_t>(extra) : -1;
        else
            app_state.local_user.ratings_scout = command - TP_SCOUT_FIRST;
        // In the second form the scout's id is the distance from TP_SCOUT_FIRST, so that value
        // plus 25 picks scout 25. The open bounds keep the id between 1 and 999999.
        return PMC_REBUILD_PAGE;
    }
    if (command == 153 || command == 154 || command == 418)
        return handle_finance_command(source, command);
    switch (command) {
    case TP_STATS_POSITION:
    case TP_STATS_PLAYERS:
        (command == TP_STATS_POSITION ? stats_choices.stats_position_choice : stats_choices.stats_players_choice) =
            static_cast<int32_t>(extra);
        mark_area_changed();
        return PMC_NOTHING;
    case TP_EXPORT_PLAYER_HISTORY_FILES:
        // The players' pending history lines into their files; every page
        // then shows them.
        export_player_history_files();
        if (manager)
            manager->mark_all_pages_for_recreation();
        return PMC_NOTHING;
    case TP_SHOW_BOX_SCORE:
        return open_box_score(static_cast<int32_t>(extra));
    case TP_SHOW_PARK_ON_MAP:
        return show_park_on_map(static_cast<int32_t>(extra));
    case TP_OPEN_ORGANIZATION_TEAM:
        keep_list_view = true;
        // The new page opens on the tab last shown, so a user can compare one tab across several
        // teams. create_page corrects the tab if the other team lacks it.
        return open_page(static_cast<int32_t>(extra), team_page_settings.last_team_tab);
    case TP_MINOR_LEAGUE_SYSTEM_REPORT:
    case TP_PLAYER_SALARY_REPORT:
        // The report has to be stored before the page is opened, as the Reports tab takes its
        // choice from the global settings and not from the constructor.
        team_page_settings.team_report_id = command == TP_MINOR_LEAGUE_SYSTEM_REPORT ? 47 : 39;
        return open_page(team_id, 36);
    case TP_EDIT_FINANCES:
        return open_page(team_id, 3);
    case TP_LIST_ACTIVE_ROSTER:
    case TP_LIST_ORGANIZATION:
    case TP_LIST_RESERVE_ROSTER:
        // The values don't follow the order of the commands: the organization is 2 and the reserve
        // roster is 1, as create_roster_list_view expects.
        team_page_settings.team_roster_listing =
            command == TP_LIST_ACTIVE_ROSTER ? 0 : command == TP_LIST_ORGANIZATION ? 2 : 1;
        keep_list_view = true;
        return PMC_REBUILD_PAGE;
    case TP_COMPUTER_SETS_UP_TEAM:
    case TP_COMPUTER_SETS_UP_MINOR_LEAGUES:
        // The control may have been lost since the menu was made.
        if (!team || !may_control_team())
            return PMC_NOTHING;
        // The flag is up just while the set-up runs, and is_override_on lets other code read it
        // through the team pages link. A return added between the two assignments would leave it
        // switched on.
        team_page_settings.computer_move_override = true;
        if (command == TP_COMPUTER_SETS_UP_TEAM)
            manage_roster(team, false, false, false);
        else
            set_up_minor_league_system(team, false);
        team_page_settings.computer_move_override = false;
        // Setting up this team keeps the list's position filter; setting up the minor leagues lets
        // it go back to 0.
        keep_list_view = command == TP_COMPUTER_SETS_UP_TEAM;
        return PMC_REBUILD_PAGE;
    case TP_OFFER_MINOR_LEAGUE_EXTENSIONS:
        return team ? offer_minor_league_extensions() : PMC_NOTHING;
    case TP_FILL_WITH_FICTIONAL_PLAYERS:
        if (!team || !user_has_commissioner_rights())
            return PMC_NOTHING;
        team->fill_roster();
        return PMC_REBUILD_PAGE;
    default:
        return PMC_NOTHING;
    }
}

int TEAM_PAGE::handle_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value,
                                  intptr_t, int, int)
{
    // Each tab's own rule: the roster tabs move between the lists, the
    // lineup, depth chart and pitching tabs place the player.
    const int32_t shown_tab = frame ? frame->get_selected_item_id() : 0;
    // Tab 17 lies inside the lineup range but has its own drop rule, so it is excluded here and
    // handled next. Without a frame the tab is 0, which matches none of the tests.
    if (shown_tab >= 11 && shown_tab <= 21 && shown_tab != 17)
        return handle_lineup_drop(button, target, player_id, value);
    if (shown_tab == 17)
        return handle_seven_day_drop(button, player_id, value, mouse_x, mouse_y);
    if (shown_tab == 23)
        return handle_strategy_player_drop(player_id, mouse_x, mouse_y);
    // The playoff roster, 41, follows the same rule as tabs 5 to 9 although its id lies apart from
    // them. This is the one branch that tests team itself.
    if (team && ((shown_tab >= 5 && shown_tab <= 9) || shown_tab == 41))
        return handle_roster_drop(player_id, static_cast<int>(value), mouse_x, mouse_y);
    return PMC_NOTHING;
}

// Game 12 opens "game_box_12.html" from the box score folder. A missing database, folder or page
// opener makes the click do nothing, but an opener that fails to install its page is fatal.
int TEAM_PAGE::open_box_score(int32_t game_id)
{
    const DATABASE *database = app_state.database;
    if (!database || !database->box_scores_folder || !global_command_link.open_browser_page)
        return PMC_NOTHING;
    const std::string name = "game_box_" + std::to_string(game_id) + ".html";
    const int code = global_command_link.open_browser_page(*database->box_scores_folder, name.c_str());
    if (code != PMC_INSTALL_PAGES)
        fatal_exit_with_message("PLAYER_LIST_PANEL::handle - unable to create browser page");
    return code;
}

// Without a database or an active manager the answer is no, so callers needn't test for either
// first.
bool TEAM_PAGE::may_control_team() const
{
    const DATABASE *database = app_state.database;
    return database && database->active_human_manager && database->active_human_manager->can_control_team(team_id);
}

// Opens a different team or tab as a new page with no strategy player chosen. The remembered tab
// is updated when that page is built, not here.
int TEAM_PAGE::open_page(int32_t shown_team_id, int32_t tab)
{
    auto *page = new (std::nothrow) TEAM_PAGE(manager, shown_team_id, tab, 0);
    if (!page)
        fatal_exit_with_message("TEAM_PAGE::handle - unable to create page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

// Unlike open_page, this carries the strategy player over to the new page. The filter is set
// before the page is made, so the new view finds it in the global settings.
int TEAM_PAGE::change_tab(int32_t tab)
{
    team_page_settings.last_team_tab = tab;
    // The team list opens on the players the tab works with.
    if (tab >= 12 && tab <= 21)
        team_page_settings.team_list_position_filter = 14;
    else if (tab == 11)
        team_page_settings.team_list_position_filter = 1;
    else
        team_page_settings.team_list_position_filter = 0;
    auto *page = new (std::nothrow) TEAM_PAGE(manager, team_id, tab, strategy_player);
    if (!page)
        fatal_exit_with_message("TEAM_PAGE::handle_page - unable to create TEAM page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

// Points the existing page at another team and keeps its tab. The lookup comes before the area is
// marked, so a redraw finds the new team and its scouting split.
void TEAM_PAGE::set_team(int32_t id)
{
    team_id = id;
    look_up_team();
    mark_area_changed();
}

// The plain new throws when memory runs out, so this never returns null, unlike the nothrow
// allocations elsewhere that test the pointer.
WM_PAGE_BASE *make_team_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new TEAM_PAGE(manager, link);
}

namespace {

// Called through the global command link, where no page is at hand to supply its manager, so the
// toolkit's own is used. The team opens on its home page, tab 1.
int open_team_page(WM_SCREEN_OBJECT *, intptr_t team_id)
{
    auto *page = new (std::nothrow) TEAM_PAGE(wm_toolkit.page_manager, static_cast<int32_t>(team_id), 1, 0);
    if (!page)
        fatal_exit_with_message("GLOBAL_COMMAND_LINK::open_team_page - unable to create TEAM page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

bool is_override_on()
{
    return team_page_settings.computer_move_override;
}

// The team the home page's links name: the manager's own, else the one
// chosen last.
int32_t linked_team_id()
{
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = database ? database->active_human_manager : nullptr;
    // A manager without a team, with an id of 0 or less, also falls back to the current team.
    // create_organization_menu gives that id a first value when it is still unset.
    return human && human->team_id > 0 ? human->team_id : app_state.current_team_id;
}

// Page numbers of in-text links to a tab of that team's page; a report
// above 0 is preselected on the Reports tab.
struct TEAM_PAGE_NUMBER {
    // A report of 0 leaves the stored report alone. Number 23 opens tab 36 with report 37, while
    // 21 opens the same tab on whatever was chosen before. Two numbers may share a tab, as 27 and
    // 44 do with tab 6.
    int32_t number, tab, report;
};
// Number 17 stays out of the table because its tab depends on the team: 14 if it uses the DH and
// 12 if it doesn't.
constexpr int32_t LINEUPS_PAGE_NUMBER = 17, LINEUPS_TAB = 12, LINEUPS_DH_TAB = 14;
constexpr TEAM_PAGE_NUMBER TEAM_PAGE_NUMBERS[] = {
    {18, 11, 0}, {19, 22, 0}, {20, 28, 0}, {21, 36, 0}, {22, 34, 0}, {23, 36, 37}, {24, 36, 46},
    {25, 36, 47}, {26, 7, 0}, {27, 6, 0}, {28, 5, 0}, {29, 26, 0}, {39, 36, 35}, {44, 6, 0},
    {45, 8, 0}, {46, 41, 0}, {48, 1, 0},
};

int open_team_page_by_number(int32_t number)
{
    const int32_t team_id = linked_team_id();
    const TEAM *team = app_state.database ? app_state.database->get_team(team_id) : nullptr;
    int32_t tab = 0;
    if (number == LINEUPS_PAGE_NUMBER)
        tab = team && team->uses_dh() ? LINEUPS_DH_TAB : LINEUPS_TAB;
    // The table has no row for 17, so the lineup tab chosen above survives this loop.
    for (const TEAM_PAGE_NUMBER &entry : TEAM_PAGE_NUMBERS)
        if (entry.number == number) {
            tab = entry.tab;
            if (entry.report > 0)
                team_page_settings.team_report_id = entry.report;
        }
    // Tab 0 is never a real tab, so here it marks a number that nothing matched. With no linked
    // team the link does nothing.
    if (!team || tab == 0)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) TEAM_PAGE(wm_toolkit.page_manager, team_id, tab, 0);
    if (!page)
        fatal_exit_with_message("GLOBAL_COMMAND_LINK::open_team_page - unable to create TEAM page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

}  // namespace

// Hooks the page into the places that can open it: saved links by page id, the global team command
// and the numbered links in texts.
void install_team_pages()
{
    register_page_constructor(TEAM_PAGE_ID, make_team_page);
    global_command_link.open_team_page = open_team_page;
    install_player_action_menu();
    // The link's address is handed over, so it is static and stays valid after this function
    // returns.
    static const TEAM_PAGES_LINK link = {is_override_on};
    install_team_pages_link(&link);
    // Number 17 has no table row, so the loop below would miss it and it needs its own
    // registration.
    register_page_number_opener(LINEUPS_PAGE_NUMBER, open_team_page_by_number);
    for (const TEAM_PAGE_NUMBER &entry : TEAM_PAGE_NUMBERS)
        register_page_number_opener(entry.number, open_team_page_by_number);
}
