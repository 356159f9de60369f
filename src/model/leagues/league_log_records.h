// league_log_records.h - the small records a league keeps in its lists: the
// value distribution entry, accomplishments, the history page's notes, the
// historical transactions and lineups to replay, and the expansion entry.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/data_device.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

// One entry of a league's value or potential distribution.
// Stored form: position uint8, value int32.
class LEAGUE_VALUE : public DATA_DEVICE_CLIENT {
public:
    // From the records' pool (model/people/stat_line_pool.h): the lists are
    // made afresh, an entry or four per player, whenever the averages are.
    static void *operator new(std::size_t size);
    static void operator delete(void *block, std::size_t size) noexcept;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    uint8_t position = 0;   // position or role group; the grading treats 13 as 12
    int32_t value = 0;
};

// Elements point to LEAGUE_VALUE: the larger value first with a flag of 0,
// the smaller otherwise; equal values compare equal.
int16_t compare_league_values(const void *a, const void *b, intptr_t ascending);

constexpr uint8_t ACCOMPLISHMENT_TRIPLE_CROWN = 9;
constexpr int ACCOMPLISHMENT_VALUES = 5;

// A milestone or feat of a player in the league. Stored form: player_id,
// team_id, date, kind, year, the five values.
class LEAGUE_ACCOMPLISHMENT : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int32_t player_id = 0;
    int32_t team_id = 0;
    CALENDAR_DATE date;   // world date when it happened
    uint8_t kind = 0;
    int16_t year = 0;     // season year
    int16_t values[ACCOMPLISHMENT_VALUES] = {};

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};

// An entry of the league history page's own chronicle; the league reads and
// writes it inside its own form: description, date, both flags.
struct LEAGUE_NOTE {
    CALENDAR_DATE date;
    VOND_STRING description;
    uint8_t note_flag_a = 0;
    uint8_t note_flag_b = 0;
};

// A real-life transaction of a historical league, replayed on its date.
// Stored form: player_ref, from_team_ref, to_team_ref, kind, date, applied.
class LEAGUE_HISTORICAL_TRANSACTION : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    CALENDAR_DATE date;
    uint8_t kind = 0;   // the importer's transaction class 0..14
    VOND_STRING player_ref;
    VOND_STRING from_team_ref;
    VOND_STRING to_team_ref;
    uint8_t applied = 0;

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};

constexpr int HISTORICAL_LINEUP_SLOTS = 9;

struct HISTORICAL_LINEUP_SLOT {
    VOND_STRING player_ref;
    uint8_t position = 0;
};

// A real-life lineup of a historical league. Stored form: date, lineup_used,
// game_number, the references c, a, d, b, then for each of the nine slots
// the second lineup's position and player, then the first lineup's.
class LEAGUE_HISTORICAL_LINEUP : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    CALENDAR_DATE date;
    uint8_t game_number = 0;
    VOND_STRING lineup_ref_a;   // game, team and ballpark references, columns 3 to 6
    VOND_STRING lineup_ref_b;
    VOND_STRING lineup_ref_c;
    VOND_STRING lineup_ref_d;
    HISTORICAL_LINEUP_SLOT first_lineup[HISTORICAL_LINEUP_SLOTS];
    HISTORICAL_LINEUP_SLOT second_lineup[HISTORICAL_LINEUP_SLOTS];
    uint8_t lineup_used = 0;

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};

constexpr int32_t EXPANSION_NO_TARGET_DIVISION = -1;

// A new team being set up for an expansion.
struct EXPANSION_TEAM_ENTRY {
    EXPANSION_TEAM_ENTRY();

    VOND_STRING name;
    VOND_STRING nickname;
    VOND_STRING abbr;
    // sub-league index * 100 + division index; -1 until one is chosen.
    int32_t target_division = EXPANSION_NO_TARGET_DIVISION;
};
