// player_scores.cpp - the prospect and top-player scores.
#include "reports/league/player_scores.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/reports.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "utilities/game_value_text.h"

namespace {

constexpr int POSITION_PITCHER_CODE = 1;
constexpr int POSITION_RELIEVER_CODE = 12;
constexpr int LOWEST_PRO_LEVEL = 6;
constexpr int FULL_STARTER_GRADE = 3;

// A base value as a fraction, so that a starter's four fifths stay exact.
struct BASE_VALUE {
    int64_t numerator = 0;
    int64_t denominator = 1;
};

// round(V + bonus / 100 x V), half away from zero, in integers so that a
// half is exact.
int32_t apply_bonus(const BASE_VALUE &value, int64_t bonus)
{
    const int64_t scaled = value.numerator * (100 + bonus);
    const int64_t divisor = 100 * value.denominator;
    const int64_t whole = (2 * std::llabs(scaled) + divisor) / (2 * divisor);
    return static_cast<int32_t>(scaled < 0 ? -whole : whole);
}

// The performance bonus: each level's stats value with a line in the year,
// cut toward zero, summed from the lowest level up.
int64_t performance_bonus(PLAYER &player, int32_t year, int from_level, int to_level)
{
    int64_t bonus = 0;
    for (int level = from_level; level >= to_level; --level)
        if (player.has_line_at_level(level, year))
            bonus += static_cast<int64_t>(std::trunc(player.compute_stats_value(year, level)));
    return bonus;
}

// The league whose teams size the reference groups: his own, or its
// parent; the main league when neither is found.
const LEAGUE *team_count_league(const DATABASE &database, const PLAYER &player)
{
    const LEAGUE *league = database.get_league(player.league_id);
    if (league && league->parent_league_id > 0)
        if (const LEAGUE *parent = database.get_league(league->parent_league_id))
            league = parent;
    return league ? league : database.get_main_league();
}

int world_year(const DATABASE &database)
{
    return database.world ? std::max<int>(database.world->current_date.year, 0) : 0;
}

// Age on 1 January of the year, from a fully known birth date; false when
// the date or the year is unknown.
bool age_on_new_year(const PLAYER &player, int year, int *age)
{
    const CALENDAR_DATE &born = player.date_of_birth;
    if (born.day == 0 || born.month == 0 || born.year == 0 || year == 0)
        return false;
    *age = year - born.year - (born.month > 1 || born.day > 1 ? 1 : 0);
    return true;
}

bool is_prospect(const PLAYER &player, int year)
{
    int age = 0;
    if (age_on_new_year(player, year, &age) && age >= PROSPECT_AGE_LIMIT)
        return false;
    return player.mlb_service_days < PROSPECT_SERVICE_DAYS;
}

// A pitcher who cannot fully start counts four fifths of his potential.
BASE_VALUE prospect_base_value(const PLAYER &player, int position)
{
    const bool by_pitching = position >= POSITION_RELIEVER_CODE
                             || (position == 0 && player.position == POSITION_PITCHER_CODE);
    const int64_t value = by_pitching ? player.values.pitching_value_talent : player.values.talent_value;
    if (player.position == POSITION_PITCHER_CODE && player.get_starting_pitcher_grade(0, true) < FULL_STARTER_GRADE)
        return {4 * value, 5};
    return {value, 1};
}

// The mean score of the first size players of the sorted list that are
// (or are not) pitchers; 0 for an empty group.
double group_mean(const PTRARRAY &players, bool pitchers, int32_t size)
{
    int64_t sum = 0;
    int32_t found = 0;
    for (int32_t i = 0; i < players.count() && found < size; ++i) {
        const PLAYER *player = players.get_as<PLAYER>(i);
        if ((player->position == POSITION_PITCHER_CODE) == pitchers) {
            sum += player->work_score;
            ++found;
        }
    }
    return found > 0 ? static_cast<double>(sum) / found : 0;
}

// Scores as a share of the top group's mean, 1000 for the mean itself. A
// group that is empty or whose mean is not above 0 leaves its players'
// scores as they are: a one-team league has no pitchers' group.
void normalise(PTRARRAY *players, int32_t teams)
{
    const PROSPECT_GROUPS groups = prospect_reference_groups(teams);
    const double pitchers_mean = group_mean(*players, true, groups.pitchers);
    const double hitters_mean = group_mean(*players, false, groups.hitters);
    for (int32_t i = 0; i < players->count(); ++i) {
        PLAYER *player = players->get_as<PLAYER>(i);
        const double mean = player->position == POSITION_PITCHER_CODE ? pitchers_mean : hitters_mean;
        if (mean > 0)
            player->work_score = static_cast<int32_t>(std::lround(player->work_score * 1000.0 / mean));
    }
}

}   // namespace

PROSPECT_GROUPS prospect_reference_groups(int32_t teams)
{
    // round(share x T / 25), half away from zero.
    const auto size = [teams](int32_t share) { return (2 * share * std::max(teams, 0) + 25) / 50; };
    return {size(12), size(13)};
}

void compute_prospect_scores(PTRARRAY *players, int32_t season_year, int position)
{
    const DATABASE *database = app_state.database;
    if (!players || !database)
        return;
    const int year = world_year(*database);
    const LEAGUE *league = nullptr;
    std::vector<PLAYER *> prospects;
    prospects.reserve(static_cast<size_t>(players->count()));
    for (int32_t i = 0; i < players->count(); ++i) {
        PLAYER &player = *players->get_as<PLAYER>(i);
        player.compute_values();
        const BASE_VALUE value = prospect_base_value(player, position);
        player.last_season_level = player.get_main_level_in_year(season_year);
        league = team_count_league(*database, player);
        player.work_score = apply_bonus(value, performance_bonus(player, season_year, LOWEST_PRO_LEVEL, 1));
        if (is_prospect(player, year))
            prospects.push_back(&player);
    }
    // The kept ones in list order, the list never owning them.
    players->clear_elements();
    for (PLAYER *player : prospects)
        players->add(player);
    players->sort(compare_players_in_ranking_order, 0);
    if (!league)
        league = database->get_main_league();
    normalise(players, league ? league->count_teams(-1) : 0);
    players->sort(compare_players_in_ranking_order, 0);
}

void compute_top_player_scores(PTRARRAY *players, int32_t season_year, int position)
{
    if (!players)
        return;
    for (int32_t i = 0; i < players->count(); ++i) {
        PLAYER &player = *players->get_as<PLAYER>(i);
        const BASE_VALUE value{
            position >= POSITION_RELIEVER_CODE ? player.values.pitching_value : player.values.overall_value};
        player.last_season_level = player.get_main_level_in_year(season_year);
        player.work_score = apply_bonus(value, performance_bonus(player, season_year, 2, 1));
    }
    players->sort(compare_players_in_ranking_order, 0);
}

int16_t compare_players_in_ranking_order(const void *player_a, const void *player_b, intptr_t)
{
    const PLAYER &a = *static_cast<const PLAYER *>(player_a);
    const PLAYER &b = *static_cast<const PLAYER *>(player_b);
    const auto higher_first = [](auto x, auto y) -> int16_t { return x == y ? 0 : x > y ? -1 : 1; };
    if (const int16_t order = higher_first(a.work_score, b.work_score))
        return order;
    if (const int16_t order = higher_first(a.last_season_level, b.last_season_level))
        return order;
    if (const int16_t order = higher_first(a.values.talent_value, b.values.talent_value))
        return order;
    return higher_first(a.player_id, b.player_id);
}

const VOND_STRING &player_list_position_text(int position)
{
    return get_position_name(position, false, false);
}

void install_player_scores()
{
    PLAYER_SCORES_LINK scores{};
    scores.compute_prospect_scores = compute_prospect_scores;
    scores.compute_top_player_scores = compute_top_player_scores;
    install_player_scores_link(&scores);
}
