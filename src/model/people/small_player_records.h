// small_player_records.h - the small records a player owns lists of: awards
// won, streaks, dated morale events and real-life fielding ratings.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/data_device.h"
#include "utilities/calendar_date.h"

class SQLDB_TABLE_OBJECT;

// Each is stored inside the player record, in one layout whatever the
// player record version. Every field starts at 0, dates unset.

// An award won. Stored form, 17 bytes: league_id, team_id, season,
// sub_league_id, award_id, year, day, month, position.
class PLAYER_AWARD : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 17;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The dump's column list and one row (stats_sql.cpp); false for a null
    // table object.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE_OBJECT *table) const;

    int32_t league_id = 0;
    int32_t team_id = 0;        // the player's team
    uint8_t sub_league_id = 0;
    uint8_t award_id = 0;       // kind of award
    int16_t year = 0;
    int16_t season = 0;
    uint8_t position = 0;       // the position it was given for
    uint8_t day = 0;            // of a monthly or weekly award
    uint8_t month = 0;

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};

// A running or ended streak. Stored form, 21 bytes, in declaration order.
class PLAYER_STREAK : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 21;

    // From the statistics lines' pool (stat_line_pool.h): a game makes and
    // drops thousands of lines.
    static void *operator new(std::size_t size);
    static void operator delete(void *block, std::size_t size) noexcept;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The dump's column list and one row (stats_sql.cpp); false for a null
    // table object.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE_OBJECT *table) const;

    int32_t league_id = 0;
    uint8_t streak_id = 0;      // kind of streak
    uint8_t value = 0;          // its length
    uint8_t has_ended = 0;
    CALENDAR_DATE started;      // first day
    CALENDAR_DATE ended;        // last day

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};

// A dated morale event, added by the player's morale code. Stored form, 10
// bytes, in declaration order.
class PLAYER_EVENT : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 10;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    CALENDAR_DATE date;         // the world's date when it was added
    int16_t morale_value = 0;
    uint8_t event_type = 0;

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};

// Real-life fielding ratings of one season at one position, as the
// historical import fills them. Stored form, 53 bytes, in declaration order.
class REAL_FIELDING_RATINGS : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 53;
    static constexpr int RATING_COUNT = 6;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int16_t year = 0;
    uint8_t position = 0;
    int16_t value = 0;
    double rating[RATING_COUNT] = {};   // rating_1 .. rating_6

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};

// A team's signing offer to a drafted player, filled and cleared by the
// draft-pick signing and the draft negotiation page. Stored form, 19 bytes:
// value_1, date, flag_1, flag_2, flag_3, value_2, flag_4. flag_5 is not part
// of it: the records holding an offer store it on its own.
class DRAFT_SIGNING_OFFER : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 19;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int32_t value_1 = 0;
    uint8_t flag_1 = 0;
    uint8_t flag_4 = 0;
    int32_t value_2 = 0;
    uint8_t flag_2 = 0;
    uint8_t flag_3 = 0;
    uint8_t flag_5 = 0;
    CALENDAR_DATE date;

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};
