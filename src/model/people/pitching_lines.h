// pitching_lines.h - the pitching line in compact widths, as a player's lists
// hold it, and in full widths with its rate figures.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/data_device.h"

class SQLDB_TABLE_OBJECT;

struct PITCHING_RATES;

// Basic pitching line versions (the record version slot of the compact line).
constexpr int BASIC_PITCHING_LINE_VERSION_STINT = 3;   // stint stored after split_id

// One season stint, split or game of a pitcher. The stored layout follows
// the basic pitching line version of the league being read; writing gives
// the current one (79 bytes, 78 before stint). Every field starts at 0.
class BASIC_PITCHING_STATS : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 79;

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
    int32_t game_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    uint8_t stint = 0;
    int16_t ip = 0;    // whole innings; ipf holds the further outs, 0..2
    int16_t ab = 0;
    int16_t tb = 0;
    int16_t ha = 0;
    int16_t k = 0;
    int16_t bf = 0;
    int16_t rs = 0;    // run support
    int16_t bb = 0;
    int16_t r = 0;
    int16_t er = 0;
    int16_t gb = 0;
    int16_t fb = 0;
    int16_t pi = 0;    // pitches
    uint8_t ipf = 0;
    uint8_t g = 0;
    uint8_t gs = 0;
    uint8_t w = 0;
    uint8_t l = 0;
    uint8_t s = 0;
    uint8_t sa = 0;    // singles, doubles and triples given up
    uint8_t da = 0;
    uint8_t sh = 0;
    uint8_t sf = 0;
    uint8_t ta = 0;
    uint8_t hra = 0;
    uint8_t bk = 0;
    uint8_t ci = 0;
    uint8_t iw = 0;
    uint8_t wp = 0;
    uint8_t hp = 0;
    uint8_t gf = 0;
    uint8_t dp = 0;
    uint8_t qs = 0;
    uint8_t svo = 0;
    uint8_t bs = 0;
    uint8_t ra = 0;    // relief appearances
    uint8_t cg = 0;
    uint8_t sho = 0;
    uint8_t sb = 0;
    uint8_t cs = 0;
    uint8_t hld = 0;
    double vorp = 0;

private:
    template <typename MOVE> bool move_fields(MOVE &move, int version);

public:
    // Adding lines (pitching_line_adds.cpp): innings with one carry of the
    // further outs into a whole inning, then every other counter and vorp;
    // the keys stay.
    void add(const BASIC_PITCHING_STATS &other);
    // add of a line holding one out and nothing else, in its arithmetic.
    void add_out();
    // The reverse of add, for a line that was added once: the innings by
    // their total of outs.
    void subtract(const BASIC_PITCHING_STATS &other);
};

// A pitching line in full widths. Stored form, 380 bytes, one layout: the
// counters in the compact line's order, the rates in an order of their own;
// era_plus and war live in memory only.
class PITCHING_STATS : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 380;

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
    int32_t ab = 0;
    int32_t ip = 0;
    int32_t bf = 0;
    int32_t tb = 0;
    int32_t ha = 0;
    int32_t k = 0;
    int32_t rs = 0;
    int32_t bb = 0;
    int32_t r = 0;
    int32_t er = 0;
    int32_t gb = 0;
    int32_t fb = 0;
    int32_t pi = 0;
    int32_t ipf = 0;
    int32_t g = 0;
    int32_t gs = 0;
    int32_t w = 0;
    int32_t l = 0;
    int32_t s = 0;
    int32_t sa = 0;
    int32_t da = 0;
    int32_t sh = 0;
    int32_t sf = 0;
    int32_t ta = 0;
    int32_t hra = 0;
    int32_t bk = 0;
    int32_t ci = 0;
    int32_t iw = 0;
    int32_t wp = 0;
    int32_t hp = 0;
    int32_t gf = 0;
    int32_t dp = 0;
    int32_t qs = 0;
    int32_t svo = 0;
    int32_t bs = 0;
    int32_t ra = 0;
    int32_t cg = 0;
    int32_t sho = 0;
    int32_t sb = 0;
    int32_t cs = 0;
    int32_t hld = 0;
    double r9 = 0;    // opponents' rates, then per nine innings
    double avg = 0;
    double obp = 0;
    double slg = 0;
    double ops = 0;
    double h9 = 0;
    double k9 = 0;
    double hr9 = 0;
    double bb9 = 0;
    double cgp = 0;
    double fip = 0;
    double qsp = 0;
    double winp = 0;
    double rsg = 0;
    double svp = 0;
    double bsvp = 0;
    double gfp = 0;
    double era = 0;
    double pig = 0;
    double ws = 0;
    double whip = 0;
    double gbfbp = 0;
    double kbb = 0;
    double babip = 0;
    double vorp = 0;
    double era_plus = 0;
    double war = 0;

private:
    template <typename MOVE> bool move_fields(MOVE &move);

public:
    // Adding lines (pitching_line_adds.cpp). The adds sum the innings with
    // one carry of ipf into ip, sum the other counters, derive tb, recompute
    // the rates over ip + 0.333 ipf, take the keys of the line added and
    // allocate nothing. ws and gfp are never touched.
    PITCHING_STATS &add_basic_stats(const BASIC_PITCHING_STATS &other);
    // The innings, counters and keys alone, for a line added to many times
    // between reads: settle_rates then gives every figure add_basic_stats
    // would have left after the last add. An add that would take away the
    // condition a rate needs (a strikeout counted before its at bat leaves
    // no ball in play) settles the rates first, so that the rate keeps the
    // value it had.
    PITCHING_STATS &add_basic_counts(const BASIC_PITCHING_STATS &other);
    // add_basic_counts of a line holding one out and nothing else, in its
    // arithmetic: the keys taken as 0, the out carried, vorp's +0.0.
    PITCHING_STATS &add_out_count();
    // add_basic_counts of a plate appearance's close, a line whose only
    // counts are ab, bf, sh, sf, dp and gb, none below zero: the others
    // would add 0.
    PITCHING_STATS &add_close_counts(const BASIC_PITCHING_STATS &close);
    // add_basic_counts of a plate appearance's outcome, a line whose only
    // counts are bf, ha, sa, da, ta, hra, k, bb, iw, hp, ci and fb, none
    // below zero: the others would add 0. A strikeout comes before its at
    // bat, so the settle of an add that takes away a condition stays.
    PITCHING_STATS &add_outcome_counts(const BASIC_PITCHING_STATS &outcome);
    PITCHING_STATS &settle_rates();   // tb and the rates from the counters
    // Also era_plus as the innings-weighted mean, war summed.
    PITCHING_STATS &add_stats(const PITCHING_STATS &other);
    // A projected rate set: the whole innings, the fraction as outs, the
    // counts rounded half away from zero; qsp, cgp and rsg stay.
    PITCHING_STATS &add_rate_set(const PITCHING_RATES &rates);
    // The rates from the counters; tb and rsg stay.
    PITCHING_STATS &calc_averages();

    // Figures against the line's league (rate_figures.cpp): era_plus 100
    // without a loaded league or a league ERA, 999 without earned runs.
    void calc_era_plus();
    void keep_career_highs(PITCHING_STATS *highs);
};

// The order of a player's pitching lines: year ascending, then stint
// ascending, then level and league descending. A missing line compares
// equal to any other.
int compare_pitching_lines(const BASIC_PITCHING_STATS *line_a, const BASIC_PITCHING_STATS *line_b);
