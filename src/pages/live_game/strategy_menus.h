// strategy_menus.h - the manager's numbered command lists: the pitching
// and batting orders the situation allows on the page's ten command
// buttons, and which controls show in each phase of the live loop.
#pragma once

#include <cstdint>
#include <vector>

class GAME;
class GAME_PAGE;

constexpr int32_t GAME_COMMAND_CONTINUE = 7;
constexpr int32_t GAME_COMMAND_VISIT_MOUND = 29;
constexpr int32_t PITCHING_COMMAND_BASE = 10;   // the command less this is the engine's order
constexpr int32_t BATTING_COMMAND_BASE = 50;

struct COMMAND_ENTRY {
    int32_t command;
    const char *caption;
};

// The entries offered now, in list order; "Visit Mound" only while the
// fielding side has not yet used its visit.
std::vector<COMMAND_ENTRY> pitching_commands(const GAME &game, bool mound_visit_used);
std::vector<COMMAND_ENTRY> batting_commands(const GAME &game);

// Fills and shows the command buttons for the page's phase and shows or
// hides the other controls to match; nothing without a game or a defence
// line.
void game_page_strategy_menus(GAME_PAGE *page);
