// strikeout_report.cpp - where the season league's strikeouts come from: the
// strikeout rates its players bring to a plate appearance (per 550 at-bats,
// from their true ratings, before the matchup's adjustments) beside the
// league's own rate, the chance the average pair gives, and the season's
// figure. A review print, not a gate.
//
// strikeout_report [seed]: 1901 by default.
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/engine_link.h"
#include "model/ratings/odds_ratio.h"
#include "model/people/stat_splits.h"
#include "model/ratings/rate_conversions.h"
#include "scratch_home.h"
#include "season_league.h"

namespace {

// Compared with each pitcher's role below: this value files him under starters, every other value
// under relievers.
constexpr uint8_t ROLE_STARTER = 11;

// Running weighted mean: only the two sums are kept, so values can arrive in any order. Adding 100
// with weight 3 and 60 with weight 1 gives 360 / 4 = 90.
struct MEAN {
    double sum = 0;
    double weights = 0;
    int count = 0;
    void add(double value, double weight = 1)
    {
        sum += value * weight;
        weights += weight;
        // Counts adds, not weight: a player added with weight 0 leaves the mean alone but still
        // shows in the printed number of players.
        ++count;
    }
    // With no adds, or with weights that sum to zero, the answer is 0 instead of a division by
    // zero.
    double value() const { return weights > 0 ? sum / weights : 0; }
};

// The rates as the players bring them (true overall ratings, before any
// adjustment of the matchup), each player weighted as given.
struct BROUGHT {
    MEAN batters;
    MEAN pitchers;
    // Keyed by grade and filled through operator[], so a grade exists only once a pitcher of it
    // was added, and the printout runs in ascending grade.
    std::map<int, MEAN> starters;   // by starter grade
    std::map<int, MEAN> relievers;
};

// Walks the active players of the season's league once and converts true ratings to strikeouts per
// REFERENCE_AT_BATS. With by_season_lines false each player weighs 1, which needs no games played;
// with true the weight comes from his season line, so the season must have been played first.
BROUGHT rates_brought(SEASON_LEAGUE &season, bool by_season_lines)
{
    const LEAGUE &league = season.league();
    BROUGHT brought;
    for (PLAYER *player : season.database.active_players) {
        if (player->league_id != SEASON_LEAGUE::LEAGUE_ID)
            continue;
        const uint8_t level = static_cast<uint8_t>(league.league_level);
        if (player->position == POSITION_PITCHER) {
            PITCHING_RATES rates;
            convert_pitching_ratings_to_rates(static_cast<int>(REFERENCE_AT_BATS), false, false,
                                              league.league_totals_babip, player->true_pitching_ratings.overall,
                                              &rates, *player);
            double weight = 1;
            if (by_season_lines) {
                const BASIC_PITCHING_STATS *line = player->find_season_pitching_line(
                    SEASON_LEAGUE::LEAGUE_ID, level, player->team_id, SPLIT_OVERALL);
                // Batters faced are the pitcher's counterpart of plate appearances. The line asked
                // for is the one with his current team; without it he weighs 0.
                weight = line ? line->bf : 0;
            }
            brought.pitchers.add(rates.strikeouts, weight);
            const int grade = player->get_starting_pitcher_grade(SEASON_LEAGUE::LEAGUE_ID, false);
            (player->role == ROLE_STARTER ? brought.starters : brought.relievers)[grade].add(rates.strikeouts,
                                                                                             weight);
            // A pitcher is done here, so his own batting never enters the batters' mean.
            continue;
        }
        BATTING_RATES rates;
        // The conversion takes a pointer to non-const ratings, so it gets a local copy and not the
        // player's own set.
        BATTING_RATING_SET ratings = player->true_batting_ratings.overall;
        convert_batting_ratings_to_rates(*player, &rates, &ratings, static_cast<int>(REFERENCE_AT_BATS), false);
        double weight = 1;
        if (by_season_lines) {
            const BASIC_BATTING_STATS *line =
                player->find_season_batting_line(SEASON_LEAGUE::LEAGUE_ID, level, player->team_id, SPLIT_OVERALL);
            weight = line ? line->pa : 0;
        }
        brought.batters.add(rates.strikeouts, weight);
    }
    return brought;
}

void print(const BROUGHT &brought, const LEAGUE &league, const char *weighting)
{
    // The league's rate on the same scale as the players' rates: 1,000 strikeouts in 5,000 at-bats
    // print as 110.0 per 550.
    const double league_k = REFERENCE_AT_BATS * league.league_totals_k / league.league_totals_ab;
    std::printf("\nstrikeouts per 550 at-bats, %s\n", weighting);
    std::printf("%-34s %6.1f\n", "league totals", league_k);
    std::printf("%-34s %6.1f   %5d players\n", "batters (true overall ratings)", brought.batters.value(),
                brought.batters.count);
    std::printf("%-34s %6.1f   %5d players\n", "pitchers (true overall stuff)", brought.pitchers.value(),
                brought.pitchers.count);
    for (const auto &[grade, mean] : brought.starters)
        std::printf("  starter role, grade %d           %6.1f   %5d players, weight %.0f\n", grade, mean.value(),
                    mean.count, mean.weights);
    for (const auto &[grade, mean] : brought.relievers)
        std::printf("  relief role, grade %d            %6.1f   %5d players, weight %.0f\n", grade, mean.value(),
                    mean.count, mean.weights);
    // The three rates go in as chances per at-bat, hence the divisions by REFERENCE_AT_BATS. The
    // result comes back in hundred-thousandths: 20,000 becomes 0.200.
    const double pair = odds_ratio_chance(brought.batters.value() / REFERENCE_AT_BATS,
                                          brought.pitchers.value() / REFERENCE_AT_BATS, league_k / REFERENCE_AT_BATS)
                      / 100000.0;
    // Turns a chance per at-bat into one per plate appearance. With 0.9 at-bats per plate
    // appearance, K/AB 0.200 gives K/PA 0.180.
    const double at_bats_per_pa = static_cast<double>(league.league_totals_ab) / league.league_totals_pa;
    std::printf("the average pair: K/AB %.3f, about K/PA %.3f\n", pair, pair * at_bats_per_pa);
}

}   // namespace

int main(int argc, char **argv)
{
    use_scratch_home();
    install_game_engine();
    // Text that is not a number makes strtoul return 0, so the run then uses seed 0 and not the
    // default.
    const uint32_t seed = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1901;
    SEASON_LEAGUE season(SEASON_LEAGUE_SHAPE{.seed = seed});
    std::printf("seed %u\n", seed);
    // Printed before any game, so it shows the rates of the league as built, with no weight for
    // playing time.
    print(rates_brought(season, false), season.league(), "every active player alike");
    season.play_season();
    const SEASON_LEAGUE::TOTALS played = season.totals();
    print(rates_brought(season, true), season.league(), "each by his season's plate appearances");
    std::printf("\nthe season: K/PA %.3f (target %.3f)\n", played.k_pa, SEASON_LEAGUE::targets().k_pa);
    return 0;
}
