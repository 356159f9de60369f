// team_file_kept_fields.h - what a remote manager's team file cannot
// change: the terms the league itself keeps for his players and staff.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class COACH;
class PLAYER;

// The file form of a player or coach carries his contract, his service
// time and his injury days beside the manager's own decisions (roster,
// role, strategy). The host takes the decisions and keeps the rest as it
// has it, since a remote copy may have been edited.
class PLAYER_KEPT_FIELDS {
public:
    explicit PLAYER_KEPT_FIELDS(PLAYER &player);
    // The kept values back over what the file read into the player; each
    // value the file would have changed adds a line to changes.
    void put_back(PLAYER &player, std::vector<std::string> *changes) const;

private:
    std::vector<int64_t> values;
};

class COACH_KEPT_FIELDS {
public:
    explicit COACH_KEPT_FIELDS(COACH &coach);
    void put_back(COACH &coach, std::vector<std::string> *changes) const;

private:
    std::vector<int64_t> values;
};
