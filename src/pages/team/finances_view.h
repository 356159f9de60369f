// finances_view.h - what the Finances tab computes before it draws: the
// financial summary, the budget column, the season overview, the owner's
// traits and mood, and the fan interest shown.
#pragma once

#include <cstdint>

#include "pages/team/finance_display.h"

class LEAGUE;
class TEAM;
class WM_SCREEN_OBJECT;

// The left column's summary: title, the budget and payroll ranks, the money
// for free agents and for extensions.
FINANCE_ROWS financial_summary_rows(TEAM *team);
// The middle column: budget information, available funds and the expenses
// listing.
FINANCE_ROWS budget_information_rows(TEAM *team);
// The right column: the current financial overview, or last season's.
FINANCE_ROWS season_overview_rows(TEAM *team, bool last_season);

// "Remaining Expenses": the payroll and staff payroll still to pay.
int64_t finance_remaining_expenses(TEAM *team, const LEAGUE &league);
// "$ for Free Agents" and "$ for Extensions" before the "None" rule;
// capped tells whether the salary cap set them.
int64_t finance_money_for_free_agents(TEAM *team, const LEAGUE &league, bool *capped);
int64_t finance_money_for_extensions(TEAM *team, const LEAGUE &league, bool *capped);
// The years of "Projected Budget " and of the next season's rows.
int32_t finance_projected_budget_year(const LEAGUE &league);
int32_t finance_next_payroll_year(const LEAGUE &league);

// The profile value flag of an owner trait: by trait / 2 + 1, 1 very low
// up to 5 and more very high.
uint32_t owner_trait_entry_flag(int trait);
// The mood icon of a season score, null for 0 and below.
const char *owner_mood_image(int32_t score);
// Fan interest plus modifier, within 1..100.
int fan_interest_shown(const TEAM &team);

// The one-line message a front office tab shows instead of its view.
void show_front_office_message(WM_SCREEN_OBJECT *content, const char *message);
