// player_league_leader.h - PLAYER_LEAGUE_LEADER, one top-ten finish of a
// player in a league's season leader list.
#pragma once

#include <cstdint>

#include "platform/data_device.h"

class SQLDB_TABLE_OBJECT;

// Stored form: league_id int32, sub_league uint8, category uint8, year int16,
// rank uint8, value double (17 bytes).
class PLAYER_LEAGUE_LEADER : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 17;

    PLAYER_LEAGUE_LEADER() = default;   // every field 0

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The dump's column list and one row (stats_sql.cpp); false for a null
    // table object.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    // The entry's own league id comes from the caller.
    bool sqldb_copy_values_into_table_object(int32_t player_id, int32_t leader_league_id,
                                             SQLDB_TABLE_OBJECT *table) const;

    int32_t league_id = 0;
    uint8_t sub_league = 0;   // sub-league index of the list
    int16_t year = 0;         // the league's season year when recorded
    uint8_t category = 0;     // leader category 0..59
    uint8_t rank = 0;         // 1..10; ties share a rank
    double value = 0;         // the player's figure

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};
