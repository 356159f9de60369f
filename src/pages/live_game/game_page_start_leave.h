// game_page_start_leave.h - the checks a human side's lineup passes before
// "Start Game", and the name a saved replay may take.
#pragma once

#include <cstdint>
#include <string>

class GAME;

constexpr int32_t HELP_NO_STARTING_PITCHER = 30000031;
constexpr int32_t HELP_INJURED_IN_LINEUP = 30000032;
constexpr int32_t HELP_LISTED_TWICE = 30000033;
constexpr int32_t HELP_POSITION_MISSING = 30000034;

// The first problem of the side's lineup and its help id; empty when the
// lineup may start. The computer's lineups are not asked about.
std::string start_game_lineup_problem(const GAME &game, int side, int32_t *help_id);

// The replay file for a typed name: trimmed, at most 32 characters of
// letters, digits, blanks, '-' and '_', never empty; "<name>.rpl". False
// (file untouched) for any other name, so no name leaves the replay folder.
bool make_replay_file_name(const char *typed, std::string *file);
