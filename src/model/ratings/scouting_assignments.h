// scouting_assignments.h - ordering looks from a scout: the task a coach
// gets for a player, team, organisation, league, draft class or nation, the
// days it takes, and the report computed at once where no waiting is wanted.
#pragma once

#include <cstdint>

// All act on the loaded league. An assignment replaces the coach's current
// task (busy, type, target, days); an unknown coach changes nothing.
void request_scouting_report(int32_t player_id, int32_t coach_id, bool quick, bool immediate);
void assign_team_scouting(int32_t coach_id, int32_t team_id, bool quick);
void assign_organization_scouting(int32_t coach_id, bool quick, int32_t team_id);
void assign_league_scouting(int32_t coach_id, bool quick, int32_t league_id);
void assign_draft_class_scouting(int32_t league_id, int32_t coach_id);
void assign_nation_scouting(int32_t coach_id, int32_t nation_id);
// The days a task of that type on that target takes the coach; 0 without
// the coach, his team or the target.
int32_t get_scouting_task_days(int32_t coach_id, int32_t type, int32_t target_id);
