// money_strategy_options_test.cpp - the financial and strategy tabs of the
// league options page on a running game: which rows show for which league
// and season, what typing and choosing stores and changes beside, the
// average team's projection and its refresh, the era and totals imports,
// the questions and the page's effects on the teams.
#include "league_options_fixture.h"

#include <cstring>

#include "model/links/ai.h"
#include "pages/options/financial_options.h"
#include "pages/options/strategy_options.h"
#include "setup/new_game/new_game_options.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/calendar_date.h"

namespace {

// Drives the two option tabs through their widgets and compares what the page shows with what the
// league stores. The lookups go through the grids the page shows at the moment of the call, so a
// widget is found again after each rebuild instead of being kept. Changes travel as a user's
// would: a helper alters the widget, then hands it to the page with its id, and the test reads the
// league's fields or the grid text. Rows are fixed when a tab is opened or rebuilt, so league
// fields written directly go in before open.
class MoneyStrategyOptionsTest : public LeagueOptionsPageTest {
protected:
    // The text of every cell of the option grid, row by row.
    std::string grid_text()
    {
        // Each cell text is closed with a bar, and both shows and shown_money rely on it. A text
        // searched by shows must therefore run to the end of a cell, though it may begin inside
        // one.
        std::string text;
        for (const WM_GRID *grid : shown_grids())
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                    if (const auto *script = dynamic_cast<const WM_SCRIPT *>(grid->get_cell_object(row, column)))
                        text += std::string(script->get_text()) + "|";
        return text;
    }
    bool shows(const std::string &text) { return grid_text().find(text + "|") != std::string::npos; }
    // The widget of id (a page command's widget: its command as user data).
    template <typename WIDGET>
    WIDGET *widget(int32_t id, bool page_command = false)
    {
        // Returns the first match in row order, or null when no shown grid has one, which the
        // tests also use to prove that a row is hidden. The cast skips empty cells and widgets of
        // another kind, so a label carrying the same id does not get in the way.
        for (const WM_GRID *grid : shown_grids())
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_row_cell_count(row); ++column) {
                    WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column);
                    auto *object = dynamic_cast<WIDGET *>(cell);
                    if (!object)
                        continue;
                    intptr_t data = cell->user_data, extra = cell->extra;
                    // A list box keeps its id and command in its own two fields, so these replace
                    // the values read from the general cell fields before the comparison.
                    if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(cell)) {
                        data = list->list_user_data;
                        extra = list->list_extra;
                    }
                    if ((page_command ? data : extra) == id)
                        return object;
                }
        return nullptr;
    }
    std::vector<std::string> captions(int32_t id)
    {
        // The caption can be read just for the selected item, so the loop selects one after
        // another and leaves the last one selected. Nothing is fired, so the page is not told of
        // these selections. A missing list gives an empty result.
        std::vector<std::string> all;
        WM_LIST_BOX *list = widget<WM_LIST_BOX>(id);
        for (int i = 0; list && i < list->item_count(); ++i) {
            list->select_index(i, true);
            all.push_back(list->get_caption());
        }
        return all;
    }
    void type(int32_t id, const char *text)
    {
        // A failed assertion leaves this helper but not the test that called it; the id is printed
        // to tell which row was missing.
        WM_TEXT_EDIT *edit = widget<WM_TEXT_EDIT>(id);
        ASSERT_NE(edit, nullptr) << id;
        edit->set_text(text);
        fire(edit, id);
    }
    void choose(int32_t id, intptr_t value)
    {
        WM_LIST_BOX *list = widget<WM_LIST_BOX>(id);
        ASSERT_NE(list, nullptr) << id;
        // The value has to be among the list's items, otherwise the helper stops here and the page
        // receives nothing.
        ASSERT_TRUE(list->select_item_by_value(value, true)) << id << " " << value;
        fire(list, id);
    }
    void tick(int32_t id, bool on)
    {
        WM_CHECK_BOX *box = widget<WM_CHECK_BOX>(id);
        ASSERT_NE(box, nullptr) << id;
        box->set_checked(on);
        fire(box, id);
    }
    // A page command's drop-down chosen, as the list sends it.
    int choose_command(int32_t command, intptr_t value)
    {
        // An EXPECT with an early return stands here because ASSERT works only in functions
        // returning void. The result is otherwise what act makes of the page's answer, and -1
        // means that the list was not found.
        WM_LIST_BOX *list = widget<WM_LIST_BOX>(command, true);
        EXPECT_NE(list, nullptr) << command;
        if (!list)
            return -1;
        list->select_item_by_value(value, true);
        return act(page()->handle(list, command, 0));
    }
    std::string shown_money(const char *label)
    {
        // The amount is the cell that follows the label: with "Average Profit|$5|" the key ends
        // after the first bar and the text up to the next bar, "$5", is returned. A label that is
        // not shown gives an empty string, so callers can tell a missing row from an amount.
        const std::string text = grid_text(), key = std::string(label) + "|";
        const size_t at = text.find(key);
        if (at == std::string::npos)
            return "";
        const size_t start = at + key.size();
        return text.substr(start, text.find('|', start) - start);
    }
};

TEST_F(MoneyStrategyOptionsTest, TheFinancialRowsFollowTheLeagueAndTheSeason)
{
    const int32_t minor_id = add_league(major_id, 3);
    struct CASE {
        const char *name;
        int32_t league_id;
        uint8_t financials;
        std::vector<const char *> present, absent;
    };
    const std::vector<CASE> cases = {
        {"major", major_id, 1,
         {"IMPORT FINANCIAL SETTINGS", "Average Ticket Price", "FINANCIAL & FREE AGENCY SETTINGS",
          "Changes can only be made in the preseason.", "TEAM REVENUE SETTINGS", "TEAM EXPENSES & SALARY SETTINGS",
          "Super Star Quality Player typical Salary", "Average Profit"},
         {"Minor Leagues do not support financials", "Remaining Salary owed if Player is cut"}},
        {"no financials", major_id, 0,
         {"Select which settings to import", "Average Attendance per Game"},
         {"Average Ticket Price", "Minimum Service Years for Free Agency", "TEAM REVENUE SETTINGS",
          "FINANCIAL SETUP SUMMARY & PROJECTIONS"}},
        {"minor", minor_id, 1,
         {"FINANCIAL SETTINGS", "Minor Leagues do not support financials", "Minimum Service Years for Free Agency",
          "Cash Maximum"},
         {"FINANCIAL & FREE AGENCY SETTINGS"}},
        {"minor without financials", minor_id, 0, {"Minor Leagues do not support financials"},
         {"Minimum Service Years for Free Agency"}},
    };
    // Each case writes the financials flag into its own league before the tab opens. The second
    // case leaves the major league's flag at 0, so it has to go back to 1 before the season checks
    // below.
    for (const CASE &each : cases) {
        SCOPED_TRACE(each.name);
        league(each.league_id)->rules_financials = each.financials;
        open(each.league_id, SETUP_TAB_FINANCIALS);
        for (const char *text : each.present)
            EXPECT_TRUE(shows(text)) << text << "\n" << grid_text();
        for (const char *text : each.absent)
            EXPECT_FALSE(shows(text)) << text;
    }
    // Once the season has begun the service-year rows grey; the revenue and
    // international rows stay editable.
    major()->rules_financials = 1;
    major()->league_state = LEAGUE_STATE_REGULAR_SEASON;
    open(major_id, SETUP_TAB_FINANCIALS);
    // Of these four lists just 1068 and 1039 may stay enabled; all four must still be present,
    // since greying is not hiding.
    for (int32_t id : {1027, 1029, 1068, 1039}) {
        const WM_LIST_BOX *list = widget<WM_LIST_BOX>(id);
        ASSERT_NE(list, nullptr) << id;
        EXPECT_EQ(list->is_enabled(), id == 1068 || id == 1039) << id;
    }
    for (int32_t id : {1026, 1018, 1019, 1028, 1064}) {
        const WM_CHECK_BOX *box = widget<WM_CHECK_BOX>(id);
        ASSERT_NE(box, nullptr) << id;
        // The enabled state is asked of the button inside the check box; 1064 is the one expected
        // to remain usable.
        EXPECT_EQ(box->box_button()->is_enabled(), id == 1064) << id;
    }
}

TEST_F(MoneyStrategyOptionsTest, TypedAndChosenValuesStoreWithTheirDependentRules)
{
    LEAGUE &l = *major();
    open(major_id, SETUP_TAB_FINANCIALS);
    // The share is held within 0 to 100: 150 is stored as 100 and -5 as 0. Text without a number,
    // as in the attendance row below, is stored as 0.
    type(1036, "150");
    EXPECT_EQ(l.visiting_gate_share, 100);
    type(1036, "-5");
    EXPECT_EQ(l.visiting_gate_share, 0);
    type(1025, "lots");
    EXPECT_EQ(l.rules_average_attendance, 0);

    // Free agency 6 to 3 pulls arbitration at 3 down to 2.
    choose(1027, 3);
    EXPECT_EQ(l.rules_fa_minimum_years, 3);
    EXPECT_EQ(l.rules_salary_arbitration_minimum_years, 2);
    // The arbitration list offers the years below the free agency minimum, so a minimum of 3 ends
    // it at "2 Years".
    EXPECT_EQ(captions(1029), (std::vector<std::string>{"No Arbitration", "1 Year", "2 Years"}));
    // "No Free Agency" leaves no arbitration and hides the leaving rows.
    l.rules_salary_arbitration_minimum_years = 3;
    // Arbitration was set to 3 directly just before, so the 0 read afterwards must come from this
    // choice and not from the earlier one.
    choose(1027, 0);
    EXPECT_EQ(l.rules_salary_arbitration_minimum_years, 0);
    EXPECT_EQ(widget<WM_CHECK_BOX>(1019), nullptr);
    EXPECT_EQ(widget<WM_CHECK_BOX>(1028), nullptr);
    EXPECT_EQ(captions(1029), (std::vector<std::string>{"No Arbitration", "1 Year"}));

    // Arbitration is still 0 from the step above. The 3 expected after unticking is thus written
    // by the untick itself and is not the value held before the tick.
    l.rules_fa_minimum_years = 6;
    tick(1064, true);
    EXPECT_EQ(l.rules_fa_minimum_years, 0);
    EXPECT_EQ(l.rules_salary_arbitration_minimum_years, 0);
    for (int32_t id : {1065, 1066, 1067})
        EXPECT_NE(widget<WM_LIST_BOX>(id), nullptr) << id;
    tick(1064, false);
    EXPECT_EQ(l.rules_fa_minimum_years, 6);
    EXPECT_EQ(l.rules_salary_arbitration_minimum_years, 3);
    EXPECT_EQ(widget<WM_LIST_BOX>(1065), nullptr);

    // One percentage, shown under the label of the sharing chosen.
    type(1056, "33");
    // The percentage is typed before the sharing is chosen, so the check covers the rebuild as
    // well: the edit looked up afterwards must show 33 again under its new label.
    choose(1039, 2);
    EXPECT_TRUE(shows("Shared Percentage of Income:"));
    EXPECT_FALSE(shows("Soft Cap (% of average payroll):"));
    EXPECT_EQ(std::string(widget<WM_TEXT_EDIT>(1056)->get_text()), "33");
    EXPECT_EQ(l.revenue_share_percent, 33);
}

TEST_F(MoneyStrategyOptionsTest, InternationalCaptionsCountTheLeaguesTeams)
{
    const int32_t big_id = add_league(0, 1, 30);
    // The numbers in the captions are worked out from the team count, so the count is asserted
    // first. With 30 teams the default of 6 per year comes to one player for five teams.
    ASSERT_EQ(league(big_id)->count_teams(-1), 30);
    open(big_id, SETUP_TAB_FINANCIALS);
    EXPECT_EQ(captions(1068), (std::vector<std::string>{"None", "Few (2 per year)", "Default (6 per year)",
                                                        "More (12 per year)", "A Lot (30 per year)"}));
    const LEAGUE empty;
    // A league that was given no teams must yield 0 from the same calculation.
    EXPECT_EQ(international_free_agents_per_year(empty), 0);
}

TEST_F(MoneyStrategyOptionsTest, TheSummaryProjectsOnRebuildAndWaitsForTheInauguralDraft)
{
    LEAGUE &l = *major();
    world().use_scouts = 0;
    open(major_id, SETUP_TAB_FINANCIALS);
    EXPECT_EQ(widget<WM_TEXT_EDIT>(1046), nullptr);   // no scouting budget row
    const std::string payroll = shown_money("Average Player Payroll");
    ASSERT_FALSE(payroll.empty()) << grid_text();
    // The expected text passes through the database's own money format, so the comparison holds
    // whatever currency or scale is set.
    EXPECT_EQ(payroll, std::string(database->format_money(project_financial_summary(l).payroll).c_str()));
    type(467, "40000000");
    // The typed salary reaches the league at once, while the summary keeps the figures of its last
    // build. Storing and projecting are separate steps, and the refresh command joins them.
    EXPECT_EQ(l.rules_player_salary[7], 40000000);
    EXPECT_EQ(shown_money("Average Player Payroll"), payroll);   // not before "Refresh"
    command(NEW_GAME_REFRESH_COMMAND);
    EXPECT_NE(shown_money("Average Player Payroll"), payroll);

    // No income at all: the profit shows its minus sign.
    for (int32_t id : {1031, 1032, 1033})
        type(id, "0");
    type(1025, "0");
    command(NEW_GAME_REFRESH_COMMAND);
    // Makes sure the projection really is a loss before the sign is looked for; otherwise a
    // missing minus would say nothing about the display.
    ASSERT_LT(project_financial_summary(l).profit, 0);
    EXPECT_NE(shown_money("Average Profit").find('-'), std::string::npos) << shown_money("Average Profit");

    // An event dated one day ahead makes the draft still pending. The tab is opened again because
    // the summary rows are chosen while the page is built.
    CALENDAR_DATE tomorrow = world().current_date;
    tomorrow.add_days(1);
    world().add_league_event(tomorrow, 1, major_id, "Inaugural Draft");
    open(major_id, SETUP_TAB_FINANCIALS);
    EXPECT_TRUE(shows("Please finish inaugural draft first!"));
    EXPECT_FALSE(shows("Average Team Revenue"));
}

TEST_F(MoneyStrategyOptionsTest, TheDevelopmentBudgetRecomputesTheTeamsAtOnce)
{
    // A budget of 1 fits neither result checked below, so a team the page skipped would fail the
    // first comparison with 0.
    for (TEAM *team : teams_of(*major()))
        team->finances.development_budget = 1;
    open(major_id, SETUP_TAB_FINANCIALS);
    type(1034, "0");
    for (TEAM *team : teams_of(*major()))
        EXPECT_EQ(team->finances.development_budget, 0);
    type(1034, "6000000");
    for (TEAM *team : teams_of(*major())) {
        // Teams need not get the typed amount itself: for 6000000 the accepted span runs from half
        // of it, 3000000, to three times it, 18000000.
        EXPECT_GE(team->finances.development_budget, 3000000);
        EXPECT_LE(team->finances.development_budget, 18000000);
    }
}

TEST_F(MoneyStrategyOptionsTest, TheFinancialImportRunsAtOnceTheStrategyImportAsksFirst)
{
    LEAGUE &l = *major();
    l.historical_year = 1990;
    // A copy of the whole structure, taken before either import, so that a change to any tendency
    // shows in the byte comparisons below.
    const LEAGUE::STRATEGY_TENDENCIES kept = l.strategy;
    open(major_id, SETUP_TAB_FINANCIALS);
    EXPECT_EQ(choose_command(SETUP_FINANCIAL_IMPORT_COMMAND, 0), 4);
    EXPECT_EQ(box_text(), "Operation complete!");
    close_dialogs();

    open(major_id, SETUP_TAB_STRATEGY);
    // Choosing a year here merely brings up the question; the import itself belongs to the command
    // confirmed next.
    choose_command(NEW_GAME_SETTINGS_YEAR_COMMAND, 0);
    EXPECT_NE(box_text().find("ARE YOU SURE?"), std::string::npos) << box_text();
    close_dialogs();
    EXPECT_EQ(confirm(NEW_GAME_SETTINGS_IMPORT_COMMAND), 4);
    EXPECT_EQ(box_text(), "Operation complete!");
    close_dialogs();
    EXPECT_EQ(std::memcmp(&kept, &l.strategy, sizeof kept), 0);

    // A modern year keeps the tendencies; the league's own year stays.
    choose_command(NEW_GAME_SETTINGS_YEAR_COMMAND, 2011);
    close_dialogs();
    confirm(NEW_GAME_SETTINGS_IMPORT_COMMAND);
    close_dialogs();
    EXPECT_EQ(std::memcmp(&kept, &l.strategy, sizeof kept), 0);
    EXPECT_EQ(l.historical_year, 1990);
}

TEST_F(MoneyStrategyOptionsTest, RotationRowsManageEveryComputerRoster)
{
    // Static because a lambda without captures can still reach it. The separate assignment clears
    // the count when the test is repeated in one process, as the initializer runs once.
    static int managed = 0;
    managed = 0;
    AI_ROSTER_MOVES_LINK recording{};
    // Counts just the calls with mode 1 and option 0: the condition adds 1 when it holds and 0
    // otherwise.
    recording.manage_roster = [](TEAM *, bool, int mode, int option) { managed += mode == 1 && option == 0; };
    install_ai_roster_moves_link(&recording);
    open(major_id, SETUP_TAB_STRATEGY);
    choose(3003, 4);
    EXPECT_EQ(major()->strategy.strategy_rotation_size, 4);
    // The number of calls depends on how many teams the fixture has, so the first count becomes
    // the unit: a second rotation change must double it, and an unrelated tendency must leave it
    // there.
    const int after_size = managed;
    EXPECT_GT(after_size, 0);
    choose(3078, 2);
    EXPECT_EQ(major()->strategy.strategy_rotation_mode, 2);
    EXPECT_EQ(managed, 2 * after_size);
    choose(3007, 2);   // the other tendencies only store
    EXPECT_EQ(managed, 2 * after_size);
    // The link points at a local of this test, so it has to be taken out before the test ends.
    install_ai_roster_moves_link(nullptr);
}

TEST_F(MoneyStrategyOptionsTest, TotalsAndModifiersStoreAsTyped)
{
    LEAGUE &l = *major();
    open(major_id, SETUP_TAB_STRATEGY);
    // Plate appearances are the sum of these three totals. Typing 5500 at-bats gives 5500 + 500 +
    // 50 = 6050, then 400 walks give 5950 and 60 hit batters 5960.
    l.league_totals_ab = 5000;
    l.league_totals_bb = 500;
    l.league_totals_hp = 50;
    type(3015, "5500");
    EXPECT_EQ(l.league_totals_pa, 6050);
    type(3020, "400");
    EXPECT_EQ(l.league_totals_pa, 5950);
    type(3021, "60");
    EXPECT_EQ(l.league_totals_pa, 5960);
    // Typed hits are stored alone; the average on balls in play is not worked out again from them,
    // so the two are compared exactly.
    const double babip = l.league_totals_babip;
    type(3016, "1400");
    EXPECT_EQ(l.league_totals_h, 1400);
    EXPECT_EQ(l.league_totals_babip, babip);
    type(3024, "abc");
    EXPECT_EQ(l.league_totals_mod_h, 0.0);

    // A position's range and error modifiers go by its position number.
    WM_TEXT_EDIT *range = widget<WM_TEXT_EDIT>(NEW_GAME_POSITION_RANGE_COMMAND, true);   // the pitcher's first
    ASSERT_NE(range, nullptr);
    // The position number sits in the widget's extra field and is also passed to handle as its
    // last argument; it is the index of the modifier that gets stored.
    ASSERT_EQ(range->extra, 1);
    range->set_text("1.250");
    act(page()->handle(range, NEW_GAME_POSITION_RANGE_COMMAND, 1));
    EXPECT_DOUBLE_EQ(l.position_range_modifiers[1], 1.25);

    // Three values away from 1.0 show how far the reset reaches: the home run modifier returns to
    // 1.0, while the two engine modifiers and the typed position range stay.
    l.engine_mod_outfield_assists = 0.7;
    l.engine_mod_line_drive_dp = 0.8;
    l.league_totals_mod_hr = 0.5;
    command(3068);
    EXPECT_NE(box_text().find("default values"), std::string::npos) << box_text();
    close_dialogs();
    EXPECT_EQ(confirm(3069), 4);
    EXPECT_DOUBLE_EQ(l.league_totals_mod_hr, 1.0);
    EXPECT_DOUBLE_EQ(l.engine_mod_outfield_assists, 0.7);
    EXPECT_DOUBLE_EQ(l.engine_mod_line_drive_dp, 0.8);
    EXPECT_DOUBLE_EQ(l.position_range_modifiers[1], 1.25);
}

TEST_F(MoneyStrategyOptionsTest, TheStrategyRowsFollowTheLeague)
{
    const int32_t minor_id = add_league(major_id, 3);
    // Created like the minor league, then cut from its parent and tied to the major league through
    // the feeder field, which makes it a third kind of league for the tab.
    const int32_t feeder_id = add_league(major_id, 9);
    league(feeder_id)->parent_league_id = 0;
    league(feeder_id)->fed_league_id = static_cast<int16_t>(major_id);
    open(major_id, SETUP_TAB_STRATEGY);
    EXPECT_TRUE(shows("Batting Contact"));
    EXPECT_NE(widget<WM_BUTTON>(SETUP_AUTO_CALC_COMMAND, true), nullptr);
    EXPECT_NE(widget<WM_CHECK_BOX>(3045), nullptr);

    open(minor_id, SETUP_TAB_STRATEGY);
    EXPECT_FALSE(shows("Batting Contact"));
    EXPECT_TRUE(shows("SABERMETRIC PLAYER CREATION MODIFIERS"));
    ASSERT_NE(widget<WM_CHECK_BOX>(3045), nullptr);
    EXPECT_TRUE(widget<WM_CHECK_BOX>(3045)->box_button()->is_enabled());
    // Under a parent that adjusts its totals the engine switch is greyed.
    major()->auto_adjust_totals_modifiers = 1;
    open(minor_id, SETUP_TAB_STRATEGY);
    EXPECT_FALSE(widget<WM_CHECK_BOX>(3045)->box_button()->is_enabled());
    open(feeder_id, SETUP_TAB_STRATEGY);
    // The major league still adjusts its totals here, yet the feeder league lacks the row
    // altogether instead of showing it greyed.
    EXPECT_EQ(widget<WM_CHECK_BOX>(3045), nullptr);

    // No calibration once the season runs, nor before an inaugural draft.
    struct CASE {
        uint8_t state;
        int32_t draft_type;
        bool button;
    };
    for (const CASE &each : {CASE{LEAGUE_STATE_SPRING_TRAINING, 0, true}, CASE{LEAGUE_STATE_REGULAR_SEASON, 0, false},
                             CASE{LEAGUE_STATE_OFFSEASON, 0, false}, CASE{LEAGUE_STATE_PRESEASON, 1, false}}) {
        // Both fields are set in each round, so no case inherits the draft type of the one before.
        // The last case differs from a plain preseason by its pending draft type alone.
        major()->league_state = each.state;
        major()->next_draft_type = each.draft_type;
        open(major_id, SETUP_TAB_STRATEGY);
        EXPECT_EQ(widget<WM_BUTTON>(SETUP_AUTO_CALC_COMMAND, true) != nullptr, each.button)
            << int(each.state) << " " << each.draft_type;
    }
}

TEST_F(MoneyStrategyOptionsTest, TotalsFromAYearKeepAFictionalLeaguesYear)
{
    LEAGUE &l = *major();
    major()->league_state = LEAGUE_STATE_REGULAR_SEASON;   // no calibration seasons here
    l.historical_year = 2012;
    open(major_id, SETUP_TAB_STRATEGY);
    choose_command(SETUP_TOTALS_YEAR_COMMAND, 1950);
    EXPECT_EQ(box_text(), "Operation complete!");
    close_dialogs();
    // With the historical flag not set by this test, the chosen year becomes the league's own:
    // 2012 turns into 1950. Once the flag is set below, importing from 1930 leaves 1960 in place.
    EXPECT_EQ(l.historical_year, 1950);
    EXPECT_GT(l.league_totals_ab, 0);
    EXPECT_EQ(l.league_totals_pa, l.league_totals_ab + l.league_totals_bb + l.league_totals_hp);
    l.historical_league = 1;
    l.historical_year = 1960;
    open(major_id, SETUP_TAB_STRATEGY);
    choose_command(SETUP_TOTALS_YEAR_COMMAND, 1930);
    close_dialogs();
    EXPECT_EQ(l.historical_year, 1960);
}

}  // namespace
