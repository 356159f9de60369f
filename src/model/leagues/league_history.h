// league_history.h - LEAGUE_HISTORY, one finished season of a league: its
// structure, sub-league totals, award winners, All-Stars and playoffs as
// they stood when the season closed.
#pragma once

#include <cstdint>

#include "model/leagues/league_structure.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"

class LEAGUE;

constexpr int LEAGUE_HISTORY_SUB_LEAGUES = 2;
constexpr int LEAGUE_HISTORY_ROUNDS = 50;
constexpr int LEAGUE_HISTORY_FIELDING_POSITIONS = 10;
constexpr int LEAGUE_HISTORY_ALL_STARS = 30;

// League record version from which a history stores its per-position
// fielding totals.
constexpr int LEAGUE_VERSION_HISTORY_POSITION_FIELDING = 24;

// Per-sub-league fields are arrays of two, index 0 the first sub-league. The
// record owns its structure copy and fixture copies.
class LEAGUE_HISTORY : public DATA_DEVICE_CLIENT {
public:
    LEAGUE_HISTORY() = default;   // empty archive, league id 0
    // An archive of the league that copies its structure at once.
    explicit LEAGUE_HISTORY(const LEAGUE &league);
    LEAGUE_HISTORY(const LEAGUE_HISTORY &) = delete;
    LEAGUE_HISTORY &operator=(const LEAGUE_HISTORY &) = delete;

    // Stored form (league_history_io.cpp). Reading replaces the fixtures and
    // the structure, and keeps what it read when it stops at a failure.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Appends a copy of each of the league's sub-leagues with its divisions
    // and team ids.
    void copy_league_structure(const LEAGUE &league);

    SUB_LEAGUE *get_sub_league(int32_t index) const { return sub_leagues.get(index); }
    // Empties the list and appends the TEAMs of the main database that the
    // season's copy of the sub league (or one of its divisions) names, in
    // order; ids that name no team are skipped, an index out of range
    // leaves the list empty. The list owns nothing.
    void get_sub_league_teams(int32_t sub_league_index, PTRARRAY *list) const;
    void get_division_teams(int32_t sub_league_index, PTRARRAY *list, int32_t division_index) const;

    // Adds one team's season totals into the lines of its sub-league; false,
    // adding nothing, for an index other than 0 or 1.
    bool add_team_totals(int32_t sub_league, const BATTING_STATS &batting, const PITCHING_STATS &pitching,
                         const FIELDING_STATS &fielding);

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

private:
    template <typename MOVE> bool move_sub_league_block(MOVE &move, int sub_league);
    template <typename MOVE> bool move_playoff_settings(MOVE &move);
};
