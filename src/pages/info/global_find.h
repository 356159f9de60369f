// global_find.h - what a text typed into the top bar's search field matches
// in the loaded league: players, coaches and scouts, and teams, in the order
// of the league's tables, with the texts of their rows.
#pragma once

#include <string>
#include <vector>

class COACH;
class DATABASE;
class PLAYER;
class TEAM;

struct GLOBAL_FIND_MATCHES {
    std::vector<const PLAYER *> players;
    std::vector<const COACH *> coaches;
    std::vector<const TEAM *> teams;
};

// A name matches when the text occurs in it ignoring case; a player or coach
// also when his id written as a number is the text. Hidden and deleted
// players, deleted coaches, deleted and all-star teams never match, and a
// team is never found by its id. No index and no limit: every table is
// scanned once.
GLOBAL_FIND_MATCHES find_in_league(const DATABASE &database, const std::string &text);

// Column 0 of a player's row: his position, for a pitcher his role.
const char *global_find_position_text(const PLAYER &player);
// Column 2 without a team: "Retired" or "No Team".
const char *global_find_no_team_text(bool is_retired);
// Column 3 of a player's row with a team: the league's name with the
// team's short level name in brackets ("Alpha League(ML)").
std::string global_find_league_level_text(const DATABASE &database, const TEAM &team);
