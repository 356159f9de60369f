// daily_status.cpp - the daily pass over an organisation's players.
#include "ai/players/daily_status.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ai/organization/roster_flags.h"
#include "ai/roster/call_ups.h"
#include "ai/roster/manage_roster.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/inline_vector.h"
#include "utilities/game_value_text.h"

namespace {

// Runs one day for each player of a top-level team's organisation. The roster flags are refreshed
// first, which also fills the working list; then each player passes through STATUS_DAY::update,
// which counts service, runs the waiver and designation clocks and ends rehab assignments. Steps
// that alter the roster only raise roster_changed, and the roster management runs once after the
// last player.
constexpr int SPRING_TRAINING_BEGINS = 11;
constexpr int MAX_OPTIONS = 3;
constexpr size_t ORGANIZATION_ROOM = 384;

// One day on a pair of counters: this year's always grows, the total only
// while this year's stays within the season's service limit.
void count_day(int16_t *this_year, int16_t *total, int limit)
{
    // The yearly counter grows before it is compared, so the day that reaches the limit still
    // counts. With a limit of 180, day 180 adds to the total and day 181 does not. Both counters
    // stop at INT16_MAX instead of wrapping.
    if (*this_year < INT16_MAX)
        ++*this_year;
    if (*this_year <= limit && *total < INT16_MAX)
        ++*total;
}

// A player's active and 40-man marks come from update_roster_flags, which
// has just read them off the same two lists: only the disabled mark is the
// team's own list here, where the flags take the organisation's.
struct STATUS_DAY {
    TEAM &team;
    const LEAGUE &league;   // the governing one
    // Copied from the team's list when the day is set up, so a player who returns during the walk
    // does not change the answers for those after him.
    SORTED_ROSTER_IDS disabled;
    bool roster_changed = false;

    STATUS_DAY(TEAM &in_team, const LEAGUE &in_league)
        : team(in_team), league(in_league), disabled(in_team.disabled_list)
    {
    }

    void use_option(PLAYER &player) const
    {
        // Spent when a 40-man player is with another team and not on rehab. The yearly mark limits
        // this to one option a season, however many days he stays there.
        if (player.is_on_secondary && player.team_id != team.team_id && player.rehab_days <= 0
            && !player.option_used_this_year && player.options_used < MAX_OPTIONS) {
            player.option_used_this_year = 1;
            ++player.options_used;
        }
    }

    void count_service(PLAYER &player) const
    {
        const int limit = league.rules_min_service_days;
        if (player.is_active)
            count_day(&player.mlb_service_days_this_year, &player.mlb_service_days, limit);
        if (player.is_on_secondary)
            count_day(&player.secondary_service_days_this_year, &player.secondary_service_days, limit);
        const bool on_rehab = player.rehab_days > 0;
        const bool designated_in_rehab = player.designated_for_assignment && player.designated_during_rehab;
        // Time on the disabled list, on rehab or designated during rehab earns major-league
        // service too. The 40-man day in this block needs the 60-day list, rehab or such a
        // designation; on an ordinary disabled stay it comes only from the 40-man mark above.
        if (player.is_on_dl || on_rehab || designated_in_rehab) {
            count_day(&player.mlb_service_days_this_year, &player.mlb_service_days, limit);
            if (player.dl_days_this_year < INT16_MAX)
                ++player.dl_days_this_year;
            if (player.is_on_dl60 || on_rehab || designated_in_rehab)
                count_day(&player.secondary_service_days_this_year, &player.secondary_service_days, limit);
        }
        // Years are worked out afresh from the total: 400 days at a limit of 180 make 2. The cap
        // fits the one-byte field, and a limit of 0 would divide by zero, so the years then stay
        // as they are.
        if (limit > 0) {
            player.mlb_service_years = static_cast<uint8_t>(std::min(player.mlb_service_days / limit, 255));
            player.secondary_service_years =
                static_cast<uint8_t>(std::min(player.secondary_service_days / limit, 255));
        }
        use_option(player);
        if (player.pro_service_days < INT16_MAX)
            ++player.pro_service_days;
        if (player.pro_service_days_this_year < INT16_MAX)
            ++player.pro_service_days_this_year;
    }

    void run_clocks(PLAYER &player)
    {
        if (player.is_on_waivers) {
            if (player.days_on_waivers_left > 0) {
                --player.days_on_waivers_left;
                // Reached only on the day the clock goes from 1 to 0, as the outer test fails from
                // then on. An unclaimed player therefore asks for roster management once.
                if (player.days_on_waivers_left == 0 && player.claimed_team_id == 0) {
                    roster_changed = true;
                    if (player.irrevocable_waivers)
                        player.cleared_irrevocable_waivers = 1;
                }
            }
            if (player.days_on_waivers < UINT8_MAX)
                ++player.days_on_waivers;
        }
        if (player.designated_for_assignment && player.days_on_dfa_left > 0)
            --player.days_on_dfa_left;
    }

    void run_rehab(PLAYER &player)
    {
        if (player.rehab_days <= 0)
            return;
        // The playoffs end every assignment at once. Otherwise a computer team counts down to 0,
        // while for a human team 3 becomes 2, then 1, and stays there.
        if (league.league_state == LEAGUE_STATE_PLAYOFFS)
            player.rehab_days = 0;
        else if (!team.human_team || player.rehab_days > 1)
            --player.rehab_days;   // a human manager ends the assignment himself
        if (player.rehab_days > 0)
            return;
        // He leaves the team that holds him before he joins this one, so that he is not left on
        // two rosters.
        if (player.team_id != team.team_id)
            if (TEAM *holder = get_loaded_team(player.team_id))
                holder->remove_player(player.player_id);
        team.add_player_if_missing(&player);
        // The flag refresh at the start of the pass zeroes this mark, so it has to be set after
        // it.
        player.was_on_dl = 1;
        player.newly_acquired = 0;
        const std::string text = std::string(get_position_name(player.get_position_or_role(), false, false).c_str())
                               + " " + player.get_html_link().c_str() + " returns from his rehab assignment.";
        team.add_transaction_line(text.c_str(), true, true);
        roster_changed = true;
    }

    void update(PLAYER &player, bool spring_training_begins)
    {
        if (player.is_on_secondary)
            player.waivers_cleared = 0;
        // Narrows the mark from the flag refresh, which covers the whole organisation, to this
        // team's own list. A player disabled at an affiliate thus earns no disabled-list day in
        // count_service, which must come after this line.
        player.is_on_dl = disabled.holds(player.player_id);
        // Service is counted before the clocks and the rehab step, so the last day of a rehab
        // assignment still counts as one. In spring training only options are used, and not on the
        // day it begins.
        if (league.league_state == LEAGUE_STATE_REGULAR_SEASON)
            count_service(player);
        else if (league.league_state == LEAGUE_STATE_SPRING_TRAINING && !spring_training_begins)
            use_option(player);
        run_clocks(player);
        run_rehab(player);
    }
};

} // namespace

void update_daily_player_status(TEAM *team)
{
    const LEAGUE *own = team && team->parent_team_id <= 0 ? get_loaded_league(team->league_id) : nullptr;
    if (!own || own->feeder_for_league_id > 0)
        return;
    // The parent league's state and service limit govern when there is one; the team's own league
    // stands in if the parent cannot be loaded.
    const LEAGUE *governing = own->parent_league_id > 0 ? get_loaded_league(own->parent_league_id) : own;
    if (!governing)
        governing = own;
    update_roster_flags(team);
    if (governing->feeder_for_league_id > 0)
        return;
    const bool spring_training_begins = has_open_event_today(team->league_id, SPRING_TRAINING_BEGINS);
    STATUS_DAY day(*team, *governing);
    // The rehab returns change the working list, so walk a copy (held in
    // place: this runs daily for every team, and the list is the whole
    // organisation's, which with every minor league runs to a couple of
    // hundred players).
    INLINE_VECTOR<PLAYER *, ORGANIZATION_ROOM> players;
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i))
            players.push_back(player);
    for (PLAYER *player : players)
        day.update(*player, spring_training_begins);
    if (day.roster_changed)
        manage_roster(team, true, false, false);
}
