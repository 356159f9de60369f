// contract_view.cpp - the rows and grids of a player's contract view.
#include "pages/player_views/contract_view.h"

#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/player_views/player_header.h"
#include "panels/widgets/grid_builders.h"
#include "platform/vond_string.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Turns a player's contract, extension and roster standing into lists of CONTRACT_ROW, then draws
// each list in a grid of its own. The row builders read the player, the league's rules and the
// database and touch no widget, so a wording can change without touching the layout.
// create_contract_grids drives it all: it makes a captioned grid, has the matching rows built,
// writes them below the caption and adds the grid to the holder. The two contract grids go through
// fill_contract_grid, which picks columns and cells by the row's kind, while the roster grid is
// written directly. The constant below is the height by which a grid's pixels are divided to get
// its number of rows.
constexpr int ROW = 20;

// The style applies to the value alone; the label of a pair is drawn in PANEL_PROFILE_LABEL
// whatever is passed here. Row -1 lets the pair follow the row before it.
CONTRACT_ROW pair(const std::string &label, const std::string &value, const char *style = "GRID_ENTRY_RIGHT")
{
    return {CONTRACT_ROW::KIND::PAIR, label, value, style, 0, -1};
}

// With no value beside it, the style here is that of the text itself. A row of 0 or more pins the
// line to that grid row.
CONTRACT_ROW line(const std::string &text, const char *style = "PANEL_PROFILE_LABEL", int row = -1)
{
    return {CONTRACT_ROW::KIND::LINE, text, "", style, 0, row};
}

CONTRACT_ROW title(const std::string &text)
{
    return {CONTRACT_ROW::KIND::TITLE, text, "", "GRID_TITLE_LEFT", 0, -1};
}

// Unlike the other makers this one has no default row, so each caller must say where the button
// goes. The command is what the page's owner receives when the button is released.
CONTRACT_ROW button(const char *caption, intptr_t command, int row)
{
    return {CONTRACT_ROW::KIND::BUTTON, caption, "", "PANEL_BUTTON_SMALL", command, row};
}

std::string money(const DATABASE &database, int32_t amount)
{
    return database.format_money(amount).c_str();
}

std::string years_text(int years)
{
    return std::to_string(years) + (years == 1 ? " Year" : " Years");
}

// The option of contract year i, from the kinds of the last two years.
const char *option_mark(const PLAYER_CONTRACT &contract, int year)
{
    int kind = 0;
    // The second option slot belongs to the last year and the first slot to the year before it.
    // With 5 years, index 4 reads slot 1, index 3 reads slot 0, and 0 to 2 stay without a mark. In
    // a one-year contract index 0 already meets the first test, so slot 0 is not consulted.
    if (year == contract.years - 1)
        kind = contract.option_type[1];
    else if (year == contract.years - 2)
        kind = contract.option_type[0];
    return kind == 3 ? "Vesting Opt." : kind == 2 ? "Team Opt." : kind == 1 ? "Player Opt." : "";
}

// The year is an index from 0 into the salaries, not a season. The option mark and the amount
// share one cell, for which the SALARY kind gets a wider second column; a year without an option
// keeps just the separating blank before the amount.
CONTRACT_ROW salary(const std::string &label, const DATABASE &database, const PLAYER_CONTRACT &contract, int year)
{
    return {CONTRACT_ROW::KIND::SALARY, label,
            std::string(option_mark(contract, year)) + " " + money(database, contract.salary[year]), "GRID_ENTRY_RIGHT",
            0, -1};
}

const HUMAN_MANAGER *manager_of(const DATABASE &database)
{
    return database.active_human_manager;
}

// A free agent who may still be drafted, has retired or has a career-ending injury does not count
// here, so current_contract_rows goes on to its contract branches for him.
bool shows_as_free_agent(const PLAYER &player)
{
    return player.free_agent && !player.draft_eligible && !player.retired && !player.injury_career_ending;
}

// The days are a total that still contains the full years, which are taken out for display. With 2
// years, 400 days and 172 days to a year, 400 - 344 leaves "2 Year(s), 56 Days". The total must be
// at least years * min_days, or the rest turns negative.
std::string service_text(int years, int days, int min_days)
{
    return std::to_string(years) + " Year(s), " + std::to_string(days - years * min_days) + " Days";
}

std::string waiver_text(const DATABASE &database, const PLAYER &player)
{
    std::string text;
    // A claim is tested first because it replaces the countdown wording: the days left are then
    // shown next to the claiming team instead of as the time to clear.
    if (player.claimed_team_id > 0)
        text = std::string("Claimed by ") + database.get_team_name(player.claimed_team_id, false).c_str() + ", "
               + std::to_string(player.days_on_waivers_left) + " Day(s) left";
    else if (player.days_on_waivers_left == 0)
        text = "CLEARED WAIVERS";
    else if (player.days_on_waivers_left == 1)
        text = "Clears waivers tomorrow";
    else
        text = "Clears waivers in " + std::to_string(player.days_on_waivers_left) + " days";
    // Added after the cases above, so it follows a claim, a countdown and a cleared player alike.
    if (player.irrevocable_waivers)
        text += " (Irrevocable)";
    return text;
}


// Codes count from 1 while the table counts from 0, hence the shift by one: code 5 reads entry 4,
// the closer. Code 0 and codes past 9 give an empty text; a new entry needs the upper bound raised
// with it.
const char *player_expectation_text(int code)
{
    static const char *const TEXTS[] = {"No expectations in general", "Expects to be in the starting lineup",
                                        "Expects spot in the starting rotation", "Expects bullpen assignment",
                                        "Expects to be the closer", "Expects to be a bench player",
                                        "Expects a spot on the top of the lineup",
                                        "Expects a spot in the middle of the lineup ", "Expects to play in the majors"};
    return code >= 1 && code <= 9 ? TEXTS[code - 1] : "";
}

// Appends to the caller's rows and leaves out the ones whose rule the league does not use. The
// rows carry the default right-hand style of pair, which roster_status_rows replaces afterwards,
// so a special style set here would be lost.
void add_service_rows(std::vector<CONTRACT_ROW> &rows, const DATABASE &database, PLAYER &player, const LEAGUE &league)
{
    const int min_days = league.rules_min_service_days;
    rows.push_back(pair("Major League Service Time", service_text(player.mlb_service_years, player.mlb_service_days, min_days)));
    rows.push_back(pair("Major League Service This Year", std::to_string(player.mlb_service_days_this_year) + " Days"));
    if (league.rules_secondary_roster_limit != 0)
        rows.push_back(pair("Time on Secondary Roster",
                            service_text(player.secondary_service_years, player.secondary_service_days, min_days)));
    // These days are this year's count and not a total, so they are printed as they are, without
    // the subtraction service_text makes.
    rows.push_back(pair("Time as a Professional", std::to_string(player.pro_service_years) + " Year(s), "
                                                      + std::to_string(player.pro_service_days_this_year) + " Days"));
    if (league.rules_rule_5) {
        std::string text;
        // The current year is counted as if complete. With 5 protected years a player with 3
        // professional years gives 4 < 5 and is ineligible; with 4 he gives 5 and the secondary
        // roster decides.
        if (player.pro_service_years + 1 < player.years_protected_from_rule_5)
            text = "Ineligible(less than " + std::to_string(player.years_protected_from_rule_5) + " pro years)";
        else
            text = player.is_on_secondary ? "Protected (on secondary roster)" : "ELIGIBLE";
        rows.push_back(pair("Rule 5 Draft Eligibility", text));
    }
    if (player.is_on_waivers)
        rows.push_back(pair("Waiver Status", waiver_text(database, player)));
    if (league.rules_minor_league_options) {
        // Three options are the limit. One used leaves "2 option year(s) left"; three used reads
        // "Last option year" while the third is being spent this year, and "Out of option years"
        // after that.
        std::string text = player.options_used == 3 && player.option_used_this_year ? "Last option year"
                           : player.options_used < 3 ? std::to_string(3 - player.options_used) + " option year(s) left"
                                                     : "Out of option years";
        rows.push_back(pair("Minor League Options", text));
    }
    const int arbitration = league.rules_salary_arbitration_minimum_years;
    const int free_agency = league.rules_fa_minimum_years;
    const int years = player.mlb_service_years;
    if (arbitration > 0) {
        const bool super_two = league.is_super_two(player.player_id, false);
        rows.push_back(pair("Salary Arbitration Status", arbitration_text(years, arbitration, free_agency, super_two)));
        // The estimate starts a year before the arbitration minimum, since the player may reach it
        // by the end of the season. With arbitration at 3 and free agency at 6, players with 2 to
        // 5 years get one, and a super two player gets one whatever his years.
        if (super_two || (arbitration - 1 <= years && years <= free_agency - 1)) {
            // A scratch contract receives the league's computation, and its first salary is the
            // estimate shown; the player's signed contract is not the target.
            PLAYER_CONTRACT estimate;
            league.compute_one_year_contract(&player, &estimate, true);
            rows.push_back(pair("Arbitration Estimate", money(database, estimate.salary[0])));
        }
    }
    const PLAYER_CONTRACT &contract = player.contract;
    // An extension of 0 years means that none is signed, the same test extension_contract_rows
    // makes. A signed one rules out both of the free agency rows below.
    const bool no_extension = player.contract_extension.years == 0;
    const int minor_years = league.rules_minor_league_fa_minimum_years;
    // current_year counts from 0, so reaching years means that the contract has run through all
    // its seasons. The free agent type further down already applies one step earlier, in the last
    // season.
    if (minor_years > 0 && !player.is_on_secondary && !contract.is_major && contract.current_year >= contract.years
        && no_extension) {
        // Either difference is enough, which amounts to subtracting the smaller of the two service
        // counts. With a minimum of 6, a player with 7 professional years, 3 on the secondary
        // roster and 1 in the majors qualifies through 7 - 1 = 6.
        const bool eligible = player.pro_service_years - player.secondary_service_years >= minor_years
                              || player.pro_service_years - player.mlb_service_years >= minor_years;
        rows.push_back(pair("Minor League Free Agency Eligibility", eligible ? "Eligible after this season" : "Not eligible"));
    }
    if (free_agency > 0 && years >= free_agency && contract.current_year >= contract.years - 1 && no_extension
        && league.rules_amateur_draft && league.rules_fa_compensation) {
        // A type already stored on the player wins. Only a 0 on a player who is still under
        // contract is looked up with the league; for a free agent the 0 itself is passed on to be
        // worded.
        int type = player.free_agent_type;
        if (type == 0 && !player.free_agent)
            type = league.get_free_agent_compensation_type(player.player_id);
        rows.push_back(pair("Free Agent Type after Season", free_agent_type_text(type)));
    }
}

// Serves the current contract, whose seasons can be named by calendar year because season_year is
// known. extension_contract_rows words its own rows and numbers the seasons instead.
void add_major_contract_rows(std::vector<CONTRACT_ROW> &rows, const DATABASE &database, const PLAYER &player,
                             const PLAYER_CONTRACT &contract)
{
    rows.push_back(pair("Contract Type", "Major League Contract"));
    // The first season counts as one of the years, hence the - 1: a 3-year contract from 2020
    // expires after 2022.
    const int last_season = contract.season_year + contract.years - 1;
    rows.push_back(pair("Expires", "After " + std::to_string(last_season) + " Season"));
    // What follows the contract matters only in its last season. Team control is tested before
    // arbitration, so a player who meets both is shown as automatically renewed; when no rules
    // league is found the remark is left out.
    if (contract.current_year == contract.years - 1)
        if (const LEAGUE *league = player_rules_league(database, player)) {
            if (league->is_under_team_control(player.player_id))
                rows.push_back(line("(Contract gets automatically renewed)"));
            else if (league->is_arbitration_eligible(player.player_id) || league->is_super_two(player.player_id, false))
                rows.push_back(line("(New contract through arbitration)"));
        }
    rows.push_back(pair("Signed prior to", std::to_string(contract.season_year) + " Season"));
    // "Total guaranteed value when signed" is wider than the label column.
    rows.push_back(pair("Guaranteed value when signed", money(database, contract.get_total_value())));
    rows.push_back(pair("Total years when signed", years_text(contract.years)));
    rows.push_back(title("Remaining salaries"));
    // Starting at current_year drops the seasons already played and keeps the present one. In a
    // 4-year contract from 2020 with current_year 2, the rows are 2022 and 2023.
    for (int i = contract.current_year; i < contract.years; ++i)
        rows.push_back(salary(std::to_string(contract.season_year + i) + " Season", database, contract, i));
    rows.push_back(title("Additional clauses & incentives"));
    for (const CONTRACT_ROW &clause : contract_clause_rows(database, contract, false))
        rows.push_back(clause);
}

}   // namespace

// The tests run from little service to much, and each relies on the ones before it. With
// arbitration at 3 and free agency at 6: 0 and 1 years are not yet eligible, 2 is possibly
// eligible, 3 and 4 are eligible, 5 may become a free agent, and 6 or more is past arbitration.
// Super two status lifts 2 years to eligible, but 1 year still stops at the first test.
const char *arbitration_text(int years, int arbitration, int free_agency, bool super_two)
{
    if (years < arbitration - 1)
        return "Not yet eligible";
    if (years == arbitration - 1 && !super_two)
        return "Not yet, but possibly eligible after this season";
    if (super_two || years < free_agency - 1)
        return "Arbitration eligible in offseason";
    if (years == free_agency - 1)
        return "Eligible, but possibly free agent after season!";
    return "Not eligible, free agent after contract expires!";
}

std::vector<CONTRACT_ROW> contract_clause_rows(const DATABASE &database, const PLAYER_CONTRACT &contract,
                                               bool extension)
{
    std::vector<CONTRACT_ROW> rows;
    if (contract.not_guaranteed)
        rows.push_back(line(extension ? "Contract is not guaranteed. No fee will be paid upon release."
                                      : "Contract is not guaranteed."));
    // Both tables are indexed by the same vesting_stat, so their entries must stay in the same
    // order and number. The short names go with the current contract, the long ones with an
    // extension.
    static const char *const SHORT_STATS[] = {"PA", "games", "GS", "IP", "GF"};
    static const char *const LONG_STATS[] = {"plate appearances", "games played", "games started", "innings pitched",
                                             "games finished"};
    for (int slot = 0; slot < 2; ++slot) {
        const int year = contract.years - 1 + slot;   // the ordinal of the second-to-last, then the last year
        // The ordinal counts from 1, unlike the index option_mark takes. With 4 years, slot 0
        // speaks of year 3 and slot 1 of year 4, which are salary indexes 2 and 3.
        const std::string ordinal = get_ordinal_text(year).c_str();
        // A stat code above 4 would read past the tables, so it falls back to entry 0, plate
        // appearances.
        const int stat = contract.vesting_stat[slot] <= 4 ? contract.vesting_stat[slot] : 0;
        // Only vesting options (3) and team options (2) carry terms worth a sentence. A player
        // option (1) adds no row here and shows only as the mark beside its salary.
        if (contract.option_type[slot] == 3)
            rows.push_back(line(ordinal + (extension ? " year is a vesting option, required are " : " year is a vesting option, requiring ")
                                + std::to_string(contract.vesting_minimum[slot]) + " "
                                + (extension ? LONG_STATS[stat] : SHORT_STATS[stat]) + "."));
        else if (contract.option_type[slot] == 2)
            rows.push_back(line(ordinal + " year is a team option, with a " + money(database, contract.option_buyout[slot])
                                + " buyout."));
    }
    // Role 1 has its own wording, and other non-zero roles take the name of a position. Making the
    // first arm a std::string turns the whole choice into one, so the position text is copied
    // before its source goes away.
    if (contract.promised_role != 0)
        rows.push_back(pair("Promised Position / Role", contract.promised_role == 1
                                                            ? std::string("Starting Lineup")
                                                            : get_position_player_text(true, contract.promised_role, false).c_str()));
    if (contract.no_trade)
        rows.push_back(pair("NO TRADE CLAUSE", ""));
    // A threshold of 0 means that no such bonus was agreed. The test is on the threshold and not
    // on the amount, so a bonus with a minimum but no money still gets a row.
    if (contract.minimum_pa > 0)
        rows.push_back(pair("Bonus for min. " + std::to_string(contract.minimum_pa) + " PA", money(database, contract.minimum_pa_bonus)));
    if (contract.minimum_ip > 0)
        rows.push_back(pair("Bonus for min. " + std::to_string(contract.minimum_ip) + " IP", money(database, contract.minimum_ip_bonus)));
    if (contract.mvp_bonus > 0)
        rows.push_back(pair("Hitter award bonus", money(database, contract.mvp_bonus)));
    if (contract.tallisk_bonus > 0)
        rows.push_back(pair("Pitcher award bonus", money(database, contract.tallisk_bonus)));
    if (contract.allstar_bonus > 0)
        rows.push_back(pair("All-Star bonus", money(database, contract.allstar_bonus)));
    // This has to stay last, because it judges by what the tests above added. A contract whose
    // sole special term is a player option therefore also reads "None".
    if (rows.empty())
        rows.push_back(pair("None", ""));
    return rows;
}

// The first matching case decides. Free agency is tested ahead of the contract's kind, so whatever
// contract data the player still holds is not shown for a free agent.
std::vector<CONTRACT_ROW> current_contract_rows(PLAYER &player, const CONTRACT_VIEW_CONTEXT &context)
{
    const DATABASE &database = *context.database;
    std::vector<CONTRACT_ROW> rows;
    const PLAYER_CONTRACT &contract = player.contract;
    if (shows_as_free_agent(player)) {
        // The fixed rows 1 and 3 leave an empty row between the text and the button.
        rows.push_back(line("Free Agent!", "GRID_ENTRY", 1));
        const LEAGUE *league = user_manager_league(database);
        const HUMAN_MANAGER *manager = database.active_human_manager;
        // The user's league must exist and use financials in either view. On the player page the
        // league must also agree that the team can sign him, with team 0 asked for when there is
        // no active manager; elsewhere the button appears without that question.
        if (league && league->rules_financials
            && (!context.player_page
                || league->can_sign_player(player.player_id, manager ? manager->team_id : 0, false, false)))
            rows.push_back(button("Offer Contract", context.offer_contract_command, 3));
    } else if (contract.is_major) {
        add_major_contract_rows(rows, database, player, contract);
    } else if (contract.ml_option) {
        rows.push_back(line("Minor League contract with Major League option"));
        rows.push_back(line("Becomes 1-year Major League contract worth", "GRID_ENTRY_LEFT"));
        rows.push_back(line(money(database, contract.salary[0]) + " if added to active/40-man roster.", "GRID_ENTRY_LEFT"));
        rows.push_back(line("Player is granted free agency if not promoted", "GRID_ENTRY_LEFT"));
        rows.push_back(line("before day 30 of the regular season.", "GRID_ENTRY_LEFT"));
    } else {
        rows.push_back(line("Minor League Contract", "GRID_ENTRY"));
    }
    return rows;
}

// Follows the same order as the current contract: none signed, major league, minor league with an
// option, plain minor league.
std::vector<CONTRACT_ROW> extension_contract_rows(PLAYER &player, const CONTRACT_VIEW_CONTEXT &context)
{
    const DATABASE &database = *context.database;
    std::vector<CONTRACT_ROW> rows;
    const PLAYER_CONTRACT &extension = player.contract_extension;
    if (extension.years == 0) {
        rows.push_back(line("NO EXTENSION SIGNED", "GRID_ENTRY", 1));
        const HUMAN_MANAGER *manager = manager_of(database);
        const LEAGUE *league = user_manager_league(database);
        // The manager's team is compared with the player's organization and not with his team, so
        // a player on another team of the same organization can be offered an extension too. A
        // league in its reserve clause era has no such talks.
        if (player.team_id != 0 && league && league->rules_financials && manager
            && manager->team_id == player.organization_id && !league->reserve_clause_era)
            rows.push_back(button("Negotiate Extension", context.negotiate_extension_command, 3));
    } else if (extension.is_major) {
        rows.push_back(pair("Contract type", "Major League Contract"));
        rows.push_back(pair("Total value", money(database, extension.get_total_value())));
        rows.push_back(pair("Total years", years_text(extension.years)));
        rows.push_back(title("Salaries"));
        // The loop counts from 1 for the ordinal in the label, and the salary index is one less:
        // the first season shows salary[0].
        for (int i = 1; i <= extension.years; ++i)
            rows.push_back(salary(std::string(get_ordinal_text(i).c_str()) + " Season", database, extension, i - 1));
        rows.push_back(title("Additional clauses & incentives"));
        for (const CONTRACT_ROW &clause : contract_clause_rows(database, extension, true))
            rows.push_back(clause);
    } else if (extension.ml_option) {
        rows.push_back(line("Minor League contract with Major League option", "GRID_ENTRY"));
        rows.push_back(line("Becomes 1-year Major League contract worth a guaranteed " + money(database, extension.salary[0])
                                + " if promoted / added to 40-man roster.",
                            "GRID_ENTRY"));
        rows.push_back(line("Player is granted free agency if not promoted before day 30 of the regular season.", "GRID_ENTRY"));
    } else {
        rows.push_back(line("Minor League Contract", "GRID_ENTRY"));
    }
    return rows;
}

// The league may be null. The rows that can do without it come first, and the service rows are
// added only once a league with financials is certain.
std::vector<CONTRACT_ROW> roster_status_rows(PLAYER &player, const CONTRACT_VIEW_CONTEXT &context)
{
    const DATABASE &database = *context.database;
    std::vector<CONTRACT_ROW> rows;
    const LEAGUE *league = player_draft_rules_league(database, player);
    if (player.rehab_days > 0)
        rows.push_back(pair("Rehab Time Left", std::to_string(player.rehab_days) + " Day(s)", "GRID_ENTRY_LEFT"));
    // The demand concerns a player still waiting to be drafted: a free agent, eligible, and tied
    // to a draft league.
    if (player.free_agent && player.draft_league_id != 0 && player.draft_eligible && league && league->rules_financials) {
        rows.push_back(pair("Draft Bonus Demand", draft_bonus_demand_text(database, player, *league), "GRID_ENTRY_LEFT"));
        std::string label, value;
        // The label and value are filled in by the call, and the row is added only when it reports
        // true.
        if (draft_signability(database, player, *league, &label, &value))
            rows.push_back(pair(label, value, "GRID_ENTRY_LEFT"));
    }
    rows.push_back(pair("Player Expectation", player_expectation_text(player.expectation), "GRID_ENTRY_LEFT"));
    if (league && league->rules_trading) {
        static const char *const TRADE[] = {"Available", "Untouchable", "On Trading Block"};
        // A status past the table leaves the value blank instead of reading beyond its three
        // entries.
        rows.push_back(pair("Trade Availability", player.trade_status <= 2 ? TRADE[player.trade_status] : "", "GRID_ENTRY_LEFT"));
    }
    // add_service_rows takes the league by reference, so it can't be called without one. A league
    // that exists but has financials switched off ends here with the same message.
    if (!league || !league->rules_financials) {
        rows.push_back(pair("No matching league found!", "", "GRID_ENTRY_LEFT"));
        return rows;
    }
    // Remembers where the service rows begin, so that only they are restyled to the left; the rows
    // before them were given that style when made.
    const size_t first_service_row = rows.size();
    add_service_rows(rows, database, player, *league);
    for (size_t i = first_service_row; i < rows.size(); ++i)
        rows[i].style = "GRID_ENTRY_LEFT";
    return rows;
}

namespace {

// Row 0 holds the caption that titled_grid wrote, so filling starts at 1. Rows are written in list
// order.
void fill_contract_grid(WM_GRID *grid, const std::vector<CONTRACT_ROW> &rows, bool capital_titles)
{
    static const int16_t ONE[] = {1}, PAIR[] = {1, 1}, SALARY[] = {1, 2};
    int next = 1;
    for (const CONTRACT_ROW &row : rows) {
        // A fixed row also moves the running position: after a button pinned to row 3, an unpinned
        // row would land on 4.
        const int at = row.row >= 0 ? row.row : next;
        switch (row.kind) {
        case CONTRACT_ROW::KIND::PAIR:
        case CONTRACT_ROW::KIND::SALARY:
            // The widths are set anew ahead of each row's cells, because one grid mixes rows of
            // one and two columns. A salary row gives its value two thirds of the width, a pair
            // gives it half.
            grid->set_column_widths(2, row.kind == CONTRACT_ROW::KIND::PAIR ? PAIR : SALARY);
            grid->set_cell_text(0, at, row.label.c_str(), get_style_set(nullptr, "PANEL_PROFILE_LABEL"));
            grid->set_cell_text(1, at, row.value.c_str(), get_style_set(nullptr, row.style.c_str()));
            break;
        case CONTRACT_ROW::KIND::LINE:
        case CONTRACT_ROW::KIND::TITLE: {
            VOND_STRING text(row.label.c_str());
            // Capitals are for section titles alone; plain lines share this case but keep their
            // spelling.
            if (capital_titles && row.kind == CONTRACT_ROW::KIND::TITLE)
                text.to_upper();
            grid->set_column_widths(1, ONE);
            grid->set_cell_text(0, at, text.c_str(), get_style_set(nullptr, row.style.c_str()));
            break;
        }
        case CONTRACT_ROW::KIND::BUTTON:
            grid->set_column_widths(1, ONE);
            grid->set_cell_button(0, at, row.label.c_str(), get_style_set(nullptr, row.style.c_str()),
                                  page_owner_callback, row.command, 0, BUTTON_ON_RELEASE);
            break;
        }
        next = at + 1;
    }
}

// Writes the caption in row 0 and returns the grid still to be filled; the caller adds it to the
// holder. On null the caller skips that grid and goes on with the next.
WM_GRID *titled_grid(WM_SCREEN_OBJECT *holder, int left, int top, int right, int bottom, int rows,
                     const char *row_style, int column_count, const int16_t *widths, const char *caption)
{
    WM_GRID *grid = create_simple_grid_with_background(holder, left, top, right, bottom, column_count, widths,
                                                       static_cast<int16_t>(rows), get_style_set(nullptr, row_style),
                                                       get_style_set(nullptr, "TABLE_SCROLLBAR"));
    if (!grid)
        return nullptr;
    VOND_STRING text(caption);
    text.to_upper();
    grid->set_cell_text(0, 0, text.c_str(), get_style_set(nullptr, "GRID_TITLE_LEFT"));
    return grid;
}

}   // namespace

void create_contract_grids(WM_SCREEN_OBJECT *holder, PLAYER &player, int left, int header_width, int top_height,
                           const CONTRACT_VIEW_CONTEXT &context)
{
    const int width = holder->width, height = holder->height;
    // Each contract grid takes half the space right of the header, less a small gap. With a width
    // of 1000, a header of 200 and left at 200, half is 398: the first grid spans 200 to 598 and
    // the second 600 to 999.
    const int half = (width - header_width) / 2 - 2;
    const int rows = top_height / ROW;
    static const int16_t ONE[] = {1}, ROSTER[] = {1, 2};
    if (WM_GRID *grid = titled_grid(holder, left, 0, left + half, top_height, rows, "GRID_DEFAULT_FIXED_TOP", 1, ONE,
                                    "Contract Information")) {
        fill_contract_grid(grid, current_contract_rows(player, context), context.player_page);
        holder->add_child(grid, true);
    }
    if (WM_GRID *grid = titled_grid(holder, left + half + 2, 0, width - 1, top_height, rows, "GRID_DEFAULT_FIXED_TOP",
                                    1, ONE, "Contract Extension Information")) {
        fill_contract_grid(grid, extension_contract_rows(player, context), context.player_page);
        holder->add_child(grid, true);
    }
    const int top = top_height + 2;
    const int bottom = height - 1;
    // The roster grid fills what is left below the contract grids. With a height of 600 and a
    // top_height of 300 it starts at 302 and gets (599 - 302) / 20 = 14 rows.
    if (WM_GRID *grid = titled_grid(holder, left, top, width - 1, bottom - 1, (bottom - top) / ROW,
                                    "GRID_DEFAULT_ROW_HIGHLIGHT", 2, ROSTER, "Roster Status Information")) {
        int row = 1;
        // The kind and fixed row of an entry are ignored here, which works because
        // roster_status_rows yields nothing but pairs. A line, title or button added there would
        // need fill_contract_grid.
        for (const CONTRACT_ROW &entry : roster_status_rows(player, context)) {
            grid->set_cell_text(0, row, entry.label.c_str(), get_style_set(nullptr, "PANEL_PROFILE_LABEL"));
            grid->set_cell_text(1, row, entry.value.c_str(), get_style_set(nullptr, entry.style.c_str()));
            ++row;
        }
        holder->add_child(grid, true);
    }
}
