// season_performance.cpp - how far a player's regular-season lines run above
// or below his league at his position, per playing time, and the share of a
// full season he played. Runs daily for every active player: it reads the
// lines that count, found again only when his list or the season moves,
// and allocates nothing.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <initializer_list>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/park_adjustment.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int SEASON_PERFORMANCE_POSITION_CATCHER = 2;
constexpr int SEASON_PERFORMANCE_POSITION_FIRST_BASE = 3;
constexpr int SEASON_PERFORMANCE_POSITION_DESIGNATED_HITTER = 10;
constexpr double DEFAULT_LEAGUE_OPS = 0.74;
constexpr double DEFAULT_LEAGUE_PITCHING_FIGURE = 4.4;
constexpr int DEFAULT_FULL_TIME_PLATE_APPEARANCES = 648;
constexpr int DEFAULT_FULL_TIME_STARTER_INNINGS = 200;
constexpr int DEFAULT_FULL_TIME_RELIEVER_INNINGS = 80;
constexpr double CONTRIBUTION_LIMIT = 25;
constexpr double PERFORMANCE_DEAD_ZONE = 3;

// The class the contract rules compare him by comes with those rules; until
// then a pitcher counts by his role (a starter without one) and everyone
// else by his best position.
int comparison_class(PLAYER &player)
{
    if (player.position == POSITION_PITCHER)
        return player.role >= CLASS_STARTER && player.role <= CLASS_CLOSER ? player.role : CLASS_STARTER;
    return player.get_best_position(false);
}

const PARK *home_park_of(int32_t team_id)
{
    const TEAM *team = get_loaded_team(team_id);
    return team ? get_loaded_park(team->park_id) : nullptr;
}

// A league's games per team, 0 when it has none or is missing.
int games_per_team(const LEAGUE *league)
{
    return league ? league->rules_schedule_games_per_team : 0;
}

double full_time_plate_appearances(const LEAGUE *league, int position_class)
{
    const int games = games_per_team(league);
    const double full_time = games > 0 ? round_to_int(4.0 * games) : DEFAULT_FULL_TIME_PLATE_APPEARANCES;
    return position_class == SEASON_PERFORMANCE_POSITION_CATCHER ? 0.8 * full_time : full_time;
}

double full_time_innings(const LEAGUE *league, bool reliever)
{
    const int games = games_per_team(league);
    if (games <= 0)
        return reliever ? DEFAULT_FULL_TIME_RELIEVER_INNINGS : DEFAULT_FULL_TIME_STARTER_INNINGS;
    if (reliever)
        return round_to_int(games / 162.0 * 80);
    const int rotation = league->strategy.strategy_rotation_size < 1 ? STAFF_DEFAULT_ROTATION
                                                                      : league->strategy.strategy_rotation_size;
    return round_to_int(games * 6.5 / rotation);
}

// The league's batting line a class is judged against.
int league_line_of(int position_class)
{
    if (position_class == SEASON_PERFORMANCE_POSITION_DESIGNATED_HITTER)
        return SEASON_PERFORMANCE_POSITION_FIRST_BASE;
    return position_class > SEASON_PERFORMANCE_POSITION_DESIGNATED_HITTER ? POSITION_PITCHER : position_class;
}

double league_ops_at(const LEAGUE *league, int position_class)
{
    const int position = league_line_of(position_class);
    if (!league || position < 0 || position >= LEAGUE_BATTING_LINES)
        return DEFAULT_LEAGUE_OPS;
    league->settle_total_batting_rates(position);   // read inside a game step too
    const double ops = league->league_batting_stats[position].ops;
    return ops > 0 ? ops : DEFAULT_LEAGUE_OPS;
}

double season_performance_innings_of(const BASIC_PITCHING_STATS &line)
{
    return line.ip + 0.333 * line.ipf;
}

double batting_contribution(const PLAYER &player, const BASIC_BATTING_STATS &line, int position_class)
{
    if (line.pa <= 0)
        return 0;
    const LEAGUE *league = get_loaded_league(line.league_id);
    // His counts with the home park taken out, and the slugging and on-base
    // rate they give (this runs daily for every line of the season that
    // counts).
    double hits = line.h;
    double home_runs = line.hr;
    double doubles = line.d;
    double triples = line.t;
    if (const PARK *park = home_park_of(line.team_id)) {
        const NEUTRAL_BATTING_DIVISORS divisors = neutral_batting_divisors(*park, player);
        hits /= divisors.hits;
        home_runs /= divisors.home_runs;
        doubles /= divisors.doubles;
        triples /= divisors.triples;
    }
    const double at_bats = line.ab;
    const double walks = line.bb;
    const double hit_by_pitch = line.hp;
    const double plate_appearances = line.pa;
    const double slugging = at_bats > 0 ? (hits + doubles + 2 * triples + 3 * home_runs) / at_bats : 0;
    const double on_base = (hits + walks + hit_by_pitch) / plate_appearances;
    const double above = (on_base + slugging - league_ops_at(league, position_class)) * 75;
    return std::clamp(above, -CONTRIBUTION_LIMIT, CONTRIBUTION_LIMIT) * line.pa /
           full_time_plate_appearances(league, position_class);
}

double pitching_contribution(const PLAYER &player, const BASIC_PITCHING_STATS &line, int position_class)
{
    const double innings = season_performance_innings_of(line);
    if (innings <= 0)
        return 0;
    const LEAGUE *league = get_loaded_league(line.league_id);
    if (league)
        league->settle_total_pitching_rates();   // read inside a game step too
    const bool reliever = position_class > CLASS_STARTER;
    double figure = league && league->league_pitching_stats.era > 0 ? league->league_pitching_stats.era + 0.3
                                                                    : DEFAULT_LEAGUE_PITCHING_FIGURE;
    if (reliever)
        figure -= 0.8;

    // Of his rates with the home park taken out the judgement reads the
    // home runs alone: the park moves no walk, hit batter or strikeout.
    double home_runs = line.hra;
    if (const PARK *park = home_park_of(line.team_id))
        home_runs /= neutral_home_runs_divisor(*park, player);
    const double walks = line.bb;
    const double hit_by_pitch = line.hp;
    const double strikeouts = line.k;
    const double independent =
        ((walks + hit_by_pitch - line.iw) * 3 + 13 * home_runs - 2 * strikeouts) / innings + 3.2;

    const double score = std::clamp((line.w - line.l) / 3 + (figure - independent) * 10, -CONTRIBUTION_LIMIT,
                                    CONTRIBUTION_LIMIT);
    const double share = innings / full_time_innings(league, reliever);
    return reliever && share > 1 ? score : score * share;
}

bool counts_in(int16_t line_year, uint8_t line_split, uint8_t line_level, int year, int level)
{
    return line_year == year && line_split == SPLIT_OVERALL && (level == 0 || line_level == level);
}

// The lines from the newest back to the first one older than oldest_year.
template <typename LINE, typename VISIT>
void visit_lines_back_to(const OWNED_PTRARRAY<LINE> &lines, int oldest_year, VISIT visit)
{
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        if (!line)
            continue;
        if (line->year < oldest_year)
            break;
        visit(*line);
    }
}

// The lines of the year, newest first, stopping at the first older one.
template <typename LINE, typename VISIT>
void visit_season_lines(const OWNED_PTRARRAY<LINE> &lines, int year, int level, VISIT visit)
{
    visit_lines_back_to(lines, year, [&](const LINE &line) {
        if (counts_in(line.year, line.split_id, line.level_id, year, level))
            visit(line);
    });
}

// The lines of two seasons in one walk, newest first: each season's lines
// as visit_season_lines gives them (up to the first line older than that
// season), the later season's to visit_later, the earlier's to
// visit_earlier.
template <typename LINE, typename VISIT_LATER, typename VISIT_EARLIER>
void visit_two_seasons(const OWNED_PTRARRAY<LINE> &lines, int later_year, VISIT_LATER visit_later,
                       VISIT_EARLIER visit_earlier)
{
    const int earlier_year = later_year - 1;
    bool later_open = true;
    visit_lines_back_to(lines, earlier_year, [&](const LINE &line) {
        later_open = later_open && line.year >= later_year;
        if (later_open && counts_in(line.year, line.split_id, line.level_id, later_year, 0))
            visit_later(line);
        if (counts_in(line.year, line.split_id, line.level_id, earlier_year, 0))
            visit_earlier(line);
    });
}

using SEASON_PERFORMANCE_LINES = PLAYER::SEASON_PERFORMANCE_LINES;

// Finds the two seasons' lines again when the list or the season moved
// since they were found: the list still owns the lines found until then.
template <typename LINE>
void find_season_performance_lines(const OWNED_PTRARRAY<LINE> &lines, int year, bool pitching,
                                   SEASON_PERFORMANCE_LINES *found)
{
    if (found->known && found->pitching == pitching && found->revision == lines.revision() && found->year == year)
        return;
    found->count = 0;
    found->last_season = 0;
    const auto keep = [&](const LINE &line, bool last_season) {
        if (found->count < SEASON_PERFORMANCE_LINES::CAPACITY) {
            found->line[found->count] = &line;
            if (last_season)
                found->last_season = static_cast<uint8_t>(found->last_season | 1U << found->count);
        }
        if (found->count <= SEASON_PERFORMANCE_LINES::CAPACITY)
            ++found->count;
    };
    visit_two_seasons(
        lines, year, [&](const LINE &line) { keep(line, false); }, [&](const LINE &line) { keep(line, true); });
    found->known = true;
    found->pitching = pitching;
    found->revision = lines.revision();
    found->year = static_cast<int16_t>(year);
}

// The sums of this season's and last season's contributions, each season's
// lines newest first: from the lines found, or by a walk when there were
// too many to keep. With this season's sum known only last season's lines
// are judged.
template <typename LINE, typename CONTRIBUTION>
void sum_two_seasons(const OWNED_PTRARRAY<LINE> &lines, const SEASON_PERFORMANCE_LINES &found, int year,
                     bool this_season_known, CONTRIBUTION contribution, double *this_season, double *last_season)
{
    if (found.count > SEASON_PERFORMANCE_LINES::CAPACITY) {
        visit_two_seasons(
            lines, year,
            [&](const LINE &line) {
                if (!this_season_known)
                    *this_season += contribution(line);
            },
            [&](const LINE &line) { *last_season += contribution(line); });
        return;
    }
    for (int i = 0; i < found.count; ++i) {
        const LINE &line = *static_cast<const LINE *>(found.line[i]);
        if (found.last_season >> i & 1U)
            *last_season += contribution(line);
        else if (!this_season_known)
            *this_season += contribution(line);
    }
}

// A season's sum over every level from the lines the daily judgement found,
// when they were found in this list as it stands and for this season: its
// walk reads the later season's lines as visit_season_lines does, in the
// same order, so the sum is the same to the bit. False (nothing added) when
// they were not, or were too many to keep.
template <typename LINE, typename CONTRIBUTION>
bool sum_found_season(const OWNED_PTRARRAY<LINE> &lines, const SEASON_PERFORMANCE_LINES &found, int year,
                      bool pitching, CONTRIBUTION contribution, double *total)
{
    if (!found.known || found.pitching != pitching || found.revision != lines.revision() || found.year != year
        || found.count > SEASON_PERFORMANCE_LINES::CAPACITY)
        return false;
    for (int i = 0; i < found.count; ++i)
        if ((found.last_season >> i & 1U) == 0)
            *total += contribution(*static_cast<const LINE *>(found.line[i]));
    return true;
}

}   // namespace

namespace {

double stats_value_at(PLAYER &player, int year, int level, int position_class)
{
    double total = 0;
    if (player.position == POSITION_PITCHER) {
        const auto contribution = [&](const BASIC_PITCHING_STATS &line) {
            return pitching_contribution(player, line, position_class);
        };
        if (level != 0
            || !sum_found_season(player.pitching_lines, player.season_performance_lines, year, true, contribution,
                                 &total))
            visit_season_lines(player.pitching_lines, year, level,
                               [&](const BASIC_PITCHING_STATS &line) { total += contribution(line); });
    } else {
        const auto contribution = [&](const BASIC_BATTING_STATS &line) {
            return batting_contribution(player, line, position_class);
        };
        if (level != 0
            || !sum_found_season(player.batting_lines, player.season_performance_lines, year, false, contribution,
                                 &total))
            visit_season_lines(player.batting_lines, year, level,
                               [&](const BASIC_BATTING_STATS &line) { total += contribution(line); });
    }
    return total;
}

}   // namespace

double PLAYER::compute_stats_value(int year, int level)
{
    return stats_value_at(*this, year, level, comparison_class(*this));
}

PLAYER::SEASON_STATS_SUM PLAYER::season_stats_sum(int year)
{
    SEASON_STATS_SUM sum;
    sum.year = year;
    sum.position_class = comparison_class(*this);
    sum.pitching = position == POSITION_PITCHER;
    sum.total = stats_value_at(*this, year, 0, sum.position_class);
    return sum;
}

int PLAYER::get_current_season_year() const
{
    const LEAGUE *league = get_loaded_parent_league(league_id);
    return league ? league->season_year : get_loaded_default_year();
}

double PLAYER::get_current_stats_value()
{
    return compute_stats_value(get_current_season_year(), 0);
}

namespace {

template <typename VALUE> void add_input(std::vector<uint64_t> *inputs, VALUE value)
{
    if constexpr (std::is_floating_point_v<VALUE>)
        inputs->push_back(std::bit_cast<uint64_t>(static_cast<double>(value)));
    else
        inputs->push_back(static_cast<uint64_t>(static_cast<int64_t>(value)));
}

// What the judgement of a line reads beside the line, the player and his
// line's league: which league each slot holds, each team slot's park and
// each park slot's factors, in a fixed order.
void list_world_judgement_inputs(const WORLD &world, const DATABASE &database, std::vector<uint64_t> *inputs)
{
    add_input(inputs, world.leagues.count());
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        const LEAGUE *league = world.leagues.get(i);
        add_input(inputs, reinterpret_cast<uintptr_t>(league));
        add_input(inputs, league ? league->league_id : 0);
    }
    add_input(inputs, database.teams.count());
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        const TEAM *team = database.teams.get(i);
        add_input(inputs, team ? team->park_id : -1);
    }
    add_input(inputs, database.parks.count());
    for (int32_t i = 0; i < database.parks.count(); ++i) {
        const PARK *park = database.parks.get(i);
        add_input(inputs, park != nullptr);
        if (park)
            for (const double factor : {park->avg_l, park->avg_r, park->hr_l, park->hr_r, park->d, park->t})
                add_input(inputs, factor);
    }
}

// What it reads of the league: its season, rules and total counts, as
// many for every slot (none for an empty one). The totals' rates are not
// listed: the judgement settles them before it reads them (a held one
// too), and rates settled from counts that have not moved since are the
// same (one that needs a count of 0 keeps its value), so the counts stand
// for them.
constexpr size_t LEAGUE_JUDGEMENT_BATTING_COUNTS = 12;
constexpr size_t LEAGUE_JUDGEMENT_PITCHING_COUNTS = 11;
constexpr size_t LEAGUE_JUDGEMENT_INPUTS =
    4 + LEAGUE_BATTING_LINES * LEAGUE_JUDGEMENT_BATTING_COUNTS + LEAGUE_JUDGEMENT_PITCHING_COUNTS;

void list_league_judgement_inputs(const LEAGUE *league, std::vector<uint64_t> *inputs)
{
    const size_t listed = inputs->size();
    if (league) {
        add_input(inputs, 1);
        add_input(inputs, league->season_year);
        add_input(inputs, league->rules_schedule_games_per_team);
        add_input(inputs, league->strategy.strategy_rotation_size);
        for (const BATTING_STATS &line : league->league_batting_stats)
            for (const int32_t count : std::initializer_list<int32_t>{line.pa, line.ab, line.h, line.d, line.t, line.hr,
                                                                      line.bb, line.ibb, line.hp, line.sf, line.sh,
                                                                      line.ci})
                add_input(inputs, count);
        const PITCHING_STATS &pitching = league->league_pitching_stats;
        for (const int32_t count : std::initializer_list<int32_t>{pitching.bf, pitching.ab, pitching.ip, pitching.ipf,
                                                                  pitching.er, pitching.r, pitching.ha, pitching.hra,
                                                                  pitching.bb, pitching.hp, pitching.k})
            add_input(inputs, count);
    }
    // Every slot lists as many, so that a slot's inputs are found by its
    // index: an empty one is zeros.
    inputs->resize(listed + LEAGUE_JUDGEMENT_INPUTS, 0);
}

}   // namespace

bool WORLD::note_season_judgement_inputs()
{
    const DATABASE *database = get_loaded_database();
    if (!database || database->world.get() != this)
        return false;
    std::vector<uint64_t> inputs;
    inputs.reserve(season_judgement_inputs.size());
    list_world_judgement_inputs(*this, *database, &inputs);
    std::vector<uint64_t> league_inputs;
    league_inputs.reserve(league_judgement_inputs.size());
    for (int32_t i = 0; i < leagues.count(); ++i)
        list_league_judgement_inputs(leagues.get(i), &league_inputs);
    if (season_judgement_revision == 0 || inputs != season_judgement_inputs) {
        // A new list: every judgement made before is left, whatever the
        // leagues' revisions.
        season_judgement_inputs = std::move(inputs);
        league_judgement_inputs = std::move(league_inputs);
        season_judgement_revision = season_judgement_revision + 1 == 0 ? 1 : season_judgement_revision + 1;
        league_judgement_revisions.assign(static_cast<size_t>(leagues.count()), 0);
        league_judgement_slots.clear();
        for (int32_t i = 0; i < leagues.count(); ++i) {
            const LEAGUE *league = leagues.get(i);
            if (!league || league->league_id < 0)
                continue;
            const size_t id = static_cast<size_t>(league->league_id);
            if (id >= league_judgement_slots.size())
                league_judgement_slots.resize(id + 1, NO_JUDGEMENT_LEAGUE);
            // A slot beyond the marks' range, or an id two leagues share,
            // is not held.
            const bool shared = league_judgement_slots[id] != NO_JUDGEMENT_LEAGUE;
            league_judgement_slots[id] = shared || i >= PLAYER::SEASON_PERFORMANCE_LINES::HELD_LEAGUE_SLOTS
                                             ? UNHELD_JUDGEMENT_LEAGUE
                                             : static_cast<uint8_t>(i);
        }
        return true;
    }
    for (size_t slot = 0; slot < league_judgement_revisions.size(); ++slot) {
        const auto begin = static_cast<std::ptrdiff_t>(slot * LEAGUE_JUDGEMENT_INPUTS);
        const auto end = begin + static_cast<std::ptrdiff_t>(LEAGUE_JUDGEMENT_INPUTS);
        if (!std::equal(league_inputs.begin() + begin, league_inputs.begin() + end,
                        league_judgement_inputs.begin() + begin))
            ++league_judgement_revisions[slot];
    }
    league_judgement_inputs = std::move(league_inputs);
    return true;
}

namespace {

// The sum of the revisions of the leagues of the slots (a judgement made
// at one sum stands while it is the same: the revisions only grow).
uint32_t held_leagues_revision(const WORLD &world, uint64_t slots)
{
    uint32_t sum = 0;
    for (; slots != 0; slots &= slots - 1)
        if (const auto slot = static_cast<size_t>(std::countr_zero(slots)); slot < world.league_judgement_revisions.size())
            sum += world.league_judgement_revisions[slot];
    return sum;
}

bool has_playing_time(const BASIC_BATTING_STATS &line)
{
    return line.pa > 0;
}

bool has_playing_time(const BASIC_PITCHING_STATS &line)
{
    return season_performance_innings_of(line) > 0;
}

// The slots of the leagues that the lines found were judged against (a
// line without playing time reads none); false when they were too many to
// keep, or a league is not held.
template <typename LINE> bool find_held_leagues(const WORLD &world, const SEASON_PERFORMANCE_LINES &found, uint64_t *slots)
{
    *slots = 0;
    if (found.count > SEASON_PERFORMANCE_LINES::CAPACITY)
        return false;
    for (int i = 0; i < found.count; ++i) {
        const LINE &line = *static_cast<const LINE *>(found.line[i]);
        if (!has_playing_time(line))
            continue;
        const uint8_t slot = world.league_judgement_slot(line.league_id);
        if (slot == WORLD::UNHELD_JUDGEMENT_LEAGUE)
            return false;
        if (slot != WORLD::NO_JUDGEMENT_LEAGUE)
            *slots |= uint64_t{1} << slot;
    }
    return true;
}

}   // namespace

void PLAYER::update_season_performance(const SEASON_STATS_SUM *this_season_sum, const WORLD *noted)
{
    // compute_stats_value of this season and the last: this runs daily for
    // every active player, so it reads only the lines that count, found
    // once for the list as it stands. This season's sum, when handed over,
    // was made in the same order over the same lines, so it is the same to
    // the bit while its season, class and kind are his.
    const int position_class = comparison_class(*this);
    const bool pitching = position == POSITION_PITCHER;
    // Half the players asked have no line of their kind at all: nothing
    // to judge, and his league's season need not be looked up.
    if ((pitching ? pitching_lines.count() : batting_lines.count()) == 0) {
        values.season_performance = 0;
        return;
    }
    const int year = get_current_season_year();
    SEASON_PERFORMANCE_LINES &found = season_performance_lines;
    if (noted && found.held && found.held_inputs_revision == noted->season_judgement_revision && found.known
        && found.pitching == pitching && found.year == year
        && found.revision == (pitching ? pitching_lines.revision() : batting_lines.revision())
        && found.held_class == position_class && found.held_bats == bats && found.held_throws == throws
        && found.held_leagues_revision == held_leagues_revision(*noted, found.held_leagues)) {
        // The totals it read are settled as the judgement would have
        // settled them: other readers take their rates as they stand.
        for (uint64_t slots = found.held_leagues; slots != 0; slots &= slots - 1)
            if (const LEAGUE *league = noted->leagues.get(std::countr_zero(slots))) {
                if (pitching)
                    league->settle_total_pitching_rates();
                else
                    league->settle_total_batting_rates(league_line_of(position_class));
            }
        values.season_performance = found.held_performance;
        return;
    }
    const bool known = this_season_sum && this_season_sum->year == year
                       && this_season_sum->position_class == position_class
                       && this_season_sum->pitching == pitching;
    double this_season = known ? this_season_sum->total : 0;
    double last_season = 0;
    if (pitching) {
        find_season_performance_lines(pitching_lines, year, true, &season_performance_lines);
        sum_two_seasons(
            pitching_lines, season_performance_lines, year, known,
            [&](const BASIC_PITCHING_STATS &line) { return pitching_contribution(*this, line, position_class); },
            &this_season, &last_season);
    } else {
        find_season_performance_lines(batting_lines, year, false, &season_performance_lines);
        sum_two_seasons(
            batting_lines, season_performance_lines, year, known,
            [&](const BASIC_BATTING_STATS &line) { return batting_contribution(*this, line, position_class); },
            &this_season, &last_season);
    }
    const double blended = (last_season + 2 * this_season) / 3;
    if (blended > PERFORMANCE_DEAD_ZONE)
        values.season_performance = blended - PERFORMANCE_DEAD_ZONE;
    else if (blended < -PERFORMANCE_DEAD_ZONE)
        values.season_performance = blended + PERFORMANCE_DEAD_ZONE;
    else
        values.season_performance = 0;
    // The lines were found above for this list, season and kind.
    found.held = noted
                 && (pitching ? find_held_leagues<BASIC_PITCHING_STATS>(*noted, found, &found.held_leagues)
                              : find_held_leagues<BASIC_BATTING_STATS>(*noted, found, &found.held_leagues));
    if (!found.held)
        return;
    found.held_inputs_revision = noted->season_judgement_revision;
    found.held_leagues_revision = held_leagues_revision(*noted, found.held_leagues);
    found.held_performance = values.season_performance;
    found.held_class = static_cast<int8_t>(position_class);
    found.held_bats = bats;
    found.held_throws = throws;
}

double PLAYER::get_playing_time_share(int year, int level)
{
    const int position_class = comparison_class(*this);
    double share = 0;
    if (position == POSITION_PITCHER)
        visit_season_lines(pitching_lines, year, level, [&](const BASIC_PITCHING_STATS &line) {
            share += season_performance_innings_of(line) / full_time_innings(get_loaded_league(line.league_id),
                                                          position_class > CLASS_STARTER);
        });
    else
        visit_season_lines(batting_lines, year, level, [&](const BASIC_BATTING_STATS &line) {
            share += line.pa / full_time_plate_appearances(get_loaded_league(line.league_id), position_class);
        });
    return share * 100;
}
