// new_world_builders.h - the skeleton of a new world: fictional leagues made
// from structure counts, the inaugural draft events and the schedules.
#pragma once

#include <cstdint>

class DATABASE;
class LEAGUE;
class TEAM;

constexpr int LEAGUE_STRUCTURE_MAX_DIVISIONS = 50;

// The shape of a fictional league as the new-game page holds it.
struct LEAGUE_STRUCTURE_COUNTS {
    int32_t sub_league_count = 1;   // 1 or 2
    int32_t division_count[2] = {1, 1};
    int32_t team_count[2][LEAGUE_STRUCTURE_MAX_DIVISIONS] = {};
};

// Every count 0, then the league's shape (none: all stays 0): its sub
// leagues (at most 2), their divisions and the teams of each, and 2 for
// every division slot beyond a sub league's count.
void load_league_structure_counts(const LEAGUE *league, LEAGUE_STRUCTURE_COUNTS *counts);

// Builds a league of that shape into the database's world and returns its
// id. parent_league_id > 0 makes a minor (or, at levels 9 and 10, a feeder)
// league whose teams are affiliates of the parent's teams while they last;
// nation_id 0 takes the world's USA nation. A parent id naming no league of
// the world builds nothing and returns 0. old_league, when given, is
// rebuilt in place: its name, settings and id stay, and the teams of places
// that still exist are carried over.
int32_t create_fictional_league(DATABASE *database, const LEAGUE_STRUCTURE_COUNTS &counts,
                                 int32_t parent_league_id, uint8_t level, int32_t nation_id,
                                 LEAGUE *old_league);

// The carry-over mark of a team while a rebuilt league carries it over
// (100), 0 otherwise; never saved. Kept here beside the team records until
// the team record holds it.
uint8_t get_carried_over_mark(const TEAM *team);
void set_carried_over_mark(const TEAM *team, uint8_t mark);

// The whole playoff set-up of source, value by value.
// Every rule setting 0, but the attendance and the preferred weekday.
void clear_rules_block(LEAGUE *league);

void copy_playoff_setup(LEAGUE *target, const LEAGUE &source);

// The inaugural draft event (type 1) of every top league that opens with a
// fantasy draft and has none pending.
void create_inaugural_draft_event(DATABASE *database);

// A schedule for every active league of the world that has no game yet.
void create_schedules(DATABASE *database);

