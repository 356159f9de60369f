// financial_options.h - the financial tab (tab item 14) of both option
// pages and the league options page's effects of its rows.
#pragma once

#include <cstdint>

class LEAGUE;

// The setup page's year import of the financial tab, run at once (the
// new-game page asks first, through its own command).
constexpr int32_t SETUP_FINANCIAL_IMPORT_COMMAND = 5116;

// An average team's season as the summary shows it; profit is revenue less
// payroll and expenses.
struct FINANCIAL_SUMMARY {
    int32_t revenue = 0, expenses = 0, payroll = 0, profit = 0;
};
FINANCIAL_SUMMARY project_financial_summary(const LEAGUE &league);

// The league's teams / 5, rounded: the "Default" yearly number of generated
// international free agents the captions show.
int international_free_agents_per_year(const LEAGUE &league);

// The tab's view builders on both pages and the setup page's effects.
void register_financial_options();
