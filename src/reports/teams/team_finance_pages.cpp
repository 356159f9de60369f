// team_finance_pages.cpp - the financial report and the player salary
// table of an organisation.
#include "reports/teams/team_finance_pages.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ai/money/payroll.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/people/player.h"
#include "model/people/player_rating_comparisons.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/teams/team_page_frame.h"
#include "reports/teams/team_page_parts.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// Fills two pages about a team's money. For the financial report, get_team_finance_values puts the
// budget, two seasons of books and the top salaries into a content template, whose text becomes
// the page's CONTENT token. For the salary table, get_contract_year_text gives the cell text and
// the amount of a player's year, and the amounts are summed into a closing totals row. Both
// refresh the organisation roster before reading the team's players, and both turn away a team
// without a league before write_team_page is called.
constexpr const char *FINANCIAL_TITLE = "Team Financial Report";
constexpr const char *SALARY_TITLE = "Team Salary";
constexpr int HIGHEST_PAID_SHOWN = 5;
constexpr int HOME_GAMES_SPLIT = 1;
constexpr int SALARY_COLUMNS = 10;

// Red below zero, black at exactly zero, green above; the value is only tested for its sign.
const char *sign_colour(int64_t value)
{
    if (value < 0)
        return "#FF0000";
    return value == 0 ? "#000000" : "#02CC49";
}

// Other revenue and revenue sharing stay out of the balance.
int64_t statement_balance(const TEAM_FINANCES &books)
{
    // Widening the first operand makes the whole left-to-right sum 64-bit, so large books cannot
    // wrap on the way. Cash enters with its own sign: gate revenue of 50 with cash of -10 and
    // player expenses of 30 leaves 10.
    return int64_t{books.gate_revenue} + books.media_revenue + books.merchandising_revenue + books.playoff_revenue +
           books.cash - books.player_expenses - books.staff_expenses - books.stadium_expenses - books.scouting_budget -
           books.development_budget - books.draft_budget;
}

// format_money is handed a 32-bit amount, so a larger one is pinned to the limit instead of
// wrapping to a wrong sign: 3,000,000,000 is shown as 2,147,483,647.
const char *money(const DATABASE &database, int64_t amount)
{
    const int64_t clamped = std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX);
    return database.format_money(static_cast<int32_t>(clamped)).c_str();
}

// An unlisted focus code gives an empty text, so the page shows no word for it.
const char *focus_text(int focus)
{
    switch (focus) {
    case 0: return "Neutral";
    case 1: return "Win Now!";
    case 2: return "Rebuilding";
    default: return "";
    }
}

// The season's books under the tokens with the suffix ("Curr",
// "LastSeason"); attendance per game is set by the caller.
void set_season_books(TEMPLATES_ENGINE &content, const DATABASE &database, const TEAM_FINANCES &books,
                      const std::string &suffix)
{
    // Joins the row's name and the season's suffix, so "GateRevenue" with "Curr" fills
    // "GateRevenueCurr". The same code thus serves both columns of the report.
    auto put = [&](const char *name, int64_t amount) {
        content.set_token((name + suffix).c_str(), money(database, amount));
    };
    content.set_token(("Attendance" + suffix).c_str(), get_number_with_commas(books.attendance).c_str());
    put("GateRevenue", books.gate_revenue);
    put("PlayoffRevenue", books.playoff_revenue);
    put("MediaRevenue", books.media_revenue);
    put("MerchandisingRevenue", books.merchandising_revenue);
    put("RevenueSharing", books.revenue_sharing);
    put("CASH", books.cash);
    // Here the suffix sits in the middle, as in "CASHCurrColor"; the template has to follow that
    // order.
    content.set_token(("CASH" + suffix + "Color").c_str(), sign_colour(books.cash));
    put("PlayerExpenses", books.player_expenses);
    put("StaffExpenses", books.staff_expenses);
    const int64_t balance = statement_balance(books);
    put("BALANCE", balance);
    content.set_token(("BALANCE" + suffix + "Color").c_str(), sign_colour(balance));
}

// Collects the non-null roster entries in a list of its own, so that sorting by salary leaves the
// order of team.players alone.
void set_highest_paid(TEMPLATES_ENGINE &content, const DATABASE &database, TEAM &team)
{
    team.get_organization_roster();
    PTRARRAY players;
    for (int32_t i = 0; i < team.players.count(); ++i)
        if (team.players.get(i))
            players.add(team.players.get(i));
    players.sort(compare_players_by_salary, 0);   // highest first, ties by name
    // With fewer than five players the remaining numbered tokens are not set here; the caller
    // clears the template's values beforehand, so nobody from an earlier team is left in them.
    for (int32_t i = 0; i < std::min<int32_t>(HIGHEST_PAID_SHOWN, players.count()); ++i) {
        const PLAYER &player = *players.get_as<PLAYER>(i);
        // Token numbers and the printed rank count from 1, so the best paid player fills
        // "HighestPaidPlayerName1" with "1) " before the name.
        const std::string n = std::to_string(i + 1);
        content.set_token(("HighestPaidPlayerID" + n).c_str(), long_to_text(player.player_id));
        content.set_text_token(("HighestPaidPlayerName" + n).c_str(),
                               (n + ") " + player.get_full_name(false).c_str()).c_str());
        content.set_token(("HighestPaidPlayerSalary" + n).c_str(),
                          database.format_money(player.contract.current_salary()).c_str());
    }
}

std::string attendance_per_game_text(double attendance, double games)
{
    // Guards the division, and the non-breaking space keeps the table cell from being empty before
    // the first home game.
    if (games <= 0)
        return "&#160;";
    // 2,000,000 spectators over 81 games make 24,691.36, shown as 24,691 with its comma. The
    // string returned holds its own copy of the characters.
    return get_number_with_commas(round_to_int(attendance / games)).c_str();
}

}   // namespace

// The body is emptied before the checks, so a missing team, league, template or world leaves an
// empty string and not the text of an earlier call.
void get_team_finance_values(TEAM *team, LEAGUE *league, TEMPLATES_ENGINE *content, std::string *page_body)
{
    page_body->clear();
    DATABASE *database = app_state.database;
    if (!team || !league || !content || !database || !database->world)
        return;
    // The template object may have been filled for another team before, so its old values go
    // first; clearing later would wipe what is set below.
    content->clear_token_values();
    content->set_text_token("TEAM_NAME", team_name_with_level(*team).c_str());
    content->set_token("TITLE", FINANCIAL_TITLE);
    content->set_token("TEAM_BG_COLOR", report_colour_text(team->get_background_color()).c_str());
    content->set_token("TEAM_FG_COLOR", report_colour_text(team->get_text_color()).c_str());
    set_team_title_colour_tokens(content, *team);
    content->set_token("DATE", get_date_text(DATE_STYLE_MONTH_DAY_YEAR, database->world->current_date).c_str());
    content->set_image_token("../images/team_logos/", team->logo_file.c_str(), "TEAM_LOGO_");
    content->set_token("TEAM_ID", long_to_text(team->team_id));
    content->set_token("Focus", focus_text(team->team_focus));
    content->set_token("StaffPayroll", money(*database, team->get_staff_payroll()));
    content->set_token("PlayerPayroll", money(*database, team->get_payroll()));
    content->set_token("CurrentBudget", money(*database, team->finances.budget));
    // Kept in a variable so that the amount and its colour come from the same figure.
    const int32_t projected = team->get_remaining_budget();
    content->set_token("ProjectedBalance", money(*database, projected));
    content->set_token("ProjectedBalanceColor", sign_colour(projected));
    content->set_token("AveragePlayerSalary", money(*database, get_average_salary(team)));
    content->set_token("LeagueAverageSalary", money(*database, get_league_average_salary(*league)));
    set_highest_paid(*content, *database, *team);

    TEAM_SEASON_RECORD home;
    // The running season is divided by the home games decided so far, wins plus losses. Last
    // season is complete and uses half the schedule instead, 162 games giving 81.
    team->compute_split_record(&home, GT_REGULAR, HOME_GAMES_SPLIT, 0, nullptr);
    set_season_books(*content, *database, team->finances, "Curr");
    content->set_token("AttendancePerGameCurr", attendance_per_game_text(team->finances.attendance, home.w + home.l).c_str());
    set_season_books(*content, *database, team->last_finances, "LastSeason");
    // Half the season's games were home games; a league without games has
    // no figure.
    content->set_token("AttendancePerGameLastSeason",
                       attendance_per_game_text(team->last_finances.attendance, league->rules_schedule_games_per_team * 0.5)
                           .c_str());
    *page_body = content->get_template_text();
}

bool write_team_financial_report(VOND_STRING *file_name, int32_t team_id)
{
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, "_financial_report.html");
    // Tested before the page is started, because the values need a league. The file name is handed
    // back even so, and the user sees a message, which the salary page leaves out.
    if (team_without_league(team_id)) {
        file_name->set(page.file_name.c_str());
        error_msgbox("No league found for team!");
        return false;
    }
    page.wrong_team_message = "Wrong Team ID in team report!";
    page.template_name = "team_financial_report_page.tpl";
    page.title = FINANCIAL_TITLE;
    page.header_title = FINANCIAL_TITLE;
    return write_team_page(file_name, team_id, page, [](TEAM_PAGE_RUN &run) {
        TEMPLATES_ENGINE &content = team_page_template("team_financial_report_content.tpl");
        // Without the content template the callback ends early and the CONTENT token is not set;
        // the result still comes from write_team_page.
        if (!content.is_loaded())
            return;
        std::string body;
        get_team_finance_values(&run.team, &run.league, &content, &body);
        run.page.set_token("CONTENT", body.c_str());
    });
}

// Drops the success flag for callers that only want the file name.
void make_team_financial_report(VOND_STRING *file_name, int32_t team_id)
{
    write_team_financial_report(file_name, team_id);
}

// ---- The player salary table

namespace {

// Turns a stored amount into the world's money level: 500,000 at a coefficient of 0.5 becomes
// 250,000. Without a loaded world the amount stays as it is.
int32_t display_money(int64_t amount)
{
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    const double coefficient = world ? world->financial_coefficient : 1.0;
    return round_to_int(static_cast<double>(amount) * coefficient);
}

// True once the offseason has begun and the filing event is no longer pending. Together with the
// next function it splits the offseason in two; both are false during the season or without a
// world.
bool in_offseason_after_filing(const LEAGUE &league)
{
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    return league.league_state == LEAGUE_STATE_OFFSEASON && world &&
           !world->has_pending_league_event(LE_FREE_AGENCY_FILING, league.league_id, 0);
}

bool in_offseason_before_filing(const LEAGUE &league)
{
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    return league.league_state == LEAGUE_STATE_OFFSEASON && world &&
           world->has_pending_league_event(LE_FREE_AGENCY_FILING, league.league_id, 0);
}

// The salaries still owed, entry 0 this season: the running contract from
// its current year, then the signed extension.
int32_t owed_salary(const PLAYER &player, int column)
{
    // Counts the paid years across both contracts, so the extension follows on directly. With
    // salaries 5, 6, 7 and current year 1, column 0 gives 6, column 1 gives 7 and column 2 the
    // extension's first salary.
    int entry = 0;
    const PLAYER_CONTRACT &contract = player.contract;
    // The upper bound holds even if the contract claims more years than the salary array has room
    // for.
    for (int year = contract.current_year; year < std::min<int>(contract.years, CONTRACT_MAX_YEARS); ++year) {
        // A year without salary ends the running contract early, and the count goes on with the
        // extension.
        if (contract.salary[year] == 0)
            break;
        if (entry++ == column)
            return contract.salary[year];
    }
    for (int year = 0; year < CONTRACT_MAX_YEARS && player.contract_extension.salary[year] != 0; ++year)
        if (entry++ == column)
            return player.contract_extension.salary[year];
    return 0;
}

// What a future year without a signed salary is expected to cost: nothing to show, the league
// minimum, or an arbitration figure.
enum class ESTIMATE { NONE, MINIMUM, ARBITRATION };

// Places a year by the service the player will have then. With arbitration after 3 years, free
// agency after 6 and a service of 2, during the season column 1 reaches 3 years and is MINIMUM,
// columns 2 to 4 reach 4 to 6 and are ARBITRATION, and column 5 reaches 7 and is NONE.
ESTIMATE estimate_by_service(const PLAYER &player, const LEAGUE &league, int column)
{
    // Comes before the service tests, since a player leaving at season's end has no next year here
    // whatever his service. Later columns are judged by service alone.
    if (column == 1 && league.is_free_agent_at_season_end(player.player_id))
        return ESTIMATE::NONE;
    const int service = player.mlb_service_years;
    if (league.rules_salary_arbitration_minimum_years > 0) {
        // While filing is still pending in the offseason the count runs one year behind the
        // column, so column 1 is judged by the present service.
        const int offset = column - (in_offseason_before_filing(league) ? 1 : 0);
        // Must precede the service test, which would put such a player with few years at the
        // minimum. It applies to the next year only.
        if (column == 1 && league.is_super_two(player.player_id, false))
            return ESTIMATE::ARBITRATION;
        const int years = service + offset;
        if (years <= league.rules_salary_arbitration_minimum_years)
            return ESTIMATE::MINIMUM;
        return years <= league.rules_fa_minimum_years ? ESTIMATE::ARBITRATION : ESTIMATE::NONE;
    }
    // In a league without arbitration the minimum holds until free agency: with a limit of 6 and a
    // service of 4, columns 1 and 2 are MINIMUM and column 3 is NONE.
    return service + column <= league.rules_fa_minimum_years ? ESTIMATE::MINIMUM : ESTIMATE::NONE;
}

}   // namespace

// Shortens an amount to fit a narrow cell: 750 stays "750" without a dollar sign, 545,000 becomes
// "$545k" and 12,340,000 becomes "$12.3m".
std::string salary_amount_text(int32_t amount)
{
    if (amount < 1000)
        return std::to_string(amount);
    if (amount < 1000000)
        return "$" + std::to_string(round_to_int(amount / 1000.0)) + "k";
    return std::string("$") + double_to_string(amount / 1000000.0, 1).c_str() + "m";
}

// Tries a signed salary first, then an estimate. The text is for the cell and the amount, already
// at the world's money level, for the column total. Both pointers are written at once, so neither
// may be null; a missing player or a column outside 0 to 9 leaves a blank and 0.
VOND_STRING &get_contract_year_text(VOND_STRING *text, int column, PLAYER *player, const LEAGUE &league,
                                    int32_t *amount)
{
    *amount = 0;
    text->set(" ");
    if (!player || column < 0 || column >= SALARY_COLUMNS)
        return *text;
    int32_t salary = 0;
    // Column 0 asks the contract for its current salary, and only if it has years at all.
    if (column == 0)
        salary = player->contract.years > 0 ? player->contract.current_salary() : 0;
    else
        salary = owed_salary(*player, column);
    ESTIMATE estimate = ESTIMATE::NONE;
    // Estimates are for coming years only; an unpaid current year stays blank.
    if (salary == 0 && column > 0) {
        estimate = estimate_by_service(*player, league, column);
        if (estimate == ESTIMATE::MINIMUM) {
            // A league with no minimum salary set has no figure to print, so the cell shows the
            // word and the amount stays 0, adding nothing to the total.
            if (league.rules_minimum_salary == 0) {
                text->set("Minimum");
                return *text;
            }
            salary = league.rules_minimum_salary;
        }
    }
    if (salary != 0) {
        *amount = display_money(salary);
        text->set(salary_amount_text(*amount).c_str());
    } else if (estimate == ESTIMATE::ARBITRATION) {
        // The league works out a one-year contract and its single salary is the estimate. The
        // column is not passed on, so it does not enter into the figure.
        PLAYER_CONTRACT contract;
        league.compute_one_year_contract(player, &contract, true);
        *amount = display_money(contract.salary[0]);
        // The "(A)" marks an estimate, as in "$4.2m(A)". Below 1000 the mark stands alone, though
        // the amount is still returned and counted.
        text->set(((*amount >= 1000 ? salary_amount_text(*amount) : std::string()) + "(A)").c_str());
    }
    return *text;
}

bool write_team_player_salary_page(VOND_STRING *file_name, int32_t team_id)
{
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, "_player_salary_report.html");
    // Without a league there is no season year or rule to fill the columns from; the caller gets
    // the name and false, with no message.
    if (team_without_league(team_id)) {
        file_name->set(page.file_name.c_str());
        return false;
    }
    page.wrong_team_message = "Wrong Team ID in team salary report";
    page.template_name = "team_player_salary_page.tpl";
    page.title = SALARY_TITLE;
    page.header_title = SALARY_TITLE;
    return write_team_page(file_name, team_id, page, [](TEAM_PAGE_RUN &run) {
        TEMPLATES_ENGINE &line = team_page_template("team_player_salary_line.tpl");
        run.page.set_token("TEAM_ID", long_to_text(run.team.team_id));
        // After filing the first column is headed with the coming season: a season year of 2024
        // then gives 2025 to 2034, and before that 2024 to 2033.
        const int32_t first_year = run.league.season_year + (in_offseason_after_filing(run.league) ? 1 : 0);
        for (int column = 0; column < SALARY_COLUMNS; ++column)
            run.page.set_token(("Year" + std::to_string(column)).c_str(), long_to_text(first_year + column));
        run.team.get_organization_roster();
        PTRARRAY players;
        // Keeps only players paid this year, so somebody whose pay begins with an extension gets
        // no row and does not count in the totals.
        for (int32_t i = 0; i < run.team.players.count(); ++i)
            if (const PLAYER *player = run.team.players.get_as<PLAYER>(i);
                player && player->contract.years > 0 && player->contract.current_salary() != 0)
                players.add(run.team.players.get(i));
        players.sort(compare_players_by_salary, 0);
        // Sums in 64 bits, as a column adds up many 32-bit amounts.
        int64_t totals[SALARY_COLUMNS] = {};
        bool parity = true;
        std::string lines;
        VOND_STRING cell;
        for (int32_t i = 0; i < players.count(); ++i) {
            PLAYER *player = players.get_as<PLAYER>(i);
            // One line template serves all rows, so the values of the player before are removed
            // first.
            line.clear_token_values();
            line.set_token("Player_ID", long_to_text(player->player_id));
            line.set_text_token("Player_Name", player->get_full_name(false).c_str());
            for (int column = 0; column < SALARY_COLUMNS; ++column) {
                int32_t amount = 0;
                get_contract_year_text(&cell, column, player, run.league, &amount);
                line.set_token(("Year" + std::to_string(column)).c_str(), cell.c_str());
                // Adds the unrounded amount and not the shortened cell text, so the total can
                // differ slightly from the sum of the figures shown.
                totals[column] += amount;
            }
            line.set_token("CLASS", row_class_g(&parity));
            lines += line.get_template_text();
        }
        TEMPLATES_ENGINE &total = team_page_template("team_player_salary_total.tpl");
        for (int column = 0; column < SALARY_COLUMNS; ++column) {
            // salary_amount_text takes 32 bits, so a larger sum is shown at the limit. A column
            // with nothing in it gets an empty bold cell, not a "0".
            const int64_t sum = std::min<int64_t>(totals[column], INT32_MAX);
            const std::string amount = sum > 0 ? salary_amount_text(static_cast<int32_t>(sum)) : std::string();
            total.set_token(("Year" + std::to_string(column)).c_str(), ("<b>" + amount + "</b>").c_str());
        }
        // Uses the same parity flag as the player rows, so the totals row carries on their
        // striping.
        total.set_token("CLASS", row_class_g(&parity));
        lines += total.get_template_text();
        run.page.set_token("CONTENT", lines.c_str());
    });
}

// Same page for callers that do not ask whether it was written.
void make_team_player_salary_page(VOND_STRING *file_name, int32_t team_id)
{
    write_team_player_salary_page(file_name, team_id);
}
