// at_bat_lines.h - the smallest batting lines: one plate appearance, and a
// batter's totals against one pitcher.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/data_device.h"

class SQLDB_TABLE_OBJECT;

// One plate appearance. Stored form, 26 bytes, in declaration order without
// player_id. Every field starts at 0.
class SHORT_BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 26;

    // From the statistics lines' pool (stat_line_pool.h): a game makes and
    // drops thousands of lines.
    static void *operator new(std::size_t size);
    static void operator delete(void *block, std::size_t size) noexcept;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The dump's column list and one row (stats_sql.cpp); false for a null
    // table object.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    bool sqldb_copy_values_into_table_object(int32_t batter_id, SQLDB_TABLE_OBJECT *table) const;

    int32_t game_id = 0;
    int32_t opponent_player_id = 0;   // the pitcher faced
    uint16_t team_id = 0;
    uint8_t sac = 0;
    uint8_t spot = 0;      // batting-order spot 1..9
    uint8_t balls = 0;     // the count before the pitch that ended it
    uint8_t strikes = 0;
    // 1 strikeout, 2 walk, 3..5 outs in play, 6..9 single to home run, 10 hit
    // by pitch, 11 catcher's interference.
    uint8_t result = 0;
    uint8_t base1 = 0;     // runner on that base
    uint8_t base2 = 0;
    uint8_t base3 = 0;
    uint8_t close = 0;
    uint8_t pinch = 0;     // 1 for a pinch hitter
    uint8_t inning = 0;
    uint8_t outs = 0;
    uint8_t sb = 0;        // credited to the appearance afterwards
    uint8_t cs = 0;
    uint8_t rbi = 0;
    uint8_t r = 0;
    // The batter, set only by code gathering the appearances of several
    // batters; not stored.
    int32_t player_id = 0;

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};

// A batter's totals against one pitcher. Stored form, 7 bytes, in
// declaration order.
class INDIVIDUAL_BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 7;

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

    int32_t opponent_id = 0;   // the pitcher's person id
    uint8_t ab = 0;
    uint8_t h = 0;
    uint8_t hr = 0;

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};
