// league_history.h - LEAGUE_HISTORY, one finished season of a league: its
// structure, sub-league totals, award winners, All-Stars and playoffs as
// they stood when the season closed.
#pragma once

#include <cstdint>

#include "model/leagues/league_structure.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"

class LEAGUE;

constexpr int LEAGUE_HISTORY_SUB_LEAGUES = 2;
constexpr int LEAGUE_HISTORY_ROUNDS = 50;
constexpr int LEAGUE_HISTORY_FIELDING_POSITIONS = 10;
constexpr int LEAGUE_HISTORY_ALL_STARS = 30;

// Per-sub-league fields are arrays of two, index 0 the first sub-league. The
// record owns its structure copy and fixture copies. The stored form and the
// season archiving come with the league-history records.
class LEAGUE_HISTORY {
public:
    LEAGUE_HISTORY() = default;   // empty archive, league id 0
    // An archive of the league that copies its structure at once.
    explicit LEAGUE_HISTORY(const LEAGUE &league);
    virtual ~LEAGUE_HISTORY() = default;
    LEAGUE_HISTORY(const LEAGUE_HISTORY &) = delete;
    LEAGUE_HISTORY &operator=(const LEAGUE_HISTORY &) = delete;

    // Appends a copy of each of the league's sub-leagues with its divisions
    // and team ids.
    void copy_league_structure(const LEAGUE &league);

    SUB_LEAGUE *get_sub_league(int32_t index) const { return sub_leagues.get(index); }

    int32_t league_id = 0;
    int32_t year = 0;
    BATTING_STATS batting_stats[LEAGUE_HISTORY_SUB_LEAGUES];
    PITCHING_STATS pitching_stats[LEAGUE_HISTORY_SUB_LEAGUES];
    FIELDING_STATS fielding_stats[LEAGUE_HISTORY_SUB_LEAGUES];
    int32_t best_hitter_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    int32_t custom_award_winner_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    int32_t best_pitcher_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    int32_t best_rookie_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    int32_t best_fielder_id[LEAGUE_HISTORY_SUB_LEAGUES][LEAGUE_HISTORY_FIELDING_POSITIONS] = {};
    int32_t all_star[LEAGUE_HISTORY_SUB_LEAGUES][LEAGUE_HISTORY_ALL_STARS] = {};
    FIELDING_STATS position_fielding_stats[LEAGUE_HISTORY_FIELDING_POSITIONS];
    int16_t play_off_mode = 0;
    int16_t round = 0;
    int16_t max_round = 0;
    int16_t num_wild_cards = 0;
    int16_t best_of[LEAGUE_HISTORY_ROUNDS] = {};
    VOND_STRING round_names[LEAGUE_HISTORY_ROUNDS];
    uint8_t split_season = 0;
    uint8_t allstar_winner_homefield = 0;
    int32_t allstar_winner = 0;
    int32_t winner = 0;   // champion's team id, 0 none
    OWNED_PTRARRAY<PLAYOFF_FIXTURE> fixtures;
    OWNED_PTRARRAY<SUB_LEAGUE> sub_leagues;
};
