// season_events.h - the type codes of league events and the operations that
// make a league's calendar of them.
#pragma once

#include <cstdint>

class LEAGUE;

// LEAGUE_EVENT type codes.
enum LEAGUE_EVENT_TYPE : int32_t {
    LE_INAUGURAL_DRAFT = 1,
    LE_FIRST_YEAR_DRAFT = 2,
    LE_DRAFT_POOL_PUBLISHED = 3,
    LE_RULE5_DRAFT = 4,
    LE_TRADING_DEADLINE = 5,
    LE_EXPANSION_PROTECTION = 6,
    LE_EXPANSION_DRAFT = 7,
    LE_ARBITRATION_HEARINGS = 8,
    LE_ROSTER_EXPANSION = 9,
    LE_PRESEASON = 10,
    LE_SPRING_TRAINING = 11,
    LE_OPENING_DAY = 12,
    LE_SEASON_ENDS = 13,
    LE_ALLSTAR_TEAMS = 14,
    LE_PLAYOFFS = 15,
    LE_OFFSEASON = 16,
    LE_FREE_AGENCY_FILING = 17,
    LE_WINTER_MEETINGS_START = 18,
    LE_WINTER_MEETINGS_END = 19,
    LE_ALLSTAR_GAME = 20,
    LE_MANAGER_AWARD = 21,
    LE_HITTER_AWARD = 22,
    LE_PITCHER_AWARD = 23,
    LE_ROOKIE_AWARD = 24,
    LE_DEFENSE_AWARD = 25,
    LE_DRAFT_SIGNING_DEADLINE = 26,
    LE_BATTER_OF_THE_MONTH = 27,
    LE_PITCHER_OF_THE_MONTH = 28,
    LE_ROOKIE_OF_THE_MONTH = 29,
    LE_PLAYER_OF_THE_WEEK = 30,
};

// Re-creates the league's in-season events from opening day to the
// playoffs; keep_draft_year is set when a schedule was just loaded,
// generated, imported or edited. Nothing happens for a league outside a
// world.
void create_season_events(LEAGUE *league, bool keep_draft_year);

// Re-creates the events from the end of the playoffs to the next opening
// day, moving the league's next season dates.
void create_offseason_events(LEAGUE *league);

// The All-Star game and its two events (the All-Star code makes them).
void make_allstar_game_events(LEAGUE *league);
