// financial_options.cpp - the financial tab of both option pages: the era
// import, attendance, free agency and contract rules, revenue, expenses and
// salaries, and the projection of an average team's books; and what the
// league options page does after its money rows stored their value.
#include "pages/options/financial_options.h"

#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/league_options_page.h"
#include "pages/options/option_grid.h"
#include "pages/options/setup_option_effects.h"
#include "setup/new_game/new_game_options.h"
#include "setup/setup_area.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_random.h"

namespace {

// Builds the financial rows for both option pages and registers what the league options page does
// after a change. One builder draws the main grid for both; the new-game page appends expenses and
// summary to it, while the league options page draws them in a second grid. Which rows appear
// depends on the league's current values, so the changes that show or hide rows are entered in
// FINANCIAL_EFFECTS with a rebuild. The projection is computed afresh each time the summary is
// drawn.
constexpr int32_t SUMMARY_INAUGURAL_EVENT = 1;
// The years are listed from newest to oldest, so the first is the larger number; from 2011 down to
// 1871 that makes 141 entries.
constexpr int FIRST_SETTINGS_YEAR = 2011, LAST_SETTINGS_YEAR = 1871;
// Named because the row that draws each edit and its entry in FINANCIAL_EFFECTS must use the same
// id.
constexpr int32_t DEVELOPMENT_BUDGET_ID = 1034, SCOUTING_BUDGET_ID = 1046;

// The "functions below" are the three "Assign fictional" buttons, which only the league options
// page gets; the new-game note leaves that sentence out.
const char *const SETUP_SUMMARY_NOTE =
    "The numbers are an estimate based on current team market sizes and the current financial settings. If you "
    "alter any settings, please hit the 'Refresh' button to see the projected effect. To apply changes to your "
    "league, please use the functions below. For best results, please do this at the start of the offseason or "
    "preseason!";
const char *const NEW_GAME_SUMMARY_NOTE =
    "The numbers are an estimate based on average team market sizes and the current financial settings. If you "
    "alter any settings, please hit the 'Refresh' button to see the projected effect.";


std::string years_caption(int n)
{
    return n == 1 ? "1 Year" : std::to_string(n) + " Years";
}

// "No ..." = 0, "1 Year", then N " Years" up to last.
OPTION_ITEM_LIST year_items(const char *none, int last)
{
    OPTION_ITEM_LIST list;
    list.add(none, 0);
    // The item value is the number of years itself, so the stored rule needs no conversion and 0
    // means the "No ..." entry.
    for (int n = 1; n <= last; ++n)
        list.add(years_caption(n), n);
    return list;
}

// The new-game page must format money with the database being set up, not with that of a game that
// may be loaded.
DATABASE *option_database(const OPTION_GRID &grid)
{
    return grid.page_kind() == OPTION_PAGE_KIND::NEW_GAME ? get_new_game_database() : app_state.database;
}

std::string money_text(const DATABASE *database, int32_t amount)
{
    // Both branches become a std::string, so the formatted text is copied before its temporary
    // goes away. Without a database the plain digits are shown.
    return database ? database->format_money(amount).c_str() : std::to_string(amount);
}

// A preseason-only widget: shown greyed out once the season has begun.
template <typename WIDGET>
void preseason_only(WIDGET *widget, const LEAGUE &league)
{
    // Only ever disables: in the preseason, or when the grid gave no widget, nothing is touched.
    if (widget && league.league_state != LEAGUE_STATE_PRESEASON)
        widget->set_enabled(false);
}

void money_edit(OPTION_GRID &grid, const DATABASE *database, const char *label, int32_t id, int32_t amount)
{
    grid.number_edit(label, id, money_text(database, amount).c_str());
}

void add_import_rows(OPTION_GRID &grid)
{
    const bool new_game = grid.page_kind() == OPTION_PAGE_KIND::NEW_GAME;
    grid.header(new_game ? "Import Settings" : "Import Financial Settings");
    OPTION_ITEM_LIST years;
    years.add("Select Year", 0);
    for (int year = FIRST_SETTINGS_YEAR; year >= LAST_SETTINGS_YEAR; --year)
        years.add(std::to_string(year) + " settings", year);
    // The selection shown is always 0, "Select Year", because the list triggers an import and does
    // not display a stored setting. The command differs by page, since each page imports through
    // its own handler.
    grid.command_drop_down("Select which settings to import",
                           new_game ? NEW_GAME_SETTINGS_YEAR_COMMAND : SETUP_FINANCIAL_IMPORT_COMMAND, years.view(), 0);
}

// Rows here depend on three things: the reserve clause adds the salary and contract rows, a
// minimum above 0 adds the rows on leaving players, and child leagues add the minor league row.
void add_free_agency_rows(OPTION_GRID &grid, LEAGUE &league)
{
    if (league.reserve_clause_era) {
        static const OPTION_CHOICE CUT[] = {{"None", 0}, {"10 Percent", 10}, {"15 Percent", 15}, {"20 Percent", 20},
                                          {"50 Percent", 50}};
        // One list serves both the multi-year and the guaranteed contracts, so their stored values
        // share the same meaning.
        static const OPTION_CHOICE CONTRACTS[] = {{"None", 0}, {"Only Star Players", 1}, {"Random", 2}};
        grid.drop_down("Remaining Salary owed if Player is cut", 1065, CUT, league.cut_salary_owed);
        grid.drop_down("Multi-year Contracts given", 1066, CONTRACTS, league.multi_year_contracts);
        grid.drop_down("Guaranteed Contracts given", 1067, CONTRACTS, league.guaranteed_contracts);
    }
    OPTION_ITEM_LIST free_agency = year_items("No Free Agency", 25);
    preseason_only(grid.drop_down("Minimum Service Years for Free Agency", 1027, free_agency.view(),
                                  league.rules_fa_minimum_years),
                   league);
    OPTION_ITEM_LIST international;
    const int per_year = international_free_agents_per_year(league);
    const char *const names[] = {"Few (%n per year)", "Default (%n per year)", "More (%n per year)",
                                 "A Lot (%n per year)"};
    // Integer division rounds the first count down. A league with 30 teams has a base of 6 per
    // year, so the captions show 2, 6, 12 and 30.
    const int counts[] = {per_year / 3, per_year, 2 * per_year, 5 * per_year};
    international.add("None", 0);
    for (int i = 0; i < 4; ++i) {
        std::string caption = names[i];
        // Every caption must contain "%n": if it is not found, replace throws std::out_of_range.
        caption.replace(caption.find("%n"), 2, std::to_string(counts[i]));
        // The stored value is the position plus one, because 0 is taken by "None"; "Default" is
        // therefore 2.
        international.add(caption, i + 1);
    }
    grid.drop_down("Generate International Free Agents", 1068, international.view(), league.international_free_agents);
    preseason_only(grid.check_box("Allow Free Agents from other Leagues", 1018,
                                  league.rules_free_agents_from_other_leagues != 0),
                   league);
    // A minimum of 0 means "No Free Agency", and then there are no departures to allow or to
    // compensate.
    if (league.rules_fa_minimum_years > 0) {
        preseason_only(grid.check_box("Allow Free Agents to leave League", 1019,
                                      league.rules_free_agents_leave_other_leagues != 0),
                       league);
        preseason_only(grid.check_box("Draft Pick Compensation for lost FA's", 1028, league.rules_fa_compensation != 0),
                       league);
    }
    // Arbitration can be set to at most one year less than free agency: a minimum of 6 offers 1 to
    // 5 years. With a minimum of 0 the subtraction gives -1, and the lower bound of 1 keeps "1
    // Year" in the list.
    OPTION_ITEM_LIST arbitration = year_items("No Arbitration", std::max(1, league.rules_fa_minimum_years - 1));
    preseason_only(grid.drop_down("Service Years Required for Arbitration", 1029, arbitration.view(),
                                  league.rules_salary_arbitration_minimum_years),
                   league);
    const bool children = grid.page_kind() == OPTION_PAGE_KIND::NEW_GAME ? league.has_child_leagues_in_new_game()
                                                                         : league.has_child_leagues();
    if (children) {
        OPTION_ITEM_LIST minor = year_items("No Minor League Free Agency", 12);
        preseason_only(grid.drop_down("Minimum Service Years for Minor League FA", 1030, minor.view(),
                                      league.rules_minor_league_fa_minimum_years),
                       league);
    }
}

void add_revenue_rows(OPTION_GRID &grid, const DATABASE *database, LEAGUE &league)
{
    static const OPTION_CHOICE FIXED[] = {{"No, based on team market size", 0}, {"Yes, same contract for every team", 1}};
    static const OPTION_CHOICE OWNER[] = {{"No, entire revenue available", 0}, {"Yes, owner decides over budget", 1}};
    static const OPTION_CHOICE SHARING[] = {{"No revenue sharing", 0}, {"Luxury Tax", 1},
                                          {"Set Percentage of Income", 2}};
    grid.header("Team Revenue Settings");
    money_edit(grid, database, "Average National Media Contract", 1031, league.rules_average_national_media_contract);
    grid.drop_down("National Media Contract fixed?", 1037, FIXED, league.rules_national_media_contract_fixed);
    money_edit(grid, database, "Average Local Media Contract", 1032, league.average_local_media_contract);
    money_edit(grid, database, "Average Merchandising Revenue", 1033, league.average_merchandising_revenue);
    grid.drop_down("Team Owner controls Budget?", 1038, OWNER, league.rules_owner_decides_budget);
    grid.drop_down("Revenue Sharing", 1039, SHARING, league.rules_revenue_sharing);
    // One field and one id, 1056, serve two meanings: the tax rate above the soft cap under mode
    // 1, the shared part of income under mode 2. At most one of the two edits is shown, and
    // changing the mode keeps the number.
    const std::string percent = std::to_string(league.revenue_share_percent);
    if (league.rules_revenue_sharing == 1) {
        grid.number_edit("Soft Cap (% of average payroll):", 1055, std::to_string(league.soft_cap_percent).c_str());
        grid.number_edit("Tax above Soft Cap (%):", 1056, percent.c_str());
    } else if (league.rules_revenue_sharing == 2) {
        grid.number_edit("Shared Percentage of Income:", 1056, percent.c_str());
    }
    money_edit(grid, database, "Cash Maximum", 1040, league.rules_cash_maximum);
}

void add_expense_rows(OPTION_GRID &grid, const DATABASE *database, LEAGUE &league, const WORLD *world)
{
    static const char *const QUALITIES[] = {"Poor", "Fair", "Below Avg", "Average", "Above Avg", "Good", "Star",
                                            "Super Star"};
    grid.header("Team Expenses & Salary Settings");
    money_edit(grid, database, "Average Player Dev. Budget (0 = Disabled)", DEVELOPMENT_BUDGET_ID,
               league.average_player_development_budget);
    // The scouting budget appears only in a world that uses scouts; without a world it is left
    // out.
    if (world && world->use_scouts)
        money_edit(grid, database, "Average Scouting Budget", SCOUTING_BUDGET_ID, league.average_scouting_budget);
    money_edit(grid, database, "Average Coach Salary", 1045, league.rules_average_coach_salary);
    money_edit(grid, database, "Player Salary Cap ($0 = No Cap)", 1041, league.rules_salary_cap);
    money_edit(grid, database, "Minimum Player Salary", 1042, league.rules_minimum_salary);
    // Runs downwards so that the best players come first. The index ties together the name, the
    // salary slot and the id: quality 7 is "Super Star" with id 467, quality 0 is "Poor" with id
    // 460.
    for (int quality = 7; quality >= 0; --quality) {
        const std::string label = std::string(QUALITIES[quality]) + " Quality Player typical Salary";
        money_edit(grid, database, label.c_str(), 460 + quality, league.rules_player_salary[quality]);
    }
}

void add_summary_rows(OPTION_GRID &grid, const DATABASE *database, const LEAGUE &league, const WORLD *world)
{
    grid.header("Financial Setup Summary & Projections");
    // While the inaugural draft is pending for this league or takes place today, a note replaces
    // the projection and the buttons. Without a world this check is skipped and the projection is
    // shown.
    if (world && (world->has_pending_league_event(SUMMARY_INAUGURAL_EVENT, league.league_id, 0)
                  || world->has_league_event_today(false, SUMMARY_INAUGURAL_EVENT, league.league_id))) {
        grid.note("Please finish inaugural draft first!");
        return;
    }
    const FINANCIAL_SUMMARY summary = project_financial_summary(league);
    grid.value_row("Average Team Revenue", money_text(database, summary.revenue).c_str());
    grid.value_row("Average Team Expenses (excl. Players)", money_text(database, summary.expenses).c_str());
    grid.value_row("Average Player Payroll", money_text(database, summary.payroll).c_str());
    grid.value_row("Average Profit", money_text(database, summary.profit).c_str());
    // The button needs no function of its own on the league options page: its entry in
    // FINANCIAL_EFFECTS only asks for a rebuild, and drawing the summary again recomputes it.
    grid.command_button("Refresh", NEW_GAME_REFRESH_COMMAND);
    const bool new_game = grid.page_kind() == OPTION_PAGE_KIND::NEW_GAME;
    grid.text_block(new_game ? NEW_GAME_SUMMARY_NOTE : SETUP_SUMMARY_NOTE);
    // The buttons below assign financials and contracts to existing teams and people, so the
    // new-game page ends with its note.
    if (new_game)
        return;
    grid.command_button("Assign fictional financials to teams", 5003);
    grid.command_button("Assign fictional contracts to players", 5005);
    grid.command_button("Assign fictional contracts to personnel", 5007);
}

void add_expense_and_summary_rows(OPTION_GRID &grid, LEAGUE &league, const WORLD *world)
{
    const DATABASE *database = option_database(grid);
    add_expense_rows(grid, database, league, world);
    add_summary_rows(grid, database, league, world);
}

void build_financial_view(OPTION_GRID &grid, LEAGUE *league, WORLD *world)
{
    const bool new_game = grid.page_kind() == OPTION_PAGE_KIND::NEW_GAME;
    if (new_game)
        grid.header("Financial Options & Rules");
    // Without a league the new-game page shows just its header and the league options page shows
    // nothing.
    if (!league)
        return;
    DATABASE *database = option_database(grid);
    add_import_rows(grid);
    grid.header("Attendance Settings");
    grid.number_edit("Average Attendance per Game", 1025, std::to_string(league->rules_average_attendance).c_str());
    // Ticket price and gate share need the financial system, while the attendance above stays
    // editable without it.
    if (league->rules_financials) {
        const std::string price =
            database ? database->format_money_decimal(league->rules_average_ticket_price).c_str() : "";
        grid.number_edit("Average Ticket Price", 1035, price.c_str());
        grid.number_edit("Visiting team's gate share (%)", 1036, std::to_string(league->visiting_gate_share).c_str());
    }
    // A league with a parent gets a note instead of the switch, so its financial system cannot be
    // turned on or off here.
    if (league->parent_league_id != 0) {
        grid.header("Financial Settings");
        grid.note("Minor Leagues do not support financials");
    } else {
        grid.header("Financial & Free Agency Settings");
        if (!new_game)
            grid.note("Changes can only be made in the preseason.");
        preseason_only(grid.check_box("Enable Financial System", 1026, league->rules_financials != 0), *league);
    }
    // Checked for leagues with and without a parent. Turning the switch on stores the value, and
    // the rebuild for id 1026 then brings in the rows below.
    if (!league->rules_financials)
        return;
    grid.check_box("Enable Reserve-Clause Era Rules", 1064, league->reserve_clause_era != 0);
    add_free_agency_rows(grid, *league);
    add_revenue_rows(grid, database, *league);
    // The league options page shows the expenses and the summary in a grid
    // of their own, beside these.
    if (new_game)
        add_expense_and_summary_rows(grid, *league, world);
}

void build_setup_financial_right(OPTION_GRID &grid, LEAGUE *league, WORLD *world)
{
    // Uses the same condition as the end of the main grid, so the expenses beside it appear and
    // vanish together with the revenue rows.
    if (league && league->rules_financials)
        add_expense_and_summary_rows(grid, *league, world);
}

// ---- The league options page's effects.

void import_financial_year(const SETUP_OPTION_CONTEXT &context)
{
    // An event without a value passes year 0, the same number that "Select Year" carries.
    import_era_settings(context.league, context.value ? context.value->item : 0);
}

void recompute_development_budgets(const SETUP_OPTION_CONTEXT &context)
{
    // Runs after a new average development budget is entered, so that the budgets derived from it
    // follow the league's new value.
    if (context.league)
        context.league->update_development_budgets();
}

void recompute_team_budgets(const SETUP_OPTION_CONTEXT &context)
{
    if (context.league)
        context.league->update_team_budgets();
}

// The rows whose stored value changes which rows show, some with the
// shared table's dependent change.
constexpr auto SHARED = run_shared_option_change;
// Each entry covers a range of ids: 1018 to 1019 takes both free agent boxes, 1037 to 1039 the
// three revenue lists. The fourth field asks for a rebuild, which 1039 needs because the sharing
// mode decides whether 1055 and 1056 are shown. The two budget edits change no rows, so they
// recompute without one. A new row that shows or hides others needs an entry here.
const SETUP_OPTION_EFFECT FINANCIAL_EFFECTS[] = {
    {1018, 1019, nullptr, true, 0},
    {1026, 1026, nullptr, true, 0},
    {1027, 1027, SHARED, true, 0},
    {1028, 1028, nullptr, true, 0},
    {1030, 1030, nullptr, true, 0},
    {1037, 1039, nullptr, true, 0},
    {1064, 1064, SHARED, true, 0},
    {SETUP_FINANCIAL_IMPORT_COMMAND, SETUP_FINANCIAL_IMPORT_COMMAND, import_financial_year, true, 4},
    {NEW_GAME_REFRESH_COMMAND, NEW_GAME_REFRESH_COMMAND, nullptr, true, 0},
    {DEVELOPMENT_BUDGET_ID, DEVELOPMENT_BUDGET_ID, recompute_development_budgets, false, 0},
    {SCOUTING_BUDGET_ID, SCOUTING_BUDGET_ID, recompute_team_budgets, false, 0},
};

}  // namespace

// The division is done in double, so the result is rounded and not cut off: 28 teams give 5.6 and
// thus 6 players, where integer division would give 5.
int international_free_agents_per_year(const LEAGUE &league)
{
    return round_to_int(static_cast<double>(league.count_teams(-1)) / 5.0);
}

// The league supplies three projections, selected by 0, 1 and 2, and the profit is derived from
// them. The expenses leave the players out, so the payroll is subtracted separately: a revenue of
// 100 with expenses of 40 and a payroll of 50 leaves 10. A negative profit is a loss.
FINANCIAL_SUMMARY project_financial_summary(const LEAGUE &league)
{
    FINANCIAL_SUMMARY summary;
    summary.revenue = league.get_financial_projection(0);
    summary.expenses = league.get_financial_projection(1);
    summary.payroll = league.get_financial_projection(2);
    summary.profit = summary.revenue - summary.payroll - summary.expenses;
    return summary;
}

void register_financial_options()
{
    register_option_view_builder(OPTION_PAGE_KIND::SETUP, SETUP_TAB_FINANCIALS, build_financial_view);
    // Adding OPTION_RIGHT_GRID to the tab number gives the second grid a key of its own. The
    // new-game page registers no such builder, which is why build_financial_view appends those
    // rows itself there.
    register_option_view_builder(OPTION_PAGE_KIND::SETUP, SETUP_TAB_FINANCIALS + OPTION_RIGHT_GRID,
                                 build_setup_financial_right);
    register_option_view_builder(OPTION_PAGE_KIND::NEW_GAME, SETUP_TAB_FINANCIALS, build_financial_view);
    register_setup_option_effects(FINANCIAL_EFFECTS);
}
