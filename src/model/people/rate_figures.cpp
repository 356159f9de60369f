// rate_figures.cpp - the figures of a full statistics line that depend on
// its league (OPS+, ERA+, zone rating and efficiency) and the special rows
// of a player's tables (career highs, the 162-game average).
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"

#include "model/leagues/league.h"
#include "model/people/stats_context.h"
#include "model/people/stats_league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Stays as the result when the league is missing or its rates are zero.
constexpr double NEUTRAL_PLUS = 100.0;
constexpr double ERA_PLUS_WITHOUT_RUNS = 999.0;
// Added to a league count below it, not used as a minimum.
constexpr int32_t LEAGUE_PLAYS_FLOOR = 250;
constexpr double QUALIFYING_PA_PER_GAME = 3.1;
constexpr double FULL_SEASON_GAMES = 162.0;
constexpr int16_t RATE_FIGURES_CATCHER = 2;

// The history slot of the sub-league holding the team; 0 for any other.
int history_slot(int32_t team_id)
{
    DATABASE *database = stats_database();
    const int32_t index = database ? database->get_team_sub_league_index(team_id) : 0;
    // The result is a valid index into the history arrays, whatever the lookup returned.
    return index >= 0 && index < LEAGUE_HISTORY_SUB_LEAGUES ? index : 0;
}

// The weight of a position's plays made above the league's rate.
double zone_factor(int16_t position)
{
    constexpr double FACTORS[] = {0.5, 0.6, 0.4, 0.6, 0.7, 0.6, 0.72, 0.78, 0.75};
    // Position 1 reads the first entry, so position 8 weighs 0.78. The range test also keeps other
    // positions from reading outside the table.
    return position >= 1 && position <= 9 ? FACTORS[position - 1] : 0.5;
}

// A source line whose league is gone is moved to the world's first league;
// null when the world has none.
template <typename LINE> const LEAGUE *repaired_league(LINE &line)
{
    if (const LEAGUE *league = stats_league(line.league_id))
        return league;
    const WORLD *world = stats_world();
    const LEAGUE *first = world ? world->leagues.get(0) : nullptr;
    // This writes to the caller's line, so later lookups by its league id find the new league too.
    if (first)
        line.league_id = first->league_id;
    return first;
}

template <typename VALUE> void raise(VALUE &high, VALUE value)
{
    // A high that starts at zero does not take a negative value such as a WAR of -0.4.
    if (value > high)
        high = value;
}

// A smaller-is-better rate: taken when the high is unset or larger.
void rate_figures_lower(double &high, double value)
{
    if (high == 0 || high > value)
        high = value;
}

} // namespace

void BATTING_STATS::calc_ops_plus()
{
    // Set before the lookups so that each early exit leaves a neutral figure.
    ops_plus = NEUTRAL_PLUS;
    const LEAGUE *league = stats_league(league_id);
    if (!league)
        return;
    // Read inside a game's step by its record checks: the one line read is
    // settled (the record checks read it every play).
    league->settle_total_batting_rates(0);
    // The league's running totals serve until the year has a history entry; then the line of the
    // team's sub-league replaces them.
    const BATTING_STATS *league_line = &league->league_batting_stats[0];
    if (const LEAGUE_HISTORY *history = league->find_league_history(year))
        league_line = &history->batting_stats[history_slot(team_id)];
    // The two ratios are added and one is taken off: .360 against .320 and .450 against .400 give
    // 1.125 + 1.125 - 1, which is 125. Both league rates are divisors, hence the test.
    if (league_line->obp != 0 && league_line->slg != 0)
        ops_plus = (obp / league_line->obp + slg / league_line->slg - 1) * 100;
}

void PITCHING_STATS::calc_era_plus()
{
    era_plus = NEUTRAL_PLUS;
    const LEAGUE *league = stats_league(league_id);
    if (!league)
        return;
    // Must come before the ERA is read, as the running totals may not have their rates worked out
    // yet.
    league->settle_total_pitching_rates();
    double league_era = league->league_pitching_stats.era;
    if (const LEAGUE_HISTORY *history = league->find_league_history(year))
        league_era = history->pitching_stats[history_slot(team_id)].era;
    if (league_era == 0)
        return;
    // The league is on top because a lower ERA is better: 3.50 in a league at 4.20 gives 120. An
    // ERA of zero cannot be a divisor and gets the fixed ceiling.
    era_plus = era != 0 ? league_era / era * 100 : ERA_PLUS_WITHOUT_RUNS;
}

void FIELDING_STATS::calc_zone_rating()
{
    int32_t league_plays = 0;
    int32_t league_roe = 0;
    int32_t league_plays_base = 0;
    const LEAGUE *league = stats_league(league_id);
    // The position indexes the league's fielding lines, so it is checked before either table is
    // touched.
    if (league && position >= 1 && position <= 9) {
        const FIELDING_STATS *league_line = nullptr;
        if (year == league->season_year)
            league_line = &league->league_fielding_stats[position];
        else if (const LEAGUE_HISTORY *history = league->find_league_history(year))
            league_line = &history->position_fielding_stats[position];
        // With no line for the year the three counts stay zero, and the floors below turn them
        // into a rate of exactly 1.
        if (league_line) {
            league_plays = league_line->plays;
            league_roe = league_line->roe;
            league_plays_base = league_line->plays_base;
        }
    }
    // Pulls a thin sample towards 1 and keeps the divisor above zero. With 100 plays, 10 reached
    // on error and a base of 120, the rate becomes (350 - 10) / 370, about 0.92. The two counts
    // are tested separately, so one may be raised without the other.
    if (league_plays < LEAGUE_PLAYS_FLOOR)
        league_plays += LEAGUE_PLAYS_FLOOR;
    if (league_plays_base < LEAGUE_PLAYS_FLOOR)
        league_plays_base += LEAGUE_PLAYS_FLOOR;
    double league_rate = static_cast<double>(league_plays - league_roe) / league_plays_base;
    // A league with as many reached on error as plays has no rate to
    // measure against: it counts as the neutral one.
    if (league_rate <= 0)
        league_rate = 1;

    eff = 0;
    // The player's share of plays made relative to the league's: 180 net plays on a base of 200 is
    // 0.9, which in a league at 0.9 gives 1.0.
    if (plays_base > 0)
        eff = (static_cast<double>(plays - roe) / plays_base) / league_rate;
    // Plays are scaled by the league rate and measured against the player's base. At position 6,
    // 460 plays at a rate of 0.92 are worth 500; less a base of 480 and 10 reached on error that
    // leaves 10, weighted to 6.
    zr = zone_factor(position) * (plays / league_rate - plays_base - roe);
    // Catchers are also measured against 30 percent of sba: an rto of 40 on an sba of 100 adds 6,
    // and a pb of 4 takes 1 back.
    if (position == RATE_FIGURES_CATCHER)
        zr += 0.6 * (rto - 0.3 * sba) - 0.25 * pb;
}

void BATTING_STATS::keep_career_highs(BATTING_STATS *highs)
{
    // May change this line's league id, which is why the method is not const even though the highs
    // go to another object.
    const LEAGUE *league = repaired_league(*this);
    BATTING_STATS &high = *highs;
    // Counting figures are taken from every line passed in, however short; only the rates further
    // down must qualify.
    for (auto counter : {&BATTING_STATS::pa, &BATTING_STATS::ab, &BATTING_STATS::h, &BATTING_STATS::k,
                         &BATTING_STATS::tb, &BATTING_STATS::s, &BATTING_STATS::d, &BATTING_STATS::t,
                         &BATTING_STATS::hr, &BATTING_STATS::sb, &BATTING_STATS::cs, &BATTING_STATS::rbi,
                         &BATTING_STATS::r, &BATTING_STATS::bb, &BATTING_STATS::ibb, &BATTING_STATS::hp,
                         &BATTING_STATS::sh, &BATTING_STATS::sf, &BATTING_STATS::ci, &BATTING_STATS::gdp,
                         &BATTING_STATS::g, &BATTING_STATS::gs, &BATTING_STATS::ebh, &BATTING_STATS::pitches_seen})
        raise(high.*counter, this->*counter);
    for (auto figure : {&BATTING_STATS::war, &BATTING_STATS::vorp, &BATTING_STATS::rc, &BATTING_STATS::ws,
                        &BATTING_STATS::ops_plus})
        raise(high.*figure, this->*figure);
    // In a 162-game league the bar is 3.1 * 162, rounded to 502, and must be exceeded, so 503
    // plate appearances qualify. Without a league nothing does.
    const bool qualifies =
        league && pa > round_to_int(QUALIFYING_PA_PER_GAME * league->rules_schedule_games_per_team);
    if (!qualifies)
        return;
    for (auto rate : {&BATTING_STATS::avg, &BATTING_STATS::obp, &BATTING_STATS::slg, &BATTING_STATS::rc27,
                      &BATTING_STATS::iso, &BATTING_STATS::woba, &BATTING_STATS::ops, &BATTING_STATS::sbp})
        raise(high.*rate, this->*rate);
}

void PITCHING_STATS::keep_career_highs(PITCHING_STATS *highs)
{
    const LEAGUE *league = repaired_league(*this);
    PITCHING_STATS &high = *highs;
    int32_t qualifying_innings = league ? league->rules_schedule_games_per_team : 0;
    // A pitcher with 60 games and 20 starts has 40 relief games, more than half, so a 162-inning
    // bar drops to 40 by whole division.
    if (g - gs > g / 2)
        qualifying_innings /= 4;   // mostly in relief
    // Only whole innings are compared; the thirds in ipf do not help a pitcher qualify.
    const bool qualifies = league_id != 0 && ip >= qualifying_innings;

    // Innings and thirds are replaced as a pair. Raised separately, seasons of 200 and 2 thirds
    // and of 201 even would leave a high of 201 and 2 thirds that was never pitched.
    if (ip + 0.3 * ipf > high.ip + 0.3 * high.ipf) {
        high.ip = ip;
        high.ipf = ipf;
    }
    for (auto counter :
         {&PITCHING_STATS::ab,  &PITCHING_STATS::bf, &PITCHING_STATS::tb,  &PITCHING_STATS::ha,  &PITCHING_STATS::k,
          &PITCHING_STATS::rs,  &PITCHING_STATS::bb, &PITCHING_STATS::r,   &PITCHING_STATS::er,  &PITCHING_STATS::gb,
          &PITCHING_STATS::fb,  &PITCHING_STATS::pi, &PITCHING_STATS::g,   &PITCHING_STATS::gs,  &PITCHING_STATS::w,
          &PITCHING_STATS::l,   &PITCHING_STATS::s,  &PITCHING_STATS::sa,  &PITCHING_STATS::da,  &PITCHING_STATS::sh,
          &PITCHING_STATS::sf,  &PITCHING_STATS::ta, &PITCHING_STATS::hra, &PITCHING_STATS::bk,  &PITCHING_STATS::ci,
          &PITCHING_STATS::iw,  &PITCHING_STATS::wp, &PITCHING_STATS::hp,  &PITCHING_STATS::gf,  &PITCHING_STATS::dp,
          &PITCHING_STATS::qs,  &PITCHING_STATS::svo, &PITCHING_STATS::bs, &PITCHING_STATS::ra,  &PITCHING_STATS::cg,
          &PITCHING_STATS::sho, &PITCHING_STATS::sb, &PITCHING_STATS::cs,  &PITCHING_STATS::hld})
        raise(high.*counter, this->*counter);
    raise(high.war, war);

    rate_figures_lower(high.r9, r9);
    if (qualifies) {
        // In these rates smaller is better for a pitcher, so they go through the lowering helper;
        // the next group is raised as usual. The innings bar keeps a very short season from
        // setting either.
        for (auto rate : {&PITCHING_STATS::avg, &PITCHING_STATS::obp, &PITCHING_STATS::slg, &PITCHING_STATS::ops,
                          &PITCHING_STATS::babip, &PITCHING_STATS::h9, &PITCHING_STATS::hr9, &PITCHING_STATS::bb9,
                          &PITCHING_STATS::fip, &PITCHING_STATS::era, &PITCHING_STATS::whip})
            rate_figures_lower(high.*rate, this->*rate);
        for (auto rate : {&PITCHING_STATS::k9, &PITCHING_STATS::cgp, &PITCHING_STATS::kbb, &PITCHING_STATS::winp})
            raise(high.*rate, this->*rate);
    }
    for (auto rate : {&PITCHING_STATS::qsp, &PITCHING_STATS::rsg, &PITCHING_STATS::svp, &PITCHING_STATS::bsvp,
                      &PITCHING_STATS::gfp, &PITCHING_STATS::pig, &PITCHING_STATS::ws, &PITCHING_STATS::gbfbp,
                      &PITCHING_STATS::era_plus, &PITCHING_STATS::vorp})
        raise(high.*rate, this->*rate);
}

void BATTING_STATS::make_162_game_average(BATTING_STATS *result) const
{
    // Without games there is no factor, and the result row is left untouched.
    if (g < 1)
        return;
    const double factor = FULL_SEASON_GAMES / g;
    BATTING_STATS &row = *result;
    // Each count is scaled and rounded by itself: 54 games give a factor of 3, so 7 home runs
    // become 21.
    for (auto counter : {&BATTING_STATS::pa, &BATTING_STATS::ab, &BATTING_STATS::h, &BATTING_STATS::k,
                         &BATTING_STATS::tb, &BATTING_STATS::s, &BATTING_STATS::d, &BATTING_STATS::t,
                         &BATTING_STATS::hr, &BATTING_STATS::sb, &BATTING_STATS::cs, &BATTING_STATS::rbi,
                         &BATTING_STATS::r, &BATTING_STATS::bb, &BATTING_STATS::ibb, &BATTING_STATS::hp,
                         &BATTING_STATS::sh, &BATTING_STATS::sf, &BATTING_STATS::ci, &BATTING_STATS::gdp,
                         &BATTING_STATS::g, &BATTING_STATS::gs, &BATTING_STATS::ebh, &BATTING_STATS::pitches_seen})
        row.*counter = round_to_int(this->*counter * factor);
    // Rounded to whole numbers like the counts: 2.4 over 81 games doubles to 4.8 and shows as 5.
    row.war = round_to_int(war * factor);
    row.vorp = round_to_int(vorp * factor);
    // Already relative to the league, so it is copied without scaling.
    row.ops_plus = ops_plus;

    // The rates are worked out again from the rounded counts, so they agree with the numbers shown
    // in the same row.
    if (row.ab > 0) {
        row.avg = static_cast<double>(row.h) / row.ab;
        row.slg = static_cast<double>(row.tb) / row.ab;
        // With 500 at bats, 150 hits, 240 total bases, 50 walks that were not intentional and
        // zeros elsewhere, this is (240 + 13) * 200 / 550 = 92.
        row.rc = (row.tb + 0.26 * (row.bb - row.ibb + row.hp) + 0.52 * (row.sh + row.sf + row.sb))
                 * (row.h + row.bb + row.hp - row.gdp - row.cs) / (row.ab + row.bb + row.hp + row.sh + row.sb);
        // Continuing that example, 350 outs turn the 92 runs into about 7.1 per 27 outs.
        const int32_t outs = row.ab - row.h + row.sh + row.sf + row.cs + row.gdp;
        if (outs > 0)
            row.rc27 = row.rc / outs * 27;
        // A row without plate appearances keeps its wOBA.
        if (row.pa > 0)
            row.woba = (0.72 * (row.bb - row.ibb) + 0.75 * row.hp + 0.9 * row.s + 1.24 * row.d + 1.56 * row.t
                        + 1.95 * row.hr)
                       / row.pa;
    }
    // Kept outside the at-bat test, since a row with only walks still has an on-base percentage.
    if (row.ab + row.bb + row.hp + row.sf > 0)
        row.obp = static_cast<double>(row.h + row.bb + row.hp) / (row.ab + row.bb + row.hp + row.sf);
    // These two need the average, slugging and on-base figures above to be final.
    row.iso = row.slg - row.avg;
    row.ops = row.obp + row.slg;
    // A percentage, unlike the other rates: 30 steals and 10 times caught give 75. With no
    // attempts the row keeps the value it came with.
    if (row.sb + row.cs > 0)
        row.sbp = static_cast<double>(row.sb) / (row.sb + row.cs) * 100;
}
