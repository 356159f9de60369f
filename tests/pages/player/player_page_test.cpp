// player_page_test.cpp - the player page's link and its variants, the tab
// lists, the scout choice, the browse routines, the holder row's controls,
// the header's page rows, the News view and the tab picks.
#include "pages/player/player_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "app/utility_functions.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/manager_note.h"
#include "model/people/pitching_lines.h"
#include "model/ratings/scouting_report.h"
#include "pages/page_factory.h"
#include "pages/player_views/player_header.h"
#include "panels/player_list/player_list_settings.h"
#include "support/roster_player.h"
#include "support/screen_tree_report.h"
#include "model/links/team_pages.h"
#include "pages/team/team_page.h"
#include "support/world_editor_fixture.h"
#include "ui/toolkit/page_manager.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"

namespace {

// Tests the player page against a small made-up world, from its link bytes up to real mouse
// clicks. The fixture adds a batter and a pitcher on one team and a free agent, and resets the
// global settings, lists and links that the page reads. Tests either construct a page and read its
// fields, or send it through show_player, which installs it and runs frames before its captions
// and widget tree are examined. A derived fixture adds injected clicks and a page that records the
// commands reaching it. Rights, scouts and morale must be set before a page is made, since the
// page fits its tabs and menus to them as it is built.
class PlayerPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base class comes first, because the database, the world and the page manager used
        // below are its work.
        WorldEditorTest::SetUp();
        top = database->get_team(1);
        install_team_pages();
        APP_FRAMEWORK::clear_recent_page_links();
        // These settings are global and outlive a test; without the reset, a morale choice or tab
        // picked in one test would show up in the next.
        player_page_settings = PLAYER_PAGE_SETTINGS();
        player_list_settings.listed_players.clear_elements();
        // Registers the page constructor and the open link that the link tests use; TearDown
        // removes both.
        install_player_pages();
        // The user starts without commissioner rights, and tests that need them call
        // set_rights_code(true).
        user = add_manager(false);
        user->team_id = top->team_id;
        batter = add_roster_player(*database, top, "Abel", "Batter", 6);
        batter->uniform_number = 12;
        pitcher = add_roster_player(*database, top, "Carl", "Pitcher", 1);
        // Role 12 puts him among the relievers of the later tests: 300 batters faced on the work
        // line and "MR" in the subtitle.
        pitcher->role = 12;
        // Passing no team leaves him off the rosters, which the uniform number test relies on.
        free_agent = add_roster_player(*database, nullptr, "Dave", "Loose", 8);
        free_agent->free_agent = 1;
        // Scouts are off by default; the tests on scouts and the scout menu switch them on.
        world().use_scouts = 0;
    }
    void TearDown() override
    {
        // The list holds plain pointers to players, so it is emptied before the base class takes
        // the world down.
        player_list_settings.listed_players.clear_elements();
        global_command_link.open_player_page = nullptr;
        register_page_constructor(PLAYER_PAGE_ID, nullptr);
        register_page_constructor(TEAM_PAGE_ID, nullptr);
        install_team_pages_link(nullptr);
        global_command_link.open_team_page = nullptr;
        WorldEditorTest::TearDown();
    }
    // Takes a page the whole way to the screen: made, handed to the content area, installed and
    // drawn. The result is looked up in the area and is null if something other than a player page
    // stands there. A second call replaces the first page, so callers take the new pointer.
    PLAYER_PAGE *show_player(PLAYER *player, int32_t tab)
    {
        auto *page = new PLAYER_PAGE(manager, player->player_id, tab);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return dynamic_cast<PLAYER_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    // The captions of the holder row, right to left as the frame lays them.
    static std::vector<std::string> holder_captions(const PLAYER_PAGE &page)
    {
        std::vector<std::string> captions;
        // The News view has no holder row, and a page cut short has no frame; both give an empty
        // list.
        const WM_SCREEN_OBJECT *row = page.frame ? page.frame->holder_row() : nullptr;
        if (!row)
            return captions;
        // The list stores bare pointers, so each is first turned back into a screen object, and
        // the dynamic cast then sorts out the children that are not buttons.
        for (LLIST_NODE *node = row->child_list().first; node; node = node->next)
            if (const auto *button = dynamic_cast<const WM_BUTTON *>(static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                captions.push_back(button->get_caption());
        return captions;
    }
    static bool holds(const std::vector<std::string> &captions, const std::string &wanted)
    {
        for (const std::string &caption : captions)
            if (caption == wanted)
                return true;
        return false;
    }
    static std::string last_box()
    {
        const auto &boxes = world_editor_record().boxes;
        // The empty record is handled first, because back() on an empty list is not allowed.
        return boxes.empty() ? "" : boxes.back();
    }
    COACH *add_coach_on(TEAM *team)
    {
        auto made = std::make_unique<COACH>();
        // The plain pointer is taken before the move, after which the unique pointer is empty and
        // the database owns the coach.
        COACH *coach = made.get();
        database->add_coach(std::move(made));
        // A null team gives a coach with team 0.
        coach->team_id = team ? team->team_id : 0;
        return coach;
    }

    TEAM *top = nullptr;
    HUMAN_MANAGER *user = nullptr;
    PLAYER *batter = nullptr, *pitcher = nullptr, *free_agent = nullptr;
};

TEST_F(PlayerPageTest, TheLinkRoundTripsThirteenBytesAndKeepsTheWorkLinesAtZero)
{
    PLAYER_PAGE written(manager, pitcher->player_id, 23);
    // Values other than zero show that the link really carries these fields.
    written.history_edit = 1;
    written.history_section = 4;
    // A page made from a player id fills its work lines at once; the page read from the link below
    // must leave them at 0.
    EXPECT_EQ(written.work_plate_appearances, 550);
    EXPECT_EQ(written.work_batters_faced, 300);
    PAGE_LINK link;
    link.page_id = PLAYER_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    // The player id takes the first four bytes, the tab check is satisfied at nine, as the cut
    // links in the next test show, and the history section fills the remaining four.
    EXPECT_EQ(link.size(), 13);
    // The split is a global setting outside the link, so reading a link must leave the 7 alone.
    player_page_settings.double_split = 7;
    // This page is not installed anywhere, so the test owns it and the unique pointer deletes it.
    std::unique_ptr<WM_PAGE_BASE> made(create_page_from_link(manager, link));
    auto *read = dynamic_cast<PLAYER_PAGE *>(made.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->player_id, pitcher->player_id);
    EXPECT_EQ(read->tab_id, 23);
    EXPECT_EQ(read->history_edit, 1);
    EXPECT_EQ(read->history_section, 4);
    // A page from a link has no list to browse, whatever the global list holds.
    EXPECT_EQ(read->browse_list, nullptr);
    EXPECT_EQ(read->work_plate_appearances, 0);
    EXPECT_EQ(read->work_batters_faced, 0);
    EXPECT_EQ(player_page_settings.double_split, 7);
    // Equal pages share the link bytes; another history section is another page.
    EXPECT_TRUE(read->equal_values(&written));
    // One field is changed from 4 to 5, which is enough to make the pages differ.
    written.history_section = 5;
    EXPECT_FALSE(read->equal_values(&written));
    TEAM_PAGE team(manager, top->team_id, 1, 0);
    EXPECT_FALSE(read->equal_values(&team));
}

TEST_F(PlayerPageTest, ACutLinkShowsItsBoxAndBuildsNothing)
{
    PLAYER_PAGE written(manager, batter->player_id, 1);
    PAGE_LINK full;
    written.write_to_page_link(&full);
    // A cut is the number of bytes kept. Three bytes are too few for the player id, which stays at
    // -1; four give the id, but the tab check still fails at eight and passes at nine.
    const struct {
        int cut;
        int32_t player_id;
        const char *box;
    } cases[] = {
        {0, -1, "PLAYER_PAGE::PLAYER_PAGE - unable to read user id from page link"},
        {3, -1, "PLAYER_PAGE::PLAYER_PAGE - unable to read user id from page link"},
        {4, batter->player_id, "PLAYER_PAGE::PLAYER_PAGE - unable to read tab item id from page link"},
        {8, batter->player_id, "PLAYER_PAGE::PLAYER_PAGE - unable to read tab item id from page link"},
        {9, batter->player_id, ""},   // the section's read is not checked
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cut);
        // Boxes pile up in a shared record, so it is emptied for each case; otherwise the box of
        // the case before could be taken for this one.
        world_editor_record().boxes.clear();
        PAGE_LINK link;
        link.page_id = PLAYER_PAGE_ID;
        for (int i = 0; i < c.cut; ++i)
            link.put_uint8(full.bytes()[i]);
        // Writing left the position at the end, and the page must read from the first byte.
        link.rewind();
        auto *page = dynamic_cast<PLAYER_PAGE *>(create_page_from_link(manager, link));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->player_id, c.player_id);
        EXPECT_EQ(last_box(), c.box);
        // Without a player id the page is installed to show that it builds no frame, and the
        // manager keeps it. The other pages were not handed over, so the test deletes them.
        if (c.player_id == -1) {
            page->install_content_page(1);
            manager->install_area_pages(AREA_CONTENT);
            frames();
            EXPECT_EQ(page->frame, nullptr);
        } else {
            delete page;
        }
    }
}

TEST_F(PlayerPageTest, TheFourTabListsAndTheRealLifeMainTab)
{
    // The plain list has 24 tabs, the editor adds one and the real-life group adds seven: 24 + 7 =
    // 31, and 32 with the editor. The main real-life tab is 17 for a batter and 18 for a pitcher.
    const struct {
        bool commissioner, real_life, pitcher;
        size_t count;
        int32_t real_life_tab;   // 0: none
    } cases[] = {
        {false, false, false, 24, 0},
        {true, false, false, 25, 0},
        {false, true, false, 31, 17},
        {true, true, true, 32, 18},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        const std::vector<PANEL_FRAME_TAB> tabs = player_page_tabs(2031, c.commissioner, c.real_life, c.pitcher);
        ASSERT_EQ(tabs.size(), c.count);
        // The editor stays at the end of the list even when the real-life tabs are there.
        EXPECT_EQ(std::string(tabs.back().caption), c.commissioner ? "Editor" : "RUV Player Page");
        // The year passed in becomes part of the caption, and extra tabs must not move this entry
        // from index 7.
        EXPECT_EQ(std::string(tabs[7].caption), "2031 Batting Splits");
        int32_t real_life_tab = 0;
        for (const PANEL_FRAME_TAB &tab : tabs)
            if (std::string(tab.caption) == "Real Life Stats")
                real_life_tab = tab.item_id;
        EXPECT_EQ(real_life_tab, c.real_life_tab);
    }
    // Real-life pitching and neutralized fielding lines alone are not looked at.
    EXPECT_FALSE(has_player_real_life_statistics(*pitcher));
    // This line stays in place when the next one is added, so the change from false to true comes
    // from pitching_lines_3.
    pitcher->pitching_lines_2.add(season_line<BASIC_PITCHING_STATS>(top->team_id, 3, 2031));
    EXPECT_FALSE(has_player_real_life_statistics(*pitcher));
    pitcher->pitching_lines_3.add(season_line<BASIC_PITCHING_STATS>(top->team_id, 3, 2031));
    EXPECT_TRUE(has_player_real_life_statistics(*pitcher));
}

TEST_F(PlayerPageTest, WorkLinesFollowThePitcherRole)
{
    // The limit lies between the roles 11 and 12. Role 0, a pitcher without a set role, counts
    // with the 900 group.
    const struct {
        uint8_t role;
        int32_t batters_faced;
    } cases[] = {{0, 900}, {11, 900}, {12, 300}, {13, 300}};
    for (const auto &c : cases) {
        pitcher->role = c.role;
        // The work lines are set as the page is constructed, so each role needs a page of its own.
        PLAYER_PAGE page(manager, pitcher->player_id, 1);
        EXPECT_EQ(page.work_plate_appearances, 550) << int(c.role);
        EXPECT_EQ(page.work_batters_faced, c.batters_faced) << int(c.role);
    }
    // No player has this id; the page must cope and fall back to 900.
    PLAYER_PAGE missing(manager, 999, 1);
    EXPECT_EQ(missing.work_batters_faced, 900);
}

TEST_F(PlayerPageTest, BrowseRoutinesWrapAndNeedTwoForPrevious)
{
    // With three listed and the middle one shown, next is the third and previous the first. Alone
    // in the list, a player is his own next but has no previous. A shown player who is not listed
    // has position -1, so next starts at the first entry and previous at the last.
    const struct {
        std::vector<PLAYER *> list;
        PLAYER *shown;
        int32_t position;
        PLAYER *next, *previous;
    } cases[] = {
        {{}, batter, -1, nullptr, nullptr},
        {{batter}, batter, 0, batter, nullptr},
        {{batter, pitcher}, batter, 0, pitcher, pitcher},
        {{batter, pitcher}, pitcher, 1, batter, batter},
        {{batter, pitcher, free_agent}, pitcher, 1, free_agent, batter},
        {{pitcher, free_agent}, batter, -1, pitcher, free_agent},
    };
    for (size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(n);
        player_list_settings.listed_players.clear_elements();
        for (PLAYER *player : cases[n].list)
            player_list_settings.listed_players.add(player);
        // The page finds its position while it is constructed, so the list has to be filled before
        // this line.
        PLAYER_PAGE page(manager, cases[n].shown->player_id, 1);
        EXPECT_EQ(page.browse_position, cases[n].position);
        EXPECT_EQ(page.get_next_browse_player(), cases[n].next);
        EXPECT_EQ(page.get_previous_browse_player(), cases[n].previous);
    }
    PLAYER_PAGE no_list(manager, batter->player_id, 1);
    // A null list is what a page from a link has; the search must then give -1 and not touch the
    // list.
    no_list.browse_list = nullptr;
    no_list.find_browse_position();
    EXPECT_EQ(no_list.browse_position, -1);
    EXPECT_EQ(no_list.get_next_browse_player(), nullptr);
}

TEST_F(PlayerPageTest, TheBrowseButtonsNameTheOtherPlayerAndALinkPageHasNone)
{
    // With one entry the next player is the batter himself, and a button leading back to the same
    // page must not appear.
    player_list_settings.listed_players.add(batter);
    PLAYER_PAGE *page = show_player(batter, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(holds(holder_captions(*page), "A. Batter >>"));
    player_list_settings.listed_players.add(pitcher);
    page = show_player(batter, 1);
    std::vector<std::string> captions = holder_captions(*page);
    // Two entries make the pitcher both the next and the previous player, so both buttons carry
    // his name.
    EXPECT_TRUE(holds(captions, "C. Pitcher >>"));
    EXPECT_TRUE(holds(captions, "<< C. Pitcher"));
    PAGE_LINK link;
    page->write_to_page_link(&link);
    // The id tells create_page_from_link which constructor to use, and the rewind lets it read
    // from the first byte.
    link.page_id = PLAYER_PAGE_ID;
    link.rewind();
    create_page_from_link(manager, link)->install(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    page = dynamic_cast<PLAYER_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(page, nullptr);
    captions = holder_captions(*page);
    // The global list still holds both players here, so the missing button is due to the page
    // having come from a link.
    EXPECT_FALSE(holds(captions, "C. Pitcher >>"));
    EXPECT_TRUE(holds(captions, "ACTION"));
}

TEST_F(PlayerPageTest, TheScoutFallsBackToTheOwnOrganisationThenTheAgency)
{
    world().use_scouts = 1;
    world().scouting_accuracy = 1;
    // He works for another team and is the choice in force when each case begins; the page must
    // not keep him.
    COACH *stranger = add_coach_on(database->get_team(3));
    COACH *director = add_coach_on(top);
    COACH *scout = add_coach_on(top);
    top->scouts1 = scout->player_id;
    auto report = std::make_unique<SCOUTING_REPORT>();
    report->player_id = batter->player_id;
    // The report is by the scout and not the director, so the first case shows that the head scout
    // is chosen even when another coach wrote the report.
    report->scout_id = scout->player_id;
    report->team_id = top->team_id;
    top->scouting_reports.add(std::move(report));
    // With a report present, the head scout is taken if there is one, else the coach in scouts1.
    // Without a report of the own team the choice is -1, even with a head scout in place.
    const struct {
        int32_t head_scout;
        bool has_report;
        int32_t chosen;
    } cases[] = {
        {director->player_id, true, director->player_id},
        {0, true, scout->player_id},
        {director->player_id, false, -1},
    };
    for (const auto &c : cases) {
        top->head_scout = c.head_scout;
        // The report is marked as deleted and not removed, so the cases can switch it on and off;
        // it is the one at index 0, as none was added before.
        top->scouting_reports.get(0)->deleted = c.has_report ? 0 : 1;
        // Set again for each case, because a choice once made holds for later pages and would hide
        // the result.
        app_state.local_user.ratings_scout = stranger->player_id;
        show_player(batter, 1);
        EXPECT_EQ(app_state.local_user.ratings_scout, c.chosen);
        // The choice holds for the next page.
        show_player(batter, 4);
        EXPECT_EQ(app_state.local_user.ratings_scout, c.chosen);
    }
}

TEST_F(PlayerPageTest, TheHolderRowFitsTheUserAndTheView)
{
    world().use_scouts = 1;
    PLAYER_PAGE *page = show_player(batter, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->shown_tab_count, 24);
    EXPECT_EQ(page->main_title, "Abel Batter  #12");
    // A search backwards from position 0 can match only at the start, so this tests how the
    // subtitle begins.
    EXPECT_EQ(page->sub_title.rfind("SS | ", 0), 0u) << page->sub_title;
    EXPECT_NE(page->sub_title.find(" | Bats: "), std::string::npos);
    EXPECT_EQ(page->link_title, "A. Batter Profile");
    EXPECT_EQ(page->frame->link_word_1, COMMAND_GO_BACK);
    std::vector<std::string> captions = holder_captions(*page);
    for (const char *shown : {"ACTION", "SET POSITION TO...", "SET UNIFORM #", "PICTURES", "SHORTLIST", "COMPARE"})
        EXPECT_TRUE(holds(captions, shown)) << shown;
    ASSERT_NE(page->scouting_menu, nullptr);
    // The team has no report on the batter here, so the agency stands in the menu's caption.
    EXPECT_EQ(std::string(page->scouting_menu->get_caption()), "Scouted by: KSA");
    ASSERT_NE(page->holder_area_menu, nullptr);
    EXPECT_EQ(page->holder_area_menu->get_popup()->get_row_count(), 10);
    // A pitcher's subtitle throws; views other than 1 and 4 have no scout menu.
    page = show_player(pitcher, 2);
    EXPECT_EQ(page->sub_title.rfind("MR | ", 0), 0u) << page->sub_title;
    EXPECT_NE(page->sub_title.find(" | Throws: "), std::string::npos);
    EXPECT_EQ(page->scouting_menu, nullptr);
    // A note wins over the shortlist.
    user->add_to_shortlist(batter->player_id);
    page = show_player(batter, 1);
    EXPECT_TRUE(holds(holder_captions(*page), "UNSHORTLIST"));
    auto note = std::make_unique<MANAGER_NOTE>();
    note->player_id = batter->player_id;
    // The manager owns the note from here on, so its fields are filled in before the move.
    user->notes.push_back(std::move(note));
    page = show_player(batter, 1);
    captions = holder_captions(*page);
    EXPECT_TRUE(holds(captions, "VIEW/EDIT NOTE"));
    EXPECT_FALSE(holds(captions, "UNSHORTLIST"));
    // A free agent: no uniform menu, and no position menu for a plain manager.
    page = show_player(free_agent, 1);
    captions = holder_captions(*page);
    EXPECT_FALSE(holds(captions, "SET UNIFORM #"));
    EXPECT_FALSE(holds(captions, "SET POSITION TO..."));
    EXPECT_EQ(page->sub_title.find("Loose |"), std::string::npos);
}

TEST_F(PlayerPageTest, UniformNumbersOfferTheFreeOnesAndTheOwn)
{
    // Ten team mates wear 20 to 29, so no number of that group is left for the batter.
    for (int number = 20; number < 30; ++number)
        add_roster_player(*database, top, "Wear", "Er", 7)->uniform_number = static_cast<uint8_t>(number);
    pitcher->uniform_number = 5;
    free_agent->uniform_number = 7;   // off the roster: does not count
    EXPECT_EQ(free_uniform_numbers(*database, *top, *batter, 20), std::vector<int>{});
    // Each call covers the ten numbers from its start. The pitcher wears 5, so nine remain for the
    // batter, while the free agent's 7 is still offered.
    EXPECT_EQ(free_uniform_numbers(*database, *top, *batter, 0), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9}));
    // His own 5 is in the list, since a player may keep his number; the batter's 12 appears in the
    // next check for the same reason.
    EXPECT_EQ(free_uniform_numbers(*database, *top, *pitcher, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(free_uniform_numbers(*database, *top, *batter, 10), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(PlayerPageTest, TheEditorTabNeedsACommissionerAndTheNewsViewHasNoHolderRow)
{
    // Asking for the editor without the rights is not an error: the page moves to the profile, and
    // the frame must mark that same tab.
    PLAYER_PAGE *page = show_player(batter, PLAYER_VIEW_EDITOR);
    EXPECT_EQ(page->tab_id, PLAYER_VIEW_PROFILE);
    EXPECT_EQ(page->frame->get_selected_item_id(), PLAYER_VIEW_PROFILE);
    user->set_rights_code(true);
    page = show_player(batter, PLAYER_VIEW_EDITOR);
    EXPECT_EQ(page->tab_id, PLAYER_VIEW_EDITOR);
    EXPECT_EQ(page->shown_tab_count, 25);
    page = show_player(batter, PLAYER_VIEW_NEWS);
    // A null holder row is also what makes holder_captions return an empty list.
    EXPECT_EQ(page->frame->holder_row(), nullptr);
    ASSERT_NE(page->message_list, nullptr);
    // No message is picked at first, so the list stands there without a message panel.
    EXPECT_EQ(page->selected_message, -1);
    EXPECT_EQ(page->message_panel, nullptr);
    const std::string tree = screen_tree_lines("news", page->frame);
    EXPECT_EQ(tree.find("PERSONAL DETAILS"), std::string::npos) << tree;
}

TEST_F(PlayerPageTest, TheHeaderTogglesToPopularityAndMoraleOnlyWithMoraleOn)
{
    world().morale_system = 1;
    PLAYER_PAGE *page = show_player(batter, 1);
    std::string tree = screen_tree_lines("status", page->frame);
    EXPECT_NE(tree.find("Show Popularity & Morale"), std::string::npos) << tree;
    // The blank in front and the line end behind tie the search to a widget whose text ends with
    // this title.
    EXPECT_NE(tree.find(" STATUS\n"), std::string::npos) << tree;
    EXPECT_EQ(page->layout_top, 302);
    // The call flips the setting and only reports that a rebuild is wanted. As the test called the
    // page itself, it has to mark the area and run the frames.
    EXPECT_EQ(page->handle_page(nullptr, PP_TOGGLE_POPULARITY, 0), PMC_REBUILD_PAGE);
    page->mark_area_changed();
    frames();
    // The rebuilt page is another object, so the pointer is fetched again.
    page = dynamic_cast<PLAYER_PAGE *>(area_page(manager, AREA_CONTENT));
    tree = screen_tree_lines("morale", page->frame);
    EXPECT_NE(tree.find("POPULARITY & MORALE"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Role on Team"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Show Status"), std::string::npos) << tree;
    // Morale off: the status again, no toggle and no morale rows.
    world().morale_system = 0;
    page = show_player(batter, 1);
    EXPECT_FALSE(player_page_settings.show_popularity_and_morale);
    tree = screen_tree_lines("off", page->frame);
    EXPECT_EQ(tree.find("Show Popularity"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("Expectation"), std::string::npos) << tree;
    EXPECT_NE(tree.find(" STATUS\n"), std::string::npos) << tree;
}

TEST_F(PlayerPageTest, ThePagesHeaderRowsOfARetiredPlayerAndAFreeAgent)
{
    // The rows are made straight from a context, without a page or a frame.
    PLAYER_HEADER_CONTEXT context;
    context.database = database.get();
    context.player_page = true;
    PLAYER &retired = *add_roster_player(*database, nullptr, "Old", "Timer", 7);
    retired.retired = 1;
    retired.retirement_year = 2019;
    retired.hall_of_fame = 1;
    retired.inducted = 2024;
    std::vector<std::string> shown;
    for (const PLAYER_VIEW_ROW &row : player_status_rows(retired, context))
        shown.push_back(row.label + "=" + row.value);
    EXPECT_EQ(shown, (std::vector<std::string>{"Status=Retired", "Retirement Year=2019", "HoF Induction=2024"}));
    // Outside the player page the year and the induction are left out and a single row remains.
    context.player_page = false;
    EXPECT_EQ(player_status_rows(retired, context).size(), 1u);
}

TEST_F(PlayerPageTest, ATabPickOpensANewPageOnThatTab)
{
    PLAYER_PAGE *page = show_player(batter, 1);
    // The page answers that pages are waiting to be installed; the manager's usual step after a
    // handled command is done by hand in the next line.
    EXPECT_EQ(page->handle_page(page->frame, PLAYER_TAB_COMMAND, 5), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *picked = dynamic_cast<PLAYER_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->tab_id, 5);
    // The tab is remembered outside the page, in the global settings.
    EXPECT_EQ(player_page_settings.last_player_tab_id, 5);
}

TEST_F(PlayerPageTest, OpeningFromALinkShowsTheProfileAndAsksForTheOwnScouts)
{
    // A leftover choice from some earlier page; opening by the link must reset it to 0 so that the
    // scouts are chosen afresh.
    app_state.local_user.ratings_scout = 55;
    ASSERT_NE(global_command_link.open_player_page, nullptr);
    // The command goes through the global handler with no source widget, as the link does not
    // depend on a page being open.
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_PLAYER_PAGE, batter->player_id),
              PMC_INSTALL_PAGES);
    EXPECT_EQ(app_state.local_user.ratings_scout, 0);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *page = dynamic_cast<PLAYER_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->player_id, batter->player_id);
    EXPECT_EQ(page->tab_id, 1);
    EXPECT_TRUE(has_page_constructor(PLAYER_PAGE_ID));
}

// What reaches the page's handle, in order. Only the tab picks are carried
// out, so every control stays where it was for the next click.
std::vector<std::pair<intptr_t, intptr_t>> handled_commands;

class RECORDING_PLAYER_PAGE : public PLAYER_PAGE {
public:
    using PLAYER_PAGE::PLAYER_PAGE;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override
    {
        handled_commands.emplace_back(command, extra);
        // The entry is recorded first, so forwarded commands are in the list too. What does not
        // come from the frame is answered with nothing to do, which keeps the page in place.
        return source == frame ? PLAYER_PAGE::handle(source, command, extra) : PMC_NOTHING;
    }
};

class PlayerPageClickTest : public PlayerPageTest {
protected:
    WM_BUTTON *holder_button(const std::string &caption) const
    {
        // Buttons hang on the holder row or directly on the frame, and their direct children are
        // searched in that order. The page must be a view that has a holder row.
        const WM_SCREEN_OBJECT *roots[] = {page->frame->holder_row(), page->frame};
        for (const WM_SCREEN_OBJECT *root : roots)
            for (LLIST_NODE *node = root->child_list().first; node; node = node->next) {
                auto *button = dynamic_cast<WM_BUTTON *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
                if (button && caption == button->get_caption())
                    return button;
            }
        return nullptr;
    }
    static WM_BUTTON *find_command_button(const WM_SCREEN_OBJECT *root, intptr_t command)
    {
        for (LLIST_NODE *node = root->child_list().first; node; node = node->next) {
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            auto *button = dynamic_cast<WM_BUTTON *>(child);
            if (button && button->user_data == command)
                return button;
            // The search goes down into each child before it moves on to the next one. The root
            // itself is not tested.
            if (WM_BUTTON *found = find_command_button(child, command))
                return found;
        }
        // A grid's cells are no children of it.
        if (const auto *grid = dynamic_cast<const WM_GRID *>(root))
            for (int row = 0; row < grid->get_row_count(); ++row)
                if (const GRID_ROW *cells = grid->get_row(row))
                    for (int column = 0; column < static_cast<int>(cells->cells.size()); ++column)
                        if (const WM_SCREEN_OBJECT *cell = cells->cell(column))
                            if (WM_BUTTON *found = find_command_button_in_cell(cell, command))
                                return found;
        return nullptr;
    }
    static WM_BUTTON *find_command_button_in_cell(const WM_SCREEN_OBJECT *cell, intptr_t command)
    {
        // A cell may be the button itself or may contain it, so the cell is tested first and then
        // searched like any other root. The two functions call each other until the tree ends.
        auto *button = dynamic_cast<WM_BUTTON *>(const_cast<WM_SCREEN_OBJECT *>(cell));
        if (button && button->user_data == command)
            return button;
        return find_command_button(cell, command);
    }
    // Opens the menu by a click and clicks its item of that caption.
    void choose(WM_MENU *menu, const std::string &caption)
    {
        ASSERT_NE(menu, nullptr);
        // The popup has to be open before its items can be hit by a click.
        click(menu);
        WM_BUTTON *item = nullptr;
        // Rows that hold no button are passed over, and the first item with the caption ends the
        // search.
        for (int row = 0; row < menu->get_popup()->get_row_count() && !item; ++row)
            if (WM_BUTTON *candidate = menu->get_popup()->get_item(row); candidate && caption == candidate->get_caption())
                item = candidate;
        ASSERT_NE(item, nullptr) << caption;
        click(item);
    }
    PLAYER_PAGE *page = nullptr;
};

TEST_F(PlayerPageClickTest, EveryControlSendsItsCommandAndExtra)
{
    world().use_scouts = 1;
    // The batter stands in the middle, so the next and the previous player differ and each button
    // can be told by its name.
    for (PLAYER *listed : {pitcher, batter, free_agent})
        player_list_settings.listed_players.add(listed);
    // The link takes a function without captures, and such a lambda can still reach a static
    // variable.
    static intptr_t action_player = 0;
    global_command_link.open_player_action_menu = [](WM_SCREEN_OBJECT *, intptr_t id) {
        action_player = id;
        return PMC_NOTHING;
    };
    // Built by hand and not by show_player, because the recording class has to be the one on
    // screen.
    auto *made = new RECORDING_PLAYER_PAGE(manager, batter->player_id, 1);
    made->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    page = made;
    handled_commands.clear();
    const struct {
        const char *caption;
        intptr_t command, extra;
    } buttons[] = {{"D. Loose >>", PP_NEXT_PLAYER, 0},
                   {"<< C. Pitcher", PP_PREVIOUS_PLAYER, 0},
                   {"SHORTLIST", PP_SHORTLIST, 0},
                   {"COMPARE", PP_COMPARE, 0}};
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.caption);
        handled_commands.clear();
        click(holder_button(b.caption));
        // Taking the last entry of an empty list is not allowed, so a click that reached nothing
        // ends the test here.
        ASSERT_FALSE(handled_commands.empty());
        EXPECT_EQ(handled_commands.back(), std::make_pair(b.command, b.extra));
    }
    click(holder_button("ACTION"));
    // This button goes through the global link and not through the page's own handler, so the id
    // is read from the replaced function.
    EXPECT_EQ(action_player, batter->player_id);
    handled_commands.clear();
    choose(page->scouting_menu, "KSA");
    EXPECT_EQ(handled_commands.back(), std::make_pair(intptr_t{PP_SCOUT_AGENCY}, intptr_t{0}));
    handled_commands.clear();
    choose(page->picture_menu, "Baseball Cards");
    EXPECT_EQ(handled_commands.back(), std::make_pair(intptr_t{PP_BASEBALL_CARDS}, intptr_t{0}));
    // The header's team row opens the team; a right click on the frame
    // where no widget takes it goes back.
    static intptr_t opened_team = 0, back_steps = 0;
    global_command_link.open_team_page = [](WM_SCREEN_OBJECT *, intptr_t id) {
        opened_team = id;
        return PMC_NOTHING;
    };
    global_command_link.go_back = [](WM_SCREEN_OBJECT *, intptr_t) {
        ++back_steps;
        return PMC_NOTHING;
    };
    // The team name is a button in a grid cell, out of reach of holder_button, so it is looked up
    // by its command.
    WM_BUTTON *team_link = find_command_button(page->frame->content(), COMMAND_OPEN_TEAM_PAGE);
    ASSERT_NE(team_link, nullptr);
    // Half the width and height added to the corner give the middle of the button.
    click_at(team_link->x + team_link->width / 2, team_link->y + team_link->height / 2);
    EXPECT_EQ(opened_team, top->team_id);
    headless->inject_mouse_move(page->frame->x + 200, page->frame->y + 10);
    headless->inject_button(2, true);
    // Press and release are handled in separate turns, with a frame between them, so the window
    // sees both states of the button.
    pump_messages();
    manager->frame();
    headless->inject_button(2, false);
    pump_messages();
    frames();
    EXPECT_EQ(back_steps, 1);
    // TearDown does not reset this link, so it is cleared here before it can reach another test;
    // the last line of this test does the same for the action menu.
    global_command_link.go_back = nullptr;
    // The position menu of a commissioner: "SP" is position code 11.
    user->set_rights_code(true);
    made = new RECORDING_PLAYER_PAGE(manager, free_agent->player_id, 1);
    made->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    page = made;
    WM_MENU *positions = nullptr;
    // The menu is found by its caption as a button and then cast to a menu; if it is not there,
    // choose reports the null.
    if (WM_BUTTON *found = holder_button("SET POSITION TO..."))
        positions = dynamic_cast<WM_MENU *>(found);
    handled_commands.clear();
    choose(positions, "SP");
    EXPECT_EQ(handled_commands.back(), std::make_pair(intptr_t{PP_SET_POSITION}, intptr_t{11}));
    global_command_link.open_player_action_menu = nullptr;
}

TEST(EthnicityString, NamesTheFacialTypesAndRefusesOthers)
{
    const char *const names[] = {"(Not set)", "African", "Asian", "East Indian", "Caucasian", "Hispanic"};
    // Types 0 to 5 serve directly as indexes, so the six names must keep this order.
    for (int32_t type = 0; type <= 5; ++type)
        EXPECT_STREQ(UTILITY_FUNCTIONS::get_ethnicity_string(type), names[type]);
}

TEST_F(PlayerPageTest, AnUnknownFacialTypeShowsTheErrorBox)
{
    // The record is emptied first, so that the box read below can only come from this call. Type 6
    // is the first beyond the known names.
    world_editor_record().boxes.clear();
    UTILITY_FUNCTIONS::get_ethnicity_string(6);
    EXPECT_EQ(last_box(), "UTILITY_FUNCTIONS::get_ethnicity_string - invalid ethnicity ID");
}

}  // namespace
