// league_structure.h - the parts of a league's structure: SUB_LEAGUE with its
// DIVISIONs and their team ids, and the PLAYOFF_FIXTURE of one series.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"

// One division: its teams in order, each id in a heap cell the division owns.
class DIVISION {
public:
    DIVISION() = default;
    DIVISION(const DIVISION &) = delete;
    DIVISION &operator=(const DIVISION &) = delete;

    // A copy with new cells, for a season archive.
    std::unique_ptr<DIVISION> copy() const;

    bool add_team_id(int32_t team_id);
    int32_t team_count() const { return team_ids.count(); }
    int32_t get_team_id(int32_t index) const;   // 0 out of range
    bool has_team(int32_t team_id) const;

    int32_t division_id = 0;   // index within its sub-league
    VOND_STRING name;
    OWNED_PTRARRAY<int32_t> team_ids;
    int32_t gender = 0;
};

class SUB_LEAGUE {
public:
    SUB_LEAGUE() = default;
    SUB_LEAGUE(const SUB_LEAGUE &) = delete;
    SUB_LEAGUE &operator=(const SUB_LEAGUE &) = delete;

    // A copy with copies of every division, for a season archive.
    std::unique_ptr<SUB_LEAGUE> copy() const;

    DIVISION *get_division(int32_t index) const { return divisions.get(index); }   // null out of range
    int32_t division_count() const { return divisions.count(); }

    int32_t sub_league_id = 0;   // index within its league
    VOND_STRING name;
    VOND_STRING abbr;
    int32_t gender = 0;
    uint8_t designated_hitter = 0;
    OWNED_PTRARRAY<DIVISION> divisions;
};

class DATABASE;
class PTRARRAY;

// Append the TEAMs of the database that a division, or every division of a
// sub league, names, in order; ids that name no team are skipped.
void list_division_teams(const DIVISION &division, const DATABASE *database, PTRARRAY *list);
void list_sub_league_teams(const SUB_LEAGUE &sub_league, const DATABASE *database, PTRARRAY *list);

// The stored form of a sub-league: sub_league_id, abbr, name, gender,
// designated_hitter, then its divisions (division_id, name, gender, the
// team ids), each list an int32 count first. Reading appends each division
// before reading it, so a cut-off read keeps what it got; a count the device
// cannot hold fails before anything is made.
bool read_sub_league(DATA_DEVICE *device, SUB_LEAGUE *sub_league);
bool write_sub_league(DATA_DEVICE *device, SUB_LEAGUE *sub_league);

// One playoff series; team_id1 0 is a bye, which is finished at once.
// Stored form: the six bytes best_of, finished, played, result0, result1,
// round, then team_id0, team_id1, winner.
struct PLAYOFF_FIXTURE : public DATA_DEVICE_CLIENT {
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // ---- Deciding the series (playoff_series.cpp).
    // The team that has won best_of / 2 + 1 games, team 0 looked at first;
    // 0 while neither has.
    int32_t get_decided_winner() const;
    // A decided series is finished with its winner and its unplayed games
    // in the loaded world are deleted; true then.
    bool check_decided();
    // ---- end of deciding the series

    int32_t team_id0 = 0;
    int32_t team_id1 = 0;
    int32_t winner = 0;    // team id, 0 while undecided
    uint8_t finished = 0;
    uint8_t best_of = 0;
    uint8_t played = 0;
    uint8_t round = 0;     // 0-based
    uint8_t result0 = 0;   // games won by team 0
    uint8_t result1 = 0;   // games won by team 1
};
