// manager_home_page_test.cpp - the manager home page's paragraph and task
// texts, its page links, tabs and one-shot flags, and the page numbers of
// its links.
#include "pages/manager/manager_home_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "model/links/trade.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "platform/input.h"
#include "support/world_editor_fixture.h"
#include "ui/game/page_flags.h"
#include "ui/game/panel_frame.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"

namespace {

// The grades array is indexed by slot, so the text follows slot order and not the order in which a
// case lists its pairs. Just the negative levels are named: -1 reads as a slight weakness, -2 as a
// weakness and -3 as a gaping hole, while the 2 in slot 4 leaves the text at "no weaknesses at
// all."
TEST(ManagerHomeTexts, WeaknessListsJoinWithCommasAndAFinalAnd)
{
    struct CASE {
        std::vector<std::pair<int, int16_t>> grades;
        const char *text;
    };
    const CASE cases[] = {
        {{}, "no weaknesses at all."},
        {{{10, -3}, {4, 2}}, "no weaknesses at all."},   // the designated hitter never counts
        {{{2, -2}}, "a weakness at catcher."},
        {{{13, -1}}, "a slight weakness with their closer."},
        {{{2, -2}, {7, -1}}, "a weakness at catcher and a slight weakness in left field."},
        {{{2, -2}, {7, -1}, {11, -3}},
         "a weakness at catcher, a slight weakness in left field and a gaping hole in their rotation."},
    };
    for (const CASE &c : cases) {
        // A fresh zeroed array for each case keeps the levels of the previous case out; a slot
        // left at 0 has nothing to report.
        int16_t grades[16] = {};
        for (const auto &[slot, level] : c.grades)
            grades[slot] = level;
        EXPECT_EQ(describe_weaknesses(grades), c.text);
    }
}

// The first argument picks one of three wordings for the same numbers. The percentage is wins over
// games played: 35 / (35 + 29) = 0.5469, shown as .547 without the leading zero. The sentences end
// in a space, so that more text can be put straight behind them.
TEST(ManagerHomeTexts, RecordSentenceFollowsTheDayOfTheYear)
{
    EXPECT_EQ(describe_record(3, "Apes", 35, 29),
              "Your Apes are playing .547 ball this season, compiling a record of 35 wins and 29 losses. ");
    EXPECT_EQ(describe_record(4, "Apes", 35, 29),
              "The Apes have a 35-29 record so far this season, a winning percentage of .547. ");
    EXPECT_EQ(describe_record(5, "Apes", 35, 29),
              "With your record standing at 35 wins and 29 losses, the Apes have a winning percentage of .547. ");
}

TEST(ManagerHomeTexts, DivisionPlaceAndPlayoffSeries)
{
    // In first place the games-behind value is left out of the sentence; from second place on it
    // is printed with one decimal.
    EXPECT_EQ(describe_division_place(1, "East Division", 0.0), "You are leading the East Division. ");
    EXPECT_EQ(describe_division_place(2, "East Division", 1.5),
              "You are in 2nd place in the East Division, 1.5 games out of the division lead. ");
    // The two win counts steer the wording. At 0-0 the series is about to start, whatever its
    // length.
    EXPECT_EQ(describe_playoff_series("World Series", 7, 0, 0, false, "Zebras"),
              "The 7-game series in the World Series against the Zebras is about to start. Good luck.");
    // The true flag goes with the finished series: four wins are the majority of seven games, and
    // the sentence moves from the present tense to "You have won".
    EXPECT_EQ(describe_playoff_series("World Series", 7, 4, 3, true, "Zebras"),
              "You have won the World Series against the Zebras, 4-3 in the 7-game series. Congratulations.");
    // Equal counts above zero read as a tie, unlike the 0-0 of a series that has not begun.
    EXPECT_EQ(describe_playoff_series("Semi Final", 5, 2, 2, false, "Zebras"),
              "The 5-game series in the Semi Final against the Zebras is currently tied at 2-2.");
    // A missing opponent record leaves its placeholder.
    EXPECT_EQ(describe_playoff_series("Final", 5, 1, 2, false, ""),
              "You are trailing in the Final against the %o, 1-2 in the 5-game series.");
}

TEST(ManagerHomeTexts, OwnerMoodNamesTheExpectation)
{
    // The word for the mood itself stands between the two checked parts and is left open, so the
    // test pins the sentence around it and the expectation that belongs to 4.
    const std::string mood = describe_owner_mood(10, 4);
    EXPECT_EQ(mood.rfind("Your owner is ", 0), 0u);
    EXPECT_NE(mood.find(" at the moment. His season expectation: Reach Playoffs."), std::string::npos);
    // 0 and 6 have no expectation of their own. Both must fall back to the lowest one instead of
    // reading past the list of texts.
    for (const int outside : {0, 6})
        EXPECT_NE(describe_owner_mood(10, outside).find("expectation: Don't suck completely."), std::string::npos);
}

// "%p" is the beginning of "%pt", "%pl" and "%pp". Filled first, it would turn "page#%pt" into
// "page#9t" and leave no "%pt" for the later call to find, so the shortest placeholder has to come
// last.
TEST(ManagerHomeTexts, LongerPlaceholdersAreFilledFirst)
{
    std::string text = "<a:page#%pt> <b:page#%pl> <c:page#%pp> <d:page#%p>";
    fill_placeholder(&text, "%pt", "28");
    fill_placeholder(&text, "%pl", "17");
    fill_placeholder(&text, "%pp", "18");
    fill_placeholder(&text, "%p", "9");
    EXPECT_EQ(text, "<a:page#28> <b:page#17> <c:page#18> <d:page#9>");
}

TEST(ManagerHomeTexts, RosterGapTexts)
{
    // The last argument is the number of missing positions and chooses the wording: 8 means the
    // chart is empty, 1 to 7 means open spots, and 0 gives an empty string, which callers can take
    // as no task. The list of names is printed as it was passed in.
    EXPECT_EQ(describe_depth_chart_gaps("versus RHP", "Catcher, First Base", 8),
              "Your primary depth chart versus RHP is empty. Catcher, First Base.\n");
    EXPECT_EQ(describe_depth_chart_gaps("versus LHP", "Catcher", 7),
              "Your primary depth chart versus LHP has open spots at the following position(s): Catcher.\n");
    EXPECT_EQ(describe_depth_chart_gaps("versus LHP", "", 0), "");
    EXPECT_EQ(describe_lineup_gaps("versus RHP", "#1, #2", 8), "Your primary lineup versus RHP is empty. #1, #2.\n");
    EXPECT_EQ(describe_lineup_gaps("versus RHP", "#4", 1), "Your primary lineup versus RHP has open spots here: #4.\n");

    // True marks a spot that is filled. With five spots expected and none filled, the text calls
    // the rotation empty and lists the whole of it.
    const bool none[5] = {};
    EXPECT_EQ(describe_rotation_gaps(5, none), "Your primary starting rotation is empty. #1, #2, #3, #4, #5.\n"
                                               "\nPlease review your <pitching staff:page#18>.");
    // Indexes 1 and 4 are false. The text counts from one, so they appear as #2 and #5.
    const bool some[5] = {true, false, true, true, false};
    EXPECT_EQ(describe_rotation_gaps(5, some), "Your starting rotation has open spots here: #2, #5.\n"
                                               "\nPlease review your <pitching staff:page#18>.");
    const bool all[5] = {true, true, true, true, true};
    EXPECT_EQ(describe_rotation_gaps(5, all), "");
}

// Builds a bare team with no database behind it and checks how the separate gap texts are put
// together: the lines follow each other in a fixed order, and the link to the lineup page comes
// once, at the end.
TEST(ManagerHomeTexts, LineupAndRotationTasksOfATeam)
{
    TEAM team("Apes", "APE", "Apes");
    // The first index is the opposing pitcher's hand, 0 for right-handers and 1 for left-handers.
    // Position slot 3 is first base, the one name absent from the expected RHP line.
    team.depth_chart[0][3].starter = 7;   // versus RHP: 7 of 8 missing
    // A full lineup versus RHP must leave no line at all, which is why the expected text goes from
    // the two depth charts directly to the lineup versus LHP.
    for (int slot = 0; slot < 8; ++slot)
        team.lineups[0][slot].player_id = slot + 1;
    // Index 3 is batting spot #4, so #4 is the one number missing from the open spots of the LHP
    // lineup.
    team.lineups[1][3].player_id = 4;
    const std::string text = describe_lineup_tasks(team, false);
    EXPECT_EQ(text,
              "Your primary depth chart versus RHP has open spots at the following position(s): Catcher, Second "
              "Base, Third Base, Shortstop, Left Field, Center Field, Right Field.\n"
              "Your primary depth chart versus LHP is empty. Catcher, First Base, Second Base, Third Base, "
              "Shortstop, Left Field, Center Field, Right Field.\n"
              "Your primary lineup versus LHP has open spots here: #1, #2, #3, #5, #6, #7, #8.\n"
              "\nPlease review your <lineups / depth charts:page#17>.");
    // With the designated hitter the other pair is read, with its ninth spot.
    EXPECT_NE(describe_lineup_tasks(team, true).find("versus RHP is empty. #1, #2, #3, #4, #5, #6, #7, #8, #9."),
              std::string::npos);

    // The staff has no starters yet, so the rotation size alone decides: with 5, five spots are
    // reported open, and with 0 no spot is expected and no text appears.
    team.pitching_staff.rotation_size = 5;
    EXPECT_EQ(describe_rotation_task(team), "Your primary starting rotation is empty. #1, #2, #3, #4, #5.\n"
                                            "\nPlease review your <pitching staff:page#18>.");
    team.pitching_staff.rotation_size = 0;
    EXPECT_EQ(describe_rotation_task(team), "");
}

// Numbers passed to record_opening, in order of arrival. The vector is a function-local static
// because the opener is a plain function with no test object to write to; it outlives a test, so a
// test has to clear it before counting.
std::vector<int32_t> &opened_numbers()
{
    static std::vector<int32_t> numbers;
    return numbers;
}

// Stands in for a real page opener. Its return value differs from the 0 of an unopened number, so
// the test can see that the opener's code is handed back to the caller.
int record_opening(int32_t number)
{
    opened_numbers().push_back(number);
    return PMC_INSTALL_PAGES;
}

// Three outcomes are told apart. 9 has its own opener, 99 and 0 lie outside the range and go to
// the fallback, and 48 lies inside the range but has no opener, so it gives 0 and does not reach
// the fallback.
TEST(PageNumbers, InRangeNeedsAnOpenerAndOutOfRangeFallsBack)
{
    opened_numbers().clear();
    register_page_number_opener(9, record_opening);
    register_page_number_fallback(record_opening);
    install_page_number_command();
    // This call goes through the global command link that install_page_number_command has just
    // filled; the next ones call the function directly. Both ways must end in the same table.
    EXPECT_EQ(global_command_link.open_page_by_number(nullptr, 9), PMC_INSTALL_PAGES);
    EXPECT_EQ(open_page_by_number(99), PMC_INSTALL_PAGES);
    EXPECT_EQ(open_page_by_number(0), PMC_INSTALL_PAGES);
    EXPECT_EQ(open_page_by_number(48), 0);   // no page registered 48
    // 48 is absent from the list, which shows that neither the opener nor the fallback ran for it.
    EXPECT_EQ(opened_numbers(), (std::vector<int32_t>{9, 99, 0}));
    // The table, the fallback and the command link are global state. Left in place, they would
    // make later tests open pages through record_opening.
    register_page_number_opener(9, nullptr);
    register_page_number_fallback(nullptr);
    global_command_link.open_page_by_number = nullptr;
}

class ManagerHomePageTest : public WorldEditorTest {
protected:
    // Puts back the state that tests of this class change outside their own page, so that one test
    // does not decide the view or the rebuild of the next. The base class is torn down last, after
    // the world has been written to.
    void TearDown() override
    {
        world().online_league = 0;
        open_commissioner_home_next = false;
        team_colours_changed = false;
        WorldEditorTest::TearDown();
    }
    // Installs a page in the content area and lets frames() run, after which the tests can read
    // its grids and the view it settled on. That view may differ from the one passed in, so tests
    // read view_id from the returned page. The tests do not delete this page.
    MANAGER_HOME_PAGE *show(int32_t view)
    {
        auto *page = new MANAGER_HOME_PAGE(manager, view);
        page->install_content_page(1);
        frames();
        return page;
    }
    // Reads the first column of a row as plain text, whether the cell holds a script or a hyper
    // text. A missing grid, an empty cell and a script without text all give "", and another kind
    // of object gives "(object)", so a failed comparison tells which of these it met.
    static std::string cell_text(WM_GRID *grid, int row)
    {
        WM_SCREEN_OBJECT *object = grid ? grid->get_cell_object(row, 0) : nullptr;
        if (auto *script = dynamic_cast<WM_SCRIPT *>(object))
            return script->get_text() ? script->get_text() : "";
        if (auto *text = dynamic_cast<HYPER_TEXT *>(object))
            return text->tagged().shown_text();
        return object ? "(object)" : "";
    }
};

TEST_F(ManagerHomePageTest, PageLinksRoundTripAndCutLinksGiveTheHomeView)
{
    register_page_constructor(MANAGER_HOME_PAGE_ID, make_manager_home_page);
    HUMAN_MANAGER *user = add_manager(false);
    user->player_id = 12;
    // This page is not shown; it exists to write its user and view into a link. The link is then
    // read back through the page factory, which needs the constructor registered above.
    MANAGER_HOME_PAGE written(manager, MANAGER_VIEW_OPTIONS);
    written.user_id = 12;
    PAGE_LINK link;
    link.page_id = MANAGER_HOME_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    // create_page_from_link hands over a new page that is not installed anywhere, so the test
    // deletes it itself after the checks.
    auto *read = dynamic_cast<MANAGER_HOME_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->user_id, 12);
    EXPECT_EQ(read->view_id, MANAGER_VIEW_OPTIONS);
    delete read;

    PAGE_LINK cut_after_user;
    cut_after_user.page_id = MANAGER_HOME_PAGE_ID;
    // The user number comes first in the link data. With nothing behind it the user can still be
    // read, and the missing view becomes the home view instead of a value read past the end.
    cut_after_user.put_int32(12);
    read = dynamic_cast<MANAGER_HOME_PAGE *>(create_page_from_link(manager, cut_after_user));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->view_id, MANAGER_VIEW_HOME);
    delete read;

    PAGE_LINK empty;
    empty.page_id = MANAGER_HOME_PAGE_ID;
    read = dynamic_cast<MANAGER_HOME_PAGE *>(create_page_from_link(manager, empty));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->user_id, 12);   // the current user
    EXPECT_EQ(read->view_id, MANAGER_VIEW_HOME);
    delete read;
    // Removes the registration from the global table, so that later tests do not build this page
    // by accident.
    register_page_constructor(MANAGER_HOME_PAGE_ID, nullptr);
}

TEST_F(ManagerHomePageTest, CommissionerViewNeedsTheOnlineCommissionerAndTheFlagWinsOnce)
{
    // This user is not an online commissioner, so the request for the commissioner view has to be
    // turned down: the page keeps two tabs and is still built, as its left grid shows.
    add_manager(false)->team_id = 0;
    MANAGER_HOME_PAGE *page = show(MANAGER_VIEW_COMMISSIONER);
    EXPECT_EQ(page->tab_count, 2);
    EXPECT_EQ(page->view_id, MANAGER_VIEW_HOME);   // written back into later links
    ASSERT_NE(page->left_grid, nullptr);

    open_commissioner_home_next = true;
    // The flag beats the home view passed to the constructor and is cleared by the construction
    // itself. The second page, built with the same arguments, therefore gets the view it asked
    // for.
    MANAGER_HOME_PAGE flagged(manager, MANAGER_VIEW_HOME);
    EXPECT_EQ(flagged.view_id, MANAGER_VIEW_COMMISSIONER);
    EXPECT_FALSE(open_commissioner_home_next);
    MANAGER_HOME_PAGE after(manager, MANAGER_VIEW_HOME);
    EXPECT_EQ(after.view_id, MANAGER_VIEW_HOME);
}

TEST_F(ManagerHomePageTest, TheTitleKeepsTheBarsColoursBesideTheLogoAndPicture)
{
    const HUMAN_MANAGER *user = add_manager(false);
    // The title state is static and may be left over from an earlier page. Setting it to false
    // first means that the true checked below comes from this page.
    UPPER_AREA_PAGE::title_has_look = false;
    show(MANAGER_VIEW_HOME);
    EXPECT_TRUE(UPPER_AREA_PAGE::title_has_look);
    EXPECT_TRUE(UPPER_AREA_PAGE::title_standard_colours);
    EXPECT_EQ(UPPER_AREA_PAGE::shown_title, std::string(user->get_full_name().c_str()) + " Home");
    // Clears the static title again, so that this manager's name does not stay behind for the next
    // test.
    UPPER_AREA_PAGE::show_title("", "");
}

TEST_F(ManagerHomePageTest, ManagerWithoutTeamSeesTheJobsTextAndGetAJobOnlyOffline)
{
    HUMAN_MANAGER *user = add_manager(false);
    // Team 0 means no team. The task grid then has its heading in row 0 and the job hint directly
    // below it in row 1.
    user->team_id = 0;
    MANAGER_HOME_PAGE *page = show(MANAGER_VIEW_HOME);
    ASSERT_NE(page->right_grid, nullptr);
    EXPECT_EQ(cell_text(page->right_grid, 0), "MANAGER TASKS");
    EXPECT_EQ(cell_text(page->right_grid, 1), "Get a job. Check the available jobs screen now.");
    EXPECT_EQ(cell_text(page->left_grid, 0).rfind("WELCOME ", 0), 0u);
    EXPECT_NE(cell_text(page->left_grid, 1).find("Currently, you do not manage a team. Please take a look at the "
                                                  "available jobs screen. Your reputation at the moment"),
              std::string::npos);

}

TEST_F(ManagerHomePageTest, OnlineTheButtonRowFollowsTheHeading)
{
    // A manager with a team in the preseason: the row offers the FTP
    // export, and no "no urgent tasks" text follows it.
    HUMAN_MANAGER *user = add_manager(false);
    // Falls back to 0 when the test database has no team 1, and the assertion below then stops the
    // test before it judges a page for a manager without a team.
    user->team_id = database->get_team(1) ? 1 : 0;
    ASSERT_EQ(user->team_id, 1);
    world().online_league = 1;
    world().use_coaches = 0;   // no staff task
    MANAGER_HOME_PAGE *page = show(MANAGER_VIEW_HOME);
    ASSERT_NE(page->right_grid, nullptr);
    // Row 1 holds a script object that serves as a container: the buttons are its children and not
    // cells of the grid, so their captions have to be collected from the child list.
    WM_SCREEN_OBJECT *box = page->right_grid->get_cell_object(1, 0);
    ASSERT_NE(dynamic_cast<WM_SCRIPT *>(box), nullptr);
    std::vector<std::string> captions;
    // The list nodes carry untyped pointers. The static cast gives them back their common base
    // type, and the dynamic cast then passes over children that are not buttons. Captions are kept
    // in list order, so the comparison checks the order too.
    for (LLIST_NODE *node = box->child_list().first; node; node = node->next)
        if (auto *button = dynamic_cast<WM_BUTTON *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            captions.push_back(button->get_caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"Check for updated League Files", "Export Team via FTP"}));
    // Heading and button row make two rows; a third would be a task or the text saying that there
    // is none.
    EXPECT_EQ(page->right_grid->get_row_count(), 2);
    // The preseason paragraph names the owner's view of the roster.
    EXPECT_NE(cell_text(page->left_grid, 1).find("It's the preseason in the Alpha League.\n\nYou might want to "
                                                 "consider strengthening your roster"),
              std::string::npos);
}

// Each case places one event a number of days ahead of a fixed date, sets the league state and
// compares the start of the resulting task. After the table come events whose text also depends on
// the team or on the event being done.
TEST_F(ManagerHomePageTest, CalendarTasksFollowTheLeagueEvents)
{
    struct CASE {
        int32_t type;
        int days_ahead;
        uint8_t state;
        const char *task;   // null: no task
    };
    // Several rows mark the edges of a rule. Event 12 gives a task in spring training for today
    // and tomorrow but not two days ahead, yet five days ahead in the preseason it asks for the
    // scouting budget. Event 8 seven days ahead counts in the offseason and not in the preseason.
    const CASE cases[] = {
        {12, 0, LEAGUE_STATE_SPRING_TRAINING, "It's Opening Day in the Alpha League. The perfect time"},
        {12, 1, LEAGUE_STATE_SPRING_TRAINING, "It's Opening Day in the Alpha League tomorrow. The perfect time"},
        {12, 2, LEAGUE_STATE_SPRING_TRAINING, nullptr},
        {2, 0, LEAGUE_STATE_REGULAR_SEASON, "It's draft day in the Alpha League. Please visit the <draft screen:page#2>"},
        {4, 3, LEAGUE_STATE_OFFSEASON, "The Rule 5 Draft is soon, and you have at least 0 unprotected players"},
        {4, 0, LEAGUE_STATE_OFFSEASON, "It's Rule 5 Draft day in the Alpha League."},
        {9, 0, LEAGUE_STATE_REGULAR_SEASON, "Today the active roster size expanded to 40."},
        {8, 7, LEAGUE_STATE_OFFSEASON, "The Alpha League salary arbitration hearings are coming up."},
        {8, 7, LEAGUE_STATE_PRESEASON, nullptr},
        {5, 0, LEAGUE_STATE_REGULAR_SEASON, "The trading deadline is today."},
        {5, 6, LEAGUE_STATE_REGULAR_SEASON, "The trading deadline is nearing."},
        {6, 30, LEAGUE_STATE_OFFSEASON, "The Alpha League expansion draft is coming up."},
        {11, 5, LEAGUE_STATE_OFFSEASON, "Spring Training is approaching."},
        {12, 5, LEAGUE_STATE_PRESEASON, "The preseason is winding down. Please review your <scouting budget:page#20>."},
    };
    TEAM *team = database->get_team(1);
    LEAGUE *league = world().get_league(team->league_id);
    // A fixed date keeps the offsets independent of the day the test runs. The largest one, 30
    // days from March 10, ends on April 9.
    world().current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2026), CALENDAR_DAY(10));
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " in " + std::to_string(c.days_ahead));
        CALENDAR_DATE date = world().current_date;
        date.add_days(c.days_ahead);
        world().add_league_event(date, c.type, league->league_id, "event");
        league->league_state = c.state;
        // The tasks of all three functions go into one list. Expecting exactly one entry thus also
        // proves that the other two functions stay silent for the same event.
        std::vector<std::string> tasks = describe_calendar_tasks(world(), *league, team);
        for (const std::string &task : describe_late_calendar_tasks(world(), *league, team))
            tasks.push_back(task);
        if (const std::string task = describe_scouting_budget_task(world(), *league, *team); !task.empty())
            tasks.push_back(task);
        if (!c.task)
            EXPECT_TRUE(tasks.empty()) << tasks.front();
        else {
            // The assertion leaves the test when the list is empty, so the access to tasks[0]
            // below has an element to read. Just the beginning is compared, as the table holds
            // shortened texts.
            ASSERT_EQ(tasks.size(), 1u);
            EXPECT_EQ(tasks[0].rfind(c.task, 0), 0u) << tasks[0];
        }
        // Without this the event would still be in the calendar for the next case and could add a
        // second task to it.
        world().delete_league_events(league->league_id, c.type);
    }
    // Today's event names itself; a top league's opening day adds its
    // prospects list, a done event shows nothing.
    EXPECT_EQ(describe_todays_event(&world(), *league), "");
    world().add_league_event(world().current_date, 12, league->league_id, "Opening Day");
    EXPECT_EQ(describe_todays_event(&world(), *league),
              "Today is the following event: Opening Day\nThe league's <top prospects list:page#37> has been "
              "published as well.");
    // The event stays in the calendar but is marked as done, so today's text disappears before the
    // event itself is deleted.
    world().finish_league_events_today(12, league->league_id);
    EXPECT_EQ(describe_todays_event(&world(), *league), "");
    world().delete_league_events(league->league_id, 12);

    // A submitted protection list ends the expansion task.
    world().add_league_event(world().current_date, 6, league->league_id, "event");
    team->protection_list_submitted = 1;
    EXPECT_TRUE(describe_calendar_tasks(world(), *league, team).empty());
    world().delete_league_events(league->league_id, 6);

    // Draft bonuses need unsigned picks; near the deadline the text warns.
    CALENDAR_DATE deadline = world().current_date;
    deadline.add_days(3);
    world().add_league_event(deadline, 26, league->league_id, "event");
    EXPECT_TRUE(describe_calendar_tasks(world(), *league, team).empty());
    // One unsigned pick is enough. The same deadline gave no task a moment ago, when the list of
    // picks was empty.
    team->unsigned_draft_picks = {77};
    EXPECT_EQ(describe_calendar_tasks(world(), *league, team),
              (std::vector<std::string>{"The deadline for negotiating draft bonuses with your picks is nearing. "
                                        "Please review your <offers:page#5>."}));
    world().delete_league_events(league->league_id, 26);
    // The variable already stands three days ahead, so this moves it to 23 days ahead: far enough
    // for the plain wording in place of the warning. The earlier event had to go first, or both
    // deadlines would count.
    deadline.add_days(20);
    world().add_league_event(deadline, 26, league->league_id, "event");
    EXPECT_EQ(describe_calendar_tasks(world(), *league, team),
              (std::vector<std::string>{"You may negotiate bonuses with your draft picks. Please review your "
                                        "<offers:page#5>."}));
    world().delete_league_events(league->league_id, 26);

    // The playoffs: the first day asks for the playoff roster, later days
    // allow moves between series and name replacement spots.
    league->create_playoff_series(team->team_id, 2);
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    world().add_league_event(world().current_date, 15, league->league_id, "event");
    EXPECT_EQ(describe_late_calendar_tasks(world(), *league, team),
              (std::vector<std::string>{"Today the playoffs start. Please review your <playoff roster:page#46>."}));
    world().delete_league_events(league->league_id, 15);
    // The starting event has been deleted, so the league state alone now leads to the text for
    // later playoff days. This flag adds the sentence about replacement spots.
    team->playoff_replacements_allowed = 1;
    EXPECT_EQ(describe_late_calendar_tasks(world(), *league, team),
              (std::vector<std::string>{"You may make roster moves between playoff series. Injury replacement spots "
                                        "are available. Please review your <playoff roster:page#46>."}));
}

TEST_F(ManagerHomePageTest, PlayerTradeAndStaffTasks)
{
    TEAM *team = database->get_team(1);
    // Creates a catcher on the team and enters him in the roster, and in the active roster if
    // asked. The database takes over ownership, while the returned raw pointer lets the test set
    // injuries or waivers afterwards.
    const auto add_player = [&](const char *last, bool active) {
        auto made = std::make_unique<PLAYER>();
        PLAYER *player = made.get();
        database->add_player(std::move(made));
        player->set_first_name(database.get(), "Al");
        player->set_last_name(database.get(), last);
        player->position = 2;
        player->set_team(team->team_id, team->team_id, team->league_id);
        // For an inactive player the second list is null, and the loop condition then skips it.
        // Otherwise the number goes into the first slot holding 0, which marks a free place, and
        // the break keeps it from filling the rest.
        for (int32_t *list : {team->roster.edit(), active ? team->active_roster : nullptr})
            for (int slot = 0; list && slot < TEAM_ROSTER_SLOTS; ++slot)
                if (list[slot] == 0) {
                    list[slot] = player->player_id;
                    break;
                }
        return player;
    };
    EXPECT_TRUE(describe_player_tasks(team).empty());
    // Six healed players on the disabled list: the task names the first five.
    static const char *const HEALED[] = {"One", "Two", "Three", "Four", "Five", "Six"};
    // These players have no injury time set, so being on the disabled list is what makes them
    // ready for activation.
    for (const char *last : HEALED)
        add_player(last, false)->is_on_dl = 1;
    add_player("Hurt", true)->injury_left = 7;
    PLAYER *sore = add_player("Sore", true);
    sore->injury_left = 9;
    sore->injury_dtd_injury = 1;   // day to day: not for the DL
    PLAYER *cut = add_player("Cut", false);
    cut->designated_for_assignment = 1;
    add_player("Waiting", false)->designated_for_assignment = 1;
    // Waiting was added directly after Cut and is reached as the next player number, so no player
    // may be added between the two. His two days left on waivers keep him out of the task that
    // names Cut.
    database->get_player(cut->player_id + 1)->days_on_waivers_left = 2;
    const std::vector<std::string> tasks = describe_player_tasks(team);
    // One task for each group, in the order activation, injury, designation; the indexes below
    // depend on that order.
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].rfind("The following player(s) can now be activated from the disabled list:\n C ", 0), 0u)
        << tasks[0];
    EXPECT_NE(tasks[0].find("Five"), std::string::npos);
    EXPECT_EQ(tasks[0].find("Six"), std::string::npos);   // five at most
    EXPECT_EQ(tasks[1].rfind("The following player(s) on your active roster are injured", 0), 0u) << tasks[1];
    EXPECT_NE(tasks[1].find("Hurt"), std::string::npos);
    EXPECT_EQ(tasks[1].find("Sore"), std::string::npos);
    EXPECT_NE(tasks[2].find("Cut"), std::string::npos);
    EXPECT_EQ(tasks[2].find("Waiting"), std::string::npos);

    // Two offers waiting give one task; an answered, a stale one, one still
    // being put together and one waiting for waivers give none. A computer
    // team's proposal (accepted by its proposer, never marked submitted)
    // waits too: eleven of them once came without a task.
    world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
    // Adds a trade proposed by team 2 to our team. The defaults describe an offer that was
    // submitted and is not waiting for waivers, so a call names just what differs from that.
    const auto add_trade = [&](int days_ago, uint8_t answered, uint8_t computer, uint8_t offered = 1,
                               uint8_t waivers = 0) {
        auto trade = std::make_unique<TRADE>();
        trade->offered = offered;
        trade->answered = answered;
        trade->pending_computer_offer = computer;
        trade->accepted = computer;
        trade->pending_waivers = waivers;
        trade->team_a_id = 2;
        trade->team_b_id = team->team_id;
        trade->date = world().current_date;
        trade->date.subtract_days(days_ago);
        database->add_trade(std::move(trade));
    };
    // The five trades up to the first check each fail for one reason. This one is 14 days old and
    // too late, while the one added later at 13 days still counts.
    add_trade(14, 0, 0);
    add_trade(1, 1, 0);
    add_trade(1, 1, 1, 0);
    add_trade(1, 0, 0, 0);
    add_trade(1, 0, 0, 1, 1);
    EXPECT_EQ(describe_trade_offer_task(*database, world(), team->team_id), "");
    add_trade(13, 0, 0);
    add_trade(0, 0, 0);
    EXPECT_EQ(describe_trade_offer_task(*database, world(), team->team_id),
              "You have trade offers waiting for a response in your <mailbox:page#47>.");
    // Removes the waiting offers from view, so that the computer team's proposal added next has to
    // produce the task alone. The answered trades can stay, having given no task before.
    for (int32_t i = 0; i < database->trades.count(); ++i)
        if (TRADE *trade = database->trades.get(i); trade && !trade->answered)
            trade->deleted = 1;
    add_trade(2, 0, 1, 0);
    EXPECT_EQ(describe_trade_offer_task(*database, world(), team->team_id),
              "You have trade offers waiting for a response in your <mailbox:page#47>.")
        << "a computer team's proposal";

    // A reaction to one of our offers within 14 days asks for a new offer;
    // a broken-off negotiation does not.
    CONTRACT_OFFER reacted, broken_off;
    for (CONTRACT_OFFER *offer : {&reacted, &broken_off}) {
        offer->contract_team_id = team->team_id;
        offer->answered = 1;
        // The two offers differ in this number alone: 3 is a reaction that still invites a new
        // offer, 8 a negotiation that was broken off.
        offer->response = offer == &reacted ? 3 : 8;
        offer->offer_date = world().current_date;
    }
    database->rebuild_active_players();
    PLAYER *courted = database->get_player(cut->player_id);
    courted->offers = {&broken_off};
    EXPECT_EQ(describe_contract_reaction_task(*database, team->team_id), "");
    courted->offers = {&reacted, &broken_off};   // the newest last
    sore->offers = {&reacted};
    EXPECT_EQ(describe_contract_reaction_task(*database, team->team_id),
              "Players who have reacted to your contract offer may still be waiting for a new offer. Please check "
              "the <pending offers:page#12> screen.");
    courted->offers.clear();
    sore->offers.clear();

    // A team without affiliates names its own open positions only.
    const std::string staff = describe_open_staff_positions(*team);
    EXPECT_EQ(staff.rfind("The following staff positions are still open in your organization: General Manager in ",
                          0),
              0u)
        << staff;
    EXPECT_NE(staff.find(" and Team Trainer in "), std::string::npos) << staff;
    EXPECT_EQ(staff.find(" at "), std::string::npos) << staff;
}

TEST_F(ManagerHomePageTest, MonitorRebuildsOnceForChangedColoursAndF1OpensHelpOfTheView)
{
    add_manager(false);
    MANAGER_HOME_PAGE *page = show(MANAGER_VIEW_HOME);
    // Simulates a colour change made elsewhere. The first monitor call asks for the rebuild and
    // clears the flag; if it stayed set, the page would ask for a rebuild on every call.
    team_colours_changed = true;
    EXPECT_EQ(page->monitor(), PMC_REBUILD_PAGE);
    EXPECT_FALSE(team_colours_changed);
    EXPECT_NE(page->monitor(), PMC_REBUILD_PAGE);

    world_editor_record().help_topics.clear();
    // Stands for a key press. The page opens the help and sets the key to -1, which marks it as
    // used, so the same press is not handled a second time.
    last_key = VK_F1;
    EXPECT_EQ(page->monitor(), PMC_NOTHING);
    EXPECT_EQ(last_key, -1);
    EXPECT_EQ(world_editor_record().help_topics, (std::vector<int32_t>{MANAGER_HOME_PAGE_ID}));
}

TEST_F(ManagerHomePageTest, PageNumbersOpenTheOptionsViewAndTheHomeView)
{
    add_manager(false);
    install_manager_pages();
    register_page_number_opener(48, nullptr);   // the team page's, when an earlier test installed it
    struct CASE {
        int32_t number;
        int code;
        int32_t view;   // 0: nothing opened
    };
    const CASE cases[] = {{9, PMC_INSTALL_PAGES, MANAGER_VIEW_OPTIONS}, {99, PMC_INSTALL_PAGES, MANAGER_VIEW_HOME},
                          {48, PMC_NOTHING, 0}};
    for (const CASE &c : cases) {
        show(MANAGER_VIEW_COMMISSIONER);   // shown as the home view: a commissioner view needs the online commish
        // Installs whatever is still pending, so that the pending entry is settled before its
        // pointer is remembered for the comparison.
        manager->install_area_pages(AREA_CONTENT);
        const void *pending_before = manager->areas[AREA_CONTENT].pending.data;
        // Sends the number through the application's command handler, the same command that a page
        // link in a text would use, and not through the opener directly.
        EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_PAGE_BY_NUMBER, c.number), c.code)
            << c.number;
        // The page shown before is already the home view, so for 99 the final view alone would not
        // prove that anything was opened. A changed pending pointer does.
        const bool pending = manager->areas[AREA_CONTENT].pending.data != pending_before;
        manager->install_area_pages(AREA_CONTENT);   // what the frame does with the code
        frames();
        auto *shown = static_cast<MANAGER_HOME_PAGE *>(manager->get_area_page(AREA_CONTENT));
        EXPECT_EQ(pending, c.view != 0) << c.number;
        if (c.view == 0)
            continue;
        ASSERT_NE(shown, nullptr);
        // The static cast above does not check the type; the page number confirms that the area
        // holds a manager home page.
        EXPECT_EQ(manager->get_area_page_id(AREA_CONTENT), MANAGER_HOME_PAGE_ID);
        EXPECT_EQ(shown->view_id, c.view) << c.number;
    }
    // Takes back what install_manager_pages and this test left in the global tables, so that other
    // tests start without these openers.
    register_page_number_opener(9, nullptr);
    register_page_number_fallback(nullptr);
    register_page_constructor(MANAGER_HOME_PAGE_ID, nullptr);
    global_command_link.open_page_by_number = nullptr;
}

}  // namespace
