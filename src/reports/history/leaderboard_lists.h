// leaderboard_lists.h - the all-time lists of the leaderboard pages: one
// statistic's single seasons or careers over every player of a league's
// history, best first, each entry with its own value (later sums overwrite
// the players' cached totals). During a report run a list once built is
// kept and given to every page that asks for it again.
#pragma once

#include <cstdint>
#include <vector>

#include "reports/history/leaderboard_stats.h"

class LEAGUE;

struct LEADERBOARD_ENTRY {
    int32_t player_id = 0;
    int32_t year = 0;         // the season; a career's first season
    int32_t last_year = 0;    // a career's last season
    LEADERBOARD_VALUE value;
};

// The list of the league list code and position filter (0 none): the kept
// one while lists are kept, else built now and good until the next list
// of the same kind (single seasons or careers) is asked for.
const std::vector<LEADERBOARD_ENTRY> &leaderboard_list(LEAGUE &league, int list_code, int position,
                                                       bool single_season);

// From now on built lists are kept, until free_leaderboard_lists.
void keep_leaderboard_lists();
// Frees the kept lists and stops keeping.
void free_leaderboard_lists();
// How many lists have been built since start-up, kept or not (the bench's
// figure).
int64_t leaderboard_list_build_count();
