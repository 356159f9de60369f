// league_options_tab.h - the league "Options" tab of both option pages:
// evolution, progressing, player options, tracked statistics, Hall of Fame
// thresholds, spring training, schedule, all-star game and playoffs, and
// what the league options page does after its rows have stored.
#pragma once

#include <cstdint>

class LEAGUE;

constexpr int32_t OPTIONS_TAB_VIEW = 4;
constexpr int32_t EVOLUTION_COMMAND = 2321;        // the main box
constexpr int32_t EVOLUTION_CHANGE_COMMAND = 2322; // extra: the change number
constexpr int32_t CUSTOMIZE_PLAYOFFS_ID = 5110;
constexpr int EVOLUTION_CHANGE_BOXES = 17;
constexpr int SPRING_TRAINING_LEAD_DAYS = 30;

// The builders of view 4 on both pages and the setup page's effects.
void register_league_options_tab();

// The schedule file's name when it is a plain name inside the custom
// data's "schedules" folder (no separator, no ".."), else empty: a league
// file from another computer names the file.
const char *safe_schedule_file_name(const char *name);
