// coach_page_test.cpp - the coach page's tab lists, link, title and holder
// buttons, its profile and history views, the scout task list's commands
// and the strategy sliders.
#include "pages/coach/coach_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "ai/staff/slots.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team_history.h"
#include "pages/page_factory.h"
#include "panels/widgets/panel_slider.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/game_value_text.h"

namespace {

// Tests the coach page against a small world without a display, by building pages and reading
// their widget trees as text. The fixture registers the page, picks team 1 for a plain user and
// undoes the registration afterwards. Most tests add a coach, set the fields of interest, show a
// page on one tab and then look for texts in it. Commands are handed straight to the page, so the
// code it returns reaches the test and not the page manager; where that code asks for an
// installation, the test carries it out itself.
class CoachPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the lines below already use its database.
        WorldEditorTest::SetUp();
        install_coach_pages();
        // Starts with an empty list, so entry 0 is later sure to be the page that the test itself
        // has shown.
        APP_FRAMEWORK::clear_recent_page_links();
        team = database->get_team(1);
        human = add_manager(false);
        // Makes team 1 the user's own, which decides whether a scout's task list may be changed.
        human->team_id = team->team_id;
    }
    void TearDown() override
    {
        // The command link and the page constructor are global and would outlive this fixture, so
        // both are cleared before the base takes the world down.
        global_command_link.open_coach_page = nullptr;
        register_page_constructor(COACH_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // Adds a coach to the database and returns a pointer to him that the database owns. A team id
    // of 0 or less makes him a free agent. The team's own staff slot is left to the tests that
    // need it.
    COACH *add_coach(const char *first, const char *last, int32_t team_id, uint8_t occupation)
    {
        auto made = std::make_unique<COACH>();
        // Taken before the move: afterwards the unique_ptr is empty, while the coach himself stays
        // where he is in memory.
        COACH *coach = made.get();
        database->add_coach(std::move(made));
        coach->set_first_name(database.get(), first);
        coach->set_last_name(database.get(), last);
        coach->occupation = occupation;
        if (team_id > 0)
            coach->set_team(team_id, team_id, database->get_team(team_id)->league_id);
        else
            coach->make_free_agent();
        return coach;
    }
    // Builds a page, installs it in the content area and lets it draw. The page is returned even
    // if it could build nothing, so a caller has to check its frame before using it.
    COACH_PAGE *show(int32_t coach_id, int32_t tab)
    {
        auto *page = new COACH_PAGE(manager, coach_id, tab);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return page;
    }
    // Gives an empty text for a page without a frame, so a search in it finds nothing instead of
    // failing on a null pointer.
    static std::string texts(const COACH_PAGE *page)
    {
        return page->frame ? screen_tree_lines("shot", page->frame) : "";
    }
    static bool shows(const COACH_PAGE *page, const std::string &text)
    {
        // The text must follow a space and end its line. "SHORTLIST" is therefore not found in
        // "UNSHORTLIST", but "Salary" is found in a line that ends in "Extension Salary".
        return texts(page).find(" " + text + "\n") != std::string::npos;
    }

    TEAM *team = nullptr;
    HUMAN_MANAGER *human = nullptr;
};

TEST_F(CoachPageTest, TheTabListFollowsTheSlotAndTheRights)
{
    // Tab 6, the scout task list, comes second for occupations 6 and 11 and is missing for 12, 1
    // and 0. Tab 4, the editor, is added at the end for a commissioner, whatever the occupation.
    const struct {
        uint8_t occupation;
        bool commissioner;
        std::vector<int32_t> tabs;
    } cases[] = {
        {1, false, {1, 2, 3, 5}},   {1, true, {1, 2, 3, 5, 4}},     {6, false, {1, 6, 2, 3, 5}},
        {11, true, {1, 6, 2, 3, 5, 4}}, {12, false, {1, 2, 3, 5}}, {0, false, {1, 2, 3, 5}},
    };
    for (const auto &c : cases) {
        // The occupation is an eight-bit number and would be printed as a character without the
        // conversion.
        SCOPED_TRACE(testing::Message() << int(c.occupation) << " " << c.commissioner);
        std::vector<int32_t> ids;
        for (const COACH_TAB_ENTRY &tab : coach_tab_list(c.occupation, c.commissioner))
            ids.push_back(tab.item_id);
        EXPECT_EQ(ids, c.tabs);
    }
}

TEST_F(CoachPageTest, TheLinkRoundTripsAndACutLinkKeepsTheDefaults)
{
    COACH *coach = add_coach("Earl", "Weaver", team->team_id, 1);
    COACH_PAGE written(manager, coach->player_id, COACH_TAB_HISTORY);
    PAGE_LINK link;
    // The caller sets the page id, which the factory needs to find the constructor; the page
    // itself writes just its own values.
    link.page_id = COACH_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    // Two values of four bytes, the coach id and then the tab. The cuts below at 0 and 4 bytes
    // rest on this order.
    EXPECT_EQ(link.size(), 8);
    // Copied with its length given, because small numbers contain zero bytes that would end a
    // plain C string.
    const std::string bytes(reinterpret_cast<const char *>(link.bytes()), static_cast<size_t>(link.size()));
    auto *read = dynamic_cast<COACH_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->coach_id, coach->player_id);
    EXPECT_EQ(read->tab_item_id, COACH_TAB_HISTORY);
    EXPECT_TRUE(read->equal_values(&written));
    // This page was not installed anywhere, so the test has to delete it.
    delete read;
    // With 0 bytes the coach id already fails and stays -1, and the box about the tab does not
    // follow. With 4 bytes the id is read and just the tab falls back to the profile.
    const struct {
        size_t length;
        const char *box;
        int32_t coach_id;
    } cuts[] = {{0, "COACH_PAGE::COACH_PAGE - unable to read user id from page link", -1},
                {4, "COACH_PAGE::COACH_PAGE - unable to read tab item id from page link", coach->player_id}};
    for (const auto &cut : cuts) {
        PAGE_LINK short_link;
        short_link.page_id = COACH_PAGE_ID;
        for (size_t i = 0; i < cut.length; ++i)
            short_link.put_uint8(static_cast<uint8_t>(bytes[i]));
        // Cleared for each cut, so the box read below cannot be left over from the one before.
        clear_boxes();
        auto *page = dynamic_cast<COACH_PAGE *>(create_page_from_link(manager, short_link));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(last_box(), cut.box);
        EXPECT_EQ(page->coach_id, cut.coach_id);
        EXPECT_EQ(page->tab_item_id, COACH_TAB_PROFILE);
        delete page;
    }
}

TEST_F(CoachPageTest, TheBuildShowsTitleTabsAndHolderButtons)
{
    COACH *coach = add_coach("Earl", "Weaver", team->team_id, 7);
    // An id other than 0 brings up the button to the former player's profile; the free agent in
    // the next test has none and lacks the button.
    coach->former_player_id = 12;
    COACH_PAGE *page = show(coach->player_id, COACH_TAB_PROFILE);
    ASSERT_NE(page->frame, nullptr);
    // Four tabs for a plain user and the task list, as occupation 7 is a scout's.
    EXPECT_EQ(page->shown_tabs.size(), 5u);
    EXPECT_EQ(page->main_title, std::string(coach->get_full_name(true).c_str()));
    // The upper area keeps the last title and colours shown in static members, so they can be read
    // without having its page at hand.
    EXPECT_EQ(UPPER_AREA_PAGE::shown_title, page->main_title);
    EXPECT_TRUE(UPPER_AREA_PAGE::title_has_look);
    EXPECT_EQ(UPPER_AREA_PAGE::title_text_colour, team->get_text_color());
    EXPECT_EQ(UPPER_AREA_PAGE::title_background_colour, team->get_background_color());
    // Entry 0 is the latest page opened. Its title names the tab as well as the coach, so two tabs
    // of one coach can be told apart in the list.
    PAGE_LINK recent;
    ASSERT_TRUE(APP_FRAMEWORK::get_recent_page_link(0, &recent));
    EXPECT_EQ(recent.page_id, COACH_PAGE_ID);
    EXPECT_EQ(std::string(recent.title.c_str()), page->link_title);
    EXPECT_NE(page->link_title.find("Coach Profile & Ratings"), std::string::npos) << page->link_title;
    for (const char *caption : {"ACTION", "VIEW FORMER PLAYER PROFILE", "SHORTLIST", "Scout Task List",
                                "Coach Profile & Ratings", "RUV Coach Page"})
        EXPECT_TRUE(shows(page, caption)) << caption << "\n" << texts(page);
    EXPECT_FALSE(shows(page, "Editor"));

    // Shortlist twice keeps one entry; the rebuilt page offers Unshortlist.
    EXPECT_EQ(page->handle_page(nullptr, CP_SHORTLIST, 0), PMC_REBUILD_PAGE);
    // The second request finds him on the list already. It still asks for a rebuild, but the size
    // below shows that no second entry was made.
    EXPECT_EQ(page->handle_page(nullptr, CP_SHORTLIST, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(human->coach_shortlist.size(), 1u);
    // The returned code went to the test, so nothing was rebuilt. A new page is shown to see the
    // button in its other state.
    page = show(coach->player_id, COACH_TAB_PROFILE);
    EXPECT_TRUE(shows(page, "UNSHORTLIST"));
    EXPECT_EQ(page->handle_page(nullptr, CP_UNSHORTLIST, 0), PMC_REBUILD_PAGE);
    EXPECT_TRUE(human->coach_shortlist.empty());

    // A tab pick opens a new page on that tab.
    EXPECT_EQ(page->handle_page(page->frame, COACH_TAB_COMMAND, COACH_TAB_HISTORY), PMC_INSTALL_PAGES);
    // The page asked for an installation and nobody else acts on it here, so the test does what
    // the page manager's owner would do.
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *picked = dynamic_cast<COACH_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->tab_item_id, COACH_TAB_HISTORY);
}

TEST_F(CoachPageTest, WithoutTeamOrRightsThePageFallsBack)
{
    // Team 0 makes him a free agent, so there are no team colours for the title and no contract to
    // show.
    COACH *free_agent = add_coach("Casey", "Stengel", 0, 0);
    COACH_PAGE *page = show(free_agent->player_id, COACH_TAB_PROFILE);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_EQ(UPPER_AREA_PAGE::shown_title, page->main_title);
    EXPECT_TRUE(UPPER_AREA_PAGE::title_standard_colours);
    EXPECT_TRUE(shows(page, "No Team"));
    EXPECT_TRUE(shows(page, "No Contract"));
    EXPECT_TRUE(shows(page, "Unknown"));
    // No line may end in "Salary", which rules out the extension's salary too.
    EXPECT_FALSE(shows(page, "Salary"));
    EXPECT_FALSE(shows(page, "VIEW FORMER PLAYER PROFILE"));

    // Tab 4 for a plain manager: the frame alone, without an editor tab.
    page = show(free_agent->player_id, COACH_TAB_EDITOR);
    // The tab number is taken as it was asked for, yet the rights decide what is built: the frame
    // stands, but its content has no children.
    ASSERT_NE(page->frame, nullptr);
    EXPECT_EQ(page->shown_tabs.size(), 4u);
    EXPECT_EQ(page->frame->content()->child_list().first, nullptr);

    // An unknown coach builds nothing.
    page = show(9999, COACH_TAB_PROFILE);
    // The page object exists all the same, so code that uses it has to reckon with a null frame.
    EXPECT_EQ(page->frame, nullptr);
}

TEST_F(CoachPageTest, TheProfileShowsContractAndRatings)
{
    COACH *coach = add_coach("Earl", "Weaver", team->team_id, 1);
    coach->free_agent = 0;
    coach->contract_salary = 500000;
    // Different numbers for the contract and its extension, so that "2 Years" and "3 Years" below
    // show that each is read from its own field.
    coach->contract_years = 2;
    coach->contract_extension_years = 3;
    coach->contract_extension_salary = 700000;
    coach->scout_amateur_preference = 2;
    COACH_PAGE *page = show(coach->player_id, COACH_TAB_PROFILE);
    for (const char *text : {"PERSONAL DETAILS", "CONTRACT STATUS", "MANAGING RATINGS", "COACHING RATINGS",
                             "SCOUTING RATINGS", "TRAINER RATINGS", "2 Years", "3 Years", "Handle Rookies",
                             "Fatigue Recovery", "Projection", "Extension Salary"})
        EXPECT_TRUE(shows(page, text)) << text << "\n" << texts(page);
    EXPECT_TRUE(shows(page, get_scouting_preference_text(2).c_str()));
    // Three equal columns after 4 is taken off the width. A content width of 1000 gives 332, as
    // 996 is divided by 3.
    EXPECT_EQ(page->column_width, (page->frame->content()->width - 4) / 3);
    EXPECT_EQ(page->bottom_block_y, 282);
}

TEST_F(CoachPageTest, RecordAndPlayoffTextsAndStyles)
{
    // A team level with the leader shows a dash instead of 0 games. The leading zero of the
    // percentage is dropped, so 0.5 becomes .500.
    EXPECT_EQ(coach_history_record_text(81, 81, 0.5, 0, true), "81-81, .500 PCT, - GB");
    EXPECT_EQ(coach_history_record_text(70, 92, 0.432, 12, true), "70-92, .432 PCT, 12 GB");
    // Half games show one decimal and whole ones none: 11.5 against 12 in the line above.
    EXPECT_EQ(coach_history_record_text(70, 91, 0.435, 11.5, true), "70-91, .435 PCT, 11.5 GB");
    // With the last argument false the games behind are left out, whatever their value.
    EXPECT_EQ(coach_history_record_text(3, 1, 0.75, 0, false), "3-1, .750 PCT");
    // The limits themselves stay plain: .450 and .550 have the normal look, .449 is already red
    // and .551 green.
    const struct {
        double pct;
        const char *style;
    } styles[] = {{0.449, "GRID_ENTRY_RED_RIGHT"},  {0.450, "GRID_ENTRY_RIGHT"}, {0.550, "GRID_ENTRY_RIGHT"},
                  {0.551, "GRID_ENTRY_GREEN_RIGHT"}};
    for (const auto &s : styles)
        EXPECT_STREQ(coach_history_record_style(s.pct), s.style) << s.pct;
    TEAM_HISTORY row;
    row.year = 2020;
    // The second argument is the current year. A 2020 season seen in 2021 is over and counts as
    // missed; seen in 2020 it is still open and shows nothing.
    EXPECT_STREQ(coach_history_playoff_text(row, 2021), "Not qualified");
    EXPECT_STREQ(coach_history_playoff_style(row), "GRID_ENTRY_RED_RIGHT");
    EXPECT_STREQ(coach_history_playoff_text(row, 2020), "");
    row.made_playoffs = 1;
    EXPECT_STREQ(coach_history_playoff_text(row, 2021), "Made Playoffs");
    // Both flags are set now, and the title outranks mere qualification in the text as well as in
    // the style.
    row.won_playoffs = 1;
    EXPECT_STREQ(coach_history_playoff_text(row, 2021), "WON Playoffs");
    EXPECT_STREQ(coach_history_playoff_style(row), "GRID_ENTRY_GREEN_RIGHT");
}

TEST_F(CoachPageTest, TheHistoryListsPlayedSeasonsAndTotalsManagerRows)
{
    COACH *coach = add_coach("Earl", "Weaver", team->team_id, 1);
    // Fixed so that the 2023 row added below is the current season and the earlier ones are
    // finished.
    world().current_date.year = 2023;
    auto add_season = [&](int32_t year, int16_t wins, int16_t losses, uint8_t job, uint8_t award, uint8_t playoffs) {
        auto row = std::make_unique<TEAM_HISTORY>(team->team_id);
        row->year = year;
        row->league_id = team->league_id;
        row->w = wins;
        row->l = losses;
        row->g = static_cast<int16_t>(wins + losses);
        // A season without games would divide by zero, so its percentage is set to 0.
        row->pct = row->g ? static_cast<double>(wins) / row->g : 0;
        row->occupation = job;
        row->award_flag = award;
        row->made_playoffs = playoffs;
        coach->history.push_back(std::move(row));
    };
    // No rows: the titles, a zero totals row and an empty award line.
    COACH_PAGE *page = show(coach->player_id, COACH_TAB_HISTORY);
    // The totals row is there even without a single season, with zeros in it.
    EXPECT_TRUE(shows(page, "Manager Totals:")) << texts(page);
    EXPECT_TRUE(shows(page, "0 time(s) qualified"));

    add_season(2020, 100, 62, 0, 1, 1);
    add_season(2021, 0, 0, 0, 0, 0);      // no games: skipped
    add_season(2022, 80, 82, 3, 0, 1);    // a bench coach's season: listed, not totalled
    add_season(2023, 10, 5, 2, 0, 1);     // the current season: no playoff cell yet
    // Shown anew, because the rows were added after the first page had been built.
    page = show(coach->player_id, COACH_TAB_HISTORY);
    const std::string shown = texts(page);
    // The star marks a season with the award. This also means that a plain "2020" would not match
    // here, since the text has to end the line.
    EXPECT_TRUE(shows(page, "2020*")) << shown;
    EXPECT_FALSE(shows(page, "2021"));
    EXPECT_TRUE(shows(page, "2022"));
    EXPECT_TRUE(shows(page, "MAN"));
    EXPECT_FALSE(shows(page, "WON Playoffs"));
    EXPECT_TRUE(shows(page, "Made Playoffs"));
    // Three rows have the playoffs flag, but only 2020 counts. The 2022 and 2023 seasons were
    // spent in other jobs, 3 and 2, and stay out of the manager's totals.
    EXPECT_TRUE(shows(page, "1 time(s) qualified")) << shown;
    EXPECT_TRUE(shows(page, "* Won Manager of the Year Award in 2020"));
}

TEST_F(CoachPageTest, TheTaskListCommands)
{
    COACH *scout = add_coach("Tom", "Scout", team->team_id, 7);
    // The database takes ownership in the next line; the plain pointer stays valid for as long as
    // the database keeps the player.
    auto *player = new PLAYER();
    database->add_player(std::unique_ptr<PLAYER>(player));
    player->set_last_name(database.get(), "Prospect");
    auto add_task = [&](int32_t data, int32_t days) {
        auto task = std::make_unique<COACH_TASK>();
        task->type = TASK_SCOUT_PLAYER;
        task->data = data;
        task->days_left = days;
        scout->tasks.push_back(std::move(task));
    };
    // Holds one command and the scout's whole state after it, so a command that touches a field it
    // should leave alone is noticed.
    struct STEP {
        const char *what;
        int32_t command;
        intptr_t index;
        size_t tasks_after;
        int32_t current_data_after;
        uint8_t busy_after;
        int16_t index_after;
    };
    // The steps share one scout, so their order matters. Indexes count from 0: "Task #2" is index
    // 1 and makes 999 the current data. Picking copies the task, as the list still has 3 entries;
    // an index outside the list changes nothing. Clearing the current task leaves the index at 1,
    // and clearing the list sets it to 0.
    const STEP steps[] = {
        {"Task #2 keeps busy", CP_PICK_TASK, 1, 3, 999, 1, 1},
        {"an index past the list", CP_PICK_TASK, 3, 3, 999, 1, 1},
        {"a negative index", CP_PICK_TASK, -1, 3, 999, 1, 1},
        {"Delete past the list", CP_DELETE_TASK, 7, 3, 999, 1, 1},
        {"Delete the first", CP_DELETE_TASK, 0, 2, 999, 1, 1},
        {"Clear the current task", CP_CLEAR_TASK, 0, 2, 0, 0, 1},
        {"Clear Tasklist", CP_CLEAR_TASK_LIST, 0, 0, 0, 0, 0},
    };
    add_task(player->player_id, 3);
    add_task(999, 4);   // a player that no longer exists
    add_task(player->player_id, 5);
    scout->current_task.busy = 1;
    scout->current_task.type = TASK_SCOUT_PLAYER;
    scout->current_task.data = player->player_id;
    scout->current_task.days_left = 2;
    COACH_PAGE *page = show(scout->player_id, COACH_TAB_SCOUT_TASKS);
    // "2 day(s)" belongs to the current task and "4 day(s)" to the second entry, which is listed
    // although its player is missing.
    for (const char *text : {"Busy", "Task #1", "Task #3", "2 day(s)", "4 day(s)", "CLEAR TASKLIST", "Clear"})
        EXPECT_TRUE(shows(page, text)) << text << "\n" << texts(page);
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.what);
        // Even a refused index asks for a rebuild. The same page serves for all steps, as its
        // commands work on the scout's record and not on the rows drawn.
        EXPECT_EQ(page->handle_page(nullptr, step.command, step.index), PMC_REBUILD_PAGE);
        EXPECT_EQ(scout->tasks.size(), step.tasks_after);
        EXPECT_EQ(scout->current_task.data, step.current_data_after);
        EXPECT_EQ(scout->current_task.busy, step.busy_after);
        EXPECT_EQ(scout->current_task_index, step.index_after);
    }
    page = show(scout->player_id, COACH_TAB_SCOUT_TASKS);
    EXPECT_TRUE(shows(page, "Idle"));

    // Another team's scout: only the message, and his list stays untouched.
    COACH *other = add_coach("Al", "Other", database->get_team(2)->team_id, 7);
    add_task(1, 1);
    // The helper adds to the first scout's list, so the task is moved over from there. That leaves
    // an empty pointer behind, which the next line removes before a page could meet it.
    other->tasks.push_back(std::move(scout->tasks.back()));
    scout->tasks.clear();
    page = show(other->player_id, COACH_TAB_SCOUT_TASKS);
    EXPECT_EQ(page->task_list_message, "You can only set a task list for coaches on your team!");
    EXPECT_FALSE(shows(page, "CLEAR TASKLIST"));
    // The page refuses the command itself and does not rely on the missing button, so the other
    // scout keeps his task.
    EXPECT_EQ(page->handle_page(nullptr, CP_CLEAR_TASK_LIST, 0), PMC_NOTHING);
    EXPECT_EQ(other->tasks.size(), 1u);
}

TEST_F(CoachPageTest, StrategySlidersBindTheFieldsForACommissionerOnly)
{
    COACH *coach = add_coach("Earl", "Weaver", team->team_id, 1);
    for (bool commissioner : {false, true}) {
        SCOPED_TRACE(commissioner);
        // Set before the page is shown, since the sliders get their enabled state when they are
        // built.
        human->set_rights_code(commissioner);
        COACH_PAGE *page = show(coach->player_id, COACH_TAB_STRATEGY);
        for (const char *text : {"OVERALL ROSTER STRATEGY", "OFFENSIVE STRATEGY TENDENCIES",
                                 "SUBSTITUTION STRATEGY TENDENCIES", "Favor L/R Matchup", "Don't Care"})
            EXPECT_TRUE(shows(page, text)) << text;
        std::vector<PANEL_SLIDER *> sliders;
        // A std::function, because the lambda has to call itself. It goes through the children and
        // also through the cells of a grid, looking at the first four columns of each row.
        std::function<void(WM_SCREEN_OBJECT *)> walk = [&](WM_SCREEN_OBJECT *object) {
            if (auto *slider = dynamic_cast<PANEL_SLIDER *>(object))
                sliders.push_back(slider);
            for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
                walk(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
            if (auto *grid = dynamic_cast<WM_GRID *>(object))
                for (int row = 0; row < grid->get_row_count(); ++row)
                    for (int column = 0; column < 4; ++column)
                        if (auto *cell = grid->get_cell_object(row, column))
                            walk(cell);
        };
        walk(page->frame);
        // An ASSERT, because the fixed indexes below would reach past the end of a shorter list.
        // Sliders are numbered in the order of the walk, so a new one shifts those behind it.
        ASSERT_EQ(sliders.size(), 25u);
        // The slider holds the address of the coach's field, so moving it writes straight into the
        // record. That is why it has to be disabled for a plain user.
        EXPECT_EQ(sliders[0]->value, &coach->favor_veterans_to_prospects);
        EXPECT_EQ(sliders[0]->minimum, -10);
        EXPECT_EQ(sliders[5]->value, &coach->stealing);
        EXPECT_EQ(sliders[5]->maximum, 5);
        for (PANEL_SLIDER *slider : sliders)
            EXPECT_EQ(slider->enabled, commissioner ? 1 : 0);
    }
}

TEST_F(CoachPageTest, TheGlobalCommandOpensThePage)
{
    COACH *coach = add_coach("Earl", "Weaver", team->team_id, 1);
    // Put in place by the fixture's setup; the command below finds the page through this link.
    ASSERT_NE(global_command_link.open_coach_page, nullptr);
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_COACH_PAGE, coach->player_id),
              PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *page = dynamic_cast<COACH_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->coach_id, coach->player_id);
    // The command carries just the coach's id, so the page opens on the default tab.
    EXPECT_EQ(page->tab_item_id, COACH_TAB_PROFILE);
}

// One edit or list event as the editor's widgets send it.
class CoachEditorTest : public CoachPageTest {
protected:
    // Makes a text field with the given command and text and passes it to the page as the sender.
    // The field is gone on return, so the page must take its text during the call.
    int send_text(COACH_PAGE *page, int32_t command, const char *text)
    {
        WM_TEXT_EDIT edit(command, nullptr, nullptr, 0, 0, 100, 50, text);
        return page->handle_page(&edit, command, 0);
    }
    // Does the same with a list. The entry -99 stands first, so a page that took the first entry
    // instead of the selected one would store a wrong value.
    int send_value(COACH_PAGE *page, int32_t command, intptr_t value)
    {
        WM_LIST_BOX list(nullptr, nullptr, nullptr, 0, 0, 199, 18, nullptr, command, 0, nullptr, nullptr, nullptr);
        list.append_item("first", -99);
        list.append_item("chosen", value);
        list.select_item_by_value(value, true);
        return page->handle_page(&list, command, 0);
    }
};

TEST_F(CoachEditorTest, FieldEventsWriteTheRecordAndRefuseBadEntries)
{
    human->set_rights_code(true);
    COACH *coach = add_coach("Earl", "Weaver", team->team_id, 2);
    // Known starting values, so that a refused entry can be seen from the field keeping its
    // number.
    coach->handle_rookies = 50;
    coach->height = 180;
    coach->weight = 190;
    coach->contract_salary = 1000;
    coach->experience = 4;
    COACH_PAGE *page = show(coach->player_id, COACH_TAB_EDITOR);
    for (const char *text : {"BASIC INFORMATION (HIT ENTER AFTER EDITING!)", "RATINGS EDITOR (RANGE OF RATINGS: 1 - 200)",
                             "TEAM INFORMATION, SELECT NEW TEAM", "Handle Rookies", "Coach ID"})
        EXPECT_TRUE(shows(page, text)) << text << "\n" << texts(page);
    // Each row gives all five fields after its event, and the rows build on one another. A refused
    // entry keeps the old value and is not cut to the limit: 250 leaves the rating at 200. 40000
    // does not fit a signed 16-bit height, and 300 would become 44 in the eight-bit experience
    // field.
    const struct {
        const char *what;
        int32_t command;
        const char *text;
        int16_t rookies, height, weight;
        int32_t salary;
        uint8_t experience;
    } cases[] = {
        {"rating 200", 433, "200", 200, 180, 190, 1000, 4},
        {"rating 250 refused", 433, "250", 200, 180, 190, 1000, 4},
        {"rating -5 refused", 433, "-5", 200, 180, 190, 1000, 4},
        {"rating empty refused", 433, "", 200, 180, 190, 1000, 4},
        {"height 0 refused", 312, "0", 200, 180, 190, 1000, 4},
        {"height past 16 bits refused", 312, "40000", 200, 180, 190, 1000, 4},
        {"height 175", 312, "175", 200, 175, 190, 1000, 4},
        {"weight -3 refused", 313, "-3", 200, 175, 190, 1000, 4},
        {"weight 201", 313, "201", 200, 175, 201, 1000, 4},
        {"salary typed live", 449, "250000", 200, 175, 201, 250000, 4},
        {"salary -100 refused", 449, "-100", 200, 175, 201, 250000, 4},
        {"experience 12", 466, "12", 200, 175, 201, 250000, 12},
        {"experience 300 refused", 466, "300", 200, 175, 201, 250000, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Accepted and refused entries return the same code, so the fields below are the only sign
        // of which it was.
        EXPECT_EQ(send_text(page, c.command, c.text), PMC_NOTHING);
        EXPECT_EQ(coach->handle_rookies, c.rookies);
        EXPECT_EQ(coach->height, c.height);
        EXPECT_EQ(coach->weight, c.weight);
        EXPECT_EQ(coach->contract_salary, c.salary);
        EXPECT_EQ(coach->experience, c.experience);
    }
    ASSERT_NE(page->height_label, nullptr);
    EXPECT_NE(std::string(page->height_label->get_text()).find(" => "), std::string::npos);

    // Names: an empty one keeps the old, a nickname may be cleared.
    send_text(page, 301, "");
    // The empty entry was ignored, so the coach cannot end up without a first name.
    EXPECT_STREQ(coach->get_first_name(), "Earl");
    send_text(page, 301, "Sparky");
    EXPECT_STREQ(coach->get_first_name(), "Sparky");
    send_text(page, 302, "Skip");
    EXPECT_STREQ(coach->get_nick_name(), "Skip");
    // Lists.
    send_value(page, 452, 4);
    EXPECT_EQ(coach->position, 4);
    send_value(page, 441, 3);
    EXPECT_EQ(coach->scout_amateur_preference, 3);
    send_value(page, 448, 7);
    EXPECT_EQ(coach->contract_years, 7);
    // Set by hand, so that the later change to -1 can be seen. Choosing the type he already has
    // leaves it alone; a new type resets it.
    page->picture_coach_id = coach->player_id;
    coach->facial_type = 2;
    send_value(page, 309, 2);   // the same type keeps the picture
    EXPECT_EQ(page->picture_coach_id, coach->player_id);
    send_value(page, 309, 4);
    EXPECT_EQ(coach->facial_type, 4);
    EXPECT_EQ(page->picture_coach_id, -1);
    // A choice in list 308 ends the city search and empties its text, while typing in field 311
    // sets it again.
    page->city_search_text = "Bos";
    send_value(page, 308, 0);
    EXPECT_TRUE(page->city_search_text.empty());
    send_text(page, 311, "Balt");
    EXPECT_EQ(page->city_search_text, "Balt");

    // After the rights are lost nothing changes.
    human->set_rights_code(false);
    // This page was built while the user had the rights. The events still fail, so the rights are
    // asked for at each event and not just when the editor is built.
    EXPECT_EQ(send_text(page, 433, "7"), PMC_NOTHING);
    EXPECT_EQ(send_text(page, 449, "5"), PMC_NOTHING);
    send_value(page, 101, team->team_id);
    EXPECT_EQ(coach->handle_rookies, 200);
    EXPECT_EQ(coach->contract_salary, 250000);
    EXPECT_EQ(page->selected_team_id, 0);
    // Command 103 is "Apply". It is refused as well, and the coach stays with his team.
    EXPECT_EQ(page->handle_page(nullptr, 103, 0), PMC_NOTHING);
    EXPECT_EQ(coach->team_id, team->team_id);
}

TEST_F(CoachEditorTest, ApplyMovesTheCoachAndReleasesTheHolder)
{
    human->set_rights_code(true);
    TEAM *other = database->get_team(3);
    COACH *coach = add_coach("Earl", "Weaver", team->team_id, STAFF_BENCH_COACH);
    // The slot is the team's side of the job and is filled by hand, because the helper sets the
    // coach's side alone. Both sides are checked after the move.
    team->bench_coach = coach->player_id;
    COACH *holder = add_coach("Old", "Hitting", other->team_id, STAFF_HITTING_COACH);
    other->hitting_coach = holder->player_id;
    COACH_PAGE *page = show(coach->player_id, COACH_TAB_EDITOR);
    // The choices go from league to team to job. They stay in the page and touch no record until
    // "Apply".
    send_value(page, 100, other->league_id);
    send_value(page, 101, other->team_id);
    EXPECT_EQ(page->selected_team_id, other->team_id);
    frames();   // the rebuilt page keeps its choices
    EXPECT_TRUE(shows(page, "Select Job: ")) << texts(page);
    // No job chosen yet: "Apply" does nothing.
    EXPECT_EQ(page->handle_page(nullptr, 103, 0), PMC_NOTHING);
    // With a job chosen the same command now goes through.
    send_value(page, 102, STAFF_HITTING_COACH);
    EXPECT_EQ(page->handle_page(nullptr, 103, 0), PMC_REBUILD_PAGE);
    // One "Apply" changes four things: the coach's team, the new slot, his old slot, which becomes
    // 0, and the former holder, who is a free agent afterwards.
    EXPECT_EQ(coach->team_id, other->team_id);
    EXPECT_EQ(other->hitting_coach, coach->player_id);
    EXPECT_EQ(team->bench_coach, 0);
    EXPECT_NE(holder->team_id, other->team_id);
    EXPECT_TRUE(holder->free_agent);

    // "None (Free Agent)" only releases him.
    send_value(page, 101, 0);
    EXPECT_EQ(page->handle_page(nullptr, 103, 0), PMC_REBUILD_PAGE);
    // No job was picked this time, as a release needs none. The slot he had just taken is emptied
    // with it.
    EXPECT_TRUE(coach->free_agent);
    EXPECT_EQ(other->hitting_coach, 0);
}

TEST_F(CoachPageTest, ThePictureMenuWithoutFacesAndItsActions)
{
    COACH *coach = add_coach("Earl", "Weaver", team->team_id, 2);
    coach->bb_card_count = 2;
    COACH_PAGE *page = show(coach->player_id, COACH_TAB_PROFILE);
    ASSERT_NE(page->picture_menu, nullptr);
    EXPECT_TRUE(shows(page, "PICTURE")) << texts(page);
    std::vector<std::string> items;
    // The popup gives null past its last item, which ends the loop, so the list below is the
    // complete menu in its order.
    for (int i = 0; WM_BUTTON *item = page->picture_menu->get_popup()->get_item(i); ++i)
        items.push_back(item->get_caption());
    // Without the face system only the photo import, the reload and the
    // cards are offered.
    EXPECT_EQ(items, (std::vector<std::string>{"Import photo file", "Auto-reload picture", "Baseball Cards (2)"}));
    // The cards stay on offer with none in stock; the count matters for the caption, "(2)" above,
    // and not for the offer.
    coach->bb_card_count = 0;
    EXPECT_TRUE(coach_picture_menu_offers(*coach, CP_BASEBALL_CARDS));
    EXPECT_FALSE(coach_picture_menu_offers(*coach, CP_NEW_PICTURE));

    // A refused face action changes nothing.
    coach->picture_state = 2;
    coach->facial_type = 3;
    // The menu does not offer these actions without faces, and the page refuses them too when they
    // are sent directly. State and type keep the values set just before.
    EXPECT_EQ(page->handle_page(nullptr, CP_NEW_PICTURE, 0), PMC_NOTHING);
    EXPECT_EQ(page->handle_page(nullptr, CP_FACIAL_TYPE, 1), PMC_NOTHING);
    EXPECT_EQ(coach->picture_state, 2);
    EXPECT_EQ(coach->facial_type, 3);
    // The answer "no" closes the dialog and leaves the picture as it is.
    EXPECT_EQ(page->handle_page(nullptr, CP_NEW_PICTURE_NO, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(coach->picture_state, 2);

    // "Auto-reload picture" starts the picture search over.
    coach->picture_fixed = 1;
    // Marks his picture as the one loaded. The command sets this to -1 and clears state and fixed
    // flag.
    page->picture_coach_id = coach->player_id;
    EXPECT_EQ(page->handle_page(nullptr, CP_RELOAD_PICTURE, 0), PMC_NOTHING);
    EXPECT_EQ(coach->picture_state, 0);
    EXPECT_EQ(coach->picture_fixed, 0);
    EXPECT_EQ(page->picture_coach_id, -1);
}

}  // namespace
