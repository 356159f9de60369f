// player_list_settings.h - PLAYER_LIST_SETTINGS, what every player list of
// the program shares: the quick filters, the statistics scope and split,
// the scouting source, the players of the newest list and the view names
// the team page and the game screen come back to.
#pragma once

#include <cstdint>

#include "platform/ptr_array.h"
#include "platform/vond_string.h"

constexpr int PLAYER_LIST_VIEW_SLOTS = 4;

struct PLAYER_LIST_SETTINGS {
    int32_t show_filter = 0;        // 0 all, 15 high-school, 16 college players (draft pool)
    int32_t stats_scope_level = 0;  // league level; 0 all levels
    int32_t split = 1;
    int32_t stats_scope_league = 0;
    int32_t stats_scope_team = 0;
    int32_t position_filter = 0;
    int32_t double_split = 1;
    int32_t scouting_source = -1;   // -1 the scouting agency, else a scout's coach id
    PTRARRAY source_players;        // PLAYER pointers, not owned
    PTRARRAY listed_players;        // those that pass, in sort order
    VOND_STRING view_names[PLAYER_LIST_VIEW_SLOTS];
};

extern PLAYER_LIST_SETTINGS player_list_settings;

// Back to the start values; a league's load and unload call it.
void reset_player_list_settings();
