// team_page_test.cpp - the team page's tab trees and corrections, its
// standings line, page link, build and tab picks.
#include "pages/team/team_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "model/links/team_pages.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/links/browser_view.h"
#include "panels/player_list/player_list_panel.h"
#include "pages/page_factory.h"
#include "reports/league/league_page_values.h"
#include "reports/engine/template_cache.h"
#include "support/report_templates.h"
#include "team_page_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"

namespace {

// Ties team 2 to `top` from both ends: `top` lists it in affiliate slot 0 and team 2 names `top`
// as its parent. Tests that need more affiliates fill the slots from 1 up, and tests that need a
// team without affiliates take team 3.
class TeamPageTest : public TeamPageFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the lines below already use `database` and
        // `top`.
        TeamPageFixture::SetUp();
        affiliate = database->get_team(2);
        top->affiliate_team_ids[0] = affiliate->team_id;
        affiliate->parent_team_id = top->team_id;
    }
    // Gives the text of the latest recorded message box, or an empty string when there is none.
    // The record keeps growing, so a test that expects a certain box clears it just before the
    // step it checks; otherwise an older box could satisfy the check.
    static std::string last_box()
    {
        const auto &boxes = world_editor_record().boxes;
        return boxes.empty() ? "" : boxes.back();
    }
    TEAM *affiliate = nullptr;
};

// The tree depends on the tab as well as the team. On tab 5 a waiver period of 0 takes one record
// off the full 44, and having no affiliates takes off four, but the same teams on tab 1 still get
// all 44.
TEST_F(TeamPageTest, TheTreeFitsTheTeamAndTheTab)
{
    TEAM *plain = database->get_team(3);   // no affiliates
    // Inputs first, then the expected tree and its record count. `waiver_days` and `feeder` go
    // into the league, `allstar` into the team. The feeder row uses team 3, which has no parent
    // set here: its league's feeder id of 9 alone is enough for the affiliate tree.
    struct CASE {
        const char *what;
        TEAM *team;
        int32_t tab;
        uint16_t waiver_days;
        uint8_t allstar;
        int16_t feeder;
        TEAM_TAB_TREE tree;
        int records;
    } cases[] = {
        {"top team", top, 5, 3, 0, 0, TEAM_TAB_TREE::FULL, 44},
        {"waiver period 0", top, 5, 0, 0, 0, TEAM_TAB_TREE::WITHOUT_WAIVERS, 43},
        {"waiver period 0 on home", top, 1, 0, 0, 0, TEAM_TAB_TREE::FULL, 44},
        {"no affiliates", plain, 5, 3, 0, 0, TEAM_TAB_TREE::WITHOUT_AFFILIATES, 40},
        {"no affiliates on home", plain, 1, 3, 0, 0, TEAM_TAB_TREE::FULL, 44},
        {"no affiliates on reports", plain, 36, 3, 0, 0, TEAM_TAB_TREE::FULL, 44},
        {"affiliate", affiliate, 1, 3, 0, 0, TEAM_TAB_TREE::AFFILIATE, 34},
        {"feeder league", plain, 5, 3, 0, 9, TEAM_TAB_TREE::AFFILIATE, 34},
        {"all-star team", top, 12, 3, 1, 0, TEAM_TAB_TREE::ROSTER_ONLY, 1},
    };
    // The two league values are written afresh for each row, so no row inherits them from the one
    // before. After the loop the league keeps the last row's values, 3 waiver days and no feeder,
    // and the corrections below run under those.
    for (const CASE &c : cases) {
        league->rules_waiver_period_length = c.waiver_days;
        league->feeder_for_league_id = c.feeder;
        c.team->allstar_team = c.allstar;
        const TEAM_TAB_TREE tree = choose_team_tab_tree(*c.team, c.tab);
        EXPECT_EQ(tree, c.tree) << c.what;
        EXPECT_EQ(count_team_tab_tree(tree), c.records) << c.what;
        // Rows share their team objects, so the all-star flag has to be taken off again. `top`
        // carries it in the last row and is used once more below, as an ordinary team.
        c.team->allstar_team = 0;
    }
    // A tab that does not fit the team falls back to tab 5. Tab 7 stays for `top` but not for team
    // 3, which has no affiliates; tab 6 stays for `top` but not for an affiliate.
    EXPECT_EQ(correct_team_tab(*database->get_team(3), 7), 5);
    EXPECT_EQ(correct_team_tab(*top, 7), 7);
    EXPECT_EQ(correct_team_tab(*affiliate, 6), 5);
    EXPECT_EQ(correct_team_tab(*top, 6), 6);
}

// Level teams show a dash instead of a zero, and a lone half has no leading 0. The half is the
// single byte 0xBD, so 3.5 becomes a two-byte string.
TEST_F(TeamPageTest, GamesBehindAndTheStandingsLine)
{
    const std::string half = "\xbd";
    EXPECT_EQ(standings_games_behind_text(0), "-");
    EXPECT_EQ(standings_games_behind_text(0.5), half);
    EXPECT_EQ(standings_games_behind_text(3), "3");
    EXPECT_EQ(standings_games_behind_text(3.5), "3" + half);
    // 6 wins in 10 games give the .600 expected below.
    top->w = 6;
    top->l = 4;
    top->g = 10;
    const std::string line = team_standings_line(*top);
    // `rfind` with position 0 tests the beginning of the line only, so what follows "in the " is
    // left open.
    EXPECT_EQ(line.rfind("6-4, .600, - GB - 1st in the ", 0), 0u) << line;
}

// Writes a page to a link, reads it back, then reads links that stop too early. The cuts at 0, 4,
// 8 and 12 bytes fall where each of the four checked fields begins.
TEST_F(TeamPageTest, TheLinkKeepsItsSevenFieldsAndACutLinkBuildsNothing)
{
    TEAM_PAGE written(manager, top->team_id, 23, 77);
    written.development_time_frame = 3;
    written.development_rating_kind = 1;
    written.show_last_season = 1;
    // The report number lives in the shared settings and not in the page, yet it travels in the
    // link with the page's own fields.
    team_page_settings.team_report_id = 45;
    PAGE_LINK link;
    link.page_id = TEAM_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    EXPECT_EQ(link.size(), 25);
    // A copy of the raw bytes, from which the shortened links below are built.
    const std::string bytes(reinterpret_cast<const char *>(link.bytes()), static_cast<size_t>(link.size()));
    // Clearing the shared settings before the read shows that the report 45 checked below came out
    // of the link and was not simply left over.
    team_page_settings = TEAM_PAGE_SETTINGS();
    auto *read = dynamic_cast<TEAM_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->team, top);
    EXPECT_EQ(read->tab_id, 23);
    EXPECT_EQ(read->strategy_player, 77);
    EXPECT_EQ(team_page_settings.team_report_id, 45);
    // Reading the link also stores its tab as the last one used, so opening a link changes shared
    // state and not just the new page.
    EXPECT_EQ(team_page_settings.last_team_tab, 23);
    EXPECT_EQ(read->development_time_frame, 3);
    EXPECT_EQ(read->development_rating_kind, 1);
    EXPECT_EQ(read->show_last_season, 1);
    delete read;

    // A link cut before each of the four checked fields.
    const struct {
        size_t length;
        const char *box;
    } cuts[] = {
        {0, "TEAM_PAGE::TEAM_PAGE - unable to read user id from page link"},
        {4, "TEAM_PAGE::TEAM_PAGE - unable to read tab item id from page link"},
        {8, "TEAM_PAGE::TEAM_PAGE - unable to read tab item id from page link"},
        {12, "TEAM_PAGE::TEAM_PAGE - unable to read tab item id from page link"},
    };
    // A cut link still yields a page object; the failure shows up as a message box. The page is
    // deleted like a good one, so a half-read page must be fit for destruction.
    for (const auto &cut : cuts) {
        PAGE_LINK short_link;
        short_link.page_id = TEAM_PAGE_ID;
        for (size_t i = 0; i < cut.length; ++i)
            short_link.put_uint8(static_cast<uint8_t>(bytes[i]));
        // The last three cuts expect the same text, so without clearing, a box from the previous
        // cut could pass for the current one.
        world_editor_record().boxes.clear();
        auto *page = dynamic_cast<TEAM_PAGE *>(create_page_from_link(manager, short_link));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(last_box(), cut.box) << cut.length;
        delete page;
    }
    // A team id of -1 with nothing after it. The page goes through the normal install and frame
    // steps and must come out with neither a team nor a frame, which means its build has to cope
    // with a null team.
    PAGE_LINK no_team;
    no_team.page_id = TEAM_PAGE_ID;
    no_team.put_int32(-1);
    auto *page = dynamic_cast<TEAM_PAGE *>(create_page_from_link(manager, no_team));
    page->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    EXPECT_EQ(page->team, nullptr);
    EXPECT_EQ(page->frame, nullptr);
}

// Follows one team through the outputs of a build: tab tree, titles, top bar, recent pages and
// last used tab. It then picks tabs the way the frame would, by sending `TEAM_TAB_COMMAND` with
// the tab number.
TEST_F(TeamPageTest, TheBuildShowsTheTreeAndTitlesAndTabPicksOpenANewPage)
{
    // The abbreviation has to be in place before the page is shown, because the link title and the
    // affiliate's title further down both contain it.
    top->abbr.set("AZ");
    TEAM_PAGE *page = show(top->team_id, 1);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_EQ(page->shown_tab_count, 44);
    EXPECT_EQ(page->main_title, std::string(top->name.c_str()) + " " + top->nickname.c_str());
    EXPECT_EQ(page->link_title, "AZ Home Page");
    // The top bar's title strip shows the team and its standings line.
    EXPECT_EQ(page->page_title, page->main_title);
    EXPECT_EQ(UPPER_AREA_PAGE::shown_title, page->main_title);
    EXPECT_EQ(UPPER_AREA_PAGE::shown_sub_title, page->sub_title);
    // In the team's colours; a page with a plain title puts the plain strip back.
    EXPECT_TRUE(UPPER_AREA_PAGE::title_has_look);
    EXPECT_EQ(UPPER_AREA_PAGE::title_text_colour, top->get_text_color());
    EXPECT_EQ(UPPER_AREA_PAGE::title_background_colour, top->get_background_color());
    // The strip's state is static and shared by pages, so a title shown without colours has to
    // switch the look off again. The colours of the last team would otherwise stay.
    UPPER_AREA_PAGE::show_title("Plain", "");
    EXPECT_FALSE(UPPER_AREA_PAGE::title_has_look);
    EXPECT_EQ(page->sub_title.rfind(std::to_string(top->w) + "-", 0), 0u) << page->sub_title;
    EXPECT_EQ(team_page_settings.last_team_tab, 1);
    PAGE_LINK recent;
    // Entry 0 of the recent list is the page just shown, stored under its link title.
    ASSERT_TRUE(APP_FRAMEWORK::get_recent_page_link(0, &recent));
    EXPECT_EQ(recent.page_id, TEAM_PAGE_ID);
    EXPECT_STREQ(recent.title.c_str(), "AZ Home Page");

    // Tab 6 is asked for, but an affiliate does not have it, so the page opens on tab 5 with the
    // shorter tree. The title ends its parent's abbreviation with a bracket, hence the search for
    // "AZ)".
    TEAM_PAGE *shown_affiliate = show(affiliate->team_id, 6);
    EXPECT_EQ(shown_affiliate->tab_id, 5);
    EXPECT_EQ(shown_affiliate->shown_tab_count, 34);
    EXPECT_NE(shown_affiliate->main_title.find("AZ)"), std::string::npos) << shown_affiliate->main_title;

    // Tab 18 is in no tree: no tab is highlighted, the page still shows it.
    TEAM_PAGE *depth = show(top->team_id, 18);
    // The frame keeps 18 as its selected id although no entry carries it. The link title has no
    // caption to add and stops after the abbreviation and a space.
    EXPECT_EQ(depth->frame->get_selected_item_id(), 18);
    EXPECT_EQ(depth->link_title, "AZ ");

    // Picking a tab also sets the list's position filter: tabs 12 and 21 give 14, tab 11 gives 1
    // and tab 24 gives 0.
    const struct {
        int32_t tab;
        int32_t filter;
    } picks[] = {{12, 14}, {21, 14}, {11, 1}, {24, 0}};
    for (const auto &pick : picks) {
        // -1 is none of the expected filters, so each pick must write its own. Tabs 12 and 21 come
        // one after the other and both expect 14, which a leftover would hide.
        team_page_settings.team_list_position_filter = -1;
        // The command does not swap the page itself. It returns `PMC_INSTALL_PAGES`, and the test
        // then does the install, runs the frames and fetches the new page, since `depth` must not
        // be used after it has been replaced.
        EXPECT_EQ(depth->handle_page(depth->frame, TEAM_TAB_COMMAND, pick.tab), PMC_INSTALL_PAGES);
        manager->install_area_pages(AREA_CONTENT);
        EXPECT_EQ(team_page_settings.team_list_position_filter, pick.filter) << pick.tab;
        EXPECT_EQ(team_page_settings.last_team_tab, pick.tab);
        frames();
        depth = dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT));
        ASSERT_NE(depth, nullptr);
        EXPECT_EQ(depth->tab_id, pick.tab);
    }
}

// The views this page builds itself: the content area's panel of a tab.
template <class PANEL> PANEL *content_panel(const TEAM_PAGE *page)
{
    // A page without a frame gives null, the same answer as a page without such a panel. A check
    // for null therefore does not tell the two apart.
    if (!page->frame)
        return nullptr;
    // Looks at the direct children of the content area and returns the first of the wanted type. A
    // panel nested deeper is not found.
    for (LLIST_NODE *node = page->frame->content()->child_list().first; node; node = node->next)
        if (auto *panel = dynamic_cast<PANEL *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            return panel;
    return nullptr;
}

// Read by the browser stub at the time of each call, so flipping it makes later browsers fail
// without installing the stub again.
bool browser_views_fail = false;

// The stubbed browser creation lets the tabs be built without a real browser, and lets the test
// make that creation fail on demand.
TEST_F(TeamPageTest, RosterAndBrowserTabsShowTheirPanelsAndAFailedBrowserLeavesThePageEmpty)
{
    ASSERT_TRUE(database->set_up_league_folders());
    report_templates::install_shipped_templates();
    BROWSER_VIEW_LINK views;
    // A plain screen object at the requested place and size stands for the browser. Returning null
    // plays the case where no browser can be made.
    views.create_browser = [](int x, int y, int w, int h) -> WM_SCREEN_OBJECT * {
        if (browser_views_fail)
            return nullptr;
        auto *view = new WM_SCREEN_OBJECT();
        view->move_to(x, y);
        view->resize(w, h, false);
        return view;
    };
    install_browser_view_link(views);
    browser_views_fail = false;

    // A filter of 14 is set beforehand so that the 0 expected below proves that opening tab 4
    // clears it.
    team_page_settings.team_list_position_filter = 14;
    TEAM_PAGE *roster = show(top->team_id, 4);
    auto *list = content_panel<PLAYER_LIST_PANEL>(roster);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->list_kind, PLAYER_LIST_TEAM_PLAYERS);
    EXPECT_EQ(team_page_settings.team_list_position_filter, 0);

    // Log, salaries, schedule and history each show their page in a browser.
    for (int32_t tab : {10, 27, 30, 37}) {
        TEAM_PAGE *page = show(top->team_id, tab);
        EXPECT_NE(content_panel<BROWSER_PANEL>(page), nullptr) << tab;
        EXPECT_EQ(page->page_title, page->main_title) << tab;
    }
    // The roster tabs show their lists.
    TEAM_PAGE *overview = show(top->team_id, 5);
    ASSERT_NE(overview->frame, nullptr);
    EXPECT_NE(overview->roster_panels[0], nullptr);

    // Tab 30 was built without trouble in the loop above, so the failure here comes from the
    // missing browser view alone.
    browser_views_fail = true;
    world_editor_record().boxes.clear();
    TEAM_PAGE *failed = show(top->team_id, 30);
    EXPECT_EQ(last_box(), "TEAM_PAGE::create_page - unable to create browser_panel");
    // The frame was never attached: it is gone, and the page shows nothing.
    EXPECT_EQ(failed->frame, nullptr);
    // The content area must have no children at all: a failed build may not leave a half-filled
    // frame on screen.
    EXPECT_EQ(failed->area_root()->child_list().first, nullptr);
    // The hook is installed globally, so an empty link takes the stub out again before other tests
    // run.
    install_browser_view_link({});
    clear_templates();
}

// Two kinds of answer are covered. `PMC_REBUILD_PAGE` keeps the page and changes settings, while
// `PMC_INSTALL_PAGES` brings a new page on another tab. An unknown command such as 99999 answers
// `PMC_NOTHING` and changes neither setting.
TEST_F(TeamPageTest, CommandsSetTheSharedSettingsAndOpenTheirPages)
{
    TEAM_PAGE *page = show(top->team_id, 5);
    // `extra` is the command's argument, and `report` and `listing` are the shared settings
    // expected afterwards. Commands 31 to 51 double as report numbers: command 51 stores report
    // 51.
    const struct {
        int32_t command;
        intptr_t extra;
        int code;
        int32_t report, listing, new_tab;   // -1: no new page expected
    } cases[] = {
        {31, 0, PMC_REBUILD_PAGE, 31, 0, -1},
        {51, 0, PMC_REBUILD_PAGE, 51, 0, -1},
        {TP_LIST_ORGANIZATION, 0, PMC_REBUILD_PAGE, 0, 2, -1},
        {TP_LIST_RESERVE_ROSTER, 0, PMC_REBUILD_PAGE, 0, 1, -1},
        {TP_LIST_ACTIVE_ROSTER, 0, PMC_REBUILD_PAGE, 0, 0, -1},
        {TP_MINOR_LEAGUE_SYSTEM_REPORT, 0, PMC_INSTALL_PAGES, 47, 0, 36},
        {TP_PLAYER_SALARY_REPORT, 0, PMC_INSTALL_PAGES, 39, 0, 36},
        {TP_EDIT_FINANCES, 0, PMC_INSTALL_PAGES, 0, 0, 3},
        {TP_OPEN_ORGANIZATION_TEAM, 2, PMC_INSTALL_PAGES, 0, 0, 5},
        {99999, 0, PMC_NOTHING, 0, 0, -1},
    };
    for (const auto &c : cases) {
        // Both settings start from 0 in every row, so a 0 in the table means the command left the
        // value alone or set it to 0, not that an earlier row did.
        team_page_settings.team_report_id = 0;
        team_page_settings.team_roster_listing = 0;
        team_page_settings.last_team_tab = 5;
        EXPECT_EQ(page->handle_page(nullptr, c.command, c.extra), c.code) << c.command;
        EXPECT_EQ(team_page_settings.team_report_id, c.report) << c.command;
        EXPECT_EQ(team_page_settings.team_roster_listing, c.listing) << c.command;
        // A report command moves the page to tab 36 in place, although it was opened on tab 5.
        if (c.command >= 31 && c.command <= 51) {
            EXPECT_EQ(page->tab_id, 36);
        }
        // Rows without a new page go on with the same object. The second report command therefore
        // starts from a page that is already on tab 36.
        if (c.new_tab < 0)
            continue;
        manager->install_area_pages(AREA_CONTENT);
        frames();
        page = dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT));
        ASSERT_NE(page, nullptr) << c.command;
        EXPECT_EQ(page->tab_id, c.new_tab) << c.command;
        // Most commands stay with the current team. The organization command takes the team from
        // its argument, so 2 opens team 2.
        EXPECT_EQ(page->team_id, c.command == TP_OPEN_ORGANIZATION_TEAM ? 2 : top->team_id) << c.command;
        // The old page has been replaced, so the next row gets a fresh one on tab 5.
        page = show(top->team_id, 5);
    }
}

// Collects the captions in row order. Rows without an item are skipped and do not end the search,
// and 40 rows is the limit. A null menu gives an empty list, just like a menu without items, so
// tests that care about the difference compare the pointer.
std::vector<std::string> menu_captions(const WM_MENU *menu)
{
    std::vector<std::string> captions;
    for (int row = 0; menu && row < 40; ++row)
        if (const WM_BUTTON *item = menu->get_popup()->get_item(row))
            captions.push_back(item->get_caption());
    return captions;
}

// Compares the team's name alone, because the captions go on with more text after it.
bool starts_with(const std::string &text, const TEAM *team)
{
    return text.rfind(team->name.c_str(), 0) == 0;
}

// The command answers `PMC_NOTHING`, yet it asks for a rebuild through the areas' `recreate`
// flags.
TEST_F(TeamPageTest, ExportingThePlayersHistoryFilesRebuildsEveryPage)
{
    TEAM_PAGE *page = show(top->team_id, 1);
    // The flags are zeroed after `show`, so the one found set below was raised by the command.
    for (int area = 0; area < PAGE_AREA_COUNT; ++area)
        manager->areas[area].recreate = 0;
    EXPECT_EQ(page->handle_page(nullptr, TP_EXPORT_PLAYER_HISTORY_FILES, 0), PMC_NOTHING);
    EXPECT_NE(manager->areas[AREA_CONTENT].recreate, 0);
}

// Builds an organization whose slot order differs from the expected menu order, then reads the
// menu from the root, from an affiliate, from a team outside any organization and from a team
// whose parent does not exist.
TEST_F(TeamPageTest, TheOrganizationMenuListsRootAffiliatesThenTheSelectedLeague)
{
    TEAM *strong = database->get_team(13), *low = database->get_team(14);
    top->affiliate_team_ids[1] = strong->team_id;
    top->affiliate_team_ids[2] = low->team_id;
    top->affiliate_team_ids[3] = 999;   // names no team: skipped
    // Team 2 and team 13 share level 2, so their records decide: 3-0 puts team 13 ahead of 1-1,
    // although team 2 has the earlier slot. Team 14 comes last by its level of 4.
    affiliate->level = strong->level = 2;
    low->level = 4;
    affiliate->w = 1, affiliate->l = 1;
    strong->w = 3, strong->l = 0;
    // Adds the teams of league 5 below the organization. With three affiliates and four league
    // teams the root's menu has 7 rows.
    set_selected_league_id(5);

    // Level first, then the better record: 13, 2, then 14; then league 5 by name.
    std::vector<std::string> top_menu = menu_captions(show(top->team_id, 1)->organization_menu);
    ASSERT_EQ(top_menu.size(), 7u);
    EXPECT_TRUE(starts_with(top_menu[0], strong)) << top_menu[0];
    EXPECT_TRUE(starts_with(top_menu[1], affiliate)) << top_menu[1];
    EXPECT_TRUE(starts_with(top_menu[2], low)) << top_menu[2];
    EXPECT_NE(top_menu[1].find(" (Alpha League, "), std::string::npos) << top_menu[1];
    EXPECT_EQ(top_menu[3], "BL A1 Zebras Nick");
    EXPECT_EQ(top_menu[6], "BL A2 apes Nick");

    // An affiliate's menu starts with its organisation's root.
    std::vector<std::string> affiliate_menu = menu_captions(show(affiliate->team_id, 1)->organization_menu);
    // One row more than the root's own menu, for the root itself at the top.
    ASSERT_EQ(affiliate_menu.size(), 8u);
    EXPECT_TRUE(starts_with(affiliate_menu[0], top)) << affiliate_menu[0];

    // A team of no organisation lists the league only; a dangling parent has no menu.
    set_selected_league_id(0);
    EXPECT_TRUE(menu_captions(show(3, 1)->organization_menu).empty());
    // Here the menu pointer itself is null, where team 3 above was checked through its captions.
    affiliate->parent_team_id = 999;
    EXPECT_EQ(show(affiliate->team_id, 1)->organization_menu, nullptr);
}

// With no manager added there is no menu. The menu then depends on control, on the tab and on
// whether the team has an organization.
TEST_F(TeamPageTest, TheRosterActionMenuNeedsControlAndFitsTheOrganization)
{
    EXPECT_EQ(show(top->team_id, 5)->action_menu, nullptr);
    add_manager(false)->team_id = top->team_id;
    EXPECT_EQ(menu_captions(show(top->team_id, 5)->action_menu),
              (std::vector<std::string>{"Ask AI to set up complete Organization, Lineups etc.",
                                        "Ask AI to set up complete Minor League System"}));
    // Not on the trade status tab.
    EXPECT_EQ(show(top->team_id, 9)->action_menu, nullptr);
    // This manager is given no team here, yet team 3 gets its menu. The captions say "Team" where
    // those of `top` say "Organization", and a row for fictional players takes the place of the
    // minor league one.
    add_manager(true);
    EXPECT_EQ(menu_captions(show(3, 4)->action_menu),
              (std::vector<std::string>{"Ask AI to set up complete Team, Lineups etc.",
                                        "Fill team with fictional players"}));
}

// A command that changes the team does nothing once its control is gone.
TEST_F(TeamPageTest, ChangingCommandsAreRefusedWithoutControl)
{
    // The page is open before the manager is assigned to team 3, so control of `top` has to be
    // checked when a command arrives, not just when the menus are built.
    TEAM_PAGE *page = show(top->team_id, 1);
    add_manager(false)->team_id = database->get_team(3)->team_id;
    // The first roster slot serves as a sample: if one of the commands had refilled the roster,
    // this value would be likely to change.
    const int32_t first_slot = top->roster[0];
    for (int32_t command : {TP_COMPUTER_SETS_UP_TEAM, TP_COMPUTER_SETS_UP_MINOR_LEAGUES, TP_FILL_WITH_FICTIONAL_PLAYERS})
        EXPECT_EQ(page->handle_page(nullptr, command, 0), PMC_NOTHING) << command;
    EXPECT_EQ(top->roster[0], first_slot);
    // A refused command must not leave the computer move override switched on either.
    EXPECT_FALSE(team_pages_link.is_computer_move_override_on());
}

// Other code reaches the team page through these link objects, so their entries have to be filled
// in before use. The check for null comes first because the next line calls the entry.
TEST_F(TeamPageTest, InstallsTheOpenCommandAndTheOverrideAnswer)
{
    ASSERT_NE(global_command_link.open_team_page, nullptr);
    EXPECT_EQ(global_command_link.open_team_page(nullptr, top->team_id), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *page = dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(page, nullptr);
    // No tab is passed to the command, and the page opens on tab 1.
    EXPECT_EQ(page->tab_id, 1);
    EXPECT_FALSE(team_pages_link.is_computer_move_override_on());
    // The link reads the setting at each call, so a change shows at once.
    team_page_settings.computer_move_override = true;
    EXPECT_TRUE(team_pages_link.is_computer_move_override_on());
}

}  // namespace

namespace {

// Walks through the menus that depend on the tab, the listing and the world's online state.
// League, world and settings changes build up from one block to the next, so the order of the
// blocks matters.
TEST_F(TeamPageTest, TheReportsTabAndTheListingAndImportExportMenus)
{
    ASSERT_TRUE(database->set_up_league_folders());
    report_templates::install_shipped_templates();
    BROWSER_VIEW_LINK views;
    views.create_browser = [](int x, int y, int w, int h) -> WM_SCREEN_OBJECT * {
        auto *view = new WM_SCREEN_OBJECT();
        view->move_to(x, y);
        view->resize(w, h, false);
        return view;
    };
    install_browser_view_link(views);

    // A fresh start shows report 31; a report outside 31..51 does too.
    EXPECT_EQ(team_report_shown(0), 31);
    EXPECT_EQ(team_report_shown(52), 31);
    EXPECT_EQ(team_report_shown(45), 45);
    TEAM_PAGE *page = show(top->team_id, 36);
    // Showing the tab also writes the report it settled on into the shared settings.
    EXPECT_EQ(team_page_settings.team_report_id, 31);
    EXPECT_NE(content_panel<BROWSER_PANEL>(page), nullptr);
    std::vector<std::string> items = menu_captions(page->report_menu);
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items.front(), "RUV Home");
    EXPECT_EQ(items.back(), "Schedule");
    // Without financials, and for an affiliate, the rows that do not fit go.
    league->rules_financials = 0;
    items = menu_captions(show(affiliate->team_id, 36)->report_menu);
    for (const char *gone : {"Financial Report", "Player Salaries", "Top Prospects", "Minor League System"})
        EXPECT_EQ(std::find(items.begin(), items.end(), gone), items.end()) << gone;
    EXPECT_EQ(items.size(), 16u);
    // A link naming report 38 still shows it; the ratings reports offer the scouts.
    team_page_settings.team_report_id = 38;
    EXPECT_NE(content_panel<BROWSER_PANEL>(show(top->team_id, 36)), nullptr);
    EXPECT_EQ(team_page_settings.team_report_id, 38);
    // Command 34 switches the page to another report. The rebuild it asks for happens in `frames`,
    // which is why the page is fetched from its area again afterwards.
    EXPECT_EQ(show(top->team_id, 36)->handle_page(nullptr, 34, 0), PMC_REBUILD_PAGE);
    frames();
    // Starting from 7 makes both changes below visible: the association command stores its
    // argument -1, and a scout command carries the scout's id as its distance from
    // `TP_SCOUT_FIRST`, so +12 stores 12.
    app_state.local_user.ratings_scout = 7;
    page = dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT));
    EXPECT_EQ(page->handle_page(nullptr, TP_SCOUTING_ASSOCIATION, -1), PMC_REBUILD_PAGE);
    EXPECT_EQ(app_state.local_user.ratings_scout, -1);
    EXPECT_EQ(page->handle_page(nullptr, TP_SCOUT_FIRST + 12, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(app_state.local_user.ratings_scout, 12);
    // The choice sits in the application state, outside the page, so it is put back before the
    // reports below.
    app_state.local_user.ratings_scout = -1;
    // Report 37 is the development report's own view: no browser.
    team_page_settings.team_report_id = 37;
    page = show(top->team_id, 36);
    EXPECT_EQ(content_panel<BROWSER_PANEL>(page), nullptr);
    EXPECT_EQ(page->link_title, "Player Development Report");

    // The roster listing: captions by listing; an affiliate has no menu.
    const struct {
        // Listing 1 reads "40-Man Roster" for `top` but "Reserve Roster" for team 3, both in the
        // caption and in the menu rows. The spaces at the end of each caption are part of the text
        // and are compared too.
        int32_t listing;
        TEAM *team;
        const char *caption;
        std::vector<std::string> items;
    } listings[] = {
        {0, top, "Listed Players: Active Roster    ", {"Active Roster", "40-Man Roster", "All Players in Organization"}},
        {1, top, "Listed Players: 40-Man Roster    ", {"Active Roster", "40-Man Roster", "All Players in Organization"}},
        {1, database->get_team(3), "Listed Players: Reserve Roster    ",
         {"Active Roster", "Reserve Roster", "All Players in Organization"}},
        {2, database->get_team(3), "Listed Players: Entire Organization    ",
         {"Active Roster", "Reserve Roster", "All Players in Organization"}},
    };
    for (const auto &listing : listings) {
        team_page_settings.team_roster_listing = listing.listing;
        TEAM_PAGE *roster = show(listing.team->team_id, 4);
        ASSERT_NE(roster->roster_listing_menu, nullptr) << listing.caption;
        EXPECT_EQ(roster->roster_listing_menu->get_caption(), std::string(listing.caption));
        EXPECT_EQ(menu_captions(roster->roster_listing_menu), listing.items) << listing.caption;
    }
    EXPECT_EQ(show(affiliate->team_id, 4)->roster_listing_menu, nullptr);
    team_page_settings.team_roster_listing = 0;

    // Import/Export: online, in control, a top team or a human affiliate.
    EXPECT_EQ(show(top->team_id, 1)->import_export_menu, nullptr);   // offline
    // Being online is not enough, as the next check shows; the menu appears once a manager with
    // control is added. From here on the world stays online.
    world().online_league = 1;
    EXPECT_EQ(show(top->team_id, 1)->import_export_menu, nullptr);   // no control
    add_manager(true)->team_id = top->team_id;
    EXPECT_EQ(menu_captions(show(top->team_id, 1)->import_export_menu),
              (std::vector<std::string>{"Export Team to File", "Import Team from File", "Export Team via FTP",
                                        "Import Team via FTP"}));
    // A registered online world needs no choice between file and FTP, so the four rows shrink to
    // two.
    world().online_world_registered = 1;
    EXPECT_EQ(menu_captions(show(top->team_id, 1)->import_export_menu),
              (std::vector<std::string>{"Export Team", "Import Team"}));
    EXPECT_EQ(show(affiliate->team_id, 1)->import_export_menu, nullptr);
    // Nothing but this flag changes between the two checks of the affiliate, so it alone brings
    // the menu.
    affiliate->human_team = 1;
    EXPECT_NE(show(affiliate->team_id, 1)->import_export_menu, nullptr);
    // Tab 35 has no such menu even though `top` meets every other condition by now.
    EXPECT_EQ(show(top->team_id, 35)->import_export_menu, nullptr);
    install_browser_view_link({});
    clear_templates();
}

}  // namespace
