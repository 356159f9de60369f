// league_averages.cpp - the league's picture of its own talent: the value
// lists by role, the per-group value tables, the average true ratings of
// its regular players and their average age.
#include "model/leagues/league_averages.h"

#include "model/leagues/league.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league_log_records.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/people/value_inputs.h"
#include "model/ratings/fatigue.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/performance_profiler.h"

namespace {

constexpr int GROUP_EVERY_PLAYER = 0;
constexpr int GROUP_PITCHERS = 1;
constexpr int GROUP_FIRST_BASE = 3;
constexpr int GROUP_POSITION_PLAYERS = 10;
constexpr int GROUP_STARTERS = 11;
constexpr int GROUP_RELIEVERS = 12;
constexpr int GROUP_CLOSERS = 13;
constexpr int RELIEVER_QUOTA_PER_TEAM = 5;
constexpr int STARTER_GRADE_TO_START = 3;
constexpr uint8_t POSITION_DESIGNATED_HITTER_CODE = 10;
constexpr int DAYS_PER_YEAR = 365;

int16_t rounded_average(double sum, int count) { return static_cast<int16_t>(std::lround(sum / count)); }

struct GROUP_SUMS {
    int count = 0;
    double overall = 0;
    double stats = 0;
    double a = 0;
    double b = 0;
};

// Everything the walk over the counted players adds up.
struct AVERAGE_SUMS {
    GROUP_SUMS groups[LEAGUE_VALUE_TABLE_SIZE];
    int position_players = 0;
    double contact = 0, gap = 0, power = 0, eye = 0, strikeouts = 0, batter_hp = 0, babip = 0;
    int pitchers = 0;
    double stuff = 0, movement = 0, control = 0, pitcher_hp = 0;
    int fielding_counts[LEAGUE_FIELDING_POSITIONS] = {};
    double fielding_sums[LEAGUE_FIELDING_POSITIONS] = {};
    double age = 0;
};

int value_group(const PLAYER &player, int32_t league_id)
{
    if (player.position == POSITION_PITCHER) {
        if (player.role == ROLE_STARTER)
            return GROUP_STARTERS;
        return player.get_starting_pitcher_grade(league_id, false) >= STARTER_GRADE_TO_START ? GROUP_STARTERS
                                                                                              : GROUP_RELIEVERS;
    }
    return player.position == POSITION_DESIGNATED_HITTER_CODE ? GROUP_FIRST_BASE : player.position;
}

// A value list made afresh over its old entries: a league's lists keep
// about their length from one pass to the next, so most entries are
// written over, not deleted and made again. finish() deletes the entries
// left past the new ones.
class VALUE_LIST_WRITER {
public:
    explicit VALUE_LIST_WRITER(OWNED_PTRARRAY<LEAGUE_VALUE> &of_list) : list(of_list) {}

    void add(int group, int value)
    {
        LEAGUE_VALUE *entry = written < list.count() ? list.get(written) : nullptr;
        if (!entry) {
            auto made = std::make_unique<LEAGUE_VALUE>();
            entry = made.get();
            if (written < list.count())
                list.replace(written, std::move(made));   // a null slot of a loaded list
            else if (!list.add(std::move(made)))
                return;
        }
        entry->position = static_cast<uint8_t>(group);
        entry->value = value;
        ++written;
    }

    void finish()
    {
        while (list.count() > written)
            list.remove(list.count() - 1);
        // An entry written over is no change to the list's revision, by
        // which the copies made from it (the sorted values of the grades)
        // tell a new list: the first entry is put in anew, which is one.
        if (const LEAGUE_VALUE *first = list.get(0))
            list.replace(0, std::make_unique<LEAGUE_VALUE>(*first));
    }

private:
    OWNED_PTRARRAY<LEAGUE_VALUE> &list;
    int32_t written = 0;
};

struct VALUE_WRITERS {
    VALUE_LIST_WRITER values;
    VALUE_LIST_WRITER potentials;

    void add(int group, int value, int potential)
    {
        values.add(group, value);
        potentials.add(group, potential);
    }
};

// The exact age: whole years plus the part of the year since his birthday.
double exact_age(const PLAYER &player, const CALENDAR_DATE &today)
{
    int days = day_of_year(today) - day_of_year(player.date_of_birth);
    if (days < 0)
        days += DAYS_PER_YEAR;
    return player.age + static_cast<double>(days) / DAYS_PER_YEAR;
}

void add_ratings(const PLAYER &player, AVERAGE_SUMS &sums)
{
    if (player.position == POSITION_PITCHER) {
        const PITCHING_RATING_SET &ratings = player.true_pitching_ratings.overall;
        ++sums.pitchers;
        sums.stuff += ratings.stuff;
        sums.control += ratings.control;
        sums.movement += ratings.movement;
        sums.pitcher_hp += ratings.hp;
        return;
    }
    const BATTING_RATING_SET &ratings = player.true_batting_ratings.overall;
    ++sums.position_players;
    sums.contact += ratings.contact;
    sums.gap += ratings.gap;
    sums.eye += ratings.eye;
    sums.strikeouts += ratings.strikeouts;
    sums.batter_hp += ratings.hp;
    sums.babip += ratings.babip;
    sums.power += ratings.power;
}

void count_player(const PLAYER &player, int group, VALUE_WRITERS &lists, AVERAGE_SUMS &sums,
                  const CALENDAR_DATE &today)
{
    const PLAYER_VALUES &values = player.values;
    GROUP_SUMS &own = sums.groups[group];
    ++own.count;
    own.overall += values.overall_value;
    own.stats += values.stats_value;
    own.a += values.ratings_value;
    own.b += values.ratings_value;
    lists.add(group, values.overall_value, values.ratings_value);
    if (group == GROUP_RELIEVERS)
        lists.add(GROUP_CLOSERS, values.overall_value, values.ratings_value);
    GROUP_SUMS &everyone = sums.groups[GROUP_EVERY_PLAYER];
    ++everyone.count;
    everyone.overall += values.overall_value;
    everyone.b += values.ratings_value;
    if (group < GROUP_POSITION_PLAYERS) {
        GROUP_SUMS &position_players = sums.groups[GROUP_POSITION_PLAYERS];
        ++position_players.count;
        position_players.overall += values.overall_value;
        position_players.b += values.ratings_value;
        lists.add(GROUP_POSITION_PLAYERS, values.overall_value, values.ratings_value);
    } else {
        lists.add(GROUP_PITCHERS, values.pitching_value, values.pitching_ratings_value);
    }
    sums.age += exact_age(player, today);
    if (player.position == POSITION_PITCHER) {
        GROUP_SUMS &pitchers = sums.groups[GROUP_PITCHERS];
        ++pitchers.count;
        pitchers.overall += values.pitching_value;
        pitchers.b += values.pitching_value_talent;
        pitchers.a += values.pitching_ratings_value;
    }
    add_ratings(player, sums);
    if (player.position < POSITION_DESIGNATED_HITTER_CODE) {
        ++sums.fielding_counts[player.position];
        sums.fielding_sums[player.position] += player.get_defensive_rating(false, true, player.position);
    }
}

void write_tables(LEAGUE &league, const AVERAGE_SUMS &sums)
{
    for (int group = 0; group <= GROUP_RELIEVERS; ++group) {
        const GROUP_SUMS &own = sums.groups[group];
        if (own.count == 0)
            continue;   // keeps its old entries
        league.value_grade_table[group] = rounded_average(own.overall, own.count);
        league.stats_value_table[group] = rounded_average(own.stats, own.count);
        league.potential_grade_table[group] = rounded_average(own.b, own.count);
        league.value_table_b[group] = rounded_average(own.a, own.count);
    }
    league.value_grade_table[GROUP_CLOSERS] = league.value_grade_table[GROUP_RELIEVERS];
    league.stats_value_table[GROUP_CLOSERS] = league.stats_value_table[GROUP_RELIEVERS];
    league.potential_grade_table[GROUP_CLOSERS] = league.potential_grade_table[GROUP_RELIEVERS];
    league.value_table_b[GROUP_CLOSERS] = league.value_table_b[GROUP_RELIEVERS];
    for (int position = 1; position < LEAGUE_FIELDING_POSITIONS; ++position)
        if (sums.fielding_counts[position] > 0)
            league.avg_rating_fielding[position] =
                rounded_average(sums.fielding_sums[position], sums.fielding_counts[position]);
}

void write_rating_averages(LEAGUE &league, const AVERAGE_SUMS &sums)
{
    if (const int count = sums.position_players; count > 0) {
        league.avg_rating_contact = rounded_average(sums.contact, count);
        league.avg_rating_gap = rounded_average(sums.gap, count);
        league.avg_rating_power = rounded_average(sums.power, count);
        league.avg_rating_eye = rounded_average(sums.eye, count);
        league.avg_rating_strikeouts = rounded_average(sums.strikeouts, count);
        league.avg_rating_babip = static_cast<uint8_t>(rounded_average(sums.babip, count));
        league.league_average_a = sums.batter_hp / count;
    }
    if (const int count = sums.pitchers; count > 0) {
        league.avg_rating_stuff = rounded_average(sums.stuff, count);
        league.avg_rating_movement = rounded_average(sums.movement, count);
        league.avg_rating_control = rounded_average(sums.control, count);
        league.league_average_b = sums.pitcher_hp / count;
    }
    if (const int counted = sums.position_players + sums.pitchers; counted > 0)
        league.avg_rating_age = sums.age / counted;
    league.avg_rating_overall = (league.avg_rating_stuff + league.avg_rating_movement + league.avg_rating_control
                                 + league.avg_rating_contact + league.avg_rating_gap + league.avg_rating_power
                                 + league.avg_rating_eye)
                                / 7;
    // The hold to renew is on the league's own database; a league not placed
    // in a world yet can only be the loaded one's.
    const DATABASE *database = league.world ? league.world->database : app_state.database;
    if (database)
        database->renew_held_main_league();
}

// The main league's figures a starter grade reads, and which league it is.
struct STARTER_GRADE_AVERAGES {
    const LEAGUE *main_league = nullptr;
    STARTER_GRADE_FIGURES figures;
    bool operator==(const STARTER_GRADE_AVERAGES &other) const = default;
};

STARTER_GRADE_AVERAGES starter_grade_averages()
{
    STARTER_GRADE_AVERAGES averages;
    if (const DATABASE *database = app_state.database)
        averages.main_league = database->get_main_league();
    if (averages.main_league)
        averages.figures = starter_grade_figures(*averages.main_league);
    return averages;
}

} // namespace

void LEAGUE::clear_value_lists()
{
    league_values.clear_elements();
    league_potential_values.clear_elements();
}

namespace {

// What one pass writes that the players' values read again: the value
// tables (a hitter's and a pitcher's worth by his group's average) and the
// rating averages (a pitcher's starter grade, the engine's average player).
std::vector<double> league_scales(const LEAGUE &league)
{
    std::vector<double> scales;
    for (int group = 0; group < LEAGUE_VALUE_TABLE_SIZE; ++group)
        for (double value : {double(league.value_grade_table[group]), double(league.stats_value_table[group]),
                             double(league.potential_grade_table[group]), double(league.value_table_b[group])})
            scales.push_back(value);
    for (int position = 0; position < LEAGUE_FIELDING_POSITIONS; ++position)
        scales.push_back(league.avg_rating_fielding[position]);
    for (double value :
         {double(league.avg_rating_contact), double(league.avg_rating_gap), double(league.avg_rating_power),
          double(league.avg_rating_eye), double(league.avg_rating_strikeouts), double(league.avg_rating_stuff),
          double(league.avg_rating_movement), double(league.avg_rating_control), double(league.avg_rating_babip),
          league.avg_rating_age, league.league_average_a, league.league_average_b})
        scales.push_back(value);
    return scales;
}

// The players a pass weighs, in the walk's order: the active players of
// the league, or last in it, or drafted by it.
std::vector<PLAYER *> average_rating_players(const LEAGUE &league)
{
    std::vector<PLAYER *> players;
    const DATABASE *database = app_state.database;
    if (!database)
        return players;
    const int32_t league_id = league.league_id;
    for (PLAYER *player : database->active_players)
        if (player && !player->retired
            && (player->league_id == league_id || player->last_league_id == league_id
                || player->draft_league_id == league_id))
            players.push_back(player);
    return players;
}

// What average_rating_players gives, for every league from one walk: a
// player goes to each distinct league of his three. A handful of leagues,
// mostly the one of the player before.
struct AVERAGED_PLAYERS {
    const DATABASE *database = nullptr;
    bool walked = false;
    std::vector<int32_t> league_ids;
    std::vector<std::vector<PLAYER *>> players;
    size_t last = 0;

    std::vector<PLAYER *> *find(int32_t league_id)
    {
        if (last < league_ids.size() && league_ids[last] == league_id)
            return &players[last];
        const auto at = std::find(league_ids.begin(), league_ids.end(), league_id);
        if (at == league_ids.end())
            return nullptr;
        last = static_cast<size_t>(at - league_ids.begin());
        return &players[last];
    }

    std::vector<PLAYER *> &of(int32_t league_id)
    {
        if (std::vector<PLAYER *> *found = find(league_id))
            return *found;
        last = league_ids.size();
        league_ids.push_back(league_id);
        return players.emplace_back();
    }

    const std::vector<PLAYER *> &of_league(int32_t league_id)
    {
        if (!walked) {
            for (PLAYER *player : database->active_players) {
                if (!player || player->retired)
                    continue;
                of(player->league_id).push_back(player);
                if (player->last_league_id != player->league_id)
                    of(player->last_league_id).push_back(player);
                if (player->draft_league_id != player->league_id
                    && player->draft_league_id != player->last_league_id)
                    of(player->draft_league_id).push_back(player);
            }
            walked = true;
        }
        static const std::vector<PLAYER *> none;
        const std::vector<PLAYER *> *found = find(league_id);
        return found ? *found : none;
    }
};

AVERAGED_PLAYERS *held_averaged_players = nullptr;

// Larger overall value first, ties in the walk's order: as a stable sort
// by the value. The values lie within a few thousand of each other, so the
// candidates are counted into their values' places in two walks.
template <typename CANDIDATE> void sort_by_larger_value(std::vector<CANDIDATE> &candidates)
{
    constexpr int MOST_VALUES = 4096;
    if (candidates.empty())
        return;
    const auto [lowest, highest] = std::minmax_element(
        candidates.begin(), candidates.end(),
        [](const CANDIDATE &a, const CANDIDATE &b) { return a.overall_value < b.overall_value; });
    const int top = highest->overall_value;
    const int span = top - lowest->overall_value + 1;
    if (span > MOST_VALUES) {
        std::stable_sort(candidates.begin(), candidates.end(), [](const CANDIDATE &a, const CANDIDATE &b) {
            return a.overall_value > b.overall_value;
        });
        return;
    }
    // starts[k]: where the candidates of value top - k begin.
    std::vector<int> starts(static_cast<size_t>(span) + 1, 0);
    for (const CANDIDATE &candidate : candidates)
        ++starts[static_cast<size_t>(top - candidate.overall_value) + 1];
    for (size_t k = 1; k < starts.size(); ++k)
        starts[k] += starts[k - 1];
    std::vector<CANDIDATE> sorted(candidates.size());
    for (const CANDIDATE &candidate : candidates)
        sorted[static_cast<size_t>(starts[static_cast<size_t>(top - candidate.overall_value)]++)] = candidate;
    candidates = std::move(sorted);
}

// What a pass read of each player's values, in the walk's order, and
// whether it moved the main league's starter-grade figures (a first pass
// has read nothing before it).
struct AVERAGING_PASS_READS {
    struct VALUES_READ {
        int16_t overall = 0;
        int16_t stats = 0;
        int16_t ratings = 0;
        int16_t pitching = 0;
        int16_t pitching_ratings = 0;
        int16_t pitching_talent = 0;
        bool operator==(const VALUES_READ &other) const = default;
    };
    std::vector<VALUES_READ> values;
    bool moved_grade_figures = true;
};

AVERAGING_PASS_READS::VALUES_READ averaging_values_read(const PLAYER_VALUES &values)
{
    return {values.overall_value,  values.stats_value,           values.ratings_value,
            values.pitching_value, values.pitching_ratings_value, values.pitching_value_talent};
}

// A pass over the league's players. Given the readings of the pass before
// it over the same players: when that pass left the starter grades' figures
// (so every pitcher's group) and this one finds every value it reads as that
// pass did, it would write what that pass wrote, and it writes nothing and
// says so (false).
bool compute_average_ratings_of(LEAGUE &league, const std::vector<PLAYER *> &players,
                                AVERAGING_PASS_READS *readings = nullptr)
{
    const PERFORMANCE_TIMER_SCOPE timed("compute_average_ratings");
    const int32_t league_id = league.league_id;
    for (PLAYER *player : players)
        player->compute_values();
    if (readings) {
        std::vector<AVERAGING_PASS_READS::VALUES_READ> read;
        read.reserve(players.size());
        for (const PLAYER *player : players)
            read.push_back(averaging_values_read(player->values));
        if (!readings->moved_grade_figures && read == readings->values)
            return false;
        readings->values = std::move(read);
    }
    league.avg_rating_age = 0;
    PTRARRAY teams;
    league.get_teams(&teams, true);
    const int team_count = teams.count();
    int quota[LEAGUE_VALUE_TABLE_SIZE];
    for (int group = 0; group < LEAGUE_VALUE_TABLE_SIZE; ++group) {
        const int per_team = group == GROUP_STARTERS    ? (league.strategy.strategy_rotation_size & 0xFF)
                             : group == GROUP_RELIEVERS ? RELIEVER_QUOTA_PER_TEAM
                                                        : 1;
        quota[group] = team_count / 3 + team_count * per_team;
    }
    const DATABASE *database = app_state.database;
    // Larger overall value first, ties in the walk's order: the order of
    // compare_players_by_overall_value in a stable sort, the value read
    // once per player (every league's weekly averages sort the pool).
    struct CANDIDATE {
        int16_t overall_value;
        PLAYER *player;
    };
    std::vector<CANDIDATE> candidates;
    candidates.reserve(players.size());
    for (PLAYER *player : players)
        candidates.push_back({player->values.overall_value, player});
    sort_by_larger_value(candidates);

    CALENDAR_DATE today;
    if (database && database->world)
        today = database->world->current_date;
    AVERAGE_SUMS sums;
    VALUE_WRITERS lists{VALUE_LIST_WRITER(league.league_values), VALUE_LIST_WRITER(league.league_potential_values)};
    for (const CANDIDATE &candidate : candidates) {
        const PLAYER &player = *candidate.player;
        const int group = value_group(player, league_id);
        if (group < 0 || group >= LEAGUE_VALUE_TABLE_SIZE || quota[group] == 0)
            continue;
        --quota[group];
        count_player(player, group, lists, sums, today);
    }
    lists.values.finish();
    lists.potentials.finish();
    write_tables(league, sums);
    const STARTER_GRADE_AVERAGES before = starter_grade_averages();
    write_rating_averages(league, sums);
    // Every pitcher's starter grade reads the main league's averages (and
    // the overall averages pick the main league), whichever league he is
    // in: when they move, the pitchers are valued anew, and every copy of
    // their values made before goes with them. Nothing kept of a hitter by
    // his revision reads a starter grade (his blocks, views, pool entries
    // and salary grades), so his values and their copies stand. Nor do a
    // pitcher's when the move leaves every grade of his as it was (mostly
    // it changes no threshold): his own block's inputs take the new figures.
    // Else his own block still stands while his own league's grades do.
    const STARTER_GRADE_AVERAGES after = starter_grade_averages();
    if (readings)
        readings->moved_grade_figures = !(after == before);
    if (!database || after == before)
        return true;
    const bool same_main_league = after.main_league && after.main_league == before.main_league;
    for (PLAYER *player : database->active_players)
        if (player && !player->retired && player->position == POSITION_PITCHER) {
            if (same_main_league)
                note_main_figures_moved(*player, before.figures,
                                        starter_grades_agree(*player, before.figures, after.figures));
            else
                player->mark_values_changed();
        }
    return true;
}

}   // namespace

// The values read the tables a pass writes from them, so one pass leaves
// tables that the values it changes would change again: the passes run
// until a pass writes what it read, and the league's scales are then the
// same however often they are worked out on the same players (a save, a
// load and the weekly step meet on them). A value moves the tables only
// through rounded averages, which settle within a few passes.
void LEAGUE::compute_average_ratings()
{
    constexpr int MOST_PASSES = 12;
    // A pass changes values, never who is weighed: the walk of every active
    // player for the league's own is made once, not once a pass (nor once a
    // league while the scope is held).
    std::vector<PLAYER *> walked;
    const bool held = held_averaged_players && held_averaged_players->database == app_state.database;
    if (!held)
        walked = average_rating_players(*this);
    const std::vector<PLAYER *> &players = held ? held_averaged_players->of_league(league_id) : walked;
    AVERAGING_PASS_READS readings;
    for (int pass = 0; pass < MOST_PASSES; ++pass) {
        const std::vector<double> before = league_scales(*this);
        if (!compute_average_ratings_of(*this, players, &readings) || league_scales(*this) == before)
            return;
    }
}

AVERAGED_PLAYERS_SCOPE::AVERAGED_PLAYERS_SCOPE(const DATABASE &database)
{
    // Scopes do not nest: an inner one would only repeat the walk.
    if (!held_averaged_players) {
        held_averaged_players = new AVERAGED_PLAYERS;
        held_averaged_players->database = &database;
        owner = true;
    }
}

AVERAGED_PLAYERS_SCOPE::~AVERAGED_PLAYERS_SCOPE()
{
    if (owner) {
        delete held_averaged_players;
        held_averaged_players = nullptr;
    }
}

void LEAGUE::compute_average_ratings_once()
{
    compute_average_ratings_of(*this, average_rating_players(*this));
}

