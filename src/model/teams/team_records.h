// team_records.h - the small records a team keeps: GAME_RESULT, DRAFT_LIST,
// the blocks of its lineups and pitching staff, its stat set and the
// standings block its records share.
#pragma once

#include <cstdint>

#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "platform/data_device.h"

// One played game of the team, appended by the game engine after each game
// that counts (the away team's first).
class GAME_RESULT : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 9;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    uint8_t day = 0;      // of the month, the world date when it was added
    uint8_t month = 0;
    int32_t opponent = 0; // team id
    uint8_t runs_scored = 0;
    uint8_t runs_allowed = 0;
    uint8_t home = 0;     // 1 = this team was the home team
};

// One entry of a team's draft lists.
class DRAFT_LIST : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 13;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int32_t player_id = 0;
    int32_t list_number = 0;   // 1 and up
    int32_t position = 0;      // place in that list, 1..999
    uint8_t flag = 0;          // copied with the entry
};

// The standings block: a team's standing, its all-time and predicted
// records and the split records share it.
struct TEAM_SEASON_RECORD {
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    int16_t pos = 0;
    double pct = 0;
    double gb = 0;
    int16_t streak = 0;
    int16_t magic_number = 0;
};

// A team's totals: one batting line, three pitching lines (all pitchers,
// bullpen, starting pitchers) and one fielding line, all cleared.
struct TEAM_STAT_SET {
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    PITCHING_STATS bullpen_pitching;
    PITCHING_STATS starting_pitching;
    FIELDING_STATS fielding;
};

constexpr int LINEUP_KINDS = 4;            // vs. RHP, vs. LHP, and both with the DH
constexpr int LINEUP_SPOTS = 9;
constexpr int DEPTH_CHART_POSITIONS = 13;  // indexed by position code 0..12
constexpr int DEPTH_CHART_BACKUPS = 4;
constexpr int DAILY_LINEUP_DAYS = 7;

struct DEPTH_CHART_BACKUP {
    int32_t player_id = 0;
    int16_t starts = 0;     // 0 never, 1 if the starter is tired, n every nth game
    int16_t reserved = 0;
};

struct DEPTH_CHART_ENTRY {
    int32_t starter = 0;
    DEPTH_CHART_BACKUP backups[DEPTH_CHART_BACKUPS];
};

// The chart holds him as the starter of one of the entries 2..10.
bool is_depth_chart_starter(const DEPTH_CHART_ENTRY *chart, int32_t player_id);

struct LINEUP_SPOT {
    int32_t player_id = 0;
    uint8_t position = 0;   // position code
};

struct SPOT_STARTER {
    int32_t player_id = 0;
    uint8_t start_percentage = 0;
};

// The pitching-staff block; clearing keeps the three flag bytes.
// The groups of a pitching staff, as TEAM::get_pitching_staff_role gives
// them, and how the next starter is picked (rotation_mode).
constexpr int STAFF_GROUP_ROTATION = 1;
constexpr int STAFF_GROUP_SPOT_STARTER = 2;
constexpr int STAFF_GROUP_MOPUP = 3;
constexpr int STAFF_GROUP_MIDDLE = 4;
constexpr int STAFF_GROUP_SETUP = 5;
constexpr int STAFF_GROUP_CLOSER = 6;
constexpr uint8_t ROTATION_MODE_HIGHEST_RESTED = 0;
constexpr uint8_t ROTATION_MODE_STRICT = 1;
constexpr uint8_t ROTATION_MODE_STRICT_OCCASIONALLY_RESTED = 2;
constexpr int STAFF_MAX_ROTATION = 6;
constexpr int STAFF_DEFAULT_ROTATION = 5;   // where the league sets no size

struct PITCHING_STAFF {
    int32_t rotation[STAFF_MAX_ROTATION] = {};
    int32_t mopup_relievers[2] = {};
    int32_t middle_relievers[4] = {};
    int32_t setup_relievers[4] = {};
    int32_t closers[2] = {};
    SPOT_STARTER spot_starters[2];
    uint8_t rotation_size = 0;   // rotation spots in use, 1..6
    // 1-based rotation spot of the next starter; a new staff starts at the
    // first, as a load reads a stored 0.
    uint8_t next_starter = 1;
    uint8_t rotation_mode = 0;
};
