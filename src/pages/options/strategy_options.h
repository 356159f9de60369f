// strategy_options.h - the strategy tab (tab item 5) of both option pages
// and the league options page's effects of its rows.
#pragma once

#include <cstdint>

class LEAGUE;

constexpr int32_t SETUP_TAB_STRATEGY = 5;
// The setup page's own commands of the tab: "Auto-Calc Modifiers" and the
// "Totals from year:" choice.
constexpr int32_t SETUP_AUTO_CALC_COMMAND = 5115, SETUP_TOTALS_YEAR_COMMAND = 5117;

// The totals of year into the league; calibrated at once in the preseason
// and spring training (not before an inaugural draft). A historical league
// keeps its historical_year, a fictional one takes year as its own.
void import_league_totals_of_year(LEAGUE &league, int32_t year);

// The tab's view builders on both pages and the setup page's effects.
void register_strategy_options();
