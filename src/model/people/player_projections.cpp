// player_projections.cpp - a player's season totals scaled to a full
// season, and one season projected from his ratings.
#include "model/people/player.h"

#include <algorithm>
#include <cmath>

#include "model/leagues/league.h"
#include "model/people/stat_splits.h"
#include "model/people/stats_context.h"
#include "model/people/stats_league.h"
#include "model/ratings/rate_conversions.h"
#include "model/teams/team.h"
#include "utilities/game_random.h"

namespace {

// Scales a player's season sums to a full schedule, and builds one batting line from his ratings
// alone. Both scaling methods first sum the season into his scratch totals, then ask
// projection_basis whether a factor can be formed, and multiply the counters in place, so the
// caller reads the result from batting_totals or pitching_totals. Without a factor the plain sums
// stay there. The ratings method shares those totals and clears them first.
constexpr int PROJECTED_AT_BATS = 550;
constexpr double PLAYER_PROJECTIONS_OUT_AS_INNINGS = 0.3333;

// The league and team of a projection, or false when the season cannot be
// scaled: no games, no team, a team of another league or without games.
bool projection_basis(const PLAYER &player, int32_t league_id, int32_t games, const LEAGUE **league,
                      const TEAM **team)
{
    *league = stats_league(league_id);
    *team = stats_team(player.team_id);
    // Both game counts must be non-zero, since season_factor divides by the larger one.
    return games != 0 && *league && *team && (*team)->league_id == league_id
           && (*team)->g != 0;
}

// The season's schedule over the games gone so far: the team's, or the
// player's own when he has played more (traded from a team that had played
// more games), so that no projection runs past the schedule.
double season_factor(const LEAGUE &league, const TEAM &team, int32_t player_games)
{
    // With 162 games scheduled, a team at 81 and a traded player at 90, the factor is 162 / 90 =
    // 1.8 and he ends at 162 games; the team's count would give 2.0 and 180.
    const int32_t played = std::max<int32_t>(team.g, player_games);
    return static_cast<double>(league.rules_schedule_games_per_team) / played;
}

// Each counter is rounded by itself, so related ones can drift apart by one: at a factor of 1.4 a
// single and a double stay 1 and 1, while the two hits become 3.
template <typename LINE, typename... COUNTERS> void scale_counters(LINE &line, double factor, COUNTERS... counters)
{
    ((line.*counters = round_to_int(factor * (line.*counters))), ...);
}

// One rating of the blended split sets.
template <typename VALUE> VALUE blend(VALUE vsr, VALUE vsl, bool mostly_right)
{
    // Three to one toward vsr: 60 and 40 give 55, where the even mix gives 50.
    return static_cast<VALUE>(mostly_right ? (3 * vsr + vsl) / 4 : (vsl + vsr) / 2);
}

} // namespace

BATTING_RATING_SET blend_batting_sets(const BATTING_RATING_SET &vsr, const BATTING_RATING_SET &vsl, bool mostly_right)
{
    BATTING_RATING_SET set;
    set.contact = blend(vsr.contact, vsl.contact, mostly_right);
    set.gap = blend(vsr.gap, vsl.gap, mostly_right);
    set.eye = blend(vsr.eye, vsl.eye, mostly_right);
    set.strikeouts = blend(vsr.strikeouts, vsl.strikeouts, mostly_right);
    set.hp = blend(vsr.hp, vsl.hp, mostly_right);
    set.babip = blend(vsr.babip, vsl.babip, mostly_right);
    set.power = blend(vsr.power, vsl.power, mostly_right);
    return set;
}

void PLAYER::calc_projected_batting_totals(int32_t league_id)
{
    calc_season_batting_stats(league_id, 0, 0, SPLIT_OVERALL, ANY_SUB_LEAGUE);
    const LEAGUE *league = nullptr;
    const TEAM *team = nullptr;
    if (!projection_basis(*this, league_id, batting_totals.g, &league, &team))
        return;
    // WAR is not a counter of the line: it is asked for the season so far and multiplied by the
    // same factor below.
    const double war_now = calc_batting_war(league->season_year, league_id, 0, 0, ANY_SUB_LEAGUE);
    const double factor = season_factor(*league, *team, batting_totals.g);
    BATTING_STATS &line = batting_totals;
    scale_counters(line, factor, &BATTING_STATS::pa, &BATTING_STATS::ab, &BATTING_STATS::h, &BATTING_STATS::k,
                   &BATTING_STATS::tb, &BATTING_STATS::s, &BATTING_STATS::d, &BATTING_STATS::t, &BATTING_STATS::hr,
                   &BATTING_STATS::sb, &BATTING_STATS::cs, &BATTING_STATS::rbi, &BATTING_STATS::r,
                   &BATTING_STATS::bb, &BATTING_STATS::ibb, &BATTING_STATS::hp, &BATTING_STATS::sh,
                   &BATTING_STATS::sf, &BATTING_STATS::ci, &BATTING_STATS::gdp, &BATTING_STATS::g,
                   &BATTING_STATS::gs, &BATTING_STATS::ebh, &BATTING_STATS::pitches_seen);
    line.rc *= factor;
    line.vorp *= factor;
    line.war = factor * war_now;
    // The averages come after the scaling, so they agree with the rounded counters.
    line.calc_averages();
    line.calc_ops_plus();
}

void PLAYER::calc_projected_pitching_totals(int32_t league_id)
{
    calc_season_pitching_stats(league_id, 0, 0, SPLIT_OVERALL, ANY_SUB_LEAGUE);
    const LEAGUE *league = nullptr;
    const TEAM *team = nullptr;
    if (!projection_basis(*this, league_id, pitching_totals.g, &league, &team))
        return;
    const double war_now = calc_pitching_war(league->season_year, league_id, 0, 0, ANY_SUB_LEAGUE);
    PITCHING_STATS &line = pitching_totals;
    const double games = league->rules_schedule_games_per_team;
    double factor = season_factor(*league, *team, line.g);
    // A starter projects to no more starts than his turns in the rotation;
    // without a rotation size or starts there is nothing to cap.
    const int32_t rotation = team->pitching_staff.rotation_size;
    // With 162 games and a rotation of 5 the cap is 162 / 4.5 = 36 turns. Twenty starts at a
    // factor of 2 would make 40, so the factor drops to 36 / 20 = 1.8, and everything below is
    // scaled by that, not the starts alone.
    if (rotation >= 1 && line.gs > 0) {
        const double turns = games / (rotation - 0.5);
        if (round_to_int(turns) < round_to_int(factor * line.gs))
            factor = turns / line.gs;
    }

    // Innings and odd outs are scaled as one number and split again, since rounding them apart
    // would lose part innings.
    const double innings = (line.ipf * PLAYER_PROJECTIONS_OUT_AS_INNINGS + line.ip) * factor;
    line.ip = static_cast<int32_t>(innings);
    const int outs = round_to_int((innings - line.ip) * 3);
    // Rounding can fill the inning: 10 innings and 2 outs at a factor of 1.5 give 15.9999, so 15
    // and 3 outs, which must be written as 16 and 0.
    if (outs == 3) {
        line.ip += 1;
        line.ipf = 0;
    } else {
        line.ipf = outs;
    }
    scale_counters(line, factor, &PITCHING_STATS::ab, &PITCHING_STATS::bf, &PITCHING_STATS::tb, &PITCHING_STATS::ha,
                   &PITCHING_STATS::k, &PITCHING_STATS::rs, &PITCHING_STATS::bb, &PITCHING_STATS::r,
                   &PITCHING_STATS::er, &PITCHING_STATS::gb, &PITCHING_STATS::fb, &PITCHING_STATS::pi,
                   &PITCHING_STATS::g, &PITCHING_STATS::gs, &PITCHING_STATS::w, &PITCHING_STATS::l,
                   &PITCHING_STATS::s, &PITCHING_STATS::sa, &PITCHING_STATS::da, &PITCHING_STATS::sh,
                   &PITCHING_STATS::sf, &PITCHING_STATS::ta, &PITCHING_STATS::hra, &PITCHING_STATS::bk,
                   &PITCHING_STATS::ci, &PITCHING_STATS::iw, &PITCHING_STATS::wp, &PITCHING_STATS::hp,
                   &PITCHING_STATS::gf, &PITCHING_STATS::dp, &PITCHING_STATS::qs, &PITCHING_STATS::svo,
                   &PITCHING_STATS::bs, &PITCHING_STATS::ra, &PITCHING_STATS::cg, &PITCHING_STATS::sho,
                   &PITCHING_STATS::sb, &PITCHING_STATS::cs, &PITCHING_STATS::hld);
    line.ws *= factor;
    line.vorp *= factor;
    line.war = factor * war_now;
    line.calc_era_plus();
}

// Leaves pitching_totals empty and fills batting_totals with a line on the basis of
// PROJECTED_AT_BATS. The blend flag matters for sets 1 and 2 only.
void PLAYER::calc_ratings_projection(int rating_set, bool blend_splits)
{
    batting_totals = BATTING_STATS();
    pitching_totals = PITCHING_STATS();
    BATTING_RATING_SET ratings;
    switch (rating_set) {
    case 0:
        ratings = true_batting_ratings.overall;
        break;
    case 1:
        ratings = blend_splits ? blend_batting_sets(true_batting_ratings.vsr, true_batting_ratings.vsl, true)
                               : true_batting_ratings.vsr;
        break;
    case 2:
        // Blended, this set is an even mix of both sides, not the three to one of set 1 turned
        // round.
        ratings = blend_splits ? blend_batting_sets(true_batting_ratings.vsr, true_batting_ratings.vsl, false)
                               : true_batting_ratings.vsl;
        break;
    case 3:
        ratings = true_batting_ratings.talent;
        break;
    // An unknown set leaves an empty line with its averages worked out.
    default:
        batting_totals.calc_averages();
        return;
    }
    BATTING_RATES rates;
    convert_batting_ratings_to_rates(*this, &rates, &ratings, PROJECTED_AT_BATS, false);
    batting_totals.add_rate_set(rates);
}
