// contract_info_panel.cpp - the contract page's left panel: the player's
// personal details over either his contract, service and eligibility or
// the user team's money and a summary of the offer being edited.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "ai/money/affordability.h"
#include "ai/money/budget.h"
#include "ai/money/payroll.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/season_events.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/player_views/contract_view.h"
#include "pages/player_views/player_header.h"
#include "pages/transactions/contract_page.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/person_picture.h"
#include "panels/widgets/profile_grid.h"
#include "platform/image.h"
#include "platform/vond_string.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"

namespace {

// Fills the left two fifths of the contract page with a personal details grid, an information grid
// below it and a button that switches what the lower grid shows. contract_player_info_rows and
// contract_team_info_rows turn the model into plain label and value rows without touching widgets,
// and create_info_panel picks one of the two lists and draws it. Each row carries a kind, which
// sets its columns and style, and a sign, which picks the style of its value. The page's
// show_player_info, offer_kind and edited_offer steer the choice, and info_rows keeps a copy of
// the text that was drawn.
constexpr int INFO_ROW_HEIGHT = 20, INFO_GRID_ROW_HEIGHT = 22, PERSONAL_ROWS = 13, INFO_LABEL_WIDTH = 120, INFO_BUTTON_WIDTH = 118;

CONTRACT_INFO_ROW info_pair(const std::string &label, const std::string &value, int sign = CONTRACT_INFO_ROW::PLAIN)
{
    return {CONTRACT_INFO_ROW::KIND::PAIR, label, value, sign};
}

CONTRACT_INFO_ROW info_line(const std::string &text)
{
    return {CONTRACT_INFO_ROW::KIND::LINE, text, "", CONTRACT_INFO_ROW::PLAIN};
}

CONTRACT_INFO_ROW info_title(const std::string &text)
{
    return {CONTRACT_INFO_ROW::KIND::TITLE, text, "", CONTRACT_INFO_ROW::PLAIN};
}

// Zero gets a sign of its own, apart from PLAIN, which marks values that were never judged as
// money gained or lost.
int info_sign_of(int64_t value)
{
    return value < 0 ? CONTRACT_INFO_ROW::NEGATIVE : value == 0 ? CONTRACT_INFO_ROW::ZERO : CONTRACT_INFO_ROW::POSITIVE;
}

std::string info_money(const DATABASE &database, int32_t amount)
{
    return database.format_money(amount).c_str();
}

// A term of the funds sum with the sign it adds with: "+$5,000" or
// "-$5,000", and a bare "$0" for nothing.
std::string info_term(const DATABASE &database, int64_t amount)
{
    // Works on the 64-bit size so that negating the lowest 32-bit amount cannot overflow. Sizes
    // above INT32_MAX are shown as that maximum, because format_money is given 32 bits.
    const int64_t size = std::min<int64_t>(amount < 0 ? -amount : amount, INT32_MAX);
    const std::string money = info_money(database, static_cast<int32_t>(size));
    return amount > 0 ? "+" + money : amount < 0 ? "-" + money : money;
}

// The days passed in are a running total that includes the full years, so those are taken out
// again. With 2 years, 400 days and a 170-day minimum, 400 - 340 leaves "2 Year(s), 60 Days".
std::string info_service_text(int years, int days, int min_days)
{
    return std::to_string(years) + " Year(s), " + std::to_string(days - years * min_days) + " Days";
}

// Just the last two years can carry an option: slot 1 belongs to the final year and slot 0 to the
// one before. In a four-year contract, index 3 reads slot 1 and index 2 reads slot 0. Other years,
// and kinds outside 1 to 3, give an empty note.
const char *info_option_note(const PLAYER_CONTRACT &contract, int year)
{
    int kind = 0;
    if (year == contract.years - 1)
        kind = contract.option_type[1];
    else if (year == contract.years - 2)
        kind = contract.option_type[0];
    return kind == 3 ? "Vesting Opt." : kind == 2 ? "Team Opt." : kind == 1 ? "Player Opt." : "";
}

void add_info_contract_rows(std::vector<CONTRACT_INFO_ROW> &rows, const DATABASE &database, const PLAYER &player,
                             const LEAGUE *rules)
{
    const PLAYER_CONTRACT &contract = player.contract;
    rows.push_back(info_pair("Contract Type", "Major League Contract"));
    // The first season counts as a contract year, hence the minus one: three years from 2020
    // expire after 2022.
    rows.push_back(info_pair("Expires", "After " + std::to_string(contract.season_year + contract.years - 1) + " Season"));
    // current_year counts from zero, so this is the final season, when the question of what
    // follows arises. Team control is tested before arbitration, so a player who meets both gets
    // the renewal line. Without league rules neither line appears.
    if (contract.current_year == contract.years - 1 && rules) {
        if (rules->is_under_team_control(player.player_id))
            rows.push_back(info_line("(Contract gets automatically renewed)"));
        else if (rules->is_arbitration_eligible(player.player_id))
            rows.push_back(info_line("(New contract through arbitration)"));
    }
    rows.push_back(info_pair("Signed prior to", std::to_string(contract.season_year) + " Season"));
    rows.push_back(info_pair("Total Value when signed", info_money(database, contract.get_total_value())));
    rows.push_back(info_pair("Total Years when signed", std::to_string(contract.years) + (contract.years == 1 ? " Year" : " Years")));
    rows.push_back(info_title("Remaining Salaries"));
    // Starts at the current season, so years already played are left out. The second bound keeps
    // the index inside the salary table even if the contract claims more years.
    for (int year = contract.current_year; year < contract.years && year < CONTRACT_MAX_YEARS; ++year)
        rows.push_back(info_pair(std::to_string(contract.season_year + year) + " Season",
                            std::string(info_option_note(contract, year)) + " " + info_money(database, contract.salary[year])));
}

void add_info_status_rows(std::vector<CONTRACT_INFO_ROW> &rows, const DATABASE &database, PLAYER &player,
                     const LEAGUE &rules)
{
    const int min_days = rules.rules_min_service_days;
    // Service time is listed only in leagues that use financials. The option, arbitration and
    // minor league free agency rows below depend on their own rules instead.
    if (rules.rules_financials) {
        rows.push_back(info_title("Service Time Info"));
        rows.push_back(info_pair("Major League Service Time",
                            info_service_text(player.mlb_service_years, player.mlb_service_days, min_days)));
        if (rules.rules_secondary_roster_limit != 0)
            rows.push_back(info_pair("Time on Secondary Roster",
                                info_service_text(player.secondary_service_years, player.secondary_service_days, min_days)));
        // This counter holds the days of the current year alone, so it is printed directly and
        // does not go through info_service_text.
        rows.push_back(info_pair("Time as a Professional", std::to_string(player.pro_service_years) + " Year(s), "
                                                          + std::to_string(player.pro_service_days_this_year) + " Days"));
    }
    // Three option years are the full allowance. One used leaves "2 option year(s) left"; a third
    // that is being used this year reads as the last one, and otherwise three used means none
    // remain.
    if (rules.rules_minor_league_options)
        rows.push_back(info_pair("Minor League Options",
                            player.options_used == 3 && player.option_used_this_year ? "Last option year"
                            : player.options_used < 3 ? std::to_string(3 - player.options_used) + " option year(s) left"
                                                      : "Out of option years"));
    const int years = player.mlb_service_years;
    const int arbitration = rules.rules_salary_arbitration_minimum_years;
    const int free_agency = rules.rules_fa_minimum_years;
    if (arbitration != 0) {
        const bool super_two = rules.is_super_two(player.player_id, false);
        rows.push_back(info_title("Arbitration Status"));
        rows.push_back(info_line(arbitration_text(years, arbitration, free_agency, super_two)));
        // The window opens one year before the arbitration minimum and closes one year before free
        // agency. With minimums of 3 and 6, players with 2 to 5 service years get an estimate, and
        // a super two player gets it whatever his years.
        if (super_two || (arbitration - 1 <= years && years <= free_agency - 1)) {
            PLAYER_CONTRACT estimate;
            // Writes into a local contract, of which the first salary is the figure shown.
            rules.compute_one_year_contract(&player, &estimate, true);
            rows.push_back(info_pair("Arbitration Estimate", info_money(database, estimate.salary[0])));
        }
    }
    const int minor_years = rules.rules_minor_league_fa_minimum_years;
    const PLAYER_CONTRACT &contract = player.contract;
    // The row is meant for a minor league contract that has run out with no extension to follow
    // it, for a player who is not on the secondary roster.
    if (minor_years != 0 && !player.is_on_secondary && !contract.is_major && contract.current_year >= contract.years
        && player.contract_extension.years == 0) {
        // Passing either subtraction is enough, so in effect the smaller of the two service times
        // is taken off. With a minimum of 6, a professional of 8 years with 2 secondary and 3
        // major league years qualifies through 8 - 2.
        const bool eligible = player.pro_service_years - player.secondary_service_years >= minor_years
                              || player.pro_service_years - player.mlb_service_years >= minor_years;
        rows.push_back(info_pair("Minor League Free Agency Eligibility", eligible ? "Eligible after this season" : "Not eligible"));
    }
}

// Money left under the cap when it is the smaller room.
int32_t info_capped(const LEAGUE *league, int32_t room, int32_t payroll, std::string *label)
{
    // With a cap of 100 million, a payroll of 95 million and a room of 8 million, the cap leaves 5
    // million, so that is returned and the label gains " (Cap)". When both are equal the label
    // stays as it is. A cap of zero or a null league means no limit.
    if (league && league->rules_salary_cap > 0 && league->rules_salary_cap - payroll < room) {
        *label += " (Cap)";
        room = league->rules_salary_cap - payroll;
    }
    // A payroll above the cap or an overspent budget ends as zero, so callers do not see a
    // negative amount.
    return room < 0 ? 0 : room;
}

}  // namespace

std::vector<CONTRACT_INFO_ROW> contract_player_info_rows(PLAYER &player, const DATABASE &database)
{
    std::vector<CONTRACT_INFO_ROW> rows;
    rows.push_back(info_title("Current Contract Information"));
    // These rules drive the status rows at the end, while the contract rows take theirs from
    // player_rules_league. Either lookup is allowed to find nothing.
    const LEAGUE *rules = player_draft_rules_league(database, player);
    if (player.free_agent) {
        const LEAGUE *user_league = user_manager_league(database);
        const WORLD *world = database.world.get();
        // The warning needs compensation in the user's league and a draft that can still cost a
        // pick. During the regular season it shows only while the first-year draft is pending;
        // after that the player is listed as an ordinary free agent.
        if (player.free_agent_type == 3 && user_league && user_league->rules_fa_compensation
            && (user_league->league_state != LEAGUE_STATE_REGULAR_SEASON
                || (world && world->has_pending_league_event(LE_FIRST_YEAR_DRAFT, user_league->league_id, 0)))) {
            rows.push_back(info_line("The player is a type-A free agent."));
            rows.push_back(info_line("Signing him may result in a loss of a draft pick."));
        } else {
            rows.push_back(info_line("Free Agent!"));
        }
    } else if (player.contract.is_major) {
        add_info_contract_rows(rows, database, player, player_rules_league(database, player));
    } else {
        rows.push_back(info_line("Minor League Contract"));
    }
    // Added for free agents and for both contract types, as long as a rules league was found.
    if (rules)
        add_info_status_rows(rows, database, player, *rules);
    return rows;
}

std::vector<CONTRACT_INFO_ROW> contract_team_info_rows(TEAM &team, PLAYER &player, uint8_t kind,
                                                       const CONTRACT_OFFER *offer, const DATABASE &database)
{
    std::vector<CONTRACT_INFO_ROW> rows;
    const WORLD *world = database.world.get();
    const LEAGUE *league = database.get_league(team.league_id);
    const bool extension = kind == CONTRACT_OFFER::KIND_EXTENSION;
    const int32_t cash = team.finances.cash;
    rows.push_back(info_title("Team Financial Info"));
    // A new offer is measured against this season's budget and cash, an extension against next
    // season's projections, so the two branches share no rows.
    if (!extension) {
        rows.push_back(info_pair("Current Budget", info_money(database, team.finances.budget)));
        const int32_t room = get_remaining_budget(&team, nullptr, false);
        rows.push_back(info_pair("Proj. Budget Room", info_money(database, room), info_sign_of(room)));
        rows.push_back(info_pair("Cash", info_term(database, cash), info_sign_of(cash)));
        const int64_t offered = get_open_offers_total(&team);
        // Negated because open offers reduce what is left. info_term prints the sign, so the
        // column reads as a sum leading to the "=" rows.
        rows.push_back(info_pair("Offered Contracts", info_term(database, -offered)));
        std::string label = "$ for Free Agents";
        // Added in 64 bits, since room and cash together may exceed 32 bits, and then limited to
        // INT32_MAX before the cap is applied.
        const int64_t budget_room = static_cast<int64_t>(get_remaining_budget(&team, nullptr, true)) + cash;
        const int32_t available = info_capped(league, static_cast<int32_t>(std::min<int64_t>(budget_room, INT32_MAX)),
                                         get_payroll(&team, false, false), &label);
        rows.push_back(info_pair(label, "=" + info_money(database, available), info_sign_of(available)));
        std::string later_label = "$ for Free Agents, Year(s) 2+";
        // Cash is not added here, unlike in the amount above. The cap is compared with next
        // season's payroll to match the later years.
        const int32_t later = info_capped(league, get_next_season_budget_room(&team, true),
                                     get_next_season_payroll(&team, false), &later_label);
        rows.push_back(info_pair(later_label, "=" + info_money(database, later), info_sign_of(later)));
    } else {
        const int season = league ? league->season_year : 0;
        const bool offseason = league && league->league_state == LEAGUE_STATE_OFFSEASON;
        // The two years are used only in the labels; the amounts come from calls that take no
        // year. In the offseason after 2024 the budget reads 2026, while the payroll still reads
        // 2025 until free agency filing is done.
        const int budget_year = season + (offseason ? 2 : 1);
        // Also true when the world or league is absent, because then no pending event can be
        // found.
        const bool filed = !(world && league && world->has_pending_league_event(LE_FREE_AGENCY_FILING, league->league_id, 0));
        const int payroll_year = season + (offseason && filed ? 2 : 1);
        // When the owner sets the budget, cash is neither listed nor counted towards extensions. A
        // team without a league is treated the same way.
        const bool owner_decides = !league || league->rules_owner_decides_budget;
        const int32_t projected = get_projected_budget(&team);
        rows.push_back(info_pair("Projected Budget " + std::to_string(budget_year), info_money(database, projected)));
        if (!owner_decides)
            rows.push_back(info_pair("Cash", info_term(database, cash), info_sign_of(cash)));
        const int32_t payroll = get_next_season_payroll(&team, false);
        rows.push_back(info_pair("Projected Payroll " + std::to_string(payroll_year),
                                 info_term(database, -static_cast<int64_t>(payroll))));
        // The cast on the first term makes the whole sum 64-bit, so adding the three budgets
        // cannot overflow 32 bits.
        const int64_t misc = static_cast<int64_t>(get_staff_payroll(&team)) + team.finances.scouting_budget
                             + team.finances.development_budget + team.finances.draft_budget;
        rows.push_back(info_pair("Proj. Misc. Expenses " + std::to_string(payroll_year),
                            info_term(database, -misc)));
        std::string label = "$ for Extensions";
        // For example, a projected 100 million less 20 million expenses and 70 million payroll
        // leaves 10 million, and 5 million cash raises it to 15 million where it counts.
        int64_t left = projected - misc - payroll + (owner_decides ? 0 : cash);
        // Limited at both ends because the total may be a large deficit as well as a surplus, and
        // it is narrowed to 32 bits next.
        left = std::max<int64_t>(std::min<int64_t>(left, INT32_MAX), INT32_MIN);
        const int32_t available = info_capped(league, static_cast<int32_t>(left), payroll, &label);
        // info_capped has already raised a shortfall to zero, so "None" covers both an exact zero
        // and a deficit.
        rows.push_back(info_pair(label, available == 0 ? "None" : "=" + info_money(database, available)));
    }
    if (offer) {
        rows.push_back(info_title("Current Offer / Demand Summary:"));
        rows.push_back(info_pair("Guaranteed Value", info_money(database, offer->get_guaranteed_value(false))));
        rows.push_back(info_pair("Potential Value", info_money(database, offer->get_potential_value())));
        // Just the first-year salary is compared with the maximum, so later years do not affect
        // this row. Unlike the capped amounts it may go negative, which shows that the offer
        // exceeds the limit.
        const int32_t left = get_max_contract_offer(&team, extension, &player) - offer->salary[0];
        rows.push_back(info_pair(extension ? "Money left for Ext. if signed:" : "Money left for FA if signed:",
                            info_money(database, left), info_sign_of(left)));
    }
    return rows;
}

void PLAYER_CONTRACT_PAGE::create_info_panel(PLAYER &player)
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->get_width(), height = content->get_height();
    // The 2 leaves a gap before the answer area. A content width of 1000 gives 398.
    const int panel_right = static_cast<int>(width / 2.5 - 2);
    PLAYER_HEADER_CONTEXT context;
    context.database = &database;
    context.player_page = true;
    VOND_STRING caption("Personal Details");
    caption.to_upper();
    auto *details = new (std::nothrow)
        KVRN_PROFILE_PANEL_GRID(0, 0, panel_right - 1, PERSONAL_ROWS * INFO_ROW_HEIGHT - 1, PERSONAL_ROWS,
                                caption.c_str(), INFO_LABEL_WIDTH);
    // If the grid cannot be created the details are left out, and the lower grid and button are
    // still built.
    if (details) {
        const WORLD *world = database.world.get();
        // Entries start at row 1, and the counter advances only for entries that are kept, so the
        // skipped birth rows leave no gap.
        int row = 1;
        for (const PLAYER_VIEW_ROW &entry : player_profile_rows(player, context)) {
            // The contract page has no room for the birth rows.
            if (entry.label == "Date of Birth" || entry.label == "City of Birth")
                continue;
            if (entry.kind == PLAYER_VIEW_ROW::KIND::LINK) {
                WM_BUTTON *link = details->add_link_entry(row, entry.label.c_str(), entry.value.c_str(), entry.command,
                                                          entry.extra);
                const IMAGE *flag = world && entry.flag_nation ? world->get_nation_flag_image(entry.flag_nation) : nullptr;
                // The flag is optional: it needs a world, a nation on the entry and a picture with
                // a width, and without these the link stays plain text.
                if (link && flag && flag->width > 0)
                    link->icon.copy(flag);
            } else if (WM_SCRIPT *value = details->add_entry(row, entry.label.c_str(), entry.value.c_str(), 0)) {
                if (!entry.image.empty())
                    copy_image_to_script(get_skin_image(entry.image.c_str()), value);
            }
            ++row;
        }
        IMAGE picture;
        if (load_person_picture_image(&player, &picture) && picture.width > 0)
            details->set_picture(&picture);
        content->add_child(details, true);
    }

    const HUMAN_MANAGER *user = database.active_human_manager;
    TEAM *team = user ? database.get_team(user->team_id) : nullptr;
    info_rows.clear();
    // Without a user team there are no finances to show, so the player's rows are used whatever
    // the toggle says.
    const std::vector<CONTRACT_INFO_ROW> rows = show_player_info || !team
                                                    ? contract_player_info_rows(player, database)
                                                    : contract_team_info_rows(*team, player, offer_kind, edited_offer,
                                                                              database);
    // Thirteen rows of 20 put the lower grid at 262, two below the space of the details.
    const int top = PERSONAL_ROWS * INFO_ROW_HEIGHT + 2;
    static const int16_t ONE[] = {1}, PAIR[] = {3, 2};
    // The editor's row height, so titles keep their ascenders.
    WM_GRID *grid = create_grid_with_background(content, 0, top, panel_right - 1, height - 1, INFO_GRID_ROW_HEIGHT, 1,
                                                ONE, skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                skin_style_set("TABLE_SCROLLBAR"));
    if (grid) {
        grid->maximum_row_count = -1;
        int row = 0;
        for (const CONTRACT_INFO_ROW &entry : rows) {
            // Keeps the label as it was built, before titles are put in capitals, and in the same
            // order as the grid rows.
            info_rows.emplace_back(entry.label, entry.value);
            if (entry.kind == CONTRACT_INFO_ROW::KIND::PAIR) {
                // Indexed directly by entry.sign, so the order here must follow the numeric values
                // of the sign constants in CONTRACT_INFO_ROW.
                static const char *const SIGN_STYLES[] = {"GRID_ENTRY_RIGHT", "GRID_ENTRY_RED_RIGHT",
                                                          "GRID_ENTRY_RIGHT", "GRID_ENTRY_GREEN_RIGHT"};
                // Set before the cells of each row, because pairs use two columns in a 3 to 2
                // split while lines and titles take a single full-width one.
                grid->set_column_widths(2, PAIR);
                grid->set_cell_text(0, row, entry.label.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
                grid->set_cell_text(1, row, entry.value.c_str(), skin_style_set(SIGN_STYLES[entry.sign]));
            } else {
                VOND_STRING text(entry.label.c_str());
                if (entry.kind == CONTRACT_INFO_ROW::KIND::TITLE)
                    text.to_upper();
                grid->set_column_widths(1, ONE);
                grid->set_cell_text(0, row, text.c_str(),
                                    skin_style_set(entry.kind == CONTRACT_INFO_ROW::KIND::TITLE ? "GRID_TITLE_LEFT"
                                                                                               : "GRID_ENTRY_LEFT"));
            }
            ++row;
        }
        content->add_child(grid, true);
    }
    // Placed inside the lower right corner of the grid and added after it. The caption names the
    // view a click leads to, not the current one. With panel_right at 398 the button runs from 277
    // to 394.
    auto *toggle = new (std::nothrow)
        WM_BUTTON(CC_TOGGLE_INFO, page_owner_callback, panel_right - 3 - INFO_BUTTON_WIDTH, height - 24,
                  panel_right - 4, height - 6, skin_style_set("PANEL_BUTTON_SMALL"),
                  show_player_info ? "Show Team Info" : "Show Player Info");
    if (toggle)
        content->add_child(toggle, true);
}
