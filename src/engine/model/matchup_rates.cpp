// matchup_rates.cpp - the matchup's ratings and rates, step by step.
#include "engine/model/matchup_rates.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/game.h"
#include "engine/game_fielders.h"
#include "engine/model/fatigue_level.h"
#include "engine/model/kept_matchup_rates.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/park_adjustment.h"
#include "model/ratings/rate_conversions.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/prefetch.h"
#include "utilities/game_random.h"

namespace {

constexpr int RATING_CEILING = 250;

// Scaled ratings stay as they were when the product would reach 250.
void scale(uint8_t *rating, double factor)
{
    // The product is tested as an int before it is narrowed to a byte: 200 at 1.2 becomes 240,
    // while 210 would come to 252 and so stays 210.
    const int scaled = round_to_int(*rating * factor);
    if (scaled < RATING_CEILING)
        *rating = static_cast<uint8_t>(scaled < 0 ? 0 : scaled);
}

void scale(int16_t *rating, double factor)
{
    const int scaled = round_to_int(*rating * factor);
    if (scaled < RATING_CEILING)
        *rating = static_cast<int16_t>(scaled);
}

// For the relief boost, where a product over the ceiling lands on 250 instead of being dropped:
// 240 at 1.1 comes to 264 and is stored as 250.
void scale_and_clamp(uint8_t *rating, double factor)
{
    const int scaled = std::min(RATING_CEILING, round_to_int(*rating * factor));
    *rating = static_cast<uint8_t>(scaled < 0 ? 0 : scaled);
}

int current_inning(const GAME *game)
{
    return game->scheduled_game->innings;
}

bool morale_counts()
{
    const WORLD *world = get_loaded_world();
    return world && world->morale_system;
}

// The stored morale is one component of it, not the level 1..100: read
// as the level, every newly signed player (component 100) played in top
// form.
double morale_change(PLAYER *player, bool counts)
{
    if (!counts)
        return 0;
    const int morale = kept_morale_level(player);
    // From 91 to 100 the form gains 0.0455 to 0.05; from 30 to 90 nothing changes. Below 30 the
    // loss is measured from 50, so it starts at 0.014 for a level of 29 and reaches 0.0327 at 1.
    if (morale >= 91)
        return morale / 2000.0;
    if (morale < 30)
        return -(50 - morale) / 1500.0;
    return 0;
}

double injury_change(const PLAYER *player)
{
    return player->injury_is_injured && player->dtd_injury_effect > 0 ? -player->dtd_injury_effect / 100.0 : 0;
}

// Starts again from the players' own sets and has to run before the form steps, which scale what
// it leaves in the game; without it the forms would pile up from one plate appearance to the next.
void choose_ratings(GAME *game, bool starter)
{
    const PLAYER *batter = game->batter;
    const PLAYER *pitcher = game->pitcher;
    const bool relief_late = !starter && current_inning(game) >= 5;
    if (game->league && game->league->fed_league_id != 0) {
        game->batter_ratings = batter->true_batting_ratings.talent;
        game->pitcher_ratings = pitcher->true_pitching_ratings.talent;
        if (relief_late)
            game->pitcher_ratings.stuff = static_cast<uint8_t>(pitcher->game_block.repertoire_stuff);
        return;
    }
    // The set is picked by the opponent's side: the batter's by the pitcher's throwing hand, the
    // pitcher's by the side the batter takes now. The slots of the kept conversions repeat these
    // tests, so keep them in step.
    game->batter_ratings =
        pitcher->throws == 2 ? batter->true_batting_ratings.vsl : batter->true_batting_ratings.vsr;
    game->pitcher_ratings =
        game->batter_bats_left ? pitcher->true_pitching_ratings.vsl : pitcher->true_pitching_ratings.vsr;
    const int stuff = pitcher->game_block.repertoire_stuff;
    if (relief_late && stuff != 0 && batter->game_block.times_faced_pitcher == 0) {
        const int overall = pitcher->true_pitching_ratings.overall.stuff;
        // The split rating moves in proportion to the repertoire: 120 against an overall of 100
        // gives 1.2, and a split stuff of 90 becomes 108. An overall of 0 cannot be divided by, so
        // the ratio is then 1.
        const double ratio = overall == 0 ? 1.0 : static_cast<double>(stuff) / overall;
        game->pitcher_ratings.stuff =
            static_cast<uint8_t>(std::min(255, round_to_int(game->pitcher_ratings.stuff * ratio)));
    }
}

void cap_starter_home_runs(GAME *game, bool starter)
{
    // Runs before tired_pitcher, so fatigue can still lift a starter past 22: at a ratio of 1.5
    // the 22 becomes 36.
    if (!game->league->auto_control_engine_totals && starter && game->pitcher_rates.home_runs > 22)
        game->pitcher_rates.home_runs = 22;
}

}   // namespace

namespace {

// In line in the plate appearance's preparation, where it is asked every
// time and mostly returns at once.
[[gnu::always_inline]] inline void tired_pitcher(GAME *game)
{
    PLAYER_GAME_BLOCK &block = game->pitcher->game_block;
    if (block.pitches_today <= block.pitch_limit_today + 3) [[likely]]
        return;
    // Written into the pitcher's block, so the 10 lasts beyond this plate appearance; it also
    // keeps the division below off a zero or negative number.
    if (block.pitch_limit_today <= 0)
        block.pitch_limit_today = 10;
    // The overshoot as a ratio, held to 3: with a limit of 97, 125 pitches give 1.25, and then 50
    // walks become 72.5, 20 home runs 28 and 100 strikeouts 70. The fixed 10 and 3 apply in full
    // however small the overshoot.
    const double d = std::min(3.0, static_cast<double>(block.pitches_today) / (block.pitch_limit_today + 3));
    PITCHING_RATES &pitcher = game->pitcher_rates;
    pitcher.walks = std::min(200.0, pitcher.walks * d + 10);
    pitcher.home_runs = std::min(50.0, pitcher.home_runs * d + 3);
    pitcher.strikeouts = std::max(10.0, pitcher.strikeouts / d - 10);
    // The outcome divides doubles and triples by hits, so raising hits alone also makes a smaller
    // share of them go for extra bases.
    game->batter_rates.hits = std::min(250.0, game->batter_rates.hits * d);
}

}   // namespace

void apply_tired_pitcher(GAME *game)
{
    tired_pitcher(game);
}

void apply_home_run_floor(GAME *game)
{
    if (game->pitcher_rates.home_runs < 2 && game->league->season_year >= 1920)
        game->pitcher_rates.home_runs = 2;
}

namespace {

// Step 9: the pitcher's home runs kept within reach of the league's.
void bound_home_runs(GAME *game, bool starter)
{
    const LEAGUE *league = game->league;
    PITCHING_RATES &pitcher = game->pitcher_rates;
    const double per_550 = game->league_rates.at_bats > 0
                             ? game->league_rates.home_runs / game->league_rates.at_bats * REFERENCE_AT_BATS
                             : 0;
    // A starter with a historical id is held between 0.2 and 1.3 times the league figure, so 3 and
    // 19.5 when that is 15; the lower bound applies from 1920 on. Inside the band he goes on to
    // the rules below.
    if (league->historical_league && starter && !game->pitcher->historical_id.is_empty()) {
        if (pitcher.home_runs > 1.3 * per_550) {
            pitcher.home_runs = 1.3 * per_550;
            return;
        }
        if (league->season_year >= 1920 && pitcher.home_runs < 0.2 * per_550) {
            pitcher.home_runs = 0.2 * per_550;
            return;
        }
    }
    if (league->auto_control_engine_totals || league->historical_year != 0)
        return;
    double threshold = per_550;
    if (!league->auto_adjust_totals_modifiers) {
        if (pitcher_is_tired(game) >= 3)
            return;
        threshold = per_550 * league->league_totals_mod_hr;
    }
    // With a league figure of 15 and no modifier, a starter above 30 goes back to 30 and a
    // reliever above 37.5 to 37.5.
    if (pitcher.home_runs > 2 * threshold && starter)
        pitcher.home_runs = 2 * per_550;
    else if (pitcher.home_runs > 2.5 * threshold)
        pitcher.home_runs = 2.5 * per_550;
}

void apply_level(GAME *game)
{
    BATTING_RATES &batter = game->batter_rates;
    PITCHING_RATES &pitcher = game->pitcher_rates;
    if (game->league->auto_control_engine_totals) {
        const int level = game->league->league_level;
        if (level > 1)
            batter.home_runs += 0.5 * level;
        // Level 3 gives the batter 4 more walks and the pitcher 10 more strikeouts; level 6 gives
        // 10 and 25, then 7 walks more.
        if (level > 2) {
            batter.walks += 2 * level - 2;
            pitcher.strikeouts += 5 * level - 5;
        }
        if (level == 6)
            batter.walks += 7;
        return;
    }
    pitcher.home_runs *= 0.97;
    pitcher.strikeouts *= 0.98;
    if (game->options->uses_dh) {
        pitcher.strikeouts *= 1.03;
        pitcher.home_runs *= 0.97;
        pitcher.walks *= 0.97;
    }
}

void apply_home_field(GAME *game)
{
    // Side 0 is the visitors. The strikeout factor goes to both players' rates, so the odds ratio
    // that joins them feels it twice; the home-run factor goes to the batter alone.
    const bool away_bats = game->batting_side == 0;
    game->batter_rates.strikeouts *= away_bats ? 1.03 : 0.96;
    game->batter_rates.home_runs *= away_bats ? 0.96 : 1.03;
    game->pitcher_rates.strikeouts *= away_bats ? 1.03 : 0.96;
}

void apply_orders_and_catcher(GAME *game)
{
    BATTING_RATES &batter = game->batter_rates;
    PITCHING_RATES &pitcher = game->pitcher_rates;
    if (game->options->pitcher_warmup && !game->pitcher->game_block.warmed_up) [[unlikely]] {
        batter.strikeouts *= 0.6;
        batter.home_runs *= 1.3;
        batter.walks *= 2;
    }
    if (game->pitching_order == PO_HOLD_RUNNERS) [[unlikely]] {
        batter.home_runs *= 1.03;
        pitcher.strikeouts *= 0.98;
    } else if (game->pitching_order == PO_PITCH_AROUND) [[unlikely]] {
        batter.strikeouts *= 1.1;
        batter.home_runs *= 0.8;
        batter.hits *= 0.9;
        // The floor matters for batters who seldom walk: 40 walks would reach 100 and become 120,
        // while 60 become 150.
        batter.walks = std::max(120.0, batter.walks * 2.5);
    }
    if (const PLAYER *catcher = fielding_catcher(game)) {
        // An ability of 110 is neutral; 210 gives 1.05, so strikeouts rise by 5 percent and walks
        // are divided by 1.05. Without a catcher both rates stay as they are.
        const double c = 1 + (catcher->true_fielding_ratings.catcher_ability - 110) / 2000.0;
        pitcher.strikeouts *= c;
        pitcher.walks /= c;
    }
}

void apply_batter_game(GAME *game)
{
    const BASIC_BATTING_STATS *line = game->batter->cur_game_batting_line;
    if (!line)
        return;
    BATTING_RATES &batter = game->batter_rates;
    // The two tests are independent and their factors multiply: two home runs among four hits
    // leave 0.595 of his home runs and 6.25 times his walks.
    if (line->hr > 1) [[unlikely]] {
        batter.home_runs *= 0.85;
        batter.walks *= 2.5;
    }
    if (line->h > 3) [[unlikely]] {
        batter.home_runs *= 0.7;
        batter.walks *= 2.5;
    }
}

void apply_times_through_order(GAME *game, bool starter)
{
    PITCHING_RATES &pitcher = game->pitcher_rates;
    const int times = game->batter->game_block.times_faced_pitcher;
    const int grade = game->pitcher->game_block.starter_grade;
    const bool graded_starter = starter && grade != 4;
    if (times == 0) {
        pitcher.home_runs *= 0.97;
        pitcher.strikeouts *= 1.05;
        pitcher.walks *= 1.05;
    } else if (times == 1) {
        pitcher.home_runs *= 1.01;
        pitcher.strikeouts *= 0.98;
        // The lower the grade, the steeper the loss: grade 1 keeps 0.93 here but 0.85 from the
        // third meeting on, on top of the general factor.
        if (graded_starter)
            pitcher.strikeouts *= 0.95 - 0.01 * (3 - grade);
    } else {
        pitcher.home_runs *= 1.03;
        pitcher.strikeouts *= 0.93;
        pitcher.walks *= 0.95;
        if (graded_starter)
            pitcher.strikeouts *= 0.95 - 0.05 * (3 - grade);
    }
}

}   // namespace

bool pitcher_is_starter(const GAME *game)
{
    const PTRARRAY &used = game->pitchers_used[game->fielding_side];
    return used.count() > 0 && used.get(0) == game->pitcher;
}

namespace {

// In line in the plate appearance's preparation, its one caller but the
// exported form: the call's register saves and argument moves cost more
// than its work on most plate appearances.
[[gnu::always_inline]] inline void apply_pitcher_day_form(GAME *game, bool starter, bool morale_matters)
{
    PLAYER *pitcher = game->pitcher;
    const PLAYER_GAME_BLOCK &block = pitcher->game_block;
    PITCHING_RATING_SET &ratings = game->pitcher_ratings;
    // Form starts at 1 and losses are subtracted: rust of 5 and 10 pitches over the limit leave
    // 0.75. The fatigue step stops at 0.3; morale and injury can take it on down to 0.2, so the
    // factor stays positive.
    double form = 1 - pitcher->rust / 100.0;
    if (block.pitches_today > block.pitch_limit_today) [[unlikely]] {
        form -= (block.pitches_today - block.pitch_limit_today) / 50.0;
        form = std::max(form, 0.3);
    }
    form += morale_change(pitcher, morale_matters) + injury_change(pitcher);
    form = std::max(form, 0.2);
    if (form != 1.0) {
        scale(&ratings.stuff, form);
        scale(&ratings.control, form);
    }
    const int grade = block.starter_grade;
    if (starter && grade < 4) {
        const double factor = 0.6 + 0.1 * grade;
        scale(&ratings.stuff, factor);
        scale(&ratings.movement, factor);
    }
    const BASIC_PITCHING_STATS *line = pitcher->cur_game_pitching_line;
    const int innings = line ? line->ip : 0;
    if (!starter && grade >= 3 && current_inning(game) >= 4 && innings < 3) {
        const int velocity = pitcher->true_pitching_ratings.misc.velocity;
        double boost = form;
        if (grade == 4)
            boost = 1 + velocity * 0.01;
        else if (velocity >= 10)
            boost = 1 + velocity * 0.005;
        scale_and_clamp(&ratings.stuff, boost);
        scale_and_clamp(&ratings.movement, boost);
    }
}

// The pair's factor of the day: which of the four rules on the sum of
// their hidden numbers holds last, 0 for none.
constexpr int PAIR_FACTOR_COUNT = 5;
constexpr double PAIR_FACTORS[PAIR_FACTOR_COUNT] = {1.0, 1.2, 1.1, 0.8, 0.9};
static_assert(PLAYER::KEPT_BATTING_CONVERSIONS == 2 * PAIR_FACTOR_COUNT);

// The rules read the sum's remainders by 17 and by 5, which are those of
// its remainder by 85, sign and all (both divide 85, and the two numbers
// have the same sign): the factor of each remainder -84..84 is worked out
// once, and a plate appearance, which asks it twice, divides once.
constexpr int PAIR_SUM_PERIOD = 17 * 5;
constexpr auto PAIR_FACTOR_BY_REMAINDER = [] {
    std::array<int8_t, 2 * PAIR_SUM_PERIOD - 1> factors{};
    for (int remainder = 1 - PAIR_SUM_PERIOD; remainder < PAIR_SUM_PERIOD; ++remainder) {
        int factor = 0;
        // Not an else chain: a later rule replaces an earlier one. 51 is divisible by 17 but
        // leaves 1 by 5, so it ends at factor 4, which is 0.9; 0 satisfies the first two rules and
        // ends at factor 2, which is 1.1.
        if (remainder % 17 == 0)
            factor = 1;
        if (remainder % 5 == 0)
            factor = 2;
        // A negative remainder stays negative in C++, so this rule and the last hold for positive
        // sums alone.
        if (remainder % 17 == 1)
            factor = 3;
        if (remainder % 5 == 1)
            factor = 4;
        factors[static_cast<size_t>(remainder + PAIR_SUM_PERIOD - 1)] = static_cast<int8_t>(factor);
    }
    return factors;
}();

int pair_factor_of(const GAME *game)
{
    // Widened before adding, so two large hidden numbers cannot overflow.
    const int64_t sum = static_cast<int64_t>(game->pitcher->hidden_number_1) + game->batter->hidden_number_1;
    // The remainder runs from -84 to 84, so adding 84 gives an index of 0 to 168, the whole of the
    // table.
    return PAIR_FACTOR_BY_REMAINDER[static_cast<size_t>(sum % PAIR_SUM_PERIOD + PAIR_SUM_PERIOD - 1)];
}

// The batter's kept conversion for this pitcher: by his hand and the pair's factor.
int kept_batting_slot(const GAME *game, int pair_factor)
{
    return (game->pitcher->throws == 2 ? PAIR_FACTOR_COUNT : 0) + pair_factor;
}

// The batter's form of the day against this pitcher, from the pair's factor;
// in line, as the pitcher's form.
[[gnu::always_inline]] inline double batter_day_form(const GAME *game, int pair_factor, bool morale_matters)
{
    PLAYER *batter = game->batter;
    double form = PAIR_FACTORS[pair_factor];
    const double rest = batter->game_block.rest_at_start;
    // Rest under 90 costs half a percent a point: with a pair factor of 0.8, rest of 60 and rust
    // of 5, the form is 0.8 - 0.15 - 0.05 = 0.6.
    if (rest < 90)
        form -= (90 - rest) / 200;
    form -= batter->rust / 100.0;
    form += morale_change(batter, morale_matters) + injury_change(batter);
    return std::max(form, 0.2);
}

}   // namespace

void apply_pitcher_day_form(GAME *game)
{
    apply_pitcher_day_form(game, pitcher_is_starter(game), morale_counts());
}

void apply_batting_form(BATTING_RATING_SET *ratings, double form)
{
    if (form != 1.0) {
        scale(&ratings->strikeouts, form);
        scale(&ratings->power, form);
    }
}

void apply_batter_day_form(GAME *game)
{
    // Scales the ratings in the game and converts nothing. prepare_matchup_rates hands the same
    // form to kept_batting_rates instead; using both on one set would apply it twice.
    apply_batting_form(&game->batter_ratings, batter_day_form(game, pair_factor_of(game), morale_counts()));
}

void prepare_matchup_rates(GAME *game)
{
    // Asked once: no step below changes the pitcher or the side's list of
    // pitchers used (they write only the game's ratings and rates, and the
    // tired pitcher's allowance).
    const bool starter = pitcher_is_starter(game);
    // The world's setting, asked once for both players: no step writes it.
    const bool morale_matters = morale_counts();
    choose_ratings(game, starter);
    apply_pitcher_day_form(game, starter, morale_matters);
    // The batter's form is applied with his conversion, kept by the hand
    // his set is chosen for and the pair's factor, which most sets his form.
    const int pair_factor = pair_factor_of(game);
    kept_batting_rates(game->batter, kept_batting_slot(game, pair_factor),
                       batter_day_form(game, pair_factor, morale_matters),
                       &game->batter_ratings, &game->batter_rates);
    kept_pitching_rates(game->pitcher, game->batter_bats_left ? 1 : 0, game->league_babip, game->pitcher_ratings,
                        &game->pitcher_rates);
    cap_starter_home_runs(game, starter);
    tired_pitcher(game);
    // Not a final limit, since home field and pitching around come later: 150 for a visiting
    // batter becomes 154.5.
    if (game->batter->position != POSITION_PITCHER)
        game->batter_rates.strikeouts = std::min(game->batter_rates.strikeouts, 150.0);
    apply_home_run_floor(game);
    bound_home_runs(game, starter);
    if (game->park) {
        apply_park_to_batting_counts(&game->batter_rates, *game->park, game->batter_bats_left);
        apply_park_to_pitching_home_runs(game->batter_bats_left, *game->park, &game->pitcher_rates);
    }
    apply_level(game);
    // Taken after the park step; no later step here writes the doubles, so 48 still holds when the
    // outcome is drawn.
    game->batter_rates.doubles = std::min(game->batter_rates.doubles, 48.0);
    apply_home_field(game);
    apply_orders_and_catcher(game);
    apply_batter_game(game);
    apply_times_through_order(game, starter);
}

void prefetch_matchup_conversions(const GAME *game)
{
    if (!game->batter || !game->pitcher)
        return;
    // No table means nothing to fetch. Otherwise the slot comes from the same two functions
    // prepare_matchup_rates uses, so the hint and the later read agree.
    if (const PLAYER::KEPT_BATTING_TABLE *table = game->batter->kept_batting_conversions.get())
        prefetch_fixed_range<0, sizeof(PLAYER::KEPT_BATTING_CONVERSION)>(
            &(*table)[kept_batting_slot(game, pair_factor_of(game))]);
}
