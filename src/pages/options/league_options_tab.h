// league_options_tab.h - the league "Options" tab of both option pages:
// evolution, progressing, player options, tracked statistics, Hall of Fame
// thresholds, spring training, schedule, all-star game and playoffs, and
// what the league options page does after its rows have stored.
#pragma once

#include <cstdint>

class LEAGUE;
class OPTION_GRID;
struct SETUP_OPTION_CONTEXT;

constexpr int32_t OPTIONS_TAB_VIEW = 4;
constexpr int32_t EVOLUTION_COMMAND = 2321;        // the main box
constexpr int32_t EVOLUTION_CHANGE_COMMAND = 2322; // extra: the change number
constexpr int32_t CUSTOMIZE_PLAYOFFS_ID = 5110;
constexpr int EVOLUTION_CHANGE_BOXES = 17;
constexpr int SPRING_TRAINING_LEAD_DAYS = 30;

// The builders of views 4 and 13 on both pages and the setup page's effects.
void register_league_options_tab();
void register_historical_options_tab();   // by register_league_options_tab

// Rows both the fictional progressing group and the historical tab show:
// the yearly strategy and financial adjustment (the financial flag cleared
// without financials), and the rookie import with its path (setup page).
void add_yearly_adjustment_rows(OPTION_GRID &grid, LEAGUE &league);
void add_rookie_import_rows(OPTION_GRID &grid, LEAGUE &league, const char *import_caption);

// The store table's dependent change of the context's row, where both
// pages make the same one (the row stored a value).
void run_option_row_change(const SETUP_OPTION_CONTEXT &context);

// The schedule file's name when it is a plain name inside the custom
// data's "schedules" folder (no separator, no ".."), else empty: a league
// file from another computer names the file.
const char *safe_schedule_file_name(const char *name);
