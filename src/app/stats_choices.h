// stats_choices.h - the choices every statistics page shares (which
// players, which position, which league scope, which pitching split): one
// record for the running program, never saved, back at 0 for each new
// local user.
#pragma once

#include <cstdint>

struct STATS_CHOICES {
    int32_t stats_players_choice = 0;
    int32_t stats_position_choice = 0;
    int32_t stats_league_scope_choice = 0;
    int32_t stats_pitching_split_choice = 0;
    // The sortable lists: 0 every player, 1 batting, 2 pitching qualifiers;
    // and whether only rookies are listed.
    int32_t stats_qualify_choice = 0;
    bool stats_rookies_only_choice = false;
};

extern STATS_CHOICES stats_choices;

// Every choice back at 0.
void reset_stats_choices();
