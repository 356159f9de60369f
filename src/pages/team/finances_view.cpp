// finances_view.cpp - the Finances tab's guards and left column: the
// financial summary with the league ranks, the owner's profile, and the
// ticket price and team focus the controlling human sets; then its
// commands 153, 154 and 418.
#include "pages/team/finances_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "ai/money/affordability.h"
#include "ai/money/money_rules.h"
#include "ai/money/payroll.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "pages/world_editors/nation_page.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/profile_grid.h"
#include "panels/widgets/rating_panel.h"
#include "platform/image.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"

namespace {

// The focus list and the ticket field are built with the first two ids. handle_finance_command
// tests for the toggle and the focus, and takes what is left as a ticket price.
constexpr int32_t FINANCE_FOCUS_COMMAND = 153;
constexpr int32_t FINANCE_TICKET_COMMAND = 154;
constexpr int32_t FINANCE_TOGGLE_COMMAND = 418;
constexpr int TICKET_PRICE_LENGTH = 50;
// The highest entry index used for the owner is 11, so a row added after the mood needs this count
// raised.
constexpr int OWNER_ROWS = 12;
constexpr int OWNER_LABEL_WIDTH = 120;
// The rating bars of the general information: mode 2, the 1-to-10 scale.
constexpr int32_t FINANCE_BAR_SCALE = 2;

// A missing database or world counts as offline, so the control check in create_finances_view does
// not apply then.
bool finance_online_mode_on()
{
    const DATABASE *database = app_state.database;
    return database && database->world && database->world->online_league != 0;
}

// Decides both whether the ticket and focus controls are built and whether their commands are
// obeyed. With no active manager the answer is no.
bool finance_manager_controls(int32_t team_id)
{
    const DATABASE *database = app_state.database;
    return database && database->active_human_manager && database->active_human_manager->can_control_team(team_id);
}

// Builds the input for rank_team_value, with the budget or the payroll as the value. Both are
// turned into double, and equal whole amounts stay equal, so ties are still found. Without a
// league the list is empty, the team gets rank 0 and its rank cell stays blank.
std::vector<TEAM_VALUE> finance_league_team_values(const TEAM &team, bool by_payroll)
{
    std::vector<TEAM_VALUE> values;
    const LEAGUE *league = money_league(team);
    if (!league)
        return values;
    for (TEAM *other : finance_league_teams(*league))
        values.push_back({other->team_id, by_payroll ? static_cast<double>(get_payroll(other, false, false))
                                                     : static_cast<double>(other->finances.budget)});
    return values;
}

std::string owner_expectation_text(int expectation)
{
    switch (expectation) {
    case 1: return "Close to .500-Ball";
    case 2: return "Play .500-Ball";
    case 3: return "Winning Record";
    case 4: return "Reach the Playoffs";
    case 5: return "Win the Championship!";
    default: return "None";
    }
}

// Month comes first, padded with zeros: 7 March 1950 gives 03/07/1950. An unset date gives empty
// text.
std::string owner_birth_date_text(const CALENDAR_DATE &date)
{
    if (!date.is_set())
        return "";
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

// Needs app_state.database to be set, as it is dereferenced at once. The first number of each
// add_entry is the row; row 9 is skipped, which leaves a gap between the owner's character and his
// expectation.
void add_finance_owner_rows(KVRN_PROFILE_PANEL_GRID *profile, const TEAM &team, const COACH &owner)
{
    const DATABASE &database = *app_state.database;
    // The name getters may return null, and that is replaced by empty text.
    profile->add_entry(1, "First Name", owner.get_first_name() ? owner.get_first_name() : "", 0);
    profile->add_entry(2, "Last Name", owner.get_last_name() ? owner.get_last_name() : "", 0);
    profile->add_entry(3, "Age", std::to_string(owner.age).c_str(), 0);
    profile->add_entry(4, "Date of Birth", owner_birth_date_text(owner.date_of_birth).c_str(), 0);
    profile->add_entry(5, "", owner.get_birth_city_name(true).c_str(), 0);
    const NATION *nation = database.world ? database.world->get_nation(owner.nation_id) : nullptr;
    WM_SCRIPT *nationality = profile->add_entry(6, "Nationality", nation ? nation->abbreviation.c_str() : "", 0);
    // With an unknown nation a blank image is copied instead, so the flag's source pointer is
    // valid in both cases.
    const IMAGE empty_flag;
    copy_image_to_script(nation ? &nation->flag_image : &empty_flag, nationality);
    const int patience = owner_patience(owner), spending = owner_spending(owner);
    profile->add_entry(7, "Patience", get_patience_text(patience).c_str(), owner_trait_entry_flag(patience));
    profile->add_entry(8, "Fiscal Personality", get_spending_text(spending).c_str(), owner_trait_entry_flag(spending));
    profile->add_entry(10, "Expectation", owner_expectation_text(team.finances.owner_expectation).c_str(), 0);
    const HUMAN_MANAGER *manager = database.active_human_manager;
    // The mood is shown to the manager of this very team and to a user with commissioner rights;
    // for others row 11 stays empty.
    if ((manager && manager->team_id == team.team_id) || user_has_commissioner_rights()) {
        const int32_t score = team.get_season_score();
        WM_SCRIPT *mood = profile->add_entry(11, "Current Mood", get_happiness_text(score).c_str(), 0);
        // A score of 0 or less has no icon, and the entry then keeps its text alone.
        if (const char *icon = owner_mood_image(score))
            copy_image_to_script(get_skin_image(icon), mood);
    }
}

// Passes a new object to the grid, or deletes it if the grid refuses the cell. The caller must not
// use the pointer afterwards. A null object, as a failed nothrow new gives, is ignored.
void set_finance_grid_object(WM_GRID *grid, int column, int row, WM_SCREEN_OBJECT *object)
{
    if (object && !grid->set_cell(column, row, object))
        delete object;
}

// A row of the general information: label, rating bar, text.
void add_finance_rated_row(WM_GRID *grid, int row, const char *label, int32_t bar_value, const std::string &text,
                   int16_t grade)
{
    grid->set_cell_text(0, row, label, team_style("PANEL_PROFILE_LABEL"));
    set_finance_grid_object(grid, 1, row, new (std::nothrow) RATING_PANEL(bar_value, FINANCE_BAR_SCALE, false, false, 0));
    grid->set_cell_text(2, row, text.c_str(), get_ten_point_grid_entry_style(grade));
}

}  // namespace

// Integer division puts two trait values in each band: 0 and 1 are very low, 2 and 3 low, 4 and 5
// medium, 6 and 7 high, and 8 or more very high. A trait of 5 gives 5 / 2 + 1 = 3, medium.
uint32_t owner_trait_entry_flag(int trait)
{
    const int band = trait / 2 + 1;
    if (band <= 1)
        return PROFILE_ENTRY_VERY_LOW;
    if (band == 2)
        return PROFILE_ENTRY_LOW;
    if (band == 3)
        return PROFILE_ENTRY_MEDIUM;
    if (band == 4)
        return PROFILE_ENTRY_HIGH;
    return PROFILE_ENTRY_VERY_HIGH;
}

// The tests run from the highest score down, so each one needs just its lower bound and their
// order matters. A score of 90 fails the first test and is very good, 75 is good, 49 undecided and
// 15 angry.
const char *owner_mood_image(int32_t score)
{
    if (score <= 0)
        return nullptr;
    if (score > 90)
        return "PLAYER_MOOD_GREAT";
    if (score >= 76)
        return "PLAYER_MOOD_VERY_GOOD";
    if (score >= 50)
        return "PLAYER_MOOD_GOOD";
    if (score >= 41)
        return "PLAYER_MOOD_UNDECIDED";
    if (score >= 31)
        return "PLAYER_MOOD_UNHAPPY";
    if (score >= 16)
        return "PLAYER_MOOD_VERY_UNHAPPY";
    return "PLAYER_MOOD_ANGRY";
}

// The modifier can push the sum out of range, so it is held between 1 and 100: 98 with a modifier
// of 7 shows 100, and 3 with -10 shows 1.
int fan_interest_shown(const TEAM &team)
{
    return std::clamp(team.finances.fan_interest + team.finances.fan_modifier, 1, 100);
}

// Builds rows 0 to 4 as plain data; create_finances_view then hands them to fill_finance_grid.
// Both ranks put the largest amount first, so the highest payroll is 1st.
FINANCE_ROWS financial_summary_rows(TEAM *team)
{
    FINANCE_ROWS rows;
    title_row_at(&rows, 0, "Financial Summary");
    const TEAM_FINANCES &money = team->finances;
    const int64_t payroll = get_payroll(team, false, false);
    const TEAM_RANK budget_rank = rank_team_value(finance_league_team_values(*team, false), team->team_id, true);
    const TEAM_RANK payroll_rank = rank_team_value(finance_league_team_values(*team, true), team->team_id, true);
    // This reference must not be used after row 2 is requested below, because growing the list may
    // move the rows. Each row is therefore completed before the next one is fetched.
    FINANCE_ROW &budget = finance_row_at(&rows, 1);
    budget.widths = FINANCE_WIDTHS::F;
    budget.label = "Budget";
    // List F has three columns, so the two cells are the narrow rank and then the amount. The free
    // agent and extension rows use list D and have one cell.
    budget.cells = {{team_rank_text(budget_rank), "GRID_ENTRY"}, money_cell(money.budget)};
    FINANCE_ROW &payroll_row = finance_row_at(&rows, 2);
    payroll_row.widths = FINANCE_WIDTHS::F;
    payroll_row.label = "Player Payroll";
    payroll_row.cells = {{team_rank_text(payroll_rank), "GRID_ENTRY"}, money_cell(payroll)};
    FINANCE_ROW &free_agents = finance_row_at(&rows, 3);
    free_agents.widths = FINANCE_WIDTHS::D;
    free_agents.label = "Available $$ for Free Agents";
    free_agents.cells = {none_rule_cell(get_max_contract_offer(team, false))};
    FINANCE_ROW &extensions = finance_row_at(&rows, 4);
    extensions.widths = FINANCE_WIDTHS::D;
    extensions.label = "Available $$ for Extensions";
    // The second argument is what separates this offer from the free agent one above: true for
    // extensions, false for free agents.
    extensions.cells = {none_rule_cell(get_max_contract_offer(team, true))};
    return rows;
}

void show_front_office_message(WM_SCREEN_OBJECT *content, const char *message)
{
    // A few pixels more than a row: the frame's insets would cut the line.
    WM_GRID *grid = create_grid_with_background(content, 0, 0, content->width - 1, 24, 20, 1, nullptr,
                                                team_style("GRID_DEFAULT_FIXED_TOP"), team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    grid->set_cell_text(0, 0, message, team_style("GRID_TITLE_LEFT"));
}

// The guards come first and leave just a message on the page. The left column is then stacked from
// the top: summary to 108, owner from 112 to 352, general information from 356 to the bottom, with
// 4 pixels between the blocks. Moving one block means moving its neighbours too. The database,
// team and frame must be set before the call.
void TEAM_PAGE::create_finances_view()
{
    WM_SCREEN_OBJECT *content = frame->content();
    const LEAGUE *league = app_state.database->get_league(team->league_id);
    // A league without financial rules shows the message to everybody, whatever their rights.
    if (!league || league->rules_financials == 0) {
        show_front_office_message(content, "No financials in this league!");
        return;
    }
    // Offline, a team the user does not control can still be viewed; its ticket price and focus
    // are then plain text.
    if (finance_online_mode_on() && !finance_manager_controls(team_id)) {
        show_front_office_message(content, "You have no control over this team!");
        return;
    }
    if (user_has_commissioner_rights()) {
        auto *edit = new (std::nothrow) WM_BUTTON(TP_EDIT_FINANCES, page_owner_callback, 0, 0, -1, -1,
                                                  team_style("PANEL_BUTTON"), "Edit Finances");
        // The button is deleted here if the frame does not take it.
        if (edit && !frame->add_holder_button(edit))
            delete edit;
    }
    // A third of the width less 2 pixels: a content width of 1000 gives 333 - 2 = 331. The same
    // right edge is used for the three left blocks and passed on to create_finance_columns.
    const int t = content->width / 3 - 2;
    const int h = content->height;
    if (WM_GRID *grid = create_grid_with_background(content, 0, 0, t, 108, 20, 1, nullptr,
                                                    team_style("GRID_DEFAULT_ROW_HIGHLIGHT"), team_style("TABLE_SCROLLBAR"))) {
        content->add_child(grid, true);
        // No summary row asks for a rule below it, so the bounds 0 and -1 are not used.
        fill_finance_grid(grid, financial_summary_rows(team), content, 0, -1);
    }
    auto *profile = new (std::nothrow) KVRN_PROFILE_PANEL_GRID(0, 112, t, 352, OWNER_ROWS, "OWNER INFORMATION",
                                                               OWNER_LABEL_WIDTH);
    if (profile) {
        content->add_child(profile, true);
        if (const COACH *owner = team_owner(*team))
            add_finance_owner_rows(profile, *team, *owner);
        else
            profile->add_entry(1, "Owner", "No Owner!", 0);
    }
    create_finance_general_information(t, h - 1);
    create_finance_columns(t);
}

// One grid holds rows of different shapes. The title is written first, list B is set for the price
// and focus rows, and list C for the three rated rows. Each width list has to be set before the
// cells that rely on it. Row 3 gets no cells and separates the two groups.
void TEAM_PAGE::create_finance_general_information(int right, int bottom)
{
    WM_SCREEN_OBJECT *content = frame->content();
    WM_GRID *grid = create_grid_with_background(content, 0, 356, right, bottom, 20, 1, nullptr,
                                                team_style("GRID_DEFAULT_ROW_HIGHLIGHT"), team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    const TEAM_FINANCES &money = team->finances;
    grid->set_cell_text(0, 0, "GENERAL INFORMATION", team_style("GRID_TITLE_LEFT"));
    int count = 0;
    const int16_t *widths = finance_widths(FINANCE_WIDTHS::B, &count);
    grid->set_column_widths(count, widths);
    const bool editable = finance_manager_controls(team_id);
    const std::string price = app_state.database->format_money_decimal(money.ticket_price).c_str();
    grid->set_cell_text(0, 1, "Ticket Price", team_style("PANEL_PROFILE_LABEL"));
    grid->set_cell_text(0, 2, "Team Focus", team_style("PANEL_PROFILE_LABEL"));
    // A user who controls the team gets live controls, which report through page_owner_callback;
    // others get the same two values as text.
    if (editable) {
        set_finance_grid_object(grid, 1, 1,
                        new (std::nothrow) WM_TEXT_EDIT(FINANCE_TICKET_COMMAND, page_owner_callback, team_style("DIALOG_TEXT_EDIT"),
                                                        0, 0, 100, TICKET_PRICE_LENGTH, price.c_str()));
        auto *focus = new (std::nothrow) WM_LIST_BOX(
            team_style("DIALOG_LIST_BOX_ITEM"), team_style("DIALOG_LIST_BOX_POPUP"), team_style("DIALOG_LIST_BOX_READOUT"),
            0, 0, 199, 18, page_owner_callback, FINANCE_FOCUS_COMMAND, 0, team_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
            team_style("DIALOG_LIST_BOX_SCROLL_UP"), team_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
        // The list is filled and its current value selected before it goes to the grid, since
        // set_finance_grid_object may delete it.
        if (focus) {
            focus->append_item("Neutral", 0);
            focus->append_item("Win Now!", 1);
            focus->append_item("Rebuild", 2);
            focus->select_item_by_value(team->team_focus, true);
        }
        set_finance_grid_object(grid, 1, 2, focus);
    } else {
        static const char *const FOCUS_TEXTS[] = {"Neutral", "Win Now!", "Rebuilding"};
        grid->set_cell_text(1, 1, price.c_str(), team_style("GRID_ENTRY_RIGHT"));
        // The bound keeps the index inside the three texts; a larger stored focus shows as empty.
        grid->set_cell_text(1, 2, team->team_focus <= 2 ? FOCUS_TEXTS[team->team_focus] : "",
                            team_style("GRID_ENTRY_RIGHT"));
    }
    widths = finance_widths(FINANCE_WIDTHS::C, &count);
    grid->set_column_widths(count, widths);
    // Market and loyalty are multiplied by 20 and fan interest by 2, which puts them on one bar
    // scale: a market of 7 and an interest of 70 both give 140.
    add_finance_rated_row(grid, 4, "Market Size", money.market * 20, get_magnitude_text(money.market).c_str(), money.market);
    add_finance_rated_row(grid, 5, "Fan Loyalty", money.fan_loyalty * 20, get_loyalty_text(money.fan_loyalty).c_str(),
                  money.fan_loyalty);
    const int interest = fan_interest_shown(*team);
    // Interest is brought down to the ten-point grade: 64 gives 6.4 and grade 6, 65 gives 6.5 and
    // grade 7.
    add_finance_rated_row(grid, 6, "Fan Interest", 2 * interest, std::to_string(interest),
                  static_cast<int16_t>(round_money(interest / 10.0)));
}

// Stores what the user set straight into the team; nothing on the page is rebuilt except by the
// toggle. Input that cannot be used leaves the team as it was, and the result is PMC_NOTHING on
// each path.
int TEAM_PAGE::handle_finance_command(WM_SCREEN_OBJECT *source, int32_t command)
{
    // The toggle comes before the control check because it changes just which season is shown, not
    // the team. The area is marked as changed because its figures depend on the flag.
    if (command == FINANCE_TOGGLE_COMMAND) {
        show_last_season = show_last_season ? 0 : 1;
        mark_area_changed();
        return PMC_NOTHING;
    }
    // The controls may be stale: the right to run the team is checked again.
    if (!team || !app_state.database || !finance_manager_controls(team_id))
        return PMC_NOTHING;
    if (command == FINANCE_FOCUS_COMMAND) {
        const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
        // Accepts just the values given to the list items, 0 to 2, so the cast to uint8_t cannot
        // change the number. Without a list as the source nothing is stored.
        if (list && list->get_selected_value() >= 0 && list->get_selected_value() <= 2)
            team->team_focus = static_cast<uint8_t>(list->get_selected_value());
        return PMC_NOTHING;
    }
    // Any command other than the toggle and the focus arrives here, and it goes on only if its
    // source is a text field.
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    const LEAGUE *league = app_state.database->get_league(team->league_id);
    if (!edit || !league)
        return PMC_NOTHING;
    const double price = app_state.database->parse_money_decimal(edit->get_text());
    // The cap is kept at 0 or more because std::clamp needs its upper bound not to be below the
    // lower one. With a league average of 20 the cap is 200, so an entry of 250 is stored as 200.
    const double cap = std::max(0.0, 10.0 * league->rules_average_ticket_price);
    // A price below zero is stored as 0, one above ten times the league's average as that.
    team->finances.ticket_price = std::isfinite(price) ? std::clamp(price, 0.0, cap) : 0.0;
    return PMC_NOTHING;
}
