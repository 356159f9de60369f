// exhibition_state.h - what a simulation run of exhibition-type games borrows
// from the league and its teams and gives back: the exhibition totals and
// records, the rotation, the pitchers' rest, and the per-game lines of the
// run's own games. Real exhibition games played before a run keep their
// lines and their totals through it.
#pragma once

#include <cstdint>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team_records.h"
#include "platform/ptr_array.h"

class TEAM;

// The pitching-rest record of one player, as the run found it.
struct SAVED_PLAYER_REST {
    int32_t player_id = 0;
    uint16_t pitches[FATIGUE_DAYS] = {};
    uint16_t points = 0;
    uint8_t played_today = 0;
};

struct SAVED_TEAM_STATE {
    int32_t team_id = 0;
    uint8_t rotation_size = 0;
    uint8_t next_starter = 0;
    uint8_t rotation_mode = 0;
    TEAM_SEASON_RECORD exhibition_record;
    TEAM_STAT_SET exhibition_stats;
};

struct SAVED_LEAGUE_TOTALS {
    int32_t league_id = 0;
    FIELDING_STATS fielding[LEAGUE_FIELDING_POSITIONS];
    int32_t outfield_assists = 0;
};

// One run's borrowed state. Saving twice keeps the first copy, so a run that
// adds to an earlier one (the second prediction run) restores to the state
// before the first.
class EXHIBITION_STATE {
public:
    // The league's exhibition totals, saved then cleared.
    void take_league_totals(LEAGUE *league);
    // The team's rotation and exhibition totals, saved; the totals cleared.
    void take_team(TEAM *team);
    // The rest record of every player of the list, saved; with clear the
    // record goes to rested.
    void take_rest(const PTRARRAY &players, bool clear);
    // A game of the run: its lines go when the state is given back.
    void add_run_game(int32_t game_id);
    // A run's work game left in the schedule until the state is given back
    // (the prediction reads its lines as lines of an exhibition game).
    void keep_work_game(int32_t game_id);
    // Every kept work game deleted from the schedule, and forgotten.
    void delete_kept_work_games();

    // The rest records and the rotation slots back (and the rest save
    // emptied); the run's per-game lines of every saved player dropped.
    void give_back_rest_and_rotation();
    // The exhibition totals and records of the league and its teams back.
    void give_back_totals();

    bool holds_team(int32_t team_id) const;
    bool empty() const { return teams.empty() && leagues.empty(); }
    const std::vector<int32_t> &run_game_ids() const { return game_ids; }

private:
    std::vector<SAVED_LEAGUE_TOTALS> leagues;
    std::vector<SAVED_TEAM_STATE> teams;
    std::vector<SAVED_PLAYER_REST> rests;
    std::vector<int32_t> game_ids;
    std::vector<int32_t> kept_game_ids;
};

// Rest records cleared: no pitches in the window, no fatigue.
void clear_pitching_rest(PLAYER *player);
// The engine's copy of the rest record, kept for games that do not count
// for fatigue, emptied.
void clear_engine_rest_copy(PLAYER *player);
// The player's per-game lines (batting, pitching, fielding, kept plate
// appearances) of these games, and no others.
void drop_game_lines_of(PLAYER *player, const std::vector<int32_t> &game_ids);
// The team's exhibition record and in-memory exhibition totals cleared.
void clear_team_exhibition_totals(TEAM *team);
