// player_columns.h - the player column catalogue: the default column set of
// each group of player lists and the view sets of their preset views.
#pragma once

#include <cstdint>

#include "tables/records/table_view_category.h"
#include "tables/records/table_view_column.h"

// The five default sets first, then the view sets in the order of
// player_preset_views (Financial Info uses TEAM_PLAYERS_CONTRACTS).
enum class PLAYER_COLUMN_SET : uint8_t {
    TEAM_PLAYERS,             // team_players, list kind 3: every column but "FA Type"
    TEAM_PLAYERS_CONTRACTS,   // team_players, list kind 9
    ALL_PLAYERS,
    DRAFT_PLAYERS,
    TEAM_ML_PLAYERS,
    POTENTIAL_RATINGS,
    HS_COLLEGE_STATS,
    BATTING_RATINGS,
    BATTING_POTENTIAL,
    BATTING_STATS_1,
    BATTING_STATS_2,
    PITCHING_RATINGS,
    PITCHING_POTENTIAL,
    INDIVIDUAL_PITCH_RATINGS,
    INDIVIDUAL_PITCH_POTENTIAL,
    PITCHING_STATS_1,
    PITCHING_STATS_2,
    FIELDING_STATS,
    FIELDING_RATINGS,
    POSITION_RATINGS,
    POPULARITY_INFO,
};
constexpr int PLAYER_COLUMN_SET_COUNT = 21;

// A read-only array in catalogue order closed by the end mark (an entry with
// an empty name); null for a value outside the enumeration.
const TABLE_VIEW_COLUMN *player_column_set(PLAYER_COLUMN_SET set);
// The default set of a player list kind.
PLAYER_COLUMN_SET player_default_column_set(int list_kind);
// The eight player categories, closed by an entry with an empty name.
const TABLE_VIEW_CATEGORY *player_view_categories();

struct PLAYER_PRESET_VIEW {
    const char *name;
    PLAYER_COLUMN_SET set;
    uint32_t list_kinds;   // bit k: list kind k adds the view
};
constexpr int PLAYER_PRESET_VIEW_COUNT = 17;
// In the order a new player table adds them.
extern const PLAYER_PRESET_VIEW player_preset_views[PLAYER_PRESET_VIEW_COUNT];
bool player_preset_view_offered(const PLAYER_PRESET_VIEW &view, int list_kind);
