// fielding_lines.h - the fielding line at one position, in compact widths as
// a player's lists hold it and in full widths with its rate figures.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/data_device.h"

class SQLDB_TABLE_OBJECT;

// Fielding line versions (one record version slot for both classes).
constexpr int FIELDING_LINE_VERSION_PLAYS = 3;   // plays and plays_base (and the full line's zr)
constexpr int FIELDING_LINE_VERSION_ROE = 4;     // roe (and the full line's eff)

// One season, split or game of a fielder at one position; no game id. Both
// fielding classes store year and position first. The stored layout follows
// the fielding line version of the league being read; writing gives the
// current one (48 bytes; 46 in version 3, 42 before). Every field starts at 0.
class BASIC_FIELDING_STATS : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 48;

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

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int16_t position = 0;
    int16_t tc = 0;    // total chances
    int16_t a = 0;
    int16_t po = 0;
    int16_t er = 0;    // earned runs while in the field
    int16_t ip = 0;
    int16_t g = 0;
    int16_t gs = 0;
    int16_t e = 0;
    int16_t dp = 0;
    int16_t tp = 0;
    int16_t pb = 0;
    int16_t sba = 0;   // stolen bases attempted against
    int16_t rto = 0;   // runners thrown out
    int16_t ipf = 0;
    int16_t plays = 0;
    int16_t plays_base = 0;   // the plays he had a chance at
    int16_t roe = 0;          // batters reached on his error

private:
    template <typename MOVE> bool move_fields(MOVE &move, int version);
};

// A fielding line in full widths. Stored form 130 bytes (118 in version 3,
// 102 before); every field is stored.
class FIELDING_STATS : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 130;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The dump's column list and one row (stats_sql.cpp); false for a null
    // table object.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    // The history record's year, the league's id and the 0-based sub league.
    bool sqldb_copy_values_into_table_object(int32_t history_year, int32_t history_league_id,
                                             int32_t sub_league_index, SQLDB_TABLE_OBJECT *table) const;

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int16_t position = 0;
    int32_t g = 0;
    int32_t gs = 0;
    int32_t tc = 0;
    int32_t a = 0;
    int32_t po = 0;
    int32_t e = 0;
    int32_t dp = 0;
    int32_t tp = 0;
    int32_t pb = 0;
    int32_t sba = 0;
    int32_t rto = 0;
    int32_t er = 0;
    int32_t ip = 0;
    int32_t ipf = 0;
    int32_t plays = 0;
    int32_t plays_base = 0;
    int32_t roe = 0;
    double pct = 0;     // fielding percentage
    double range = 0;   // range factor
    double rtop = 0;    // runners thrown out percentage
    double cera = 0;    // catcher's earned run average
    double zr = 0;      // zone rating
    double eff = 0;     // efficiency

private:
    template <typename MOVE> bool move_fields(MOVE &move, int version);

public:
    // Adding lines (fielding_line_adds.cpp): the added line's zone rating
    // and efficiency, computed on a scratch copy, go into zr (summed) and
    // eff (weighted by plays_base); the counters are summed with one carry
    // of ipf into ip, the rates recomputed and the keys of the line added
    // taken. Nothing is allocated.
    void add_basic_stats(const BASIC_FIELDING_STATS &other);
    // The same add in two steps, for one line added into several totals:
    // its zone figures hang on the line and its league alone, so they are
    // taken once into figures and then added into each total.
    static void take_zone_figures(const BASIC_FIELDING_STATS &other, FIELDING_STATS *figures);
    void add_basic_stats(const BASIC_FIELDING_STATS &other, const FIELDING_STATS &figures);
    FIELDING_STATS &add_stats(const FIELDING_STATS &other);
    // The counters and keys of add_basic_stats alone, for a total that is
    // read only once many lines are in: its rates wait for settle_rates,
    // which then gives them as add_basic_stats would have; its zone figures
    // are not taken (add_stats of such a total takes its own from the
    // counters).
    void add_basic_counts(const BASIC_FIELDING_STATS &other);
    // The same with the line's zone figures taken as add_basic_stats takes
    // them: settle_rates then leaves the total as the full adds would.
    void add_basic_counts(const BASIC_FIELDING_STATS &other, const FIELDING_STATS &figures);
    void settle_rates();   // pct, range, rtop and cera from the counters
    // zr and eff of this line against its league's plays at the position
    // (rate_figures.cpp): the running line of the league's season, else
    // its history of the line's year. Each league count below 250 gains
    // 250, so an unknown league counts as 250 plays, 0 reached on error,
    // 250 plays possible.
    void calc_zone_rating();
};

// The order of a player's fielding lines: year ascending, then level and
// league descending. A missing line compares equal to any other.
int compare_fielding_lines(const BASIC_FIELDING_STATS *line_a, const BASIC_FIELDING_STATS *line_b);
