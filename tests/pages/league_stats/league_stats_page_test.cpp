// league_stats_page_test.cpp - the league statistics page: the leaders
// boxes' geometry, ranks and value texts, the tab rows, the link, the
// commands of the menus and what the leaders views do to the shared
// choices.
#include "pages/league_stats/league_stats_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "pages/league/league_home_page.h"
#include "pages/league_stats/leaders_boxes.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "platform/input.h"
#include "support/roster_player.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "platform/vond_string.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Checks the leaders boxes first through plain functions, without a page: rectangles, shared ranks
// and value texts. The page tests then run in a small world with league 3 in the middle of season
// 2031. show() installs a page on a tab, runs frames and returns the page in the content area,
// whose members or screen tree report the tests read. The league comes from app_state and the
// filters from stats_choices, both global, so a test sets them before show(). Commands go straight
// to handle_page(), which stores a choice and returns a code saying what should follow.
TEST(LeadersBoxes, GeometryFollowsTheContentSize)
{
    // With three rows of boxes the height less 32 is split in three: (600 - 32) / 3 = 189, the
    // remainder dropped.
    const LEADERS_GEOMETRY three = leaders_geometry(1000, 600, 3);
    EXPECT_EQ(three.box_right, 164);
    EXPECT_EQ(three.box_bottom, 189);
    EXPECT_EQ(three.rows, 10);
    const int lefts[] = {0, 166, 332, 498, 664, 830};
    for (int b = 0; b < 18; ++b) {
        // Boxes are numbered row by row, six to a row, so b % 6 is the column and b / 6 the row.
        // Neighbours stand 2 pixels apart: 164 + 2 = 166 across and 189 + 2 = 191 down, below a
        // strip of 24. Box 7 therefore starts at left 166, top 215.
        const LEADERS_RECT rect = leaders_box_rect(three, b);
        EXPECT_EQ(rect.left, lefts[b % 6]) << b;
        EXPECT_EQ(rect.top, 24 + (b / 6) * 191) << b;
        EXPECT_EQ(rect.right, rect.left + 164);
        EXPECT_EQ(rect.bottom, rect.top + 189);
    }
    // Two rows: the height less 30, halved.
    const LEADERS_GEOMETRY two = leaders_geometry(1000, 600, 2);
    EXPECT_EQ(two.box_bottom, 285);
    EXPECT_EQ(two.rows, 18);
    // The gap of 2 holds here too: 285 + 2 = 287 puts box 6, the first of the lower row, at top
    // 311. The columns do not depend on the number of rows, so box 11 stands at 830, right under
    // box 5.
    EXPECT_EQ(leaders_box_rect(two, 6).top, 24 + 287);
    EXPECT_EQ(leaders_box_rect(two, 11).left, 830);
    // Rows by box height: truncating toward zero.
    const struct {
        // The expected rows fit (box height - 90) / 11 + 1. As the quotient truncates toward zero,
        // heights 80 to 100 all give 1, because -10 / 11 and 10 / 11 are both 0. Height 79 gives
        // -11 / 11 + 1 = 0 and height 60 gives -30 / 11 + 1 = -1, so a caller has to expect zero
        // or a negative count.
        int content_height, rows;
    } heights[] = {{3 * 80 + 32, 1}, {3 * 100 + 32, 1}, {3 * 101 + 32, 2}, {3 * 79 + 32, 0}, {3 * 60 + 32, -1}};
    for (const auto &h : heights)
        EXPECT_EQ(leaders_geometry(1000, h.content_height, 3).rows, h.rows) << h.content_height;
}

TEST(LeadersBoxes, EqualValuesShareTheRankOfTheFirst)
{
    // The lists come sorted, best value first; ascending marks those where the lowest value leads.
    // With whole set only the integer part is compared, so 245.2 and 245.1 tie at 245 while 240.0
    // falls behind.
    const struct {
        const char *name;
        bool ascending, whole;
        std::vector<double> values;
        std::vector<int> ranks;
    } cases[] = {
        {"descending", false, false, {.320, .315, .315, .310}, {1, 2, 2, 4}},
        {"equal to the leader", false, false, {.320, .320, .300}, {1, 1, 3}},
        {"ascending", true, false, {2.10, 2.35, 2.35, 2.40}, {1, 2, 2, 4}},
        {"ascending zeros", true, false, {0, 0, 1.5}, {1, 1, 3}},
        {"whole innings", false, true, {245.2, 245.1, 240.0}, {1, 1, 3}},
        // Counting values above a thousand rank as any other.
        {"large counts", false, true, {1234.2, 1234.1, 1200.0, 1200.0}, {1, 1, 3, 3}},
        {"negative", false, false, {1.2, -0.4, -0.4}, {1, 2, 2}},
    };
    for (const auto &c : cases) {
        // The object remembers the values between calls, so each list needs its own and must be
        // fed in order from place 1. In .320, .315, .315, .310 the third value equals the second
        // and keeps rank 2; .310 then takes its own place, 4, and not 3.
        LEADERS_RUNNING_RANK rank(c.ascending, c.whole);
        std::vector<int> shown;
        for (size_t r = 0; r < c.values.size(); ++r)
            shown.push_back(rank.next(static_cast<int>(r + 1), c.values[r]));
        EXPECT_EQ(shown, c.ranks) << c.name;
    }
}

TEST(LeadersBoxes, ValueTexts)
{
    // Three decimals drop the zero before the point (.312) but keep a real digit (1.024); one and
    // two decimals keep the zero (0.4, 0.00). SIGNED_1 puts a plus before a positive value only if
    // something is left after rounding, so 0.04 and -0.04 both read 0.0 with no sign. Whole
    // innings and thirds are filled in for the INNINGS row alone, 245 and 2 for 245.2.
    const struct {
        LEADERS_FORMAT format;
        double value;
        int32_t whole, thirds;
        const char *text;
    } cases[] = {
        {LEADERS_FORMAT::DECIMALS_3, 0.312, 0, 0, ".312"},  {LEADERS_FORMAT::DECIMALS_3, 1.024, 0, 0, "1.024"},
        {LEADERS_FORMAT::DECIMALS_1, 0.4, 0, 0, "0.4"},     {LEADERS_FORMAT::DECIMALS_1, -1.2, 0, 0, "-1.2"},
        {LEADERS_FORMAT::INNINGS, 245.2, 245, 2, "245.2"},  {LEADERS_FORMAT::SIGNED_1, 5.2, 0, 0, "+5.2"},
        {LEADERS_FORMAT::SIGNED_1, 0.0, 0, 0, "0.0"},       {LEADERS_FORMAT::SIGNED_1, 0.04, 0, 0, "0.0"},
        {LEADERS_FORMAT::SIGNED_1, -0.04, 0, 0, "0.0"},     {LEADERS_FORMAT::SIGNED_1, -3.1, 0, 0, "-3.1"},
        {LEADERS_FORMAT::DECIMALS_1, 35.2, 0, 0, "35.2"},   {LEADERS_FORMAT::DECIMALS_2, 0.0, 0, 0, "0.00"},
        {LEADERS_FORMAT::DECIMALS_2, 2.85, 0, 0, "2.85"},   {LEADERS_FORMAT::INTEGER, 47, 0, 0, "47"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(leaders_value_text(c.format, c.value, c.whole, c.thirds), c.text) << c.text;
    EXPECT_STREQ(leaders_position_name(6), "SS");
    EXPECT_STREQ(leaders_position_name(13), "CL");
    // Numbers without a position give a dash; 14 is the first one past CL.
    EXPECT_STREQ(leaders_position_name(0), "-");
    EXPECT_STREQ(leaders_position_name(14), "-");
}

class LeagueStatsPageTest : public WorldEditorTest {
protected:
    // The base class goes first, since the database it provides is used on the next line. Season
    // year, league state and date agree with each other and with the season lines add_hitter()
    // makes for league 3 and 2031; a line of another year would not belong to the season shown.
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        league = database->get_league(3);
        league->season_year = 2031;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        world().current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        app_state.current_league_id = 3;
        reset_stats_choices();
        install_league_stats_pages();
    }
    // Page registrations and choices are global and outlive the test. The null entries take back
    // what install_league_stats_pages() registered, so that the next test starts without them.
    void TearDown() override
    {
        register_page_constructor(LEAGUE_STATS_PAGE_ID, nullptr);
        register_page_number_opener(LEAGUE_STATS_PAGE_NUMBER, nullptr);
        reset_stats_choices();
        WorldEditorTest::TearDown();
    }
    // The page is read back from the content area, so the tests look at what the manager really
    // shows. No test deletes a page shown this way, and after a second show() a test must go on
    // with the newly returned pointer, not the earlier one.
    LEAGUE_STATS_PAGE *show(int32_t tab)
    {
        auto *page = new LEAGUE_STATS_PAGE(manager, tab);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return current();
    }
    // Null when the area holds no page or one of another type, which is why several tests assert
    // the result before they use it.
    LEAGUE_STATS_PAGE *current() { return dynamic_cast<LEAGUE_STATS_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // The array is local but the teams are not, so the returned pointer stays good after the array
    // is gone. The index is not checked here and must be below the number of teams in the league.
    TEAM *team(int index) const
    {
        PTRARRAY teams;
        league->get_teams(&teams, true);
        return static_cast<TEAM *>(teams.get(index));
    }
    // A hitter with a season line that qualifies in a short season.
    PLAYER *add_hitter(TEAM *club, const char *last, int hits)
    {
        // With 40 at-bats the averages are easy to follow: 16 hits give .400, 14 give .350 and 12
        // give .300. Home runs, runs batted in and steals are the same for every hitter made here,
        // so hits alone decide the order.
        PLAYER *player = add_roster_player(*database, club, "Ray", last, 6);
        auto line = season_line<BASIC_BATTING_STATS>(club->team_id, 3, 2031);
        line->g = 10;
        line->pa = 44;
        line->ab = 40;
        line->h = static_cast<int16_t>(hits);
        line->hr = 3;
        line->rbi = 9;
        line->sb = 2;
        // The line is moved into the player and must not be touched afterwards; a test that needs
        // other figures changes them through batting_lines.get(0).
        player->batting_lines.add(std::move(line));
        return player;
    }
    LEAGUE *league = nullptr;
};

TEST_F(LeagueStatsPageTest, TheTabRowsFollowTheHistoricalFlag)
{
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_SORTABLE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->page_title, "Alpha League Stats");
    // An ASSERT, because the next lines index the captions and would read past the end of a
    // shorter row.
    ASSERT_EQ(page->tab_captions.size(), 14u);
    EXPECT_EQ(page->tab_captions[9], "Team Statistics & Info");
    EXPECT_EQ(page->tab_captions[8], "Sortable Stats");
    EXPECT_NE(page->stats_panel, nullptr);
    const std::string tree = screen_tree_lines("t", page->panel_frame);
    EXPECT_NE(tree.find("QUALIFY: ALL PLAYERS"), std::string::npos) << tree;
    EXPECT_NE(tree.find("PLAYERS: ALL"), std::string::npos);
    // The flag takes effect on a page shown afterwards, hence the new show(). It adds a fifteenth
    // tab at the end and shortens the caption at index 9.
    league->historical_league = 1;
    page = show(LEAGUE_STATS_TAB_ACCURACY);
    ASSERT_EQ(page->tab_captions.size(), 15u);
    EXPECT_EQ(page->tab_captions[9], "Team Statistics");
    EXPECT_EQ(page->tab_captions[14], "Historical Simulation Accuracy");
    // No league: nothing is built and nothing reported.
    app_state.current_league_id = 77;
    page = show(LEAGUE_STATS_TAB_BATTING);
    // The page object exists all the same, so code that uses panel_frame has to allow for null.
    EXPECT_EQ(page->panel_frame, nullptr);
    EXPECT_TRUE(world_editor_record().boxes.empty());
}

TEST_F(LeagueStatsPageTest, ThePageLinkRestoresTheLeagueAndTheTab)
{
    app_state.current_league_id = 5;
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_PROJECTED_BATTING);
    ASSERT_NE(page, nullptr);
    PAGE_LINK link;
    link.page_id = LEAGUE_STATS_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Leaving league 5 first makes the check below mean something: only reading the link can bring
    // the 5 back.
    app_state.current_league_id = 3;
    auto *read = dynamic_cast<LEAGUE_STATS_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->tab, LEAGUE_STATS_TAB_PROJECTED_BATTING);
    EXPECT_EQ(app_state.current_league_id, 5);
    EXPECT_TRUE(read->equal_values(page));
    // This page was never installed in an area, so the test frees it itself, as it does with the
    // cut ones.
    delete read;
    // Cut before either value: an error box, the current league kept, no view.
    for (int values = 0; values < 2; ++values) {
        world_editor_record().boxes.clear();
        PAGE_LINK cut;
        cut.page_id = LEAGUE_STATS_PAGE_ID;
        // The first pass writes nothing, the second only a 3. The current league must still be 5
        // after both, so a value that was read may not take effect before the link has been read
        // to its end.
        if (values > 0)
            cut.put_int32(3);
        auto *cut_page = dynamic_cast<LEAGUE_STATS_PAGE *>(create_page_from_link(manager, cut));
        ASSERT_NE(cut_page, nullptr);
        EXPECT_EQ(cut_page->tab, LEAGUE_STATS_TAB_NONE);
        EXPECT_EQ(world_editor_record().boxes.size(), 1u);
        delete cut_page;
    }
    EXPECT_EQ(app_state.current_league_id, 5);
}

TEST_F(LeagueStatsPageTest, F1OpensTheHelpOfTheTabUnlessADialogIsOpen)
{
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_FIELDING);
    world_editor_record().help_topics.clear();
    // monitor() takes the key from the global last_key, so setting it stands for a key press. The
    // help is asked for with the page id as topic and the tab as sub topic.
    last_key = VK_F1;
    page->monitor();
    EXPECT_EQ(world_editor_record().help_topics, (std::vector<int32_t>{LEAGUE_STATS_PAGE_ID}));
    EXPECT_EQ(world_editor_record().help_sub_topics, (std::vector<int32_t>{LEAGUE_STATS_TAB_FIELDING}));
    VOND_STRING title("Question"), text("Sure?");
    show_ok_cancel_box(page, 999, title, text, -1, PAGE_BOX_CANCEL);
    ASSERT_FALSE(wm_toolkit.dialog_stack.empty());
    // Set again so that monitor() has an F1 to refuse; the count stays at the 1 from the first
    // press.
    last_key = VK_F1;
    page->monitor();
    EXPECT_EQ(world_editor_record().help_topics.size(), 1u);
}

TEST_F(LeagueStatsPageTest, TheMenusStoreTheirChoices)
{
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_SORTABLE);
    ASSERT_NE(page, nullptr);
    // One filter command serves four menus, told apart by the range of the extra value. The choice
    // is that value less the start of its range: 8 - 6 = 2 for the pitching split, 13 - 10 = 3 for
    // the players, 26 - 20 = 6 for the position. In the scope menu 1 and 2 give 0 and 1, but 3
    // stores -1 for all. A qualify entry out of range, such as 9, stores 0.
    const struct {
        int32_t command;
        intptr_t extra;
        int code;
        int32_t STATS_CHOICES::*choice;
        int32_t value;
    } cases[] = {
        {LEAGUE_STATS_QUALIFY_COMMAND, 2, PMC_REBUILD_PAGE, &STATS_CHOICES::stats_qualify_choice, 2},
        {LEAGUE_STATS_QUALIFY_COMMAND, 9, PMC_REBUILD_PAGE, &STATS_CHOICES::stats_qualify_choice, 0},
        {LEADERS_FILTER_COMMAND, 1, PMC_REBUILD_PAGE, &STATS_CHOICES::stats_league_scope_choice, 0},
        {LEADERS_FILTER_COMMAND, 2, PMC_REBUILD_PAGE, &STATS_CHOICES::stats_league_scope_choice, 1},
        {LEADERS_FILTER_COMMAND, 3, PMC_REBUILD_PAGE, &STATS_CHOICES::stats_league_scope_choice, -1},
        {LEADERS_FILTER_COMMAND, 6, PMC_REBUILD_PAGE, &STATS_CHOICES::stats_pitching_split_choice, 0},
        {LEADERS_FILTER_COMMAND, 8, PMC_REBUILD_PAGE, &STATS_CHOICES::stats_pitching_split_choice, 2},
        {LEADERS_FILTER_COMMAND, 10, PMC_REBUILD_PAGE, &STATS_CHOICES::stats_players_choice, 0},
        {LEADERS_FILTER_COMMAND, 13, PMC_REBUILD_PAGE, &STATS_CHOICES::stats_players_choice, 3},
        {LEADERS_FILTER_COMMAND, 20, PMC_REBUILD_PAGE, &STATS_CHOICES::stats_position_choice, 0},
        {LEADERS_FILTER_COMMAND, 30, PMC_REBUILD_PAGE, &STATS_CHOICES::stats_position_choice, 10},
        {LEADERS_FILTER_COMMAND, 26, PMC_REBUILD_PAGE, &STATS_CHOICES::stats_position_choice, 6},
    };
    for (const auto &c : cases) {
        // The rows share one page and one set of choices, so each starts from what the row before
        // it stored. That is why the 9 of the qualify menu follows a 2: the fall back to 0 is then
        // visible.
        EXPECT_EQ(page->handle_page(nullptr, c.command, c.extra), c.code) << c.extra;
        EXPECT_EQ(stats_choices.*c.choice, c.value) << c.extra;
    }
    EXPECT_EQ(page->handle_page(nullptr, LEAGUE_STATS_ROOKIES_COMMAND, 1), PMC_REBUILD_PAGE);
    EXPECT_TRUE(stats_choices.stats_rookies_only_choice);
    EXPECT_EQ(page->handle_page(nullptr, LEAGUE_STATS_ROOKIES_COMMAND, 0), PMC_REBUILD_PAGE);
    EXPECT_FALSE(stats_choices.stats_rookies_only_choice);
    // These values lie outside or between the ranges. They must return PMC_NOTHING, so that the
    // page is not rebuilt without a new choice.
    for (intptr_t ignored : {0, 4, 5, 9, 14, 19, 31})
        EXPECT_EQ(page->handle_page(nullptr, LEADERS_FILTER_COMMAND, ignored), PMC_NOTHING) << ignored;

    // A tab: a new page, the position back at 0, scope and group kept.
    stats_choices.stats_league_scope_choice = 1;
    stats_choices.stats_players_choice = 2;
    stats_choices.stats_position_choice = 6;
    // With the panel frame as the sender the extra value is a tab to open, not a menu entry, and
    // the code asks for new pages instead of a rebuild.
    EXPECT_EQ(page->handle_page(page->panel_frame, 0, LEAGUE_STATS_TAB_BATTING), PMC_INSTALL_PAGES);
    EXPECT_EQ(stats_choices.stats_position_choice, 0);
    EXPECT_EQ(stats_choices.stats_league_scope_choice, 1);
    EXPECT_EQ(stats_choices.stats_players_choice, 2);
}

TEST_F(LeagueStatsPageTest, TheLeadersViewsWriteTheChoicesTheyForce)
{
    add_hitter(team(0), "Avila", 14);
    stats_choices.stats_players_choice = 3;
    stats_choices.stats_league_scope_choice = 1;
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_BATTING);
    ASSERT_NE(page->scope_menu, nullptr);
    // Offsets are measured from the content's own x, so they hold wherever the panel stands. The
    // menus follow each other in steps of 302; in the fielding view below, with no scope menu
    // before it, the position menu moves to 0.
    EXPECT_EQ(page->scope_menu->x - page->panel_frame->content()->x, 0);
    EXPECT_EQ(page->players_menu->x - page->panel_frame->content()->x, 302);
    EXPECT_EQ(page->position_menu->x - page->panel_frame->content()->x, 604);
    EXPECT_EQ(stats_choices.stats_players_choice, 0);   // "All Pitchers" has no batting meaning
    // Projected: no scope menu, all sub-leagues.
    page = show(LEAGUE_STATS_TAB_PROJECTED_PITCHING);
    EXPECT_EQ(page->scope_menu, nullptr);
    // The 1 stored at the start may not stay in force here, as this view has no scope menu with
    // which the user could change it.
    EXPECT_EQ(stats_choices.stats_league_scope_choice, -1);
    // One sub-league: the scope is its first.
    app_state.current_league_id = 5;
    stats_choices.stats_players_choice = 2;
    page = show(LEAGUE_STATS_TAB_FIELDING);
    EXPECT_EQ(page->scope_menu, nullptr);
    EXPECT_EQ(page->position_menu->x - page->panel_frame->content()->x, 0);
    EXPECT_EQ(stats_choices.stats_league_scope_choice, 0);
    EXPECT_EQ(stats_choices.stats_players_choice, 0);
    // The relievers' fifth box counts games.
    app_state.current_league_id = 3;
    stats_choices.stats_players_choice = 1;
    page = show(LEAGUE_STATS_TAB_PITCHING);
    const std::string tree = screen_tree_lines("t", page->panel_frame);
    EXPECT_NE(tree.find("Games Pitched"), std::string::npos);
    EXPECT_NE(tree.find("Players: Qualified Relievers"), std::string::npos);
}

TEST_F(LeagueStatsPageTest, TheBattingBoxesNameTheLeadersAndRankTheRest)
{
    auto human = std::make_unique<HUMAN_MANAGER>();
    human->team_id = team(1)->team_id;
    // The raw pointer has to be taken before the move, which leaves human empty. The object itself
    // stays where it is, now owned by the database.
    database->active_human_manager = human.get();
    database->add_human_manager(std::move(human));
    add_hitter(team(0), "Avila", 16);
    add_hitter(team(1), "Brooks", 14);
    add_hitter(team(0), "Cortez", 14);
    PLAYER *free = add_hitter(team(0), "Dalton", 12);
    // Only the player's own team is cleared. His season line keeps the club's id, so he still
    // ranks with .300, but is named as a player without a team.
    free->team_id = 0;
    stats_choices.stats_players_choice = 2;   // all players
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_BATTING);
    // Three rows of six boxes, each with its leaders.
    EXPECT_EQ(page->boxes_filled, 18);
    const std::string tree = screen_tree_lines("t", page->panel_frame);
    const std::string abbr = database->get_team_abbr(team(0)->team_id).c_str();
    EXPECT_NE(tree.find(".400 AVG"), std::string::npos) << tree;
    EXPECT_NE(tree.find(".400 AVG - 3 HR"), std::string::npos);
    EXPECT_NE(tree.find("9 RBI - 2 SB"), std::string::npos);
    EXPECT_NE(tree.find("VERDANA_BLUE_BOLD_SMALL_BUTTON"), std::string::npos);
    EXPECT_NE(tree.find("R. Avila, " + abbr), std::string::npos);
    EXPECT_NE(tree.find("VERDANA_RED_SMALL_BUTTON"), std::string::npos);   // Brooks, the manager's
    EXPECT_NE(tree.find("R. Dalton\n"), std::string::npos);                 // no team, no abbreviation
    EXPECT_EQ(tree.find("R. Dalton,"), std::string::npos);
    // Brooks and Cortez share the second place; Dalton is fourth.
    EXPECT_NE(tree.find(" 2.\n"), std::string::npos);
    EXPECT_NE(tree.find(" 4.\n"), std::string::npos);
    // The search covers the whole tree and so every box. Averages of .400, .350, .350 and .300
    // rank 1, 2, 2, 4, and where all four tie, as with 3 home runs, the rank stays 1.
    EXPECT_EQ(tree.find(" 3.\n"), std::string::npos);
}

}  // namespace

// Two filters narrow three hitters to one. Brooks fails only the first and Cortez only the second,
// so a filter that did nothing would leave one of them in the list.
TEST_F(LeagueStatsPageTest, TheSortableViewListsQualifiedRookies)
{
    league->rules_min_service_days = 100;
    // The limit grows with the games of the team, 3.1 for each: 10 games make 31, which the 44 of
    // Avila and Cortez pass.
    team(0)->g = 10;   // 31 plate appearances qualify
    add_hitter(team(0), "Avila", 12);
    add_hitter(team(0), "Brooks", 12)->batting_lines.get(0)->pa = 30;   // one short
    add_hitter(team(0), "Cortez", 12)->mlb_service_days = 500;          // no rookie
    LEAGUE_STATS_PAGE *page = show(LEAGUE_STATS_TAB_SORTABLE);
    EXPECT_EQ(page->stats_list.count(), 3);
    EXPECT_EQ(page->handle_page(nullptr, LEAGUE_STATS_QUALIFY_COMMAND, 1), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, LEAGUE_STATS_ROOKIES_COMMAND, 1), PMC_REBUILD_PAGE);
    // handle_page() returned only the request to rebuild; the test answers it by showing a new
    // page, which fills its list under the stored choices.
    page = show(LEAGUE_STATS_TAB_SORTABLE);
    ASSERT_EQ(page->stats_list.count(), 1);
    EXPECT_EQ(std::string(page->stats_list.get_as<PLAYER>(0)->get_last_name()), "Avila");
    const std::string tree = screen_tree_lines("t", page->panel_frame);
    EXPECT_NE(tree.find("QUALIFY: BATTING QUALIFIERS"), std::string::npos) << tree;
    EXPECT_NE(tree.find("PLAYERS: ONLY ROOKIES"), std::string::npos);
}
