// service_time.cpp - the league's service-time rules: team control,
// arbitration and the super-two group, free agency now and at the season's
// end, and a free agent's compensation class.
#include "model/leagues/league.h"

#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"

namespace {

constexpr int32_t SERVICE_TIME_EVENT_REGULAR_SEASON_ENDS = 13;
constexpr int32_t SERVICE_TIME_EVENT_FREE_AGENCY_FILING = 17;
// The part of the class that makes up the group; super_two_cut takes the second value where the
// league has the 2012 rules on.
constexpr double SUPER_TWO_SHARE = 0.17;
constexpr double SUPER_TWO_SHARE_2012 = 0.22;

PLAYER *service_time_find_player(int32_t player_id)
{
    const DATABASE *database = app_state.database;
    return database ? database->get_player(player_id) : nullptr;
}

// The league's own world comes first, the application's database second. The result is null when
// neither is there, and callers test for that.
const WORLD *service_time_world_of(const LEAGUE &league)
{
    if (league.world)
        return league.world;
    const DATABASE *database = app_state.database;
    return database ? database->world.get() : nullptr;
}

// Only day, month and year are carried over, so days_between compares plain dates whatever else
// the source date holds.
CALENDAR_DATE service_time_day_of(const CALENDAR_DATE &date)
{
    CALENDAR_DATE day;
    day.day = date.day;
    day.month = date.month;
    day.year = date.year;
    return day;
}

// The group exists from the offseason start until the free-agency filing
// day.
bool super_two_season_open(const LEAGUE &league)
{
    if (league.league_state != LEAGUE_STATE_OFFSEASON)
        return false;
    const WORLD *world = service_time_world_of(league);
    return world && world->has_pending_league_event(SERVICE_TIME_EVENT_FREE_AGENCY_FILING, league.league_id, 0);
}

// The class one year short of arbitration: players with a line of this
// season in the league and service days this year, most service days
// first, the higher id first among equals.
std::vector<const PLAYER *> collect_super_two_class(const LEAGUE &league)
{
    std::vector<const PLAYER *> members;
    const DATABASE *database = app_state.database;
    // With arbitration after 3 years the class is the players with exactly 2. A minimum of 0 gives
    // -1, which means there is no class.
    const int class_years = static_cast<int>(league.rules_salary_arbitration_minimum_years) - 1;
    if (!database || class_years < 0)
        return members;
    for (const PLAYER *player : database->active_players) {
        if (!player || player->mlb_service_years != class_years)
            continue;
        if (player->mlb_service_days_this_year > 0
            && player->has_batting_stats_for_year(league.season_year, -1, league.league_id))
            members.push_back(player);
    }
    // The walk depends on this order: it stops at the first player below the cutoff, so nobody
    // further down may have more days. The id as second key makes the order independent of that of
    // active_players.
    std::stable_sort(members.begin(), members.end(), [](const PLAYER *a, const PLAYER *b) {
        if (a->mlb_service_days != b->mlb_service_days)
            return a->mlb_service_days > b->mlb_service_days;
        return a->player_id > b->player_id;
    });
    return members;
}

// Gives the position of the cut, not the size of the group. A class of 30 gives 5.1, rounded to 5,
// or 6.6, rounded to 7, under the 2012 rules.
int32_t super_two_cut(const LEAGUE &league, size_t class_size)
{
    const double share = league.cba_2012_rules ? SUPER_TWO_SHARE_2012 : SUPER_TWO_SHARE;
    return static_cast<int32_t>(std::round(static_cast<double>(class_size) * share));
}

// Walks the sorted class from the top: positions 0 to cut are in, then
// every player with the days remembered at the cut; visit sees each member
// in order and may stop the walk by returning true.
template <typename VISIT>
int16_t walk_super_two_group(const std::vector<const PLAYER *> &members, int32_t cut, VISIT visit)
{
    bool has_cutoff = false;
    int16_t cutoff = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        const PLAYER &player = *members[i];
        const auto position = static_cast<int32_t>(i);
        // The cutoff is taken once, at the first position from the cut on whose days are not 0.
        // With a cut of 2 and days 150, 140, 130, 130, 120 it becomes 130 at position 2.
        if (position >= cut && !has_cutoff && player.mlb_service_days != 0) {
            has_cutoff = true;
            cutoff = player.mlb_service_days;
        }
        // Ties with the cutoff stay in: in that example position 3 also has 130 and is visited,
        // while position 4 with 120 ends the walk. While no cutoff is set it is 0, which no
        // positive day count falls below.
        if (position > cut && player.mlb_service_days < cutoff)
            break;
        // A visitor that stops early may do so before the cut is reached, and the returned cutoff
        // is then still 0. Only a full walk gives the real one.
        if (visit(player))
            break;
    }
    return cutoff;
}

// Missing data leaves the defaults in place, so a key can be made without a database or world. The
// service years must be worked out as in collect_super_two_class, or a kept class could answer for
// a different rule.
SUPER_TWO_CLASS::KEY super_two_key(const LEAGUE &league)
{
    SUPER_TWO_CLASS::KEY key;
    key.database = app_state.database;
    key.active_player_count = key.database ? key.database->active_players.size() : 0;
    if (const WORLD *world = service_time_world_of(league)) {
        key.day = world->current_date.day;
        key.month = world->current_date.month;
        key.year = world->current_date.year;
    }
    key.season_year = league.season_year;
    key.service_years = static_cast<int32_t>(league.rules_salary_arbitration_minimum_years) - 1;
    key.cba_2012 = league.cba_2012_rules != 0;
    return key;
}

// The cut is taken from the size of the whole class, so the class must be collected before the
// walk. class_ids keeps the walk's order.
std::unique_ptr<SUPER_TWO_CLASS> build_super_two_class(const LEAGUE &league)
{
    auto built = std::make_unique<SUPER_TWO_CLASS>();
    built->key = super_two_key(league);
    const std::vector<const PLAYER *> members = collect_super_two_class(league);
    for (const PLAYER *member : members)
        built->class_ids.push_back(member->player_id);
    built->cutoff_days = walk_super_two_group(members, super_two_cut(league, members.size()),
                                              [&](const PLAYER &player) {
                                                  built->group_ids.push_back(player.player_id);
                                                  // Never stops the walk, so the group is complete and
                                                  // the cutoff final.
                                                  return false;
                                              });
    // is_super_two looks ids up by binary search, which needs them ascending; the walk delivers
    // them by service days.
    std::sort(built->group_ids.begin(), built->group_ids.end());
    return built;
}

// The tests before the class: the calendar unless forced, and the player's
// own service years when he exists. False means "not of the group".
// The player's years are asked first: both tests only read, and the years
// turn most players away without the calendar's walk over the world's
// events.
bool may_be_super_two(const LEAGUE &league, int32_t player_id, bool force)
{
    const PLAYER *player = service_time_find_player(player_id);
    // An id without a player is not turned away here; it goes on to the calendar test.
    if (player
        && static_cast<int>(player->mlb_service_years)
               != static_cast<int>(league.rules_salary_arbitration_minimum_years) - 1)
        return false;
    return force || super_two_season_open(league);
}

}   // namespace

// The tests run from the better class down, and every limit is exclusive. A value of 1 with 95
// percent is type A; -3 with 95 percent is type B, since a value of 0 or less needs more than 100
// percent for A.
int classify_free_agent_compensation(double stats_value, double playing_time_percent)
{
    if ((stats_value > 0 && playing_time_percent > 90) || (stats_value > -5 && playing_time_percent > 100))
        return FA_COMPENSATION_TYPE_A;
    if (stats_value > -10 && playing_time_percent > 65)
        return FA_COMPENSATION_TYPE_B;
    return FA_COMPENSATION_NONE;
}

// Control ends where arbitration starts, or at free agency in a league without arbitration. With
// minimums of 3 and 6 years, a player with 2 years is under control and one with 3 is not. A
// league without free agency has no such control at all.
bool LEAGUE::is_under_team_control(int32_t player_id) const
{
    const PLAYER *player = service_time_find_player(player_id);
    if (!player || rules_fa_minimum_years == 0)
        return false;
    const int years = player->mlb_service_years;
    if (rules_salary_arbitration_minimum_years > 0)
        return years < rules_salary_arbitration_minimum_years;
    return years < rules_fa_minimum_years;
}

bool LEAGUE::is_free_agent_eligible(int32_t player_id) const
{
    const PLAYER *player = service_time_find_player(player_id);
    return player && rules_fa_minimum_years > 0 && player->mlb_service_years >= rules_fa_minimum_years;
}

bool LEAGUE::is_arbitration_eligible(int32_t player_id) const
{
    const PLAYER *player = service_time_find_player(player_id);
    const int arbitration_years = rules_salary_arbitration_minimum_years;
    if (!player || arbitration_years == 0 || rules_fa_minimum_years == 0)
        return false;
    const int years = player->mlb_service_years;
    // With minimums of 3 and 6, years 3 to 5 qualify outright. A player with 2 years qualifies
    // only through the super-two group, and as the call below is not forced, only while that
    // group's season is open.
    if (years >= arbitration_years && years < rules_fa_minimum_years)
        return true;
    return years == arbitration_years - 1 && is_super_two(player_id, false);
}

// Gives its answer from a fresh walk, neither reading nor filling the kept class, and stops as
// soon as the player turns up.
bool LEAGUE::is_super_two_by_walk(int32_t player_id, bool force) const
{
    if (!may_be_super_two(*this, player_id, force))
        return false;
    const std::vector<const PLAYER *> members = collect_super_two_class(*this);
    bool found = false;
    walk_super_two_group(members, super_two_cut(*this, members.size()), [&](const PLAYER &player) {
        found = player.player_id == player_id;
        return found;
    });
    return found;
}

bool LEAGUE::is_super_two(int32_t player_id, bool force) const
{
    if (!may_be_super_two(*this, player_id, force))
        return false;
    // The kept class is replaced when there is none or when its key differs, for instance on a new
    // day. This happens inside a const query, so even a read of the league can write
    // super_two_class.
    if (!super_two_class || !(super_two_class->key == super_two_key(*this)))
        super_two_class = build_super_two_class(*this);
    const std::vector<int32_t> &group = super_two_class->group_ids;
    return std::binary_search(group.begin(), group.end(), player_id);
}

// The key holds the date and the number of active players, not anyone's service days. After days
// are changed within the same date, this call is what makes the next is_super_two build the class
// anew.
void LEAGUE::forget_super_two_class() const
{
    super_two_class.reset();
}

bool LEAGUE::is_free_agent_at_season_end(int32_t player_id) const
{
    const PLAYER *player = service_time_find_player(player_id);
    if (!player || rules_fa_minimum_years == 0)
        return false;
    const int years = player->mlb_service_years;
    if (years >= rules_fa_minimum_years)
        return true;
    // Only a player exactly one year short can get there within the season, and from the playoffs
    // on no regular-season days are left to earn.
    if (years != rules_fa_minimum_years - 1 || league_state >= LEAGUE_STATE_PLAYOFFS)
        return false;
    const int days_per_year = rules_min_service_days;
    if (days_per_year <= 0)
        return false;   // no days make a year: the season cannot complete one
    // Days missing to the next full year. With 100 days to a year and 560 served, 60 count towards
    // the current one and 40 are needed; an exact multiple needs a full 100.
    const int needed = days_per_year - player->mlb_service_days % days_per_year;
    // A season credits at most one year's days. In the same example, 70 days this year leave room
    // for 30, fewer than the 40 needed, so he falls short.
    if (days_per_year - player->mlb_service_days_this_year < needed)
        return false;
    const WORLD *world = service_time_world_of(*this);
    const LEAGUE_EVENT *season_end = world ? world->find_league_event(league_id, SERVICE_TIME_EVENT_REGULAR_SEASON_ENDS) : nullptr;
    if (!season_end)
        return false;
    // The calendar must also have room: at least the needed number of days has to lie between
    // today and the end of the regular season.
    return service_time_day_of(season_end->start_date).days_between(service_time_day_of(world->current_date)) >= needed;
}

int LEAGUE::get_free_agent_compensation_type(int32_t player_id) const
{
    PLAYER *player = service_time_find_player(player_id);
    if (!player || !player->has_batting_stats_for_year(season_year, -1, league_id))
        return FA_COMPENSATION_NONE;
    // Under the 2012 rules there are no graded classes. A player is eligible or not, by a full
    // season with one team and by the average salary of a contract made for him at market terms.
    if (cba_2012_rules) {
        if (!player->played_full_season_for_one_team())
            return FA_COMPENSATION_NONE;
        PLAYER_CONTRACT market;
        player->make_market_contract(league_id, &market, false);
        return market.get_average_salary() >= rules_player_salary[6] ? FA_COMPENSATION_ELIGIBLE
                                                                      : FA_COMPENSATION_NONE;
    }
    double stats_value = player->compute_stats_value(season_year, league_level);
    double playing_time = player->get_playing_time_share(season_year, league_level);
    if (playing_time < 70) {
        const double last_playing_time = player->get_playing_time_share(season_year - 1, league_level);
        // Last season counts only if he played more in it, and then its playing time replaces this
        // season's instead of being averaged.
        if (last_playing_time > playing_time) {
            playing_time = last_playing_time;
            // Divided by 3, not 2: a short season and last season's weigh less.
            stats_value = (stats_value + player->compute_stats_value(season_year - 1, league_level)) / 3;
        }
    }
    // Comes after the blend, so the deduction is not divided. Values of 12 and 9 blend to 7; with
    // 95 percent playing time that is type A, but a reliever drops to -3 and type B.
    if (player->determine_role(league_id) == ROLE_RELIEVER)
        stats_value -= 10;
    return classify_free_agent_compensation(stats_value, playing_time);
}
