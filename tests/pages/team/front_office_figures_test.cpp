// front_office_figures_test.cpp - the Front Office tabs' figures on the
// money league, checked against hand sums: the budget column, the funds
// for free agents and extensions, the season overviews, the ranks, the
// owner's traits, the graph points, the attendance and the cost ranks.
#include "pages/team/finances_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/money/affordability.h"
#include "ai/money/budget.h"
#include "ai/money/payroll.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/stat_splits.h"
#include "panels/widgets/profile_grid.h"
#include "pages/team/advanced_info_view.h"
#include "pages/team/graphs_view.h"
#include "support/money_league.h"

namespace {

// googletest builds a new fixture for each TEST_F, so a test may change money, rules and games
// freely without affecting the next one.
class FrontOfficeFigures : public MoneyFixture {
protected:
    // The parts add up to 16,500,000 spent: 10,000,000 players, 2,000,000 staff, 1,000,000
    // scouting, 3,000,000 development and 500,000 draft. The 200,000 of bonuses is already within
    // the player expenses and is not added again.
    FrontOfficeFigures()
    {
        TEAM_FINANCES &money = top->finances;
        money.budget = 50000000;
        money.player_expenses = 10000000;
        money.staff_expenses = 2000000;
        money.scouting_budget = 1000000;
        money.development_budget = 3000000;
        money.draft_budget = 500000;
        money.draft_bonus_expenses = 200000;
        money.cash = 4000000;
        // This salary and the manager's are multiples of 162, so the share for the remaining games
        // comes out even.
        signed_player(top, 16200000);
        COACH *manager = add_coach();
        manager->contract_salary = 1620000;
        top->manager = manager->player_id;
        top->g = 81;
    }
    // Expected amounts go through the pages' own formatter, so these checks compare values. The
    // wording of an amount is tested only where a literal such as "$3,800,000" stands.
    static std::string money(int64_t amount) { return finance_money_text(amount); }
    // The row of that label, else the first whose label starts so; -1 when none.
    static int row_of(const FINANCE_ROWS &rows, const std::string &label)
    {
        // The exact label is tried over all rows first. Otherwise "Total Expenses" would stop at
        // the earlier "Total Expenses to Date". Unused rows are skipped in both passes.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].used && rows[i].label == label)
                return static_cast<int>(i);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].used && rows[i].label.rfind(label, 0) == 0)
                return static_cast<int>(i);
        return -1;
    }
    // The last cell of that row: its value.
    static std::string value_of(const FINANCE_ROWS &rows, const std::string &label)
    {
        // The last cell is taken because ranked rows hold the rank in their first cell and the
        // figure behind it. "(none)" tells a missing row or a row without cells from one whose
        // text is empty.
        const int row = row_of(rows, label);
        if (row < 0 || rows[static_cast<size_t>(row)].cells.empty())
            return "(none)";
        return rows[static_cast<size_t>(row)].cells.back().text;
    }
    // Gives the full label for a prefix, so a test can see what was appended, such as "(Cap)" or a
    // year.
    static std::string label_of(const FINANCE_ROWS &rows, const std::string &label)
    {
        const int row = row_of(rows, label);
        return row < 0 ? "(none)" : rows[static_cast<size_t>(row)].label;
    }
    // The budget is set to ten times the attendance, so a figure shows which field it was read
    // from: 2024 in attendance gives 20,240 in budget. The team owns the season; the returned
    // pointer only refers to it.
    TEAM_HISTORY *add_season(TEAM *team, int32_t year, int32_t attendance)
    {
        auto season = std::make_unique<TEAM_HISTORY>();
        season->year = year;
        season->pct = 0.5;
        season->finances.attendance = attendance;
        season->finances.budget = attendance * 10;
        TEAM_HISTORY *kept = season.get();
        team->history.add(std::move(season));
        return kept;
    }
    void add_home_game(TEAM *home, int16_t game_type, int32_t attendance, bool played = true)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = home->league_id;
        game->home_team = home->team_id;
        // The opponent is the rival, or the top team when the rival is at home, so no team plays
        // itself.
        game->away_team = rival->team_id == home->team_id ? top->team_id : rival->team_id;
        game->game_type = game_type;
        game->played = played ? 1 : 0;
        game->attendance = attendance;
        game->day = 1;
        game->month = 5;
        game->year = 2025;
        loaded.world->add_scheduled_game(std::move(game));
    }
};

TEST(FrontOfficeRanks, EqualValuesShareTheBetterRank)
{
    // Largest first the order is 100, 90, 70, 70, 50. A rank is one more than the number of
    // strictly better teams: two teams beat the 70s, so both are t-3rd, and four beat the 50, so
    // it is 5th. Team 9 is not in the list and gets an empty text.
    const std::vector<TEAM_VALUE> values = {{1, 90}, {2, 70}, {3, 70}, {4, 50}, {5, 100}};
    struct CASE {
        int32_t team_id;
        bool largest_first;
        const char *text;
    } cases[] = {{5, true, "1st"}, {2, true, "t-3rd"}, {3, true, "t-3rd"}, {4, true, "5th"},
                 {1, true, "2nd"}, {4, false, "1st"}, {3, false, "t-2nd"}, {1, false, "4th"}, {5, false, "5th"},
                 {9, true, ""}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "team " << c.team_id << (c.largest_first ? " largest" : " cheapest"));
        EXPECT_EQ(team_rank_text(rank_team_value(values, c.team_id, c.largest_first)), c.text);
    }
    // Two tied for 2nd, then 4th; a team alone is 1st.
    const std::vector<TEAM_VALUE> four = {{1, 9}, {2, 5}, {3, 5}, {4, 1}};
    EXPECT_EQ(team_rank_text(rank_team_value(four, 4, true)), "4th");
    EXPECT_EQ(team_rank_text(rank_team_value({{7, 0}}, 7, true)), "1st");
    // Without a divisor the cost sorts after every real cost.
    const std::vector<TEAM_VALUE> costs = {{1, cost_per(1000, 0)}, {2, cost_per(1000, 4)}, {3, cost_per(1000, -2)}};
    EXPECT_EQ(team_rank_text(rank_team_value(costs, 2, false)), "1st");
    EXPECT_EQ(team_rank_text(rank_team_value(costs, 1, false)), "t-2nd");
}

TEST_F(FrontOfficeFigures, BudgetColumnMatchesHandSums)
{
    // 17,820,000 for players and manager together; half of it, 8,910,000, is still to be paid
    // after 81 games.
    const int64_t payrolls = 16200000 + 1620000;
    FINANCE_ROWS rows = budget_information_rows(top);
    EXPECT_EQ(rows[0].label, "BUDGET INFORMATION");
    EXPECT_EQ(value_of(rows, "Current Budget"), money(50000000));
    EXPECT_EQ(value_of(rows, "Total Expenses to Date"), money(16500000));
    EXPECT_EQ(value_of(rows, "Remaining Expenses"), money(payrolls / 2));   // 81 of 162 games
    // 50,000,000 - 16,500,000 - 8,910,000 = 24,590,000. The 4,000,000 in cash is added only for
    // the free agent funds, which gives 28,590,000.
    const int64_t room = 50000000 - 16500000 - payrolls / 2;
    EXPECT_EQ(get_remaining_budget(top, nullptr, false), room);
    // Rows 4 and 7 both carry this figure and are read by index, so inserting a row into the
    // column shifts these checks.
    EXPECT_EQ(rows[4].cells[1].text, money(room));
    EXPECT_STREQ(rows[4].cells[1].style, "GRID_ENTRY_GREEN_RIGHT");
    EXPECT_EQ(rows[7].cells[1].text, money(room));
    EXPECT_EQ(value_of(rows, "$ for Free Agents"), money(room + 4000000));
    EXPECT_EQ(label_of(rows, "$ for Free Agents"), "$ for Free Agents");
    // The summary's figure agrees.
    EXPECT_EQ(finance_cell_text(financial_summary_rows(top), 3, 0), money(room + 4000000));
    // The sum rules stand under the remaining expenses and offered contracts.
    EXPECT_TRUE(rows[3].rule_below);
    EXPECT_TRUE(rows[9].rule_below);

    // The owner decides: no second cash row, no cash in the extensions.
    top->projected_budget = 40000000;   // a fixed budget for next season
    const int64_t next_payroll = get_next_season_payroll(top, false);
    EXPECT_EQ(value_of(budget_information_rows(top), "Projected Budget 2026"), money(40000000));
    // What next season's budget leaves after manager, draft bonuses, draft, development, scouting
    // and payroll. Being a lambda, it asks for the projected budget again on each use, after the
    // owner rule has changed. The int64_t start keeps the subtraction wide.
    auto committed = [&] {
        return int64_t{get_projected_budget(top)} - 1620000 - 200000 - 500000 - 3000000 - 1000000 - next_payroll;
    };
    major->rules_owner_decides_budget = 1;
    rows = budget_information_rows(top);
    // With the rule on, the one cash row stands at index 8 and the payroll at 13. With it off, a
    // second cash row takes 13 and moves the payroll to 14.
    EXPECT_EQ(row_of(rows, "Cash"), 8);
    EXPECT_EQ(row_of(rows, "Projected Payroll "), 13);
    EXPECT_EQ(value_of(rows, "$ for Extensions"), money(committed()));
    major->rules_owner_decides_budget = 0;
    rows = budget_information_rows(top);
    // Read by index because row_of would return the first cash row, at 8.
    EXPECT_EQ(rows[13].label, "Cash");
    EXPECT_EQ(row_of(rows, "Projected Payroll "), 14);
    EXPECT_EQ(value_of(rows, "$ for Extensions"), money(committed() + 4000000));
    EXPECT_EQ(value_of(rows, "Proj. Misc. Expenses"), money(1620000 + 200000 + 500000 + 3000000 + 1000000));

    // In the offseason the whole payrolls remain.
    major->league_state = LEAGUE_STATE_OFFSEASON;
    // The team still has 81 games on record here, so it is the league state and not the game count
    // that turns 8,910,000 into the full 17,820,000.
    EXPECT_EQ(value_of(budget_information_rows(top), "Remaining Expenses"), money(payrolls));
}

TEST_F(FrontOfficeFigures, TheSalaryCapLimitsTheFunds)
{
    // A cap of 0 means no cap, and the label stays plain. At 20,000,000 the room is 20,000,000 -
    // 16,200,000 = 3,800,000; the manager's salary does not count against it. At 10,000,000 the
    // payroll is already above the cap, and "None" is shown in place of a negative amount.
    struct CASE {
        int32_t cap;
        const char *free_agents;
        const char *label;
    } cases[] = {{0, nullptr, "$ for Free Agents"},
                 {20000000, "$3,800,000", "$ for Free Agents (Cap)"},
                 {10000000, "None", "$ for Free Agents (Cap)"}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.cap);
        major->rules_salary_cap = c.cap;
        const FINANCE_ROWS rows = budget_information_rows(top);
        EXPECT_EQ(rows[10].label, c.label);
        if (c.free_agents) {
            EXPECT_EQ(rows[10].cells[1].text, c.free_agents);
        }
        // The summary has to repeat the capped figure too, "None" included.
        EXPECT_EQ(finance_cell_text(financial_summary_rows(top), 3, 0), rows[10].cells[1].text);
    }
    // An extension room above cap less next season's payroll is capped too.
    major->rules_salary_cap = 16300000;
    major->rules_owner_decides_budget = 0;
    // More cash raises the uncapped room above what the cap allows, so the cap becomes the lower
    // of the two limits and decides the figure.
    top->finances.cash = 40000000;
    const FINANCE_ROWS rows = budget_information_rows(top);
    EXPECT_EQ(label_of(rows, "$ for Extensions"), "$ for Extensions (Cap)");
    EXPECT_EQ(value_of(rows, "$ for Extensions"), money(16300000 - get_next_season_payroll(top, false)));
}

TEST_F(FrontOfficeFigures, TheYearsFollowTheOffseasonAndTheFilingEvent)
{
    // The offseason moves both years on by one. A filing event still ahead holds the payroll year
    // at 2026 but leaves the budget year at 2027.
    struct CASE {
        uint8_t state;
        bool filing_ahead;
        const char *budget_year, *payroll_year;
    } cases[] = {{LEAGUE_STATE_REGULAR_SEASON, false, "Projected Budget 2026", "Projected Payroll 2026"},
                 {LEAGUE_STATE_OFFSEASON, false, "Projected Budget 2027", "Projected Payroll 2027"},
                 {LEAGUE_STATE_OFFSEASON, true, "Projected Budget 2027", "Projected Payroll 2026"}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.payroll_year);
        major->league_state = c.state;
        // The event stays in the world once added, so the case that needs it has to come last.
        if (c.filing_ahead) {
            CALENDAR_DATE later;
            later.set_date(CALENDAR_MONTH(11), CALENDAR_YEAR(2025), CALENDAR_DAY(2));
            loaded.world->add_league_event(later, 17, major->league_id, "Filing");
        }
        const FINANCE_ROWS rows = budget_information_rows(top);
        EXPECT_EQ(label_of(rows, "Projected Budget"), c.budget_year);
        EXPECT_EQ(label_of(rows, "Projected Payroll"), c.payroll_year);
    }
}

TEST_F(FrontOfficeFigures, TheExpenseListingFollowsTheSystems)
{
    // The staff row appears when either system is on; the scouting row needs scouts.
    struct CASE {
        uint8_t scouts, coaches;
        bool staff_row, scouting_row;
    } cases[] = {{1, 1, true, true}, {0, 1, true, false}, {1, 0, true, true}, {0, 0, false, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "scouts " << int{c.scouts} << ", coaches " << int{c.coaches});
        loaded.world->use_scouts = c.scouts;
        loaded.world->use_coaches = c.coaches;
        const FINANCE_ROWS rows = budget_information_rows(top);
        const int listing = row_of(rows, "EXPENSES LISTING");
        ASSERT_GT(listing, 0);
        // A row above the heading does not count as listed, and neither does a missing one, since
        // its -1 is below every heading position.
        auto listed = [&](const char *label) {
            const int row = row_of(rows, label);
            return row > listing;
        };
        EXPECT_EQ(listed("Current Staff Payroll"), c.staff_row);
        EXPECT_EQ(listed("Scouting Expenses"), c.scouting_row);
        EXPECT_TRUE(listed("Draft Expenses"));
        EXPECT_TRUE(listed("Player Dev. Expenses"));
        const int64_t staff = get_staff_payroll(top);
        // The total keeps the 1,000,000 for scouting even in the cases where its row is hidden.
        // The staff part is asked for in each case because the switches may change it.
        EXPECT_EQ(value_of(rows, "Total Expenses"), money(16200000 + staff + 500000 + 3000000 + 1000000));
        // The rule stands under the row before the total.
        EXPECT_TRUE(rows[static_cast<size_t>(row_of(rows, "Total Expenses") - 1)].rule_below);
    }
    // Nothing left of the draft: no draft row; no development budgets: no row.
    top->finances.draft_budget = 0;
    top->finances.draft_bonus_expenses = 0;
    major->average_player_development_budget = 0;
    const FINANCE_ROWS rows = budget_information_rows(top);
    EXPECT_EQ(row_of(rows, "Draft Expenses"), -1);
    EXPECT_EQ(row_of(rows, "Player Dev. Expenses"), -1);
}

TEST_F(FrontOfficeFigures, TheOverviewsBalanceTheSeason)
{
    FINANCE_ROWS rows = season_overview_rows(top, false);
    EXPECT_EQ(rows[0].label, "CURRENT FINANCIAL OVERVIEW");
    EXPECT_EQ(rows[6].height, 8);
    // The 200,000 in bonuses moves from one row to the other: players 10,000,000 - 200,000 =
    // 9,800,000, draft 500,000 + 200,000 = 700,000. The subtotal is therefore the same 16,500,000
    // as the expenses to date.
    EXPECT_EQ(value_of(rows, "Player Expenses"), money(9800000));   // bonuses counted as draft
    EXPECT_EQ(value_of(rows, "Draft Expenses"), money(700000));
    EXPECT_EQ(value_of(rows, "Expenses Subtotal"), money(9800000 + 2000000 + 1000000 + 700000 + 3000000));
    // The cash of 4,000,000 is part of the balance but was not earned this season, so it is taken
    // off.
    EXPECT_EQ(value_of(rows, "Season Profit/Loss"), money(int64_t{get_current_balance(top)} - 4000000));
    // The balance is called final only once all 162 games are played and the league is still in
    // its regular season. In the offseason the label is current again and the projection returns.
    struct CASE {
        uint8_t state;
        int16_t games;
        const char *balance;
        bool projected;
    } cases[] = {{LEAGUE_STATE_REGULAR_SEASON, 81, "CURRENT BALANCE", true},
                 {LEAGUE_STATE_REGULAR_SEASON, 162, "FINAL BALANCE", false},
                 {LEAGUE_STATE_OFFSEASON, 162, "CURRENT BALANCE", true}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.balance);
        major->league_state = c.state;
        top->g = c.games;
        rows = season_overview_rows(top, false);
        EXPECT_EQ(value_of(rows, c.balance), money(get_current_balance(top)));
        EXPECT_EQ(row_of(rows, "PROJ. FINAL BALANCE") >= 0, c.projected);
    }

    // Last season always shows the development row; its subtotal leaves the
    // unspent draft budget out.
    major->average_player_development_budget = 0;
    TEAM_FINANCES &last = top->last_finances;
    last.player_expenses = 7000000;
    last.staff_expenses = 1000000;
    last.scouting_budget = 500000;
    last.development_budget = 250000;
    last.draft_budget = 300000;
    last.cash = 2000000;
    rows = season_overview_rows(top, true);
    EXPECT_EQ(rows[0].label, "LAST SEASON OVERVIEW");
    EXPECT_EQ(value_of(rows, "Player Development Exp."), money(250000));
    // 8,750,000; adding the 300,000 draft budget would make it 9,050,000.
    EXPECT_EQ(value_of(rows, "Expenses Subtotal"), money(7000000 + 1000000 + 500000 + 250000));
    EXPECT_EQ(value_of(rows, "FINAL BALANCE"), money(get_last_season_balance(top)));
    EXPECT_EQ(row_of(rows, "PROJ. FINAL BALANCE"), -1);
    EXPECT_EQ(rows[13].height, 20);   // an empty row of normal height
}

TEST(FrontOfficeOwner, TraitsMoodAndFanInterest)
{
    // Pins the edges of the bands: 0 and 1 are very low, 2 is already low, 7 is high, and 8 and 9
    // are very high.
    struct TRAIT {
        int value;
        uint32_t flag;
    } traits[] = {{0, PROFILE_ENTRY_VERY_LOW}, {1, PROFILE_ENTRY_VERY_LOW}, {2, PROFILE_ENTRY_LOW},
                  {5, PROFILE_ENTRY_MEDIUM},   {7, PROFILE_ENTRY_HIGH},     {8, PROFILE_ENTRY_VERY_HIGH},
                  {9, PROFILE_ENTRY_VERY_HIGH}};
    for (const TRAIT &t : traits)
        EXPECT_EQ(owner_trait_entry_flag(t.value), t.flag) << t.value;
    // The scores come in pairs around the limits: 91 is great but 90 only very good, 76 very good
    // but 75 good, 50 good but 49 undecided.
    struct MOOD {
        int32_t score;
        const char *icon;
    } moods[] = {{91, "PLAYER_MOOD_GREAT"}, {90, "PLAYER_MOOD_VERY_GOOD"}, {76, "PLAYER_MOOD_VERY_GOOD"},
                 {75, "PLAYER_MOOD_GOOD"},  {50, "PLAYER_MOOD_GOOD"},      {49, "PLAYER_MOOD_UNDECIDED"},
                 {31, "PLAYER_MOOD_UNHAPPY"}, {16, "PLAYER_MOOD_VERY_UNHAPPY"}, {1, "PLAYER_MOOD_ANGRY"}};
    for (const MOOD &m : moods)
        EXPECT_STREQ(owner_mood_image(m.score), m.icon) << m.score;
    // A score of 0 has no picture at all, while 1 is already angry, so callers must be ready for
    // null.
    EXPECT_EQ(owner_mood_image(0), nullptr);
    TEAM team;
    // Interest and modifier are added and held within 1 to 100: 0 + 0 shows 1, 100 + 50 shows 100,
    // 40 + 5 shows 45.
    const struct {
        int16_t interest, modifier;
        int shown;
    } fans[] = {{0, 0, 1}, {100, 50, 100}, {40, 5, 45}};
    for (const auto &f : fans) {
        team.finances.fan_interest = f.interest;
        team.finances.fan_modifier = f.modifier;
        EXPECT_EQ(fan_interest_shown(team), f.shown);
    }
}

TEST_F(FrontOfficeFigures, GraphPointsTakeTenSeasonsNewestFirst)
{
    auto labels = [](const std::vector<std::unique_ptr<GRAPH_ENTRY>> &points) {
        std::vector<std::string> texts;
        for (const auto &point : points)
            texts.push_back(point->label.c_str());
        return texts;
    };
    top->finances.attendance = 1000;
    top->last_finances.attendance = 2222;
    // Without history the running season still gives one point, or two where revenue and expenses
    // are paired.
    EXPECT_EQ(team_graph_points(*top, TEAM_GRAPH::ATTENDANCE).size(), 1u);
    EXPECT_EQ(team_graph_points(*top, TEAM_GRAPH::REVENUE_AND_EXPENSES).size(), 2u);
    // Sixteen seasons go in, so the limit of ten drops 2010 to 2015.
    for (int32_t year = 2010; year <= 2025; ++year)   // 2025 is the running season's
        add_season(top, year, year);
    const auto points = team_graph_points(*top, TEAM_GRAPH::ATTENDANCE);
    EXPECT_EQ(labels(points), (std::vector<std::string>{"2025", "2024", "2023", "2022", "2021", "2020", "2019",
                                                        "2018", "2017", "2016"}));
    // The history row for 2025 holds 2025, yet 1000 is expected: the running season is read from
    // the team's live finances, and only older points come from history.
    EXPECT_EQ(points[0]->amount, 1000);
    EXPECT_EQ(points[1]->amount, 2024);
    // Ten seasons of two points each.
    EXPECT_EQ(team_graph_points(*top, TEAM_GRAPH::REVENUE_AND_EXPENSES).size(), 20u);
    const auto pairs = team_graph_points(*top, TEAM_GRAPH::REVENUE_AND_EXPENSES);
    EXPECT_EQ(pairs[0]->amount, 10000000 + 2000000 + 1000000 + 3000000 + 500000);   // expenses first
    EXPECT_EQ(team_graph_points(*top, TEAM_GRAPH::BUDGET)[1]->amount, 20240);
    // In the offseason last season's crowds stand for this one.
    major->league_state = LEAGUE_STATE_OFFSEASON;
    // 2222 is last season's attendance; the live 1000 would show if the league state were ignored.
    EXPECT_EQ(team_graph_points(*top, TEAM_GRAPH::ATTENDANCE)[0]->amount, 2222);
    top->w = 3;
    top->l = 1;
    // 3 wins in 4 games. The record still comes from the team's present wins and losses, even in
    // the offseason.
    EXPECT_DOUBLE_EQ(team_graph_points(*top, TEAM_GRAPH::RECORD)[0]->ratio, 0.75);
}

TEST_F(FrontOfficeFigures, AttendanceRowsAndChart)
{
    // Last season 81,000 a scheduled home game.
    top->finances.attendance = 0;
    // 6,561,000 over 81 home games, half of the 162 scheduled, makes the 81,000 each.
    top->last_finances.attendance = 6561000;
    // The rival's present total equals the top team's from last season, so the shared first place
    // proves that the ranking uses the figure being shown.
    rival->finances.attendance = 6561000;
    south->finances.attendance = 10;
    // Of these four games only the first two are played home games of the top team; the second,
    // type 3, is a playoff game.
    add_home_game(top, 0, 30000);
    add_home_game(top, 3, 45000);
    add_home_game(top, 0, 80000, false);   // not played yet
    add_home_game(rival, 0, 20000);
    FINANCE_ROWS rows = attendance_info_rows(top);
    EXPECT_EQ(rows[1].cells[0].text, "t-1st");
    EXPECT_EQ(value_of(rows, "Total Attendance"), "6,561,000");   // last season's while this one's is 0
    // 6,561,000 over the two played home games, the playoff game included.
    EXPECT_EQ(value_of(rows, "Attendance per Game"), "3,280,500");
    EXPECT_EQ(row_of(rows, "Change from"), -1);
    // The chart keeps the playoff crowd and leaves out the unplayed game and the rival's.
    EXPECT_EQ(attendance_chart_crowds(*top), (std::vector<int32_t>{30000, 45000}));

    // This season's crowds against last season's per scheduled home game.
    top->finances.attendance = 84000;
    rows = attendance_info_rows(top);
    // 84,000 / 81,000 = 1.037. Only the one regular season game counts as divisor here; with the
    // playoff game it would be 42,000 a game and a fall.
    EXPECT_EQ(value_of(rows, "Change from 2024"), "+3.7%");   // 84,000 in one game against 81,000
    EXPECT_STREQ(rows[static_cast<size_t>(row_of(rows, "Change from"))].cells[0].style, "GRID_ENTRY_GREEN_RIGHT");
    top->finances.attendance = 81000;
    // No change is written without a sign.
    EXPECT_EQ(value_of(attendance_info_rows(top), "Change from 2024"), "0.0%");
    top->finances.attendance = 78000;
    EXPECT_EQ(value_of(attendance_info_rows(top), "Change from 2024"), "-3.7%");
    // No crowds last season: nothing to divide by, no change row.
    top->last_finances.attendance = 0;
    EXPECT_EQ(row_of(attendance_info_rows(top), "Change from"), -1);
    major->rules_schedule_games_per_team = 0;
    // Last season's crowds are put back so that only the empty schedule, with no home games to
    // divide by, can remove the row.
    top->last_finances.attendance = 6561000;
    EXPECT_EQ(row_of(attendance_info_rows(top), "Change from"), -1);

    // Only playoff home games: "0" per game.
    EXPECT_EQ(value_of(attendance_info_rows(south), "Attendance per Game"), "0");
    // South has 10 spectators on record, so dividing by this one playoff game would show 10; the
    // figure has to stay at "0".
    add_home_game(south, 3, 12000);
    EXPECT_EQ(value_of(attendance_info_rows(south), "Attendance per Game"), "0");

    // Ten past seasons at most, the newest first.
    for (int32_t year = 2010; year <= 2024; ++year)
        add_season(top, year, 1000 * year);
    rows = attendance_info_rows(top);
    const int history = row_of(rows, "ATTENDANCE HISTORY");
    ASSERT_GT(history, 0);
    // The heading and ten seasons close the list. Fifteen were added, so 2010 to 2014 fall off the
    // end.
    EXPECT_EQ(rows.size(), static_cast<size_t>(history) + 11);
    EXPECT_EQ(rows[static_cast<size_t>(history) + 1].label, "2024");
    EXPECT_EQ(rows.back().label, "2015");
}

TEST_F(FrontOfficeFigures, CostsRankCheapestFirstAndPlayersOverlap)
{
    // Cost per win is 5,000,000 / 10 = 500,000 here and 900,000 for south. The rival spends least
    // of all but has no win to divide by, so it must come last.
    top->w = 10;
    top->finances.player_expenses = 5000000;
    rival->w = 0;
    rival->finances.player_expenses = 1000;
    south->w = 10;
    south->finances.player_expenses = 9000000;
    FINANCE_ROWS rows = cost_efficiency_rows(top);
    EXPECT_EQ(rows[0].label, "TEAM COST EFFICIENCY");
    EXPECT_EQ(rows[1].label_style, std::string("GRID_ENTRY_SMALL_RIGHT"));
    const int win = row_of(rows, "Cost per Win");
    EXPECT_EQ(rows[static_cast<size_t>(win)].cells[0].text, "1st");
    EXPECT_EQ(value_of(rows, "Cost per Win"), money(500000));
    // The index found in the top team's rows is reused, which relies on the row standing in the
    // same place for each team.
    EXPECT_EQ(cost_efficiency_rows(rival)[static_cast<size_t>(win)].cells[0].text, "3rd");   // no win: last
    EXPECT_EQ(value_of(cost_efficiency_rows(rival), "Cost per Win"), "-");
    // Nobody has a VORP line: every team is without a divisor.
    EXPECT_EQ(value_of(rows, "Cost per VORP"), "-");

    // VORP lines: the team's total counts every active player's lines for it.
    const int32_t year = 2025;
    // The team is set on the line and not taken from the player, so a man under contract with one
    // team can hold a line for another.
    auto vorp_line = [&](PLAYER *player, int32_t team_id, double vorp) {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->league_id = major->league_id;
        line->team_id = team_id;
        line->split_id = SPLIT_OVERALL;
        line->vorp = vorp;
        player->batting_lines.add(std::move(line));
    };
    std::vector<PLAYER *> signed_players;
    for (int i = 0; i < 3; ++i)
        signed_players.push_back(signed_player(top, 1000000 * (i + 1)));
    vorp_line(signed_players[0], top->team_id, 4);
    vorp_line(signed_players[1], top->team_id, 6);
    // He is signed by the top team, but his -1 must count for the rival and leave the top team's 4
    // + 6 = 10 alone.
    vorp_line(signed_players[2], rival->team_id, -1);
    const auto totals = league_vorp_totals(*major);
    EXPECT_DOUBLE_EQ(totals.at(top->team_id), 10);
    EXPECT_DOUBLE_EQ(totals.at(rival->team_id), -1);
    rows = cost_efficiency_rows(top);
    // 5,000,000 / 10. The rival's total of -1 is no divisor either, so it shows a dash just as a
    // total of 0 does.
    EXPECT_EQ(value_of(rows, "Cost per VORP"), money(500000));
    EXPECT_EQ(value_of(cost_efficiency_rows(rival), "Cost per VORP"), "-");

    // Four paid players (the 16.2 million man, three more) and one without a
    // salary: the four, "...", the same four again.
    signed_player(top, 0);
    rows = cost_efficiency_rows(top);
    const int dots = row_of(rows, "...");
    ASSERT_GT(dots, 0);
    // Four rows follow the dots, so the size is the index of the dots plus 5. The man without a
    // salary would add a fifth.
    EXPECT_EQ(rows.size(), static_cast<size_t>(dots) + 5);
    EXPECT_EQ(rows[static_cast<size_t>(dots) - 4].label.substr(0, 3), "1) ");
    EXPECT_EQ(rows[static_cast<size_t>(dots) + 1].label.substr(0, 3), "1) ");
    EXPECT_EQ(rows[static_cast<size_t>(dots) - 4].cells[0].text, "2.0");   // 4 / 1,000,000 x 500,000
    // 6 / 2,000,000 x 500,000 = 1.5. The higher VORP ranks second because he costs twice as much.
    EXPECT_EQ(rows[static_cast<size_t>(dots) - 3].cells[0].text, "1.5");
    EXPECT_EQ(rows.back().label.substr(0, 3), "4) ");
}

}  // namespace
