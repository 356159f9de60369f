// report_boxes.h - the boxes the league and team pages embed: a sub
// league's standings, a team's division standings and the leaders of one
// statistic. Each builder leaves its HTML in the report piece buffer, which
// the caller reads straight after the call and the next builder replaces.
#pragma once

#include <cstdint>
#include <string>

// The process-wide buffer the boxes (and other page pieces) are left in.
std::string &report_piece_buffer();

// The sub league's standings, division by division; empty for a league or
// sub league that does not exist or a sub league without teams.
void get_standings_box(int32_t sub_league_index, int32_t league_id);
// The standings of the team's division; empty when the team, its league,
// its sub league or a division holding it is missing.
void get_standings_box2(int32_t team_id);

// Leader categories of get_leader_box.
enum LEADER_BOX_TYPE : int {
    LEADER_AVG = 0,
    LEADER_HR = 1,
    LEADER_RBI = 2,
    LEADER_WINS = 3,
    LEADER_ERA = 4,
    LEADER_STRIKEOUTS = 5,
};

// The leaders of the type in the league (league_box set) or team of the
// id, with their ties. False for a type outside the six, a missing league
// or team (with its message) or an empty leader list.
bool get_leader_box(int32_t id, bool league_box, int type);

class PTRARRAY;
class TEAM;
// The box of a leader list already built (PLAYERs ranked, their figure in
// their cached totals); team is the team box's own team. False for a type
// outside the six or an empty list.
bool write_leader_box(const PTRARRAY &list, bool league_box, int type, const TEAM *team);
