// batting_lines.h - the batting line in compact widths, as a player's lists
// hold it, and in full widths with its rate figures, as totals and histories
// hold it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/data_device.h"

class SHORT_BATTING_STATS;
class SQLDB_TABLE_OBJECT;
struct BATTING_RATES;

// Basic batting line versions (the record version slot of the compact line).
constexpr int BASIC_BATTING_LINE_VERSION_STINT = 3;   // stint stored after position

// One season stint, split or game of a batter. The stored layout follows
// the basic batting line version of the league being read; writing gives
// the current one (58 bytes, 57 before stint). Every field starts at 0.
class BASIC_BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 58;

    // From the statistics lines' pool (stat_line_pool.h): a game makes and
    // drops thousands of lines.
    static void *operator new(std::size_t size);
    static void operator delete(void *block, std::size_t size) noexcept;

    // A stored pa of 0 is rebuilt from the other counters after reading.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The dump's column list and one row (stats_sql.cpp); false for a null
    // table object.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE_OBJECT *table) const;

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;     // 0 for a season line
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;    // 0 for game lines
    uint8_t position = 0;    // the fielding position of a game line
    uint8_t stint = 0;       // further lines of one year, league and split count up from 0
    int16_t ab = 0;
    int16_t h = 0;
    int16_t k = 0;
    int16_t pa = 0;
    int16_t pitches_seen = 0;
    int16_t r = 0;
    int16_t rbi = 0;
    int16_t bb = 0;
    int16_t sb = 0;
    int16_t g = 0;
    int16_t gs = 0;
    uint8_t d = 0;
    uint8_t t = 0;
    uint8_t hr = 0;
    uint8_t cs = 0;
    uint8_t ibb = 0;
    uint8_t gdp = 0;
    uint8_t sh = 0;
    uint8_t sf = 0;
    uint8_t hp = 0;
    uint8_t ci = 0;
    double vorp = 0;

private:
    template <typename MOVE> bool move_counters(MOVE &move, int version);

public:
    // Adding lines (batting_line_adds.cpp): every counter and vorp of the
    // other line added into this one; the keys stay.
    void add(const BASIC_BATTING_STATS &other);
    // The reverse of add, for a line that was added once.
    void subtract(const BASIC_BATTING_STATS &other);
};

// A batting line in full widths. Stored form, 188 bytes, one layout; tb, s,
// ebh, ops_plus and war live in memory only.
class BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 188;

    // After reading, ebh is rebuilt and a pa of 0 is rebuilt from the other
    // counters (without ci, unlike the compact line).
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The dump's column list and one row (stats_sql.cpp); false for a null
    // table object.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const;

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int32_t pa = 0;
    int32_t ab = 0;
    int32_t h = 0;
    int32_t k = 0;
    int32_t tb = 0;   // total bases, derived when lines are added
    int32_t s = 0;    // singles, derived when lines are added
    int32_t d = 0;
    int32_t t = 0;
    int32_t hr = 0;
    int32_t sb = 0;
    int32_t cs = 0;
    int32_t rbi = 0;
    int32_t r = 0;
    int32_t bb = 0;
    int32_t ibb = 0;
    int32_t hp = 0;
    int32_t sh = 0;
    int32_t sf = 0;
    int32_t ci = 0;
    int32_t gdp = 0;
    int32_t g = 0;
    int32_t gs = 0;
    int32_t ebh = 0;   // extra-base hits
    int32_t pitches_seen = 0;
    double avg = 0;
    double obp = 0;
    double slg = 0;
    double rc = 0;     // runs created
    double rc27 = 0;   // runs created per 27 outs
    double iso = 0;
    double woba = 0;
    double ops = 0;
    double sbp = 0;    // stolen-base percentage
    double ws = 0;
    double vorp = 0;
    double ops_plus = 0;
    double war = 0;

private:
    template <typename MOVE> bool move_fields(MOVE &move);

public:
    // Adding lines (batting_line_adds.cpp). The adds sum the counters, derive
    // s, tb and ebh, recompute the rates, take the keys of the line added
    // and allocate nothing. A rate needing at-bats keeps its value without
    // them.
    BATTING_STATS &add_basic_stats(const BASIC_BATTING_STATS &other);
    // The counters and keys alone, for a line added to many times between
    // reads: settle_rates then gives every figure add_basic_stats would have
    // left after the last add. An add that would take away the condition a
    // rate needs (a hit counted before its at bat leaves no outs) settles
    // the rates first, so that the rate keeps the value it had.
    BATTING_STATS &add_basic_counts(const BASIC_BATTING_STATS &other);
    // add_basic_counts of a plate appearance's close, a line whose only
    // counts are pa, ab, sh, sf and gdp, none below zero: the others would
    // add 0.
    BATTING_STATS &add_close_counts(const BASIC_BATTING_STATS &close);
    // add_basic_counts of a plate appearance's outcome, a line whose only
    // counts are h, d, t, hr, bb, ibb, k, hp and ci, none below zero: the
    // others would add 0. A hit comes before its at bat, so the settle of an
    // add that takes away a condition stays.
    BATTING_STATS &add_outcome_counts(const BASIC_BATTING_STATS &outcome);
    BATTING_STATS &settle_rates();   // s, tb, ebh and the rates from the counters
    // Also ops_plus as the plate-appearance weighted mean, war summed.
    BATTING_STATS &add_stats(const BATTING_STATS &other);
    // One plate appearance by its result code; the keys stay and sbp is
    // not recomputed.
    BATTING_STATS &add_at_bat(const SHORT_BATTING_STATS &appearance);
    // A projected rate set, each count rounded half away from zero.
    BATTING_STATS &add_rate_set(const BATTING_RATES &rates);
    // tb and the rates from the counters; s and ebh stay.
    BATTING_STATS &calc_averages();

    // Figures against the line's league (rate_figures.cpp): 100 without a
    // loaded league, the league or its league figures.
    void calc_ops_plus();
    // Raises each figure of highs to this line's where this one is better;
    // the rate figures only from a qualifying season.
    void keep_career_highs(BATTING_STATS *highs);
    // This line scaled to 162 games into result; nothing below one game.
    void make_162_game_average(BATTING_STATS *result) const;
};

// The order of a player's batting lines: year ascending, then stint
// ascending, then level and league descending. A missing line compares
// equal to any other.
int compare_batting_lines(const BASIC_BATTING_STATS *line_a, const BASIC_BATTING_STATS *line_b);

// The game's name for adding one plate appearance to a batting line.
inline BATTING_STATS &add_plate_appearance_to_batting_line(BATTING_STATS &line,
                                                           const SHORT_BATTING_STATS &appearance)
{
    return line.add_at_bat(appearance);
}
