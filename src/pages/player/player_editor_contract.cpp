// player_editor_contract.cpp - the player editor's roster status, salary and
// contract extension rows, shown by the settings of the player's league, and
// the changes they make to his service time, options and both contracts.
#include <algorithm>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/world/database.h"
#include "pages/player/player_page.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/number_text.h"

namespace {

constexpr int CONTRACT_EDIT_LENGTH = 50;
constexpr int32_t PITCHER_POSITION_CODE = 1, STARTER_ROLE = 11, CLOSER_ROLE = 13;
// The player option has no constant here: its value is 1, given as a literal in the option type
// list. The values are stored in option_type and double as the item values of that list, so a
// renumbering must touch both.
constexpr uint8_t OPTION_NONE = 0, OPTION_TEAM = 2, OPTION_VESTING = 3;

// Makes one edit whose events go through page_owner_callback under the given command. The slot
// rides along in extra, which is how the handler tells the two option years apart. Returns null
// when the allocation fails; contract_cell accepts that.
WM_TEXT_EDIT *contract_edit(int32_t command, const std::string &text, intptr_t slot = 0)
{
    auto *edit = new (std::nothrow) WM_TEXT_EDIT(command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0,
                                                 0, 100, CONTRACT_EDIT_LENGTH, text.c_str());
    if (edit) {
        edit->notify_on_change = true;
        edit->extra = slot;
    }
    return edit;
}

// Null when the allocation fails. Callers append items to the result, so unlike the edits and
// check boxes each list must be tested before use; a list that could not be made leaves its row
// out.
WM_LIST_BOX *contract_list(int32_t command, intptr_t slot = 0)
{
    return new (std::nothrow) WM_LIST_BOX(
        skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
        skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 199, 18, page_owner_callback, command, slot,
        skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), skin_style_set("DIALOG_LIST_BOX_SCROLL_UP"),
        skin_style_set("DIALOG_LIST_BOX_SCROLL_DOWN"));
}

WM_CHECK_BOX *contract_check(int32_t command, const char *caption, bool checked, intptr_t slot = 0)
{
    auto *box = new (std::nothrow)
        WM_CHECK_BOX(command, page_owner_callback, 0, 0, skin_style_set("DIALOG_CHECK_BOX"), caption, slot);
    if (box)
        box->set_checked(checked);
    return box;
}

// The grid takes over a control it accepts; one it refuses is deleted here, so a caller must not
// touch the pointer after this call. A null control leaves the cell as it is.
void contract_cell(WM_GRID *grid, int column, int row, WM_SCREEN_OBJECT *control)
{
    if (control && !grid->set_cell(column, row, control))
        delete control;
}

void contract_title(WM_GRID *grid, int row, const char *caption)
{
    static constexpr int16_t ONE[] = {1};
    grid->set_column_widths(1, ONE);
    grid->set_cell_text(0, row, caption, skin_style_set("GRID_TITLE_LEFT"));
}

// The two equal columns are set before the cells are filled. The caption is written even when the
// control is null, so a failed allocation still leaves a labelled row.
void contract_row(WM_GRID *grid, int row, const char *caption, WM_SCREEN_OBJECT *control)
{
    static constexpr int16_t TWO[] = {1, 1};
    grid->set_column_widths(2, TWO);
    grid->set_cell_text(0, row, caption, skin_style_set("PANEL_PROFILE_LABEL"));
    contract_cell(grid, 1, row, control);
}

void contract_single(WM_GRID *grid, int row, WM_SCREEN_OBJECT *control)
{
    static constexpr int16_t ONE[] = {1};
    grid->set_column_widths(1, ONE);
    contract_cell(grid, 0, row, control);
}

// Days that make up one service year in this league. A rule of 0 falls back to 172, which also
// keeps the divisions by this value from dividing by zero.
int service_divisor(const LEAGUE &league)
{
    return league.rules_min_service_days == 0 ? 172 : league.rules_min_service_days;
}

// With a divisor of 172, 400 days gives 2 years and 56 days, since 2 * 172 = 344. The divisor must
// not be 0; callers take it from service_divisor.
std::string service_text(int days, int divisor)
{
    return " => " + std::to_string(days / divisor) + " Years, " + std::to_string(days % divisor) + " Days";
}

// Copies the formatted text into a std::string before the temporary returned by format_money is
// gone, so callers may keep the result.
std::string editor_money(const DATABASE &database, int32_t amount)
{
    return database.format_money(amount).c_str();
}

bool is_pitcher(const PLAYER &player)
{
    return player.position == PITCHER_POSITION_CODE;
}

}  // namespace

// A player without a current league is edited under the rules of his last one; null comes back
// when both ids are 0. Building the rows and handling their events both look the league up here,
// so they work with the same service divisor.
LEAGUE *player_editor_league(const DATABASE &database, const PLAYER &player)
{
    const int32_t league_id = player.league_id != 0 ? player.league_id : player.last_league_id;
    return league_id != 0 ? database.get_parent_league(league_id) : nullptr;
}

// Appends the rows at *row_counter and leaves the counter on the next free row. Each control
// carries a command number that handle_editor_contract_field switches on, so a number changed here
// must change there too. The settings of the league decide which sections appear, and the
// contract's own values decide which rows appear inside them.
void PLAYER_PAGE::create_editor_contract_rows(PLAYER &player, WM_GRID *grid, int *row_counter)
{
    DATABASE &database = *app_state.database;
    int &row = *row_counter;
    // The handler writes through these labels while the user edits. They are cleared before the
    // early returns below, so a build that makes no service rows leaves null, which the handler
    // checks, and not pointers from an earlier build.
    editor_slots.service_result[0] = editor_slots.service_result[1] = nullptr;
    // A reference naming no league shows none of the league's sections.
    const LEAGUE *league = player_editor_league(database, player);
    if (!league)
        return;
    static constexpr int16_t MEASURE[] = {3, 1, 2};
    // A league with no minimum service days shows none of the roster status rows, whatever the
    // player's own values are.
    if (league->rules_min_service_days != 0) {
        contract_title(grid, row++, "ROSTER STATUS DATA");
        if (player.free_agent)
            if (WM_LIST_BOX *type = contract_list(525)) {
                // Value 1 is not offered, and the handler for 525 refuses it as well.
                for (const auto &[value, caption] : {std::pair{0, "None"}, std::pair{2, "Type B"},
                                                     std::pair{3, "Type A"}, std::pair{4, "FA Comp (2012 CBA rules)"}})
                    type->append_item(caption, value);
                type->select_item_by_value(player.free_agent_type, true);
                contract_row(grid, row++, "Free Agent Type", type);
            }
        const int divisor = service_divisor(*league);
        // The order matters: index 0 is command 399 and index 1 is command 400, because the
        // handler finds the result label with command - 399.
        const struct {
            int32_t command;
            const char *caption;
            int days;
        } service[] = {{399, "Total Major League Service Days", player.mlb_service_days},
                       {400, "Total 40-Man Roster Service Days", player.secondary_service_days}};
        for (int index = 0; index < 2; ++index) {
            grid->set_column_widths(3, MEASURE);
            grid->set_cell_text(0, row, service[index].caption, skin_style_set("PANEL_PROFILE_LABEL"));
            contract_cell(grid, 1, row, contract_edit(service[index].command, std::to_string(service[index].days)));
            // The label is kept so that an edit of the days can refresh the years and days text in
            // place, without building the rows again.
            editor_slots.service_result[index] = grid->set_cell_text(
                2, row++, service_text(service[index].days, divisor).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
        }
        contract_row(grid, row++, "Total Pro Service Years", contract_edit(401, std::to_string(player.pro_service_years)));
        if (league->rules_minor_league_options) {
            contract_row(grid, row++, "Number of Options Used", contract_edit(402, std::to_string(player.options_used)));
            contract_single(grid, row++,
                            contract_check(536, "Option used this year", player.option_used_this_year != 0));
        }
        contract_single(grid, row++, contract_check(534, "Eligible for Playoff Roster", player.playoff_eligible() != 0));
    }
    // Without financials in the league the page ends after the roster status, and neither contract
    // is shown.
    if (!league->rules_financials)
        return;

    PLAYER_CONTRACT &contract = player.contract;
    contract_title(grid, row++, "SALARY DATA");
    if (WM_LIST_BOX *type = contract_list(427)) {
        type->append_item("Major League Contract", 1);
        type->append_item("Minor League Contract", 0);
        type->select_item_by_value(contract.is_major ? 1 : 0, true);
        contract_row(grid, row++, "Contract Type", type);
    }
    if (contract.is_major) {
        contract_single(grid, row++, contract_check(532, "Non-guaranteed", contract.not_guaranteed != 0));
        contract_row(grid, row++, "Contract signed in Year", contract_edit(425, std::to_string(contract.season_year)));
        // A major-league contract runs at least one year.
        contract.years = static_cast<uint8_t>(std::clamp<int>(contract.years, 1, CONTRACT_MAX_YEARS));
        // The current year is counted from 0, so it must stay below years. Together with the clamp
        // above this writes to the player's contract during the build: a length of 0 becomes 1,
        // and a current year of 3 in a two-year contract becomes 0. The lists and salary loop
        // below rely on both ranges.
        if (contract.current_year >= contract.years)
            contract.current_year = 0;
        if (WM_LIST_BOX *length = contract_list(423)) {
            for (int years = 1; years <= CONTRACT_MAX_YEARS; ++years)
                length->append_item(std::to_string(years).c_str(), years);
            length->select_item_by_value(contract.years, true);
            contract_row(grid, row++, "Contract Length in Years", length);
        }
        if (WM_LIST_BOX *current = contract_list(424)) {
            // The item value is the stored year counted from 0, while the caption counts from 1:
            // value 0 is shown as the first year.
            for (int year = 0; year < contract.years; ++year)
                current->append_item(get_ordinal_text(year + 1).c_str(), year);
            current->select_item_by_value(contract.current_year, true);
            contract_row(grid, row++, "Current Year of Contract", current);
        }
        static constexpr int16_t SALARY[] = {1, 1, 1};
        static constexpr int16_t OPTION[] = {2, 3, 2, 3};
        static constexpr int16_t VESTING[] = {2, 3, 2, 1, 3};
        const int years = contract.years;
        for (int year = 0; year < years; ++year) {
            grid->set_column_widths(3, SALARY);
            grid->set_cell_text(0, row, ("Salary in Year #" + std::to_string(year + 1)).c_str(),
                                skin_style_set("PANEL_PROFILE_LABEL"));
            // Commands 403 to 412 are this contract's salaries by year and 413 to 422 the
            // extension's, so year index 2 is 405 here and 415 there.
            contract_cell(grid, 1, row, contract_edit(403 + year, editor_money(database, contract.salary[year])));
            // Slot 1 is the last year's option, slot 0 the year before's;
            // the earlier one is offered only after the last year's.
            int slot = -1;
            // In a five-year contract index 4 gets slot 1, and index 3 gets slot 0 once the last
            // year is optional. A two-year contract can have just its second year optional, and a
            // one-year contract has no option at all.
            if (years >= 2 && year == years - 1)
                slot = 1;
            else if (years >= 3 && year == years - 2 && contract.option_type[1] != OPTION_NONE)
                slot = 0;
            // A year with no option control still has its salary row, so the counter moves on
            // before the next year.
            if (slot < 0) {
                ++row;
                continue;
            }
            const bool optional = contract.option_type[slot] != OPTION_NONE;
            // Moves to the next row after placing the box, because the details of an option take a
            // row of their own beneath the salary.
            contract_cell(grid, 2, row++, contract_check(526, "Optional", optional, slot));
            if (!optional)
                continue;
            const bool vesting = contract.option_type[slot] == OPTION_VESTING;
            // A vesting option needs five columns for its threshold and the statistic it counts;
            // the other kinds need four, ending in the buyout. The column count has to match the
            // cells filled below.
            grid->set_column_widths(vesting ? 5 : 4, vesting ? VESTING : OPTION);
            grid->set_cell_text(0, row, "Option Type: ", skin_style_set("PANEL_PROFILE_LABEL"));
            if (WM_LIST_BOX *kind = contract_list(527, slot)) {
                kind->append_item("Team Option", 2);
                kind->append_item("Player Option", 1);
                kind->append_item("Vesting Option", 3);
                kind->select_item_by_value(contract.option_type[slot], true);
                contract_cell(grid, 1, row, kind);
            }
            if (vesting) {
                grid->set_cell_text(2, row, "Needed: ", skin_style_set("PANEL_PROFILE_LABEL"));
                contract_cell(grid, 3, row, contract_edit(529, std::to_string(contract.vesting_minimum[slot]), slot));
                if (WM_LIST_BOX *measure = contract_list(528, slot)) {
                    // The values are the statistic codes kept in vesting_stat: 2 to 4 for
                    // pitchers, 0 and 1 for everyone else. Case 527 in the handler picks its
                    // default from the same two sets.
                    if (is_pitcher(player)) {
                        measure->append_item("Games Started", 2);
                        measure->append_item("Innings Pitched", 3);
                        measure->append_item("Games Finished", 4);
                    } else {
                        measure->append_item("Plate Appearances", 0);
                        measure->append_item("Games Played", 1);
                    }
                    measure->select_item_by_value(contract.vesting_stat[slot], true);
                    contract_cell(grid, 4, row, measure);
                }
            } else {
                grid->set_cell_text(2, row, "Buyout: ", skin_style_set("PANEL_PROFILE_LABEL"));
                contract_cell(grid, 3, row, contract_edit(530, editor_money(database, contract.option_buyout[slot]), slot));
            }
            ++row;
        }
        // Leaves one empty row between the yearly salaries and the promised role.
        ++row;
        if (WM_LIST_BOX *promise = contract_list(531)) {
            if (is_pitcher(player)) {
                promise->append_item("None specified", 0);
                promise->append_item("Starting Rotation", 11);
                promise->append_item("Closer", 12);
            } else {
                promise->append_item("None specified", 0);
                promise->append_item("Starting Lineup", 1);
            }
            // The stored role may not be among the items for this position, for instance 11 on a
            // player who is not a pitcher. The selection then fails and the list shows "None
            // specified".
            if (!promise->select_item_by_value(contract.promised_role, true))
                promise->select_item_by_value(0, true);
            contract_row(grid, row++, is_pitcher(player) ? "Promised Role" : "Promised Position", promise);
        }
        // Amounts of money and plain counts share one table, so each text is formatted up front
        // and held as a string until its edit is made. The handler sorts them by command: 517 and
        // 519 are counts, the rest money.
        const struct {
            int32_t command;
            const char *caption;
            std::string text;
        } bonuses[] = {{514, "Best Hitter Award Bonus", editor_money(database, contract.mvp_bonus)},
                       {515, "Best Pitcher Award Bonus", editor_money(database, contract.tallisk_bonus)},
                       {516, "All-Star Bonus", editor_money(database, contract.allstar_bonus)},
                       {517, "Minimum PA", std::to_string(contract.minimum_pa)},
                       {518, "Minimum PA Bonus", editor_money(database, contract.minimum_pa_bonus)},
                       {519, "Minimum IP", std::to_string(contract.minimum_ip)},
                       {520, "Minimum IP Bonus", editor_money(database, contract.minimum_ip_bonus)}};
        for (const auto &bonus : bonuses)
            contract_row(grid, row++, bonus.caption, contract_edit(bonus.command, bonus.text));
        contract_single(grid, row++, contract_check(521, "No-trade clause", contract.no_trade != 0));
    } else {
        // A minor-league contract has no yearly rows. Its one salary appears only while the
        // promotion clause is ticked, and it reuses command 403 and therefore salary[0].
        contract_single(grid, row++,
                        contract_check(533, "Becomes guaranteed ML contract if promoted", contract.ml_option != 0));
        if (contract.ml_option)
            contract_row(grid, row++, "Guaranteed Salary", contract_edit(403, editor_money(database, contract.salary[0])));
    }

    PLAYER_CONTRACT &extension = player.contract_extension;
    // An extension exists when its length is above 0; is_major is not consulted. The check box
    // handler therefore has to keep years in step with the tick.
    const bool has_extension = extension.years > 0;
    contract_title(grid, row++, "CONTRACT EXTENSION");
    contract_row(grid, row++, "Contract Type", contract_check(430, "Major League Contract", has_extension));
    if (!has_extension)
        return;
    if (WM_LIST_BOX *length = contract_list(428)) {
        // Starts at 0, unlike the list for the current contract. Choosing 0 removes the extension
        // as far as this page is concerned, since the test above then fails.
        for (int years = 0; years <= CONTRACT_MAX_YEARS; ++years)
            length->append_item(std::to_string(years).c_str(), years);
        length->select_item_by_value(extension.years, true);
        contract_row(grid, row++, "Contract Length in Years", length);
    }
    // The extension's length is not clamped as the current contract's is, so the loop itself keeps
    // the index inside the salary array.
    for (int year = 0; year < extension.years && year < CONTRACT_MAX_YEARS; ++year)
        contract_row(grid, row++, ("Salary in Year #" + std::to_string(year + 1)).c_str(),
                     contract_edit(413 + year, editor_money(database, extension.salary[year])));
}

// Applies one control's event to the player. The result tells whether the command belongs to these
// rows, not whether the input was accepted: refused input still returns true, and false comes back
// just for a command not listed here. Where a change alters which rows or items are needed,
// mark_area_changed is called.
bool PLAYER_PAGE::handle_editor_contract_field(PLAYER &player, int32_t command, WM_SCREEN_OBJECT *source,
                                               intptr_t extra)
{
    DATABASE &database = *app_state.database;
    // The source is tried as each kind of control in turn. The casts that do not fit give null, so
    // the text is empty, the list value -1 and the box unticked; the cases below test for these
    // before storing anything from them.
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    const char *text = edit && edit->get_text() ? edit->get_text() : "";
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    // -1 lies outside the range each list case accepts, so an event that does not come from a list
    // changes no field through it.
    const auto value = list ? static_cast<int32_t>(list->get_selected_value()) : -1;
    const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
    const bool checked = box && box->is_checked();
    PLAYER_CONTRACT &contract = player.contract;
    PLAYER_CONTRACT &extension = player.contract_extension;
    // The two option arrays have two entries, so any extra other than 0 is taken as slot 1 and the
    // index stays in range.
    const int slot = extra == 0 ? 0 : 1;
    // Filled in by count_of and meaningful only after that has returned true.
    int32_t number = 0;
    // Money and counts below 0 are refused.
    auto money_of = [&](int32_t *amount) {
        // On refusal *amount is left untouched, so callers store it only when the result is true.
        if (!edit)
            return false;
        const int32_t parsed = database.parse_money(text);
        if (parsed < 0)
            return false;
        *amount = parsed;
        return true;
    };
    // Each caller passes the largest value its field can hold, which makes the narrowing casts
    // after it fit.
    auto count_of = [&](int32_t high) { return edit && player_editor_number(text, 0, high, &number); };

    if (command >= 403 && command <= 422) {
        // Maps the command to a contract and a year. With ten years to a contract, 415 goes to the
        // extension, and (415 - 403) % 10 = 2 is its third year. The numbering holds only while
        // CONTRACT_MAX_YEARS equals the ten commands set aside for each contract.
        PLAYER_CONTRACT &target = command <= 412 ? contract : extension;
        int32_t amount = 0;
        if (money_of(&amount))
            target.salary[(command - 403) % CONTRACT_MAX_YEARS] = amount;
        return true;
    }
    switch (command) {
    case 399:
    case 400: {
        const LEAGUE *league = player_editor_league(database, player);
        if (!league)
            return true;
        const int divisor = service_divisor(*league);
        int16_t &days = command == 399 ? player.mlb_service_days : player.secondary_service_days;
        uint8_t &years = command == 399 ? player.mlb_service_years : player.secondary_service_years;
        // The year count is stored in 8 bits, so days that would make more than 255 years are
        // refused. At 100 days a year 25599 is accepted and 25600 is not; at 172 the 16-bit limit
        // on days is reached first.
        if (count_of(INT16_MAX) && number / divisor <= UINT8_MAX)
            days = static_cast<int16_t>(number);
        // Worked out from the stored days, not the typed number, so after refused input the years
        // and the label still agree with what the player has.
        years = static_cast<uint8_t>(days / divisor);
        // Null when the service rows were not built; the days and years are stored all the same.
        if (WM_SCRIPT *label = editor_slots.service_result[command - 399])
            label->set_text(service_text(days, divisor).c_str());
        return true;
    }
    case 401:
        if (count_of(UINT8_MAX))
            player.pro_service_years = static_cast<uint8_t>(number);
        // A player with no professional years cannot keep professional days for this year, so both
        // go to zero together.
        if (player.pro_service_years == 0)
            player.pro_service_days_this_year = 0;
        return true;
    case 402:
        if (count_of(INT16_MAX))
            player.options_used = static_cast<int16_t>(number);
        player.option_used_this_year = 0;
        return true;
    case 534:
        if (box)
            player.playoff_eligible() = checked ? 1 : 0;
        return true;
    case 536:
        if (box)
            player.option_used_this_year = checked ? 1 : 0;
        return true;
    case 525:
        if (value == 0 || (value >= 2 && value <= 4))
            player.free_agent_type = value;
        return true;
    case 423:
    case 428: {
        PLAYER_CONTRACT &target = command == 423 ? contract : extension;
        // The current contract must run at least a year, while the extension may go down to 0,
        // which means there is none.
        const int low = command == 423 ? 1 : 0;
        if (value >= low && value <= CONTRACT_MAX_YEARS) {
            target.years = static_cast<uint8_t>(value);
            // Cutting a five-year contract to three while current_year is 4 puts it back to 0, the
            // first year. For an extension of length 0 the result is also 0.
            if (target.current_year >= target.years)
                target.current_year = 0;
        }
        // The number of salary rows and the years that can be optional follow from the length, so
        // the rows no longer fit after a change.
        mark_area_changed();
        return true;
    }
    case 424:
        if (value >= 0 && value < contract.years)
            contract.current_year = static_cast<uint8_t>(value);
        mark_area_changed();
        return true;
    case 425:
        if (count_of(INT32_MAX))
            contract.season_year = number;
        return true;
    case 427:
        if (value == 0 || value == 1)
            contract.is_major = static_cast<uint8_t>(value);
        // The contract type chooses between two quite different sets of rows.
        mark_area_changed();
        return true;
    case 430:
        if (box) {
            extension.is_major = checked ? 1 : 0;
            // Unticking wipes the extension and sets years to 0, the value the page reads as no
            // extension. Ticking gives it one year so that its rows can appear, but leaves a
            // length that is already there alone.
            if (!checked) {
                extension.clear();
                extension.years = 0;
            } else if (extension.years == 0) {
                extension.years = 1;
            }
        }
        mark_area_changed();
        return true;
    case 514: case 515: case 516: case 518: case 520: {
        int32_t amount = 0;
        if (money_of(&amount)) {
            // Indexed by command - 514. The nulls at 3 and 5 stand for 517 and 519, which are
            // counts and have their own case, so the case labels above must never let those two
            // in.
            int32_t *const fields[] = {&contract.mvp_bonus, &contract.tallisk_bonus, &contract.allstar_bonus, nullptr,
                                       &contract.minimum_pa_bonus, nullptr, &contract.minimum_ip_bonus};
            *fields[command - 514] = amount;
        }
        return true;
    }
    case 517:
    case 519:
        if (count_of(INT16_MAX))
            (command == 517 ? contract.minimum_pa : contract.minimum_ip) = static_cast<int16_t>(number);
        return true;
    case 521:
        if (box)
            contract.no_trade = checked ? 1 : 0;
        return true;
    case 526:
        if (box) {
            if (checked) {
                // A newly ticked year starts as a team option; the type list that then appears can
                // change it.
                contract.option_type[slot] = OPTION_TEAM;
            } else {
                contract.option_type[slot] = OPTION_NONE;
                // The year before the last may be optional only when the last year is. Dropping
                // the last year's option therefore drops the earlier one too, which would
                // otherwise stay set with no control on the page to show it.
                if (slot == 1)
                    contract.option_type[0] = OPTION_NONE;
            }
        }
        mark_area_changed();
        return true;
    case 527:
        if (value >= 1 && value <= 3) {
            contract.option_type[slot] = static_cast<uint8_t>(value);
            // A vesting option needs a statistic from the list for the player's position, so
            // choosing the type also sets a default: plate appearances for a non-pitcher, games
            // started for role 11, games finished for role 13 and innings pitched for other
            // pitchers. Choosing it again overwrites an earlier pick.
            if (value == OPTION_VESTING) {
                if (!is_pitcher(player))
                    contract.vesting_stat[slot] = 0;
                else
                    contract.vesting_stat[slot] =
                        player.role == STARTER_ROLE ? 2 : player.role == CLOSER_ROLE ? 4 : 3;
            }
        }
        mark_area_changed();
        return true;
    case 528:
        if (value >= 0 && value <= 4)
            contract.vesting_stat[slot] = static_cast<uint8_t>(value);
        mark_area_changed();
        return true;
    case 529:
        if (edit) {
            const auto needed = static_cast<int16_t>(database.parse_money(text));
            contract.vesting_minimum[slot] = std::max<int16_t>(needed, 0);
            // A negative entry was stored as 0, so the edit no longer shows the stored value and
            // the area is marked. Other entries leave the area alone.
            if (needed < 0)
                mark_area_changed();
        }
        return true;
    case 530:
        // A negative result is stored as 0 here, whereas a negative salary or bonus is refused and
        // the old amount stays.
        if (edit)
            contract.option_buyout[slot] = std::max(database.parse_money(text), 0);
        return true;
    case 531:
        if (value >= 0)
            contract.promised_role = static_cast<uint8_t>(value);
        return true;
    case 532:
        if (box)
            contract.not_guaranteed = checked ? 1 : 0;
        return true;
    case 533:
        if (box)
            contract.ml_option = checked ? 1 : 0;
        // The guaranteed salary row exists only while this box is ticked.
        mark_area_changed();
        return true;
    default:
        return false;
    }
}
