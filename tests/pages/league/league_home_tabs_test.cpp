// league_home_tabs_test.cpp - the league home page's EVENTS, TRANS.,
// INJURIES and MILESTONES tabs and its four leaderboards.
#include "league_home_fixture.h"

#include "model/leagues/league_trans.h"
#include "model/people/player.h"
#include "model/world/league_event.h"
#include "support/roster_player.h"
#include "ui/toolkit/image_widget.h"

namespace {

// These are the values the page reads from league_home_settings.home_page_tab, so they must agree
// with its own numbering. 0 is the standings tab.
constexpr int TAB_EVENTS = 1;
constexpr int TAB_TRANSACTIONS = 2;
constexpr int TAB_INJURIES = 3;
constexpr int TAB_MILESTONES = 4;

// Adds to the league home fixture what the four tabs need: a fixed date, players, transactions and
// career lines. A test first puts its data into the world and then calls show_tab, and after
// changing data or settings it shows the page again.
class LeagueHomeTabsTest : public LeagueHomePageTest {
protected:
    void SetUp() override
    {
        // The base class must run first, because world() is used right after it. The clock then
        // stands at noon on Saturday, May 10th, 2031, which makes an event at midnight of that day
        // a past one and fixes every date text expected below.
        LeagueHomePageTest::SetUp();
        world().current_date.set_date_time(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10), 12, 0, 0);
    }
    // The tab is a global setting, so it is set before show() makes the page. After each call the
    // tests take the page and its grid afresh instead of using earlier pointers.
    LEAGUE_HOME_PAGE *show_tab(int tab)
    {
        league_home_settings.home_page_tab = tab;
        return show();
    }
    // Every player is called Al, so the tests expect "Al Able" in the lists and "A. First" on the
    // leaderboards. The default position 6 shows as SS and 4 as 2B; position 1 with ROLE_STARTER
    // shows as SP. Team 0 stands for a player without a team.
    PLAYER *add_player(int32_t team_id, const char *last, uint8_t position = 6, uint8_t role = 0)
    {
        PLAYER *player = add_roster_player(*database, database->get_team(team_id), "Al", last, position);
        player->role = role;
        return player;
    }
    // Dates the entry the given number of days before the world's date and appends it, so the list
    // keeps the order of the calls. Tests therefore add the oldest first. The list owns the entry,
    // and the returned pointer is good only while the entry stays in it.
    LEAGUE_TRANS *add_transaction(int days_ago, uint8_t kind, int32_t player_id, int32_t team_id,
                                  int32_t other_team_id = 0, const char *text = "")
    {
        auto made = std::make_unique<LEAGUE_TRANS>();
        made->date = world().current_date;
        made->date.subtract_days(days_ago);
        made->trans_type = kind;
        made->player_id = player_id;
        made->team_id = team_id;
        made->other_team_id = other_team_id;
        made->text.set(text);
        LEAGUE_TRANS *kept = made.get();
        league->transactions.add(std::move(made));
        return kept;
    }
    // Career lines of league 3 summing to the totals given.
    static void give_career(PLAYER *player, int hits, int home_runs, int stolen_bases, int wins, int saves)
    {
        auto batting = season_line<BASIC_BATTING_STATS>(player->team_id, 3, 2030);
        // Three at-bats per hit plus one keeps the line plausible and the at-bats above zero even
        // without hits. 2988 hits give 8965, and 10922 hits are the most that still fit the 16-bit
        // field.
        batting->ab = batting->pa = static_cast<int16_t>(hits * 3 + 1);
        batting->h = static_cast<int16_t>(hits);
        // A season's home runs are one byte, so this line takes at most 255. For 471 the line of
        // 2029 below takes the other 216; together the two can hold 510.
        batting->hr = static_cast<uint8_t>(std::min(home_runs, 255));
        batting->sb = static_cast<int16_t>(stolen_bases);
        player->batting_lines.add(std::move(batting));
        // Home runs past one line's byte go into a second season.
        if (home_runs > 255) {
            auto more = std::make_unique<BASIC_BATTING_STATS>(*player->batting_lines.get(0));
            more->year = 2029;
            more->h = 0;
            more->sb = 0;
            more->hr = static_cast<uint8_t>(home_runs - 255);
            player->batting_lines.add(std::move(more));
        }
        // A season's wins and saves are bytes: two seasons share them.
        for (int half = 0; half < 2 && (wins || saves); ++half) {
            // The first season gets the larger half: 281 saves become 141 in 2030 and 140 in 2029.
            // Without wins and saves no pitching line is made at all.
            auto pitching = season_line<BASIC_PITCHING_STATS>(player->team_id, 3, 2030 - half);
            pitching->w = static_cast<uint8_t>(half ? wins / 2 : wins - wins / 2);
            pitching->s = static_cast<uint8_t>(half ? saves / 2 : saves - saves / 2);
            player->pitching_lines.add(std::move(pitching));
        }
    }
    // The tab grid's rows from the first, as "text|text|..." per row.
    static std::vector<std::string> rows_of(WM_GRID *grid, int first)
    {
        std::vector<std::string> rows;
        for (int r = first; r < grid->get_row_count(); ++r) {
            std::string line;
            for (int c = 0; c < grid->get_row_cell_count(r); ++c)
                line += (c ? "|" : "") + cell(grid, r, c);
            rows.push_back(line);
        }
        return rows;
    }
};

// Nine events go in and four must come out. Yesterday's, the two player awards, the one of another
// league and the deleted one are left out, and the rest are ordered by day.
TEST_F(LeagueHomeTabsTest, EventsFromTodayOnWithTodaysPastOnesLighter)
{
    CALENDAR_DATE day = world().current_date;
    // Changes the day and the hour and keeps the minutes of the world's noon, so each event falls
    // on the full hour.
    const auto at = [&](int offset, int hour) {
        CALENDAR_DATE date = day;
        date.add_days(offset);
        date.hour = static_cast<int8_t>(hour);
        return date;
    };
    // Added before "Early One" of the same day though its hour is later. This pair shows that the
    // hour plays no part in the order.
    world().add_league_event(at(3, 18), 5, 3, "Late One");
    world().add_league_event(at(1, 9), 5, 3, "Tomorrow");
    // Twelve hours before the world's noon but still today, so it is listed, in the lighter skin
    // checked below.
    world().add_league_event(at(0, 0), 5, 3, "Midnight Today");
    world().add_league_event(at(-1, 20), 5, 3, "Yesterday");
    // Kinds 30 and 27 lie in the future and belong to this league, so only their kind can keep
    // them off the list.
    world().add_league_event(at(2, 9), 30, 3, "Player of the Week");
    world().add_league_event(at(2, 9), 27, 3, "Player of the Month");
    world().add_league_event(at(3, 9), 5, 3, "Early One");
    world().add_league_event(at(1, 9), 5, 5, "Other League");
    world().add_league_event(at(1, 9), 5, 3, "Deleted")->deleted = 1;
    LEAGUE_HOME_PAGE *page = show_tab(TAB_EVENTS);
    ASSERT_NE(page->tab_grid, nullptr);
    WM_GRID *grid = page->tab_grid;
    EXPECT_EQ(cell(grid, 1, 0), "Date");
    EXPECT_EQ(cell(grid, 1, 1), "Scheduled Event");
    // One day's events keep their list order whatever their time.
    const std::vector<std::string> expected = {
        "Sat. May 10th, 2031|Midnight Today", "Sun. May 11th, 2031|Tomorrow",
        "Tue. May 13th, 2031|Late One", "Tue. May 13th, 2031|Early One"};
    // Row 1 holds the column headings, so the events begin at row 2.
    EXPECT_EQ(rows_of(grid, 2), expected);
    EXPECT_EQ(grid->get_cell_object(2, 0)->skin_name, std::string("GRID_ENTRY_LEFT_LIGHT"));
    EXPECT_EQ(grid->get_cell_object(2, 1)->skin_name, std::string("GRID_ENTRY_LEFT_LIGHT"));
    EXPECT_EQ(grid->get_cell_object(3, 0)->skin_name, std::string("GRID_ENTRY_LEFT"));
}

// The newest transaction comes first, and each day's entries stand under one date row. Entries
// whose team or player cannot be found are dropped without leaving a gap.
TEST_F(LeagueHomeTabsTest, TransactionsOfNinetyDaysUnderTheirDates)
{
    manage(2);
    PLAYER *a = add_player(1, "Able", 1, ROLE_STARTER);
    PLAYER *b = add_player(2, "Baker", 4);
    // The entry 100 days old is still expected in the list, under January 30th, while this one of
    // 120 days is not. The pair fixes where the list ends.
    add_transaction(120, 3, a->player_id, 1);
    add_transaction(100, 3, a->player_id, 1);
    add_transaction(80, 1, b->player_id, 2, 1);
    add_transaction(0, 2, a->player_id, 1, 2);
    // His own team is 0 by now, so the row shows the other team, number 2, in the team column.
    add_transaction(0, 8, b->player_id, 0, 2);            // becomes a free agent: his former team
    add_transaction(0, 7, b->player_id, 0, 9999);         // a team the database lost
    add_transaction(0, 0, 4242, 1, 0, "3 years");         // a player the database lost
    LEAGUE_HOME_PAGE *page = show_tab(TAB_TRANSACTIONS);
    ASSERT_NE(page->tab_grid, nullptr);
    WM_GRID *grid = page->tab_grid;
    const std::string abbr1 = database->get_team_abbr(1).c_str(), abbr2 = database->get_team_abbr(2).c_str();
    // Today's two rows come in the reverse of the order they were added. 80 days before May 10th
    // is February 19th, and 100 days before is January 30th.
    const std::vector<std::string> expected = {
        "Saturday, May 10th, 2031",
        abbr2 + "|2B Al Baker|Becomes FA",
        abbr1 + "|SP Al Able|Waiver pick (" + abbr2 + ")",
        "Wednesday, February 19th, 2031",
        abbr2 + "|2B Al Baker|Trade (from " + abbr1 + ")",
        "Thursday, January 30th, 2031",
        abbr1 + "|SP Al Able|Draft pick",
    };
    EXPECT_EQ(rows_of(grid, 1), expected);
    // The former team's button opens its page, in red for the human team.
    WM_BUTTON *former = grid->get_cell_button(2, 0);
    ASSERT_NE(former, nullptr);
    EXPECT_EQ(former->user_data, COMMAND_OPEN_TEAM_PAGE);
    EXPECT_EQ(former->extra, 2);
    EXPECT_EQ(former->skin_name, std::string("GRID_ENTRY_BUTTON_RED"));
    EXPECT_EQ(grid->get_cell_button(3, 0)->skin_name, std::string("GRID_ENTRY_BUTTON"));
    EXPECT_EQ(grid->get_cell_button(3, 1)->user_data, COMMAND_OPEN_PLAYER_PAGE);
    EXPECT_EQ(grid->get_cell_button(3, 1)->extra, a->player_id);

    // A minor league shows the one line.
    league->parent_league_id = 5;
    // The league now has a parent and counts as a minor league. Its transactions are still in the
    // list, so the single line comes from the league's level and not from a lack of data.
    page = show_tab(TAB_TRANSACTIONS);
    EXPECT_EQ(rows_of(page->tab_grid, 1), std::vector<std::string>{"Minor league transactions are unavailable."});
}

// The limit is tested from both sides: once where the last row is an ordinary transaction, and
// once where a new date row uses up the last place.
TEST_F(LeagueHomeTabsTest, TransactionsStopAtRow999)
{
    PLAYER *a = add_player(1, "Able");
    // 2,000 of the last week: today's thousand fill rows 2 to 999 under
    // their date and the list stops there.
    for (int k = 0; k < 1000; ++k)
        add_transaction(3, 3, a->player_id, 1);
    for (int k = 0; k < 1000; ++k)
        add_transaction(0, 7, a->player_id, 1);
    WM_GRID *grid = show_tab(TAB_TRANSACTIONS)->tab_grid;
    // Row 0, the date in row 1 and 998 of today's transactions in rows 2 to 999 make 1000 rows.
    // The other two of today and all the older ones are left out.
    EXPECT_EQ(grid->get_row_count(), 1000);
    EXPECT_EQ(cell(grid, 999, 2), "Released");

    // When the last one opens a date row it lands on row 1000.
    league->transactions.clear();
    for (int k = 0; k < 5; ++k)
        add_transaction(1, 3, a->player_id, 1);
    // Together with the date in row 1, 997 entries fill the grid up to row 998. The next, older
    // entry needs a date row at 999 and so stands at 1000 itself, which gives 1001 rows. The other
    // four older entries do not appear.
    for (int k = 0; k < 997; ++k)
        add_transaction(0, 7, a->player_id, 1);
    grid = show_tab(TAB_TRANSACTIONS)->tab_grid;
    EXPECT_EQ(cell(grid, 999, 0), "Friday, May 9th, 2031");
    EXPECT_EQ(cell(grid, 1000, 2), "Draft pick");
    EXPECT_EQ(grid->get_row_count(), 1001);
}

// Calls transaction_description directly, without a page, once for each kind from 0 to 9.
TEST_F(LeagueHomeTabsTest, EveryTransactionKindHasItsDescription)
{
    const std::string abbr2 = database->get_team_abbr(2).c_str();
    const struct {
        uint8_t kind;
        std::string text;
    } cases[] = {
        {0, "FA signing (2 years)"},           {1, "Trade (from " + abbr2 + ")"},
        {2, "Waiver pick (" + abbr2 + ")"},    {3, "Draft pick"},
        {4, "Rule 5 Draft (" + abbr2 + ")"},   {5, "Expansion draft (" + abbr2 + ")"},
        {6, "Retired"},                        {7, "Released"},
        {8, "Becomes FA"},                     {9, "Contract Ext. (2 years)"},
    };
    for (const auto &c : cases) {
        LEAGUE_TRANS transaction;
        transaction.trans_type = c.kind;
        // Both the other team and the text are set for every kind, so the cases also show which
        // kinds ignore them: "Draft pick", for one, uses neither.
        transaction.other_team_id = 2;
        transaction.text.set("2 years");
        // The kind is turned into an int for the failure message, as a uint8_t would be printed as
        // a character.
        EXPECT_EQ(transaction_description(transaction), c.text) << int(c.kind);
    }
}

// Each player stands for one case of the injury text, and the checks go by the row of his team's
// name.
TEST_F(LeagueHomeTabsTest, InjuriesListEveryTeamWithItsHurtPlayers)
{
    manage(1);
    PLAYER *starter = add_player(1, "Starter", 1, ROLE_STARTER);
    starter->injury_is_injured = 1;
    // The time left is counted in days: 14 reads as "Out, 2 weeks".
    starter->injury_left = 14;
    PLAYER *sore = add_player(1, "Sore", 4);
    sore->injury_is_injured = 1;
    // The day-to-day mark changes the wording, so 3 days left read as "Day-to-Day, 3 days" rather
    // than as "Out".
    sore->injury_dtd_injury = 1;
    sore->injury_left = 3;
    add_player(1, "Healthy", 5);
    PLAYER *healed = add_player(2, "Healed", 6);
    // He is not marked as injured, yet the days left on the list are enough to get him a row, with
    // an empty injury text.
    healed->injury_dl_left = 5;   // back, still counting down his list days
    PLAYER *done = add_player(2, "Done", 7);
    done->injury_is_injured = 1;
    // This mark wins over the days left: the text is "Career Over!" and the 200 days are not
    // shown.
    done->injury_career_ending = 1;
    done->injury_left = 200;
    PLAYER *pending = add_player(2, "Pending", 8);
    pending->injury_is_injured = 1;
    // So long a time is not turned into weeks; the text says that the diagnosis is pending.
    pending->injury_left = 1000;
    LEAGUE_HOME_PAGE *page = show_tab(TAB_INJURIES);
    WM_GRID *grid = page->tab_grid;
    // Teams by name in byte order: "AL A1 Zebras" (team 1) before
    // "AL A1 apes" (team 2).
    std::vector<std::string> rows = rows_of(grid, 1);
    const std::string team1 = database->get_team(1)->get_name_copy(true).c_str();
    const std::string team2 = database->get_team(2)->get_name_copy(true).c_str();
    // Turns a position in rows into a grid row. rows begins at grid row 1, hence the + 1, and a
    // name that is not found gives rows.size() + 1, one past the last row.
    const auto at = [&](const std::string &name) {
        return static_cast<int>(std::find(rows.begin(), rows.end(), name) - rows.begin()) + 1;
    };
    const int first = at(team1);
    // Stops the test if the team is missing, since the cell checks after it would read rows that
    // do not exist.
    ASSERT_LT(first, static_cast<int>(rows.size()) + 1);
    EXPECT_EQ(cell(grid, first + 1, 0), "SP Al Starter");
    EXPECT_EQ(cell(grid, first + 1, 1), "Out, 2 weeks");
    EXPECT_EQ(cell(grid, first + 2, 0), "2B Al Sore");
    EXPECT_EQ(cell(grid, first + 2, 1), "Day-to-Day, 3 days");
    const int second = at(team2);
    EXPECT_EQ(cell(grid, second + 1, 0), "SS Al Healed");
    EXPECT_EQ(cell(grid, second + 1, 1), "");
    EXPECT_EQ(cell(grid, second + 2, 1), "Career Over!");
    EXPECT_EQ(cell(grid, second + 3, 1), "Diagnosis pending");
    // Every team of the league has its name row, with or without players.
    int team_rows = 0;
    // Adds 1 for each team whose name row is found. A missing team gives a row past the end and
    // adds 0.
    for (int32_t id = 1; id <= 12; ++id)
        team_rows += at(database->get_team(id)->get_name_copy(true).c_str()) <= static_cast<int>(rows.size());
    EXPECT_EQ(team_rows, 12);
    // Twelve name rows and five players: Starter, Sore, Healed, Done and Pending. Healthy must not
    // have a row, or the sum would be 18.
    EXPECT_EQ(rows.size(), 12u + 5u);
    // The human team's players in red; a right click asks for the action menu.
    WM_BUTTON *button = grid->get_cell_button(first + 1, 0);
    EXPECT_EQ(button->skin_name, std::string("GRID_ENTRY_BUTTON_RED"));
    EXPECT_EQ(grid->get_cell_button(second + 1, 0)->skin_name, std::string("GRID_ENTRY_BUTTON"));
    EXPECT_EQ(button->link_word_1, COMMAND_OPEN_PLAYER_ACTION_MENU);
    EXPECT_EQ(button->link_word_2, starter->player_id);
}

// The hook in the next test captures nothing, so it stores the player numbers here. The list lives
// as long as the program, which is why the test clears it before use.
std::vector<intptr_t> &action_menu_players()
{
    static std::vector<intptr_t> players;
    return players;
}

// Sends real mouse input through the headless backend, so the path from the button's second link
// command to the global hook is covered and not just the values stored in the button.
TEST_F(LeagueHomeTabsTest, ARightClickOnAnInjuredPlayerAsksForHisActionMenu)
{
    PLAYER *hurt = add_player(1, "Hurt");
    hurt->injury_is_injured = 1;
    hurt->injury_left = 10;
    action_menu_players().clear();
    global_command_link.open_player_action_menu = [](WM_SCREEN_OBJECT *, intptr_t player_id) {
        action_menu_players().push_back(player_id);
        return PMC_NOTHING;
    };
    LEAGUE_HOME_PAGE *page = show_tab(TAB_INJURIES);
    // Team 1 comes first by name and takes row 1, so its only injured player is in row 2.
    WM_BUTTON *button = page->tab_grid->get_cell_button(2, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->get_caption(), std::string("SS Al Hurt"));
    headless->inject_mouse_move(button->x + 4, button->y + 4);
    // Press and release are handed over in separate steps with a frame between them, so that the
    // page sees the button go down before it comes up again.
    headless->inject_button(2, true);
    pump_messages();
    manager->frame();
    headless->inject_button(2, false);
    pump_messages();
    frames();
    // The hook is global and is taken back before the next check, because a failed ASSERT leaves
    // the test at once.
    global_command_link.open_player_action_menu = nullptr;
    ASSERT_FALSE(action_menu_players().empty());
    EXPECT_EQ(action_menu_players().front(), hurt->player_id);
}

// Tests the rule by itself first, on totals just inside and just outside its limits, and then the
// tab with players built to hit the same limits.
TEST_F(LeagueHomeTabsTest, MilestonesNameThePlayersCloseToARoundTotal)
{
    const struct {
        int code;
        int32_t total;
        const char *next;   // null: not listed
        int32_t needs;
    } cases[] = {
        {505, 2988, "3000 Hits", 12}, {505, 2800, nullptr, 0}, {505, 1500, nullptr, 0},
        {505, 2500, nullptr, 0},      {511, 471, "500 Home Runs", 29}, {511, 470, nullptr, 0},
        {512, 451, "500 SB", 49},     {603, 181, "200 Wins", 19},     {603, 180, nullptr, 0},
        {607, 281, "300 Saves", 19}, {607, 231, nullptr, 0},   // saves count from 251
    };
    for (const auto &c : cases) {
        const MILESTONE_STATISTIC *statistic = nullptr;
        // Looks the statistic up by its code, so the order of the table does not matter. The
        // ASSERT after the loop catches a code that is missing, before the pointer is used.
        for (const MILESTONE_STATISTIC &s : MILESTONE_STATISTICS)
            if (s.code == c.code)
                statistic = &s;
        ASSERT_NE(statistic, nullptr);
        int32_t next = 0, needs = 0;
        const bool near = near_milestone(*statistic, c.total, &next, &needs);
        EXPECT_EQ(near, c.next != nullptr) << c.code << " " << c.total;
        if (near) {
            // The label brings its own leading space, so 3000 and the label join to "3000 Hits".
            EXPECT_EQ(std::to_string(next) + statistic->label, c.next);
            EXPECT_EQ(needs, c.needs);
        }
    }

    // No one near: the header row alone.
    LEAGUE_HOME_PAGE *page = show_tab(TAB_MILESTONES);
    // Row 0 and the headings in row 1 remain even when no player is near a milestone.
    EXPECT_EQ(page->tab_grid->get_row_count(), 2);
    EXPECT_EQ(cell(page->tab_grid, 1, 3), "Milestone");

    PLAYER *veteran = add_player(1, "Veteran");
    veteran->age = 38;
    // One player near two totals gets two rows: 3000 - 2988 = 12 hits and 500 - 471 = 29 home
    // runs. The zeros for wins and saves leave him without pitching lines.
    give_career(veteran, 2988, 471, 0, 0, 0);
    // Team 0 leaves him without a club. His saves, 141 and 140 over two seasons, must be added up
    // to 281 before he is within 19 of 300.
    PLAYER *closer = add_player(0, "Closer", 1, ROLE_CLOSER);
    closer->age = 35;
    give_career(closer, 0, 0, 0, 0, 281);
    PLAYER *slow = add_player(2, "Slow");
    // 200 hits short of 3000 is too far, so he must not appear among the expected rows.
    give_career(slow, 2800, 0, 0, 0, 0);
    page = show_tab(TAB_MILESTONES);
    const std::string abbr1 = database->get_team_abbr(1).c_str();
    const std::vector<std::string> expected = {
        "Al Veteran|38|" + abbr1 + "|3000 Hits|12",
        "Al Veteran|38|" + abbr1 + "|500 Home Runs|29",
        "Al Closer|35|-|300 Saves|19",
    };
    EXPECT_EQ(rows_of(page->tab_grid, 2), expected);
    EXPECT_EQ(page->tab_grid->get_cell_button(2, 2)->extra, 1);
    EXPECT_EQ(page->tab_grid->get_cell_button(4, 2), nullptr);   // no team: a plain "-"
    EXPECT_EQ(page->tab_grid->get_cell_button(2, 0)->link_word_1, COMMAND_OPEN_PLAYER_ACTION_MENU);
}

// Checks the row arithmetic and the number formats on their own, without building a page.
TEST_F(LeagueHomeTabsTest, LeaderboardRowsFollowTheGridHeights)
{
    const struct {
        int height;
        // With rows 72 high, the filler in each case is height - computed * 72 - 20: 300 - 216 -
        // 20 = 64, and 700 - 648 - 20 = 32. At 200 only two rows would fit but three are kept, so
        // it goes down to -36. At 700 nine rows are computed and seven shown, and the filler still
        // goes by the nine.
        int computed, shown, filler;
    } cases[] = {{300, 3, 3, 64}, {200, 3, 3, -36}, {700, 9, 7, 32}};
    for (const auto &c : cases) {
        const LEADERBOARD_ROWS rows = leaderboard_rows(c.height, c.height, 72);
        EXPECT_EQ(rows.computed, c.computed) << c.height;
        EXPECT_EQ(rows.shown, c.shown) << c.height;
        EXPECT_EQ(rows.filler_height, c.filler) << c.height;
    }
    const struct {
        double value;
        int decimals;
        const char *text;
    } figures[] = {{0.312, 3, ".312"}, {1.012, 3, "1.012"}, {3.45, 2, "3.45"}, {4.26, 1, "4.3"}, {41, 0, "41"}};
    for (const auto &f : figures)
        EXPECT_EQ(leaderboard_figure_text(f.value, f.decimals), f.text) << f.value;
    // The digit after the point is the second argument as it stands, the extra outs in baseball's
    // way of writing innings, and not a decimal fraction.
    EXPECT_EQ(innings_text(123, 2), "123.2");
}

// Checks the placing of the four boards first, then what one row of them shows, and last how the
// scope setting narrows the ranking.
TEST_F(LeagueHomeTabsTest, TheFourLeaderboardsStandBesideTheTabs)
{
    manage(1);
    // Must equal the year of the season lines added below, so that they belong to the league's
    // current season.
    league->season_year = 2031;
    PLAYER *first = add_player(1, "First");
    PLAYER *second = add_player(7, "Second");
    for (PLAYER *player : {first, second}) {
        auto line = season_line<BASIC_BATTING_STATS>(player->team_id, 3, 2031);
        // Both have 120 at-bats, but the leads are crossed: First has more hits, 40 to 30, and
        // Second more home runs, 9 to 3. The home run list must therefore put Second on top,
        // against the order in which the players were added.
        line->pa = line->ab = 120;
        line->h = static_cast<int16_t>(player == first ? 40 : 30);
        line->hr = static_cast<uint8_t>(player == first ? 3 : 9);
        player->batting_lines.add(std::move(line));
    }
    LEAGUE_HOME_PAGE *page = show();
    for (WM_GRID *grid : page->leaderboard_grids)
        ASSERT_NE(grid, nullptr);
    EXPECT_EQ(cell(page->leaderboard_grids[0], 0, 0), "BATTING LEADERS");
    EXPECT_EQ(cell(page->leaderboard_grids[3], 0, 0), "TEAM PITCHING LEADERS");
    // The two columns sit right of the tab panel, the lower ones from half
    // the height down to one pixel above the scores box.
    WM_GRID *tabs = page->tab_grid;
    // x + width - 1 is the last pixel column of the panel, so the board must begin to the right of
    // it. The checks below use the same form for the second column and the lower row.
    EXPECT_GT(page->leaderboard_grids[0]->x, tabs->x + tabs->width - 1);
    EXPECT_GT(page->leaderboard_grids[2]->x, page->leaderboard_grids[0]->x + page->leaderboard_grids[0]->width - 1);
    EXPECT_GT(page->leaderboard_grids[1]->y, page->leaderboard_grids[0]->y + page->leaderboard_grids[0]->height - 1);
    EXPECT_EQ(page->leaderboard_grids[1]->y + page->leaderboard_grids[1]->height, tabs->y + tabs->height);
    EXPECT_EQ(page->leaderboard_grids[3]->y + page->leaderboard_grids[3]->height, tabs->y + tabs->height);

    // Home runs: the list of two players, the leader's picture and his line
    // first, the human team's leader in red.
    const auto home_run_lines = [&](LEAGUE_HOME_PAGE *shown) {
        WM_GRID *grid = shown->leaderboard_grids[0];
        if (!grid->get_cell_object(2, 2))
            return std::vector<std::string>{};
        std::vector<std::string> texts = item_texts(grid->get_cell_object(2, 2));
        EXPECT_NE(dynamic_cast<WM_IMAGE *>(grid->get_cell_object(2, 0)), nullptr);
        return texts;
    };
    const std::string abbr1 = database->get_team_abbr(1).c_str(), abbr7 = database->get_team_abbr(7).c_str();
    EXPECT_EQ(home_run_lines(page),
              (std::vector<std::string>{"Home Runs", "A. Second (" + abbr7 + ")", "9", "A. First (" + abbr1 + ")",
                                        "3"}));
    WM_SCRIPT *area = dynamic_cast<WM_SCRIPT *>(page->leaderboard_grids[0]->get_cell_object(2, 2));
    ASSERT_NE(area, nullptr);
    std::vector<WM_BUTTON *> buttons;
    // Collects only the buttons, in the order of the lines: the heading and the figures are other
    // kinds of widgets. Button 0 is Second of team 7, and button 1 is First of the human team 1,
    // hence red.
    for (WM_SCREEN_OBJECT *child : children(area))
        if (auto *button = dynamic_cast<WM_BUTTON *>(child))
            buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->skin_name, std::string("GRID_ENTRY_BUTTON"));
    EXPECT_EQ(buttons[1]->skin_name, std::string("GRID_ENTRY_BUTTON_RED"));
    EXPECT_EQ(buttons[1]->link_word_1, COMMAND_OPEN_PLAYER_ACTION_MENU);

    // Scope 1 ranks only the second sub league (teams 7 to 12).
    league_home_settings.leaderboard_scope = 1;
    // The page is shown again to take up the new scope. First plays for team 1, outside teams 7 to
    // 12, so only Second's line is left.
    page = show();
    EXPECT_EQ(home_run_lines(page), (std::vector<std::string>{"Home Runs", "A. Second (" + abbr7 + ")", "9"}));
}

}  // namespace
