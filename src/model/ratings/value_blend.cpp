// value_blend.cpp - a ratings value blended with what the player's last
// three seasons were worth at each level, the cached stats parts behind
// the blend, and the day step's upkeep of the value block.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/people/value_inputs.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int SEASONS = 3;
constexpr int LEVELS = 7;
constexpr int LEVEL_DEFAULT_VALUES[LEVELS] = {1400, 1150, 900, 750, 600, 500, 1000};
constexpr uint32_t ALL_LEVELS = (1U << LEVELS) - 1;
constexpr int DEFAULT_GAMES = 150;
constexpr int DEFAULT_BATTER_THRESHOLD = 500;
constexpr int VALUE_BLEND_POSITION_FIRST_BASE = 3;
constexpr int VALUE_BLEND_POSITION_DESIGNATED_HITTER = 10;

int16_t value_blend_to_value(double value)
{
    return static_cast<int16_t>(std::clamp(round_to_int(value), -32768, 32767));
}

// Current season, last season, two seasons ago, ratings: percent.
struct VALUE_WEIGHTS {
    int season[SEASONS] = {40, 15, 5};
    int ratings = 40;
    bool rewritten = false;   // the world's were normalised by this reading
};

// The world's weights, normalised to 100 (and written back) when they sum
// to anything else; all 0 (or no world) reads as 40, 15, 5, 40.
VALUE_WEIGHTS read_value_weights()
{
    VALUE_WEIGHTS weights;
    WORLD *world = get_loaded_world();
    if (!world)
        return weights;
    uint8_t *stored[] = {&world->eval_current_year_weight, &world->eval_previous_year_weight,
                         &world->eval_two_years_ago_weight, &world->eval_ratings_weight};
    int sum = 0;
    for (const uint8_t *weight : stored)
        sum += *weight;
    if (sum < 1)
        return weights;
    if (sum != 100) {
        for (uint8_t *weight : stored)
            *weight = static_cast<uint8_t>(round_to_int(100.0 * *weight / sum));
        weights.rewritten = true;
    }
    for (int h = 0; h < SEASONS; ++h)
        weights.season[h] = *stored[h];
    weights.ratings = *stored[SEASONS];
    return weights;
}

struct SEASON_CONTEXT {
    int year = 0;
    int games = DEFAULT_GAMES;                      // G
    int batter_threshold = DEFAULT_BATTER_THRESHOLD;   // 3 G
};

SEASON_CONTEXT season_context(const PLAYER &player)
{
    SEASON_CONTEXT context;
    const int32_t league_id = get_loaded_league(player.league_id) ? player.league_id : player.last_league_id;
    const LEAGUE *league = get_loaded_parent_league(league_id);
    if (!league) {
        context.year = get_loaded_default_year();
        return context;
    }
    context.year = league->season_year - (league->league_state < LEAGUE_STATE_REGULAR_SEASON ? 1 : 0);
    context.games = league->rules_schedule_games_per_team;
    context.batter_threshold = 3 * context.games;
    return context;
}

// The league's average value for a class, 0 without the league or a figure.
int league_average_value(int32_t league_id, int position_class)
{
    const LEAGUE *league = get_loaded_league(league_id);
    if (!league || position_class < 0 || position_class >= LEAGUE_VALUE_TABLE_SIZE)
        return 0;
    return league->value_grade_table[position_class];
}

// One level of one season: its playing time and its value per unit of it.
// Left unset in a blend's table: only the levels its lines reached are
// written and read.
struct LEVEL_WORTH {
    double playing_time;
    double value;
};

double level_value(int average, double rate)
{
    return round_to_int(round_to_int(0.75 * average) * (1 + std::clamp(rate, -50.0, 100.0) / 100));
}

// A cell no line reaches reads as an empty sum.
template <typename TOTALS> inline const TOTALS EMPTY_SEASON_LEVEL_TOTALS{};

// A player's overall lines of the blend's seasons summed by season and
// level in one walk: what calc_*_stats_for_year gives for each of them,
// each sum taking its lines in the same order (newest first). The blend
// asks for all of them twice a month for every player. Lines that go by
// year end the walk at the first one older than the seasons. Only the
// cells a line lands in are built, and a mark by cell tells which: a
// player has lines in few of the 21, most in none, so clearing, asking
// and the blend's reading pass over the rest without touching them.
template <typename TOTALS> class SEASON_LEVEL_TOTALS {
public:
    SEASON_LEVEL_TOTALS() {}
    SEASON_LEVEL_TOTALS(const SEASON_LEVEL_TOTALS &) = delete;
    SEASON_LEVEL_TOTALS &operator=(const SEASON_LEVEL_TOTALS &) = delete;
    ~SEASON_LEVEL_TOTALS() { clear(); }

    bool walked() const { return has_walked; }

    // The levels of season h (0 the newest) that lines landed in, level L
    // (1 to LEVELS) as bit L - 1.
    uint32_t season_levels(int h) const { return built_cells >> (h * LEVELS) & ALL_LEVELS; }
    bool built(int h, int level) const { return (built_cells >> cell_index(h, level) & 1U) != 0; }

    // The sum of season h at level, empty where no line landed.
    const TOTALS &at(int h, int level) const
    {
        return built(h, level) ? cells[cell_index(h, level)].totals : EMPTY_SEASON_LEVEL_TOTALS<TOTALS>;
    }

    void clear()
    {
        for (uint32_t left = built_cells; left != 0; left &= left - 1)
            cells[std::countr_zero(left)].totals.~TOTALS();
        built_cells = 0;
        has_walked = false;
    }

    template <typename LINE> void walk(const OWNED_PTRARRAY<LINE> &lines, int year, bool by_year)
    {
        clear();
        has_walked = true;
        for (int32_t i = lines.count() - 1; i >= 0; --i) {
            const LINE *line = lines.get(i);
            if (!line)
                continue;
            const int h = year - line->year;
            if (by_year && h >= SEASONS)
                break;
            if (line->split_id != SPLIT_OVERALL && line->split_id != 0)
                continue;
            if (h >= 0 && h < SEASONS && line->level_id >= 1 && line->level_id <= LEVELS)
                build(h, line->level_id).add_basic_stats(*line);
        }
    }

private:
    static int cell_index(int h, int level) { return h * LEVELS + level - 1; }

    TOTALS &build(int h, int level)
    {
        const int index = cell_index(h, level);
        if (!built(h, level)) {
            new (&cells[index].totals) TOTALS();
            built_cells |= 1U << index;
        }
        return cells[index].totals;
    }

    // Storage left unset until a line lands in it: a cleared std::optional
    // (the compiler zeroes its whole storage) cost more than the walk.
    union CELL {
        CELL() {}
        ~CELL() {}
        TOTALS totals;
    };
    static_assert(SEASONS * LEVELS <= 32);
    CELL cells[SEASONS * LEVELS];
    uint32_t built_cells = 0;
    bool has_walked = false;
};

// Year 0 selects every year: the walk by season cannot stand in for it.
bool blend_seasons_have_years(int year) { return year - (SEASONS - 1) > 0; }

LEVEL_WORTH batting_worth_of(const BATTING_STATS &totals, int level, int position_class)
{
    LEVEL_WORTH worth{static_cast<double>(totals.pa), 0};
    if (totals.pa <= 0)
        return worth;
    const double runs = totals.vorp != 0 ? totals.vorp : compute_batting_runs_value(totals);
    int average = league_average_value(totals.league_id, position_class);
    if (average <= 0)
        average = LEVEL_DEFAULT_VALUES[level - 1];
    worth.value = level_value(average, runs / totals.pa * 600);
    return worth;
}

LEVEL_WORTH pitching_worth_of(const PITCHING_STATS &totals, int level, bool starter, bool overall_kind)
{
    LEVEL_WORTH worth{totals.ip + 0.3333 * totals.ipf, 0};
    if (worth.playing_time <= 0)
        return worth;
    const double runs = totals.vorp != 0 ? totals.vorp
                                         : ((0.333 * totals.ipf + totals.ip) / 9) * (5.2 - totals.era);
    const bool as_reliever = overall_kind && !starter;
    int average = league_average_value(totals.league_id, as_reliever ? CLASS_RELIEVER : CLASS_STARTER);
    if (average <= 0)
        average = round_to_int(LEVEL_DEFAULT_VALUES[level - 1] * (as_reliever ? 0.7 : 1.0));
    worth.value = level_value(average, runs / worth.playing_time * 230);
    return worth;
}

}   // namespace

double compute_batting_runs_value(const BATTING_STATS &totals)
{
    const double average = totals.avg;
    if (average >= 1)
        return 0;
    const double on_base = totals.obp;
    const double slugging = totals.slg;
    const double t = ((1 - on_base) * slugging / (1 - average) + 3.0628571428571427) *
                         ((on_base + 2.64) * 0.1111111111111111 / (6.359999999999999 - on_base)) -
                     0.18857142857142858;
    return (4131 * t + 20.365388352373227) * totals.pa / 650 + 0.3 * (totals.sb - 2 * totals.cs);
}

namespace {

// The sums by season and level of one player's blend, walked at its first
// use: the twice-monthly pair of blends (of both kinds) reads the same lines
// of the same seasons, and nothing between the two writes a line. Asked for
// another season or side, it walks again.
struct BLEND_WALK {
    bool walked = false;
    int year = 0;
    bool pitcher = false;
    SEASON_LEVEL_TOTALS<BATTING_STATS> batting;
    SEASON_LEVEL_TOTALS<PITCHING_STATS> pitching;

    void walk(const PLAYER &player, int of_year, bool of_pitcher)
    {
        if (walked && year == of_year && pitcher == of_pitcher)
            return;
        walked = true;
        year = of_year;
        pitcher = of_pitcher;
        batting.clear();
        pitching.clear();
        if (!blend_seasons_have_years(year))
            return;
        const bool by_year = player.season_lines_go_by_year();
        if (pitcher)
            pitching.walk(player.pitching_lines, year, by_year);
        else
            batting.walk(player.batting_lines, year, by_year);
    }
};

// What a blend works out from his lines: the statistics part and its
// percent of the value, and the ratings' percent.
struct BLEND_PARTS {
    double stats_part = 0;
    int16_t stats_mod = 0;
    int ratings_weight = 0;
    bool weights_rewritten = false;   // a second blend may read other weights
};

// Whether a blend of the kind weighs him as a starter: a pitcher graded
// one by the ratings of the kind (the pitching kind's are his potential).
bool blends_as_starter(const PLAYER &player, bool overall_kind)
{
    return player.position == POSITION_PITCHER && player.get_starting_pitcher_grade(0, !overall_kind) >= 3;
}

// The parts of blend_value_with_stats's blend, recomputed, with the sums of
// walk (walked here when they are not yet); starter is
// blends_as_starter(player, overall_kind). Of the kind asked the parts read
// whether he is a starter and, where he is not, the kind itself (a reliever
// of the overall kind is weighed by relievers): a hitter's two kinds, and
// those of a pitcher who starts in both, are the same parts while the
// world's weights stand.
BLEND_PARTS blend_parts(PLAYER &player, bool overall_kind, bool starter, BLEND_WALK *walk)
{
    VALUE_WEIGHTS weights = read_value_weights();
    const SEASON_CONTEXT context = season_context(player);
    const bool pitcher = player.position == POSITION_PITCHER;
    int best = pitcher ? POSITION_PITCHER : player.get_best_position(false);
    if (best == VALUE_BLEND_POSITION_DESIGNATED_HITTER)
        best = VALUE_BLEND_POSITION_FIRST_BASE;
    int threshold = pitcher ? context.games : context.batter_threshold;
    if (pitcher && !starter)
        threshold = round_to_int(0.75 * threshold);

    // The sums by season and level, each as calc_*_stats_for_year leaves it
    // in the totals; the last one asked stays there, as it did.
    walk->walk(player, context.year, pitcher);
    const SEASON_LEVEL_TOTALS<BATTING_STATS> *batting_walk = walk->batting.walked() ? &walk->batting : nullptr;
    const SEASON_LEVEL_TOTALS<PITCHING_STATS> *pitching_walk = walk->pitching.walked() ? &walk->pitching : nullptr;
    int last_season_summed = -1;

    double stats_part = 0;
    for (int h = 0; h < SEASONS; ++h) {
        if (weights.season[h] < 1)
            continue;
        last_season_summed = h;
        LEVEL_WORTH worth[LEVELS];
        double playing_time = 0;
        // A level no line of the walk reached is worth nothing, its playing
        // time and value both 0, and adds nothing to either sum below: only
        // the levels lines landed in are worked out and summed, lowest first
        // as before.
        const uint32_t levels = pitcher ? (pitching_walk ? pitching_walk->season_levels(h) : ALL_LEVELS)
                                        : (batting_walk ? batting_walk->season_levels(h) : ALL_LEVELS);
        for (uint32_t left = levels; left != 0; left &= left - 1) {
            const int level = std::countr_zero(left) + 1;
            const int year = context.year - h;
            const auto chosen_level = static_cast<uint8_t>(level);
            if (pitcher) {
                if (!pitching_walk)
                    player.calc_pitching_stats_for_year(year, 0, 0, ANY_SUB_LEAGUE, chosen_level);
                const PITCHING_STATS &totals =
                    pitching_walk ? pitching_walk->at(h, level) : player.pitching_totals;
                worth[level - 1] = pitching_worth_of(totals, level, starter, overall_kind);
            } else {
                if (!batting_walk)
                    player.calc_batting_stats_for_year(year, 0, 0, ANY_SUB_LEAGUE, chosen_level);
                const BATTING_STATS &totals = batting_walk ? batting_walk->at(h, level) : player.batting_totals;
                worth[level - 1] = batting_worth_of(totals, level, best);
            }
            playing_time += worth[level - 1].playing_time;
        }
        double season_value = 0;
        if (playing_time > 0) {
            for (uint32_t left = levels; left != 0; left &= left - 1) {
                const LEVEL_WORTH &entry = worth[std::countr_zero(left)];
                season_value += round_to_int(entry.playing_time * entry.value / playing_time);
            }
        }
        // A thin season hands part of its weight on to the season before,
        // the oldest to the ratings.
        if (threshold > 0 && playing_time < threshold) {
            const int moved = round_to_int((100 - 100 * playing_time / threshold) * weights.season[h] / 100);
            weights.season[h] -= moved;
            (h + 1 < SEASONS ? weights.season[h + 1] : weights.ratings) += moved;
        }
        stats_part += round_to_int(season_value * weights.season[h] / 100);
    }

    if (last_season_summed >= 0) {
        if (pitching_walk)
            player.pitching_totals = pitching_walk->at(last_season_summed, LEVELS);
        if (batting_walk)
            player.batting_totals = batting_walk->at(last_season_summed, LEVELS);
    }

    BLEND_PARTS parts;
    parts.stats_part = stats_part;
    parts.stats_mod = static_cast<int16_t>(weights.season[0] + weights.season[1] + weights.season[2]);
    parts.ratings_weight = weights.ratings;
    parts.weights_rewritten = weights.rewritten;
    return parts;
}

// The parts kept as the kind's cached statistics part.
void keep_blend_parts(PLAYER &player, bool overall_kind, const BLEND_PARTS &parts)
{
    uint8_t &valid = overall_kind ? player.stats_value_valid : player.pitching_stats_value_valid;
    int16_t &cached = overall_kind ? player.values.stats_value : player.values.pitching_stats_value;
    // A blend that finds the parts as they were changes nothing: the
    // twice-monthly refresh of an idle player keeps his revision.
    const int16_t part = value_blend_to_value(1.1 * parts.stats_part);
    if (!valid || player.values.stats_mod != parts.stats_mod || cached != part)
        player.mark_values_changed();
    player.values.stats_mod = parts.stats_mod;
    cached = part;
    valid = 1;
}

// The blend of the kind worked out afresh and kept as its statistics part:
// out of line, so that the many asks that find the part kept take no frame
// for the walk's sums.
[[gnu::noinline]] int16_t blend_afresh(PLAYER &player, double ratings_value, bool overall_kind)
{
    BLEND_WALK walk;
    const BLEND_PARTS parts = blend_parts(player, overall_kind, blends_as_starter(player, overall_kind), &walk);
    keep_blend_parts(player, overall_kind, parts);
    return value_blend_to_value(round_to_int(ratings_value * parts.ratings_weight / 100) + parts.stats_part);
}

}   // namespace

int16_t PLAYER::blend_value_with_stats(double ratings_value, bool recompute, bool overall_kind)
{
    const uint8_t valid = overall_kind ? stats_value_valid : pitching_stats_value_valid;
    if (!recompute && valid) {
        const int16_t cached = overall_kind ? values.stats_value : values.pitching_stats_value;
        return value_blend_to_value(cached + ratings_value * (100 - values.stats_mod) / 100);
    }
    return blend_afresh(*this, ratings_value, overall_kind);
}

void PLAYER::update_values(const SEASON_STATS_SUM *this_season, const WORLD *noted)
{
    if (retired || deleted)
        return;
    update_season_performance(this_season, noted);
    const WORLD *world = noted ? noted : get_loaded_world();   // a noted world is the loaded one
    const int day = world ? world->current_date.day : 0;
    if (blends_values_on(day)) {
        BLEND_WALK walk;
        const bool starter = blends_as_starter(*this, true);
        const BLEND_PARTS overall = blend_parts(*this, true, starter, &walk);
        keep_blend_parts(*this, true, overall);
        const bool pitching_starter = blends_as_starter(*this, false);
        const bool same_parts = (position != POSITION_PITCHER || (starter && pitching_starter))
                                && !overall.weights_rewritten;
        keep_blend_parts(*this, false, same_parts ? overall : blend_parts(*this, false, pitching_starter, &walk));
    }
    // The day step's valuation of an unchanged player keeps his block and
    // its revision, and so every evaluator's copy keyed by it.
    if (own_values_hold())
        return;
    const int16_t overall_before = values.overall_value;
    const int16_t talent_before = values.talent_value;
    compute_own_values();
    if (values.overall_value != overall_before || values.talent_value != talent_before)
        changed = 1;
}
