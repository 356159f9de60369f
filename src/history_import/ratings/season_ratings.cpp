// season_ratings.cpp - a historical player's potential and current batting
// and pitching ratings: his lines of a period summed, a thin sample padded,
// turned into a rate set against the import season's league and converted.
#include <algorithm>

#include "history_import/historical_importer_base.h"
#include "history_import/ratings/rate_sets.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/ratings/park_adjustment.h"
#include "model/ratings/platoon_generation.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/rates.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Compared with the database's historical_potential_basis, so the numbers are part of that setting
// and can't be reordered freely.
enum POTENTIAL_BASIS { BASIS_CAREER = 0, BASIS_REMAINING = 1, BASIS_PEAK = 2, BASIS_REMAINING_PEAK = 3 };

// SUM can't be deduced from the arguments, so callers name both types. When no line passes the
// test the result is an empty sum.
template <typename LINE, typename SUM, typename TEST>
SUM sum_lines(const OWNED_PTRARRAY<LINE> &lines, TEST test)
{
    SUM sum;
    for (int32_t i = 0; i < lines.count(); ++i)
        if (test(*lines.get(i)))
            sum.add_basic_stats(*lines.get(i));
    return sum;
}

// Measured against the base sum's on-base plus slugging, so it runs higher than plain slugging: a
// home run counts 1 as a hit and 4 more. 150 hits with 30 doubles, 5 triples and 20 home runs in
// 500 at-bats give 0.540. A line without at-bats scores 0.
double slugging_score(const BASIC_BATTING_STATS &line)
{
    return line.ab > 0 ? (line.h + line.d + 2.0 * line.t + 4.0 * line.hr) / line.ab : 0;
}

// Runs per nine innings, with ipf counted as thirds of an inning: 80 runs in 200 innings give 3.6.
// Under one full inning the line counts as a poor 10.0, which keeps a few clean outs from passing
// as a strong season.
double runs_per_nine(const BASIC_PITCHING_STATS &line)
{
    return line.ip >= 1 ? line.r * 9.0 / (line.ip + line.ipf * 0.3333) : 10.0;
}

// The potential basis's lines: his career, his remaining seasons, or his
// long, strong seasons (of those remaining) when his lines average at least
// min_average at-bats; strong is a line at least at the threshold of the
// base sum, and a peak sum that fails enough gives the career.
template <typename LINE, typename SUM, typename THRESHOLD, typename STRONG, typename ENOUGH>
SUM potential_sum(const OWNED_PTRARRAY<LINE> &lines, int basis, int32_t season, int min_average,
                  THRESHOLD threshold_of, STRONG strong, ENOUGH enough)
{
    const SUM career = sum_lines<LINE, SUM>(lines, [](const LINE &) { return true; });
    // With fewer than three lines there is nothing to choose from, whatever the basis.
    if (lines.count() < 3 || basis == BASIS_CAREER)
        return career;
    auto remaining = [season](const LINE &line) { return line.year >= season; };
    // No fallback here: a player without lines from this season on gets an empty sum, which the
    // rate step then treats as a thin sample.
    if (basis == BASIS_REMAINING)
        return sum_lines<LINE, SUM>(lines, remaining);
    const bool only_remaining = basis == BASIS_REMAINING_PEAK;
    int count = 0;
    // Counts lines, not years, so a season split between two teams lowers the average below.
    for (int32_t i = 0; i < lines.count(); ++i)
        count += !only_remaining || remaining(*lines.get(i));
    // Also keeps the division below from dividing by zero.
    if (count == 0)
        return career;
    const SUM base = only_remaining ? sum_lines<LINE, SUM>(lines, remaining) : career;
    // Three lines with 1200 at-bats average 400; a line then needs 400 to count as long.
    const int average_at_bats = round_to_int(static_cast<double>(base.ab) / count);
    if (average_at_bats < min_average)
        return career;
    const double threshold = threshold_of(base);
    const SUM peak = sum_lines<LINE, SUM>(lines, [&](const LINE &line) {
        return (!only_remaining || remaining(line)) && line.ab >= average_at_bats && strong(line, threshold);
    });
    return enough(peak) ? peak : career;
}

BATTING_STATS potential_batting_sum(const OWNED_PTRARRAY<BASIC_BATTING_STATS> &lines, int basis, int32_t season)
{
    // At least 250 at-bats a line are asked for, and a peak of fewer than 10 falls back to the
    // career.
    return potential_sum<BASIC_BATTING_STATS, BATTING_STATS>(
        lines, basis, season, 250,
        [](BATTING_STATS base) {
            // Works on a copy, since calc_averages fills in fields and the base sum is const to
            // the caller.
            base.calc_averages();
            return base.obp + base.slg;
        },
        [](const BASIC_BATTING_STATS &line, double ops) { return slugging_score(line) >= ops; },
        [](const BATTING_STATS &peak) { return peak.ab >= 10; });
}

PITCHING_STATS potential_pitching_sum(const OWNED_PTRARRAY<BASIC_PITCHING_STATS> &lines, int basis, int32_t season,
                                      bool starter)
{
    // For pitchers the at-bats are those against them, and relievers need only 100 a line. Fewer
    // runs are better, so the strong test runs the other way from the batters'.
    return potential_sum<BASIC_PITCHING_STATS, PITCHING_STATS>(
        lines, basis, season, starter ? 250 : 100,
        [](const PITCHING_STATS &base) {
            const double innings = base.ip + base.ipf * 0.3333;
            return innings > 0 ? base.r * 9.0 / innings : 10.0;
        },
        [](const BASIC_PITCHING_STATS &line, double runs) { return runs_per_nine(line) <= runs; },
        [](const PITCHING_STATS &peak) { return peak.ab > 0; });
}

// The rate set's corrections of both steps.
void correct_batting_rates(BATTING_RATES *rates, int32_t season)
{
    // The set is per 550 at-bats: 165 hits are an average of .300.
    rates->average = rates->hits / 550.0;
    compute_rate_babip(rates);
    // From 1994 on a fifth of the home runs above 35 is taken off: 45 become 43.
    if (rates->home_runs > 35 && season >= 1994)
        rates->home_runs = 35 + (rates->home_runs - 35) * 0.8;
    // Before 1955 a power hitter loses a quarter of his walks above 70: 110 become 100.
    if (season < 1955 && rates->home_runs > 20 && rates->walks > 70)
        rates->walks -= (rates->walks - 70) * 0.25;
}

// Scales strikeouts by how far he was a starter, a start weighing as much as five relief games.
// Starts alone give 1.0, relief alone 0.75, or 0.80 for a closer; 10 starts and 50 relief games
// give 0.875. Without games it stays 1.0.
double starter_factor(const PITCHING_STATS &sum, uint8_t role)
{
    const double divisor = 5.0 * sum.gs + (sum.g - sum.gs);
    double f = divisor > 0 ? 5.0 * sum.gs / divisor * 0.25 + 0.75 : 1.0;
    if (role == ROLE_CLOSER && f < 1.0)
        f += 0.05;
    return f;
}

// Null without a team or a park; the callers then leave the line as it is.
const PARK *park_of_team(const DATABASE &database, int32_t team_id)
{
    const TEAM *team = team_id ? database.get_team(team_id) : nullptr;
    return team && team->park_id ? database.get_park(team->park_id) : nullptr;
}

} // namespace

// Shared by both steps: the sample classes, the rate sets and the league.
struct SEASON_RATER {
    // Borrowed for one rating step. Being references, they let the const methods below still
    // change the player.
    HISTORICAL_IMPORTER_BASE &importer;
    PLAYER &player;
    int32_t season;

    const DATABASE &database() const { return *importer.database; }

    // His position as the season's fielding games show it; none means first base.
    void choose_position() const
    {
        FIELDING_STATS by_position[IMPORTER_FIELDING_POSITIONS];
        for (int32_t i = 0; i < player.fielding_lines.count(); ++i) {
            const BASIC_FIELDING_STATS &line = *player.fielding_lines.get(i);
            if (line.year == season && line.position >= 0 && line.position < IMPORTER_FIELDING_POSITIONS)
                by_position[line.position].add_basic_stats(line);
        }
        // Zero means nothing found yet. Only more games replace the best, so a tie goes to the
        // lower position number and a position without games can't win.
        int best = 0;
        for (int position = 1; position < IMPORTER_FIELDING_POSITIONS; ++position)
            if (by_position[position].g > (best ? by_position[best].g : 0))
                best = position;
        // Without fielding games the position he already has is kept.
        if (best)
            player.position = static_cast<uint8_t>(best);
        if (player.position == 0)
            player.position = 3;
    }

    // The sum is taken by value, so taking off walks and translating it leave the caller's totals
    // alone.
    void batting_rates(BATTING_STATS sum, bool halve_for_pitcher, BATTING_RATES *rates) const
    {
        // Intentional walks come off before the translation, so what gets rescaled is the walks
        // left.
        sum.bb -= sum.ibb;
        if (database().historical_era_option)
            translate_batting_line_to_modern_era(importer.season_environment(), &sum, season);
        const bool pitcher = player.position == 1;
        const int weaken = database().historical_weaken_hitters_ab;
        const int adjust = database().historical_adjust_hitters_ab;
        const int divisor = halve_for_pitcher && pitcher ? 2 : 1;
        int mode = SAMPLE_FULL;
        int target = 550;
        // With thresholds of 100 and 300, 80 at-bats are weakened to a target of 300, 250 are
        // adjusted to 300, and 300 stand alone. When halving is asked for, a pitcher's limits drop
        // to 50 and 150, but the targets stay.
        if (sum.ab < weaken / divisor) {
            mode = SAMPLE_WEAKEN;
            target = 3 * weaken;
        } else if (sum.ab < adjust / divisor) {
            mode = SAMPLE_ADJUST;
            target = adjust;
        }
        build_batting_rate_set(mode, target, pitcher, sum, importer.batting_totals, rates);
    }

    void pitching_rates(PITCHING_STATS sum, PITCHING_RATES *rates) const
    {
        sum.bb -= sum.iw;
        if (database().historical_era_option)
            translate_pitching_line_to_modern_era(importer.season_environment(), &sum, season);
        // Starters need four times the innings: a weaken threshold of 20 becomes 80. The target
        // grows with it, here to 640 at-bats.
        const int scale = player.role == ROLE_STARTER ? 4 : 1;
        const int weaken = database().historical_weaken_pitchers_ip * scale;
        const int adjust = database().historical_adjust_pitchers_ip * scale;
        int mode = SAMPLE_FULL;
        int target = 550;
        if (sum.ip < weaken) {
            mode = SAMPLE_WEAKEN;
            target = 8 * weaken;
        } else if (sum.ip < adjust) {
            mode = SAMPLE_ADJUST;
            target = 5 * adjust;
        }
        *rates = PITCHING_RATES();
        build_pitching_rate_set(mode, target, sum, importer.batting_totals, rates, player.position != 1);
        const double league_home_runs = importer.batting_totals.hr * importer.league_home_run_floor();
        // Raised to the league's floor first and capped last, so 25 holds even if the floor lies
        // above it.
        rates->home_runs = std::min(std::max(rates->home_runs, league_home_runs), 25.0);
        // A position player who never pitched gets a fixed low strikeout rate in place of one
        // drawn from league padding.
        if (player.position != 1 && sum.g == 0)
            rates->strikeouts = 5.0;
    }

    // The pitch repertoire for his strikeouts and the pitching set.
    void pitching_ratings(const PITCHING_STATS &sum, PITCHING_RATES *rates, PITCH_SET *pitches,
                          PITCHING_RATING_SET *ratings, bool potential) const
    {
        // Changes the caller's rates in place; whatever needs the unscaled strikeouts has to be
        // worked out before this call.
        rates->strikeouts *= starter_factor(sum, player.role);
        // Counts the pitches he already has in his talent repertoire, before a potential run
        // generates it anew.
        int thrown = 0;
        for (uint8_t rating : player.true_pitching_ratings.pitches_talent.rating)
            thrown += rating > 0;
        const bool few_pitches = player.position != 1 || thrown < 2 || (player.role == ROLE_STARTER && thrown < 3);
        const int stamina = player.true_pitching_ratings.misc.stamina;
        if (potential)
            player.generate_pitch_repertoire(pitches, false, player.role, few_pitches, stamina < 50 || stamina >= 100,
                                             rates->strikeouts);
        else
            player.generate_pitch_repertoire(pitches, false, 0, false, false, rates->strikeouts);
        // Comes after the repertoire is generated, because the conversion is given those pitches.
        convert_pitching_rates_to_ratings(player, *rates, ratings, pitches);
    }
};

// The potential step: a sum chosen by the database's basis, made into rates, corrected and
// converted to talent. It has to run before the current step, which starts from the pitches stored
// here.
void HISTORICAL_IMPORTER_BASE::compute_potential_ratings(PLAYER *player)
{
    const SEASON_RATER rater{*this, *player, player->ratings_stats_year};
    // First, because the position decides the pitcher handling in both rate sets.
    rater.choose_position();
    const int basis = database->historical_potential_basis;
    const BATTING_STATS batting = potential_batting_sum(
        use_neutralized_stats ? player->batting_lines_3 : player->batting_lines, basis, rater.season);
    BATTING_RATES batting_rates;
    rater.batting_rates(batting, false, &batting_rates);
    correct_batting_rates(&batting_rates, rater.season);
    convert_batting_rates_to_ratings(&batting_rates, &player->true_batting_ratings.talent);

    const PITCHING_STATS pitching =
        potential_pitching_sum(use_neutralized_stats ? player->pitching_lines_3 : player->pitching_lines, basis,
                               rater.season, player->role == ROLE_STARTER);
    PITCHING_RATES pitching_rates;
    rater.pitching_rates(pitching, &pitching_rates);
    PITCHING_MISC_RATINGS &misc = player->true_pitching_ratings.misc;
    // A ground_fly rating already present is kept; zero means it still has to come from his home
    // runs against the league's.
    if (misc.ground_fly == 0)
        misc.ground_fly = static_cast<uint8_t>(rate_ratio_to_rating(*player, pitching_rates.home_runs, batting_totals.hr));
    // Taken before pitching_ratings scales the strikeouts down for relief work.
    const int velocity = velocity_from_strikeout_rate(pitching_rates.strikeouts, *player);
    // Values below 19 go up by one, so 18 and 19 both end as 19; the clamp keeps zero out of the
    // stored byte.
    misc.velocity = static_cast<uint8_t>(std::clamp(velocity < 19 ? velocity + 1 : velocity, 1, 255));
    rater.pitching_ratings(pitching, &pitching_rates, &player->true_pitching_ratings.pitches_talent,
                           &player->true_pitching_ratings.talent, true);

    // Copied last, once the talents and the repertoire have their final values.
    player->second_batting_talent = player->true_batting_ratings.talent;
    player->second_pitching_talent = player->true_pitching_ratings.talent;
    player->second_pitches_talent = player->true_pitching_ratings.pitches_talent;
}

void HISTORICAL_IMPORTER_BASE::compute_current_ratings(PLAYER *player)
{
    const SEASON_RATER rater{*this, *player, player->ratings_stats_year};
    rater.choose_position();
    const LEAGUE *league = database->world ? database->world->get_league(database->historical_import_league_id) : nullptr;
    // Without a league the window is 0, so just the season's own lines count.
    const int window = league ? league->ratings_recalc_years : 0;
    const bool double_current = league && league->double_weight_current_year;
    const int32_t season = rater.season;
    auto weight = [&](int32_t year) {
        // With a window of 1 and season 1927 counted double, 1926 and 1928 go in once, 1927 twice
        // and 1925 not at all.
        return std::abs(year - season) > window ? 0 : year == season && double_current ? 2 : 1;
    };

    BATTING_STATS batting;
    const OWNED_PTRARRAY<BASIC_BATTING_STATS> &batting_lines =
        use_neutralized_stats ? player->batting_lines_3 : player->batting_lines_2;
    for (int32_t i = 0; i < batting_lines.count(); ++i) {
        // A copy, so the park adjustment doesn't alter the player's stored line. Neutralized lines
        // skip that adjustment.
        BASIC_BATTING_STATS line = *batting_lines.get(i);
        if (!use_neutralized_stats)
            if (const PARK *park = park_of_team(*database, line.team_id))
                neutralize_batting_line(*player, &line, *park);
        // Weighting by adding the line again also doubles its at-bats, so a double-weighted season
        // passes the sample thresholds sooner.
        for (int w = weight(line.year); w > 0; --w)
            batting.add_basic_stats(line);
    }
    BATTING_RATES batting_rates;
    rater.batting_rates(batting, true, &batting_rates);
    if (season < 1887)
        batting_rates.hit_by_pitch = 6.0;
    correct_batting_rates(&batting_rates, season);
    convert_batting_rates_to_ratings(&batting_rates, &player->true_batting_ratings.overall);
    player->store_triples_ratio(batting_rates);
    generate_batting_platoon_splits(player, database->historical_random_splits != 0, false);
    player->store_rating_factors(false);
    player->compute_ratings_from_potential();

    PITCHING_STATS pitching;
    const OWNED_PTRARRAY<BASIC_PITCHING_STATS> &pitching_lines =
        use_neutralized_stats ? player->pitching_lines_3 : player->pitching_lines_2;
    for (int32_t i = 0; i < pitching_lines.count(); ++i) {
        BASIC_PITCHING_STATS line = *pitching_lines.get(i);
        if (!use_neutralized_stats)
            if (const PARK *park = park_of_team(*database, line.team_id))
                neutralize_pitching_line(*player, *park, &line);
        for (int w = weight(line.year); w > 0; --w)
            pitching.add_basic_stats(line);
    }
    PITCHING_RATES rates;
    rater.pitching_rates(pitching, &rates);
    if (player->position != 1) {
        rates.hit_by_pitch = 15.0;
        rates.wild_pitches = 30.0;
        rates.balks = 10.0;
    } else {
        // Brings his counts to the size of the rate set: 900 batters faced against 600 in the set
        // turn 12 hit batsmen into 8. Without batters faced the counts are left unscaled.
        const double scale = pitching.bf >= 1 ? rates.batters_faced / pitching.bf : 1.0;
        rates.hit_by_pitch = round_to_int(scale * pitching.hp);
        // Anything above 10 becomes the same 12, so extreme counts don't run away.
        if (rates.hit_by_pitch > 10)
            rates.hit_by_pitch = 12.0;
        double wild = round_to_int(scale * pitching.wp);
        if (wild > 8)
            wild -= 3;
        rates.wild_pitches = std::min(wild, 6.0);
        rates.balks = std::min(static_cast<double>(round_to_int(scale * pitching.bk)), 5.0);
    }
    rates.home_runs *= 1.02;
    rates.walks *= 0.98;
    // These come on top of the two factors above: with a designated hitter walks end at 0.98 times
    // 1.07, about 1.05.
    if (designated_hitter) {
        rates.home_runs *= 1.02;
        rates.walks *= 1.07;
        rates.strikeouts *= 0.98;
    }
    // Has to follow the branches above, since it replaces the value either of them set.
    if (season < 1887)
        rates.hit_by_pitch = 6.0;
    // The current repertoire starts as a copy of the talent one and is then generated in place.
    player->true_pitching_ratings.pitches = player->true_pitching_ratings.pitches_talent;
    // Capped again because the factors above can lift a rate past the earlier cap: 24.8 times 1.02
    // is 25.3.
    rates.home_runs = std::min(rates.home_runs, 25.0);
    rater.pitching_ratings(pitching, &rates, &player->true_pitching_ratings.pitches,
                           &player->true_pitching_ratings.overall, false);
    // The factors and the final ratings are worked out a second time, now that the pitching side
    // is filled in too.
    generate_pitching_platoon_splits(player, database->historical_random_splits != 0, false);
    player->store_rating_factors(false);
    player->compute_ratings_from_potential();
}
