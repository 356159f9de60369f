// league_rates.cpp - the league's share of every plate appearance of a
// game, from its totals and modifiers, calibrated when the league asks the
// engine to match its totals.
#include "engine/game.h"

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/rate_conversions.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

// A total as the league's rate counts it: divided by its modifier unless
// the engine matches the totals itself.
double modified_total(int32_t total, double modifier, bool matching)
{
    if (matching || modifier <= 0)
        return total;
    return round_to_int(total / modifier);
}

uint8_t rating_byte(double value)
{
    const int rounded = round_to_int(value);
    return static_cast<uint8_t>(rounded < 0 ? 0 : (rounded > 255 ? 255 : rounded));
}

// The league's average batter and pitcher, on the template player record.
void build_average_player(const LEAGUE *league, PLAYER *player, BATTING_RATING_SET *batting,
                          PITCHING_RATING_SET *pitching)
{
    player->true_pitching_ratings.misc.ground_fly = 54;
    player->true_pitching_ratings.misc.velocity = 10;
    player->true_pitching_ratings.misc.stamina = 120;
    player->running_ratings.speed = 100;
    player->throws = 1;
    player->height = 183;
    batting->contact = rating_byte(league->avg_rating_contact * 1.1);
    batting->gap = rating_byte(league->avg_rating_gap);
    batting->eye = rating_byte(league->avg_rating_eye * 1.05);
    batting->strikeouts = rating_byte(league->avg_rating_strikeouts * 1.05);
    batting->hp = rating_byte(league->league_average_a);
    batting->babip = league->avg_rating_babip;
    batting->power = static_cast<int16_t>(round_to_int(league->avg_rating_power * 1.05));
    pitching->stuff = rating_byte(league->avg_rating_stuff * 1.1);
    pitching->control = rating_byte(league->avg_rating_control * 1.1);
    pitching->movement = rating_byte(league->avg_rating_movement * 1.05);
    pitching->hp = rating_byte(league->league_average_b);
    pitching->balk = 3;
    pitching->wild_pitch = 3;
    player->true_batting_ratings.overall = *batting;
    player->true_pitching_ratings.overall = *pitching;
}

// Scales the league's counts so that the average batter facing the average
// pitcher reproduces the league's own rates.
void calibrate(const LEAGUE *league, BATTING_RATES *rates, double league_babip)
{
    DATABASE *database = get_loaded_database();
    if (!database || !database->rates_player)
        return;
    PLAYER *player = database->rates_player.get();
    BATTING_RATING_SET batting;
    PITCHING_RATING_SET pitching;
    build_average_player(league, player, &batting, &pitching);
    PITCHING_RATES pitcher;
    convert_pitching_ratings_to_rates(static_cast<int>(REFERENCE_AT_BATS), false, false, league_babip, pitching,
                                      &pitcher, *player);
    BATTING_RATES batter;
    convert_batting_ratings_to_rates(*player, &batter, &batting, static_cast<int>(REFERENCE_AT_BATS), false);

    const double ab = rates->at_bats;
    const double pa = rates->plate_appearances;
    rates->babip = batter.babip * pitcher.babip / rates->babip;
    if (rates->home_runs > 0)
        rates->home_runs = ab * (batter.home_runs / REFERENCE_AT_BATS * pitcher.home_runs / REFERENCE_AT_BATS)
                         / (1.1 * rates->home_runs / ab);
    if (rates->walks > 0 && batter.plate_appearances > 0 && pitcher.batters_faced > 0)
        rates->walks = pa * (batter.walks / batter.plate_appearances * pitcher.walks / pitcher.batters_faced)
                     / (0.9 * rates->walks / pa);
    if (rates->hit_by_pitch > 0 && batter.plate_appearances > 0 && pitcher.batters_faced > 0)
        rates->hit_by_pitch = pa
                            * (league->league_average_a / batter.plate_appearances * league->league_average_b
                               / pitcher.batters_faced)
                            / (rates->hit_by_pitch / pa);
    if (rates->strikeouts > 0)
        rates->strikeouts = ab * (batter.strikeouts / REFERENCE_AT_BATS * pitcher.strikeouts / REFERENCE_AT_BATS)
                          / (rates->strikeouts / ab);
}

}   // namespace

void GAME::set_up_league_rates()
{
    league_rates = BATTING_RATES();
    if (!league) {
        league_shares = pa_league_shares(league_rates, league_rates.babip);
        return;
    }
    const bool matching = league->auto_control_engine_totals != 0;
    BATTING_RATES &rates = league_rates;
    rates.at_bats = league->league_totals_ab;
    rates.plate_appearances = league->league_totals_pa;
    rates.hits = modified_total(league->league_totals_h, league->league_totals_mod_h, matching);
    rates.doubles = modified_total(league->league_totals_d, league->league_totals_mod_d, matching);
    rates.triples = modified_total(league->league_totals_t, league->league_totals_mod_t, matching);
    rates.home_runs = modified_total(league->league_totals_hr, league->league_totals_mod_hr, matching);
    rates.walks = modified_total(league->league_totals_bb, league->league_totals_mod_bb, matching);
    rates.hit_by_pitch = modified_total(league->league_totals_hp, league->league_totals_mod_hp, matching);
    rates.strikeouts = modified_total(league->league_totals_k, league->league_totals_mod_k, matching);
    league_doubles_modifier = league->league_totals_mod_d;
    league_triples_modifier = league->league_totals_mod_t;
    league_babip = league->league_totals_babip;
    rates.babip = league->league_totals_babip;
    if (league->league_totals_ab > 0) {
        const double divisor = static_cast<double>(league->league_totals_ab) - league->league_totals_hr
                             - league->league_totals_k;
        if (divisor != 0)
            rates.babip = (static_cast<double>(league->league_totals_h) - league->league_totals_hr) / divisor;
    }
    if (matching && rates.at_bats > 0 && rates.babip > 0 && league->fed_league_id == 0) {
        calibrate(league, &rates, league_babip);
        // The average pair meets the league's strikeout and walk rates, but
        // the matchup's later steps (the times through the order, the
        // level's own addition) take some strikeouts back, and the pitchers
        // of wild control walk more than their average does (a rookie
        // league walked nearly twice its rate); the modifiers the league's
        // test seasons fit make up the rest, as they do for the hits.
        if (league->league_totals_mod_k > 0)
            rates.strikeouts /= league->league_totals_mod_k;
        if (league->league_totals_mod_bb > 0)
            rates.walks /= league->league_totals_mod_bb;
    }
    league_shares = pa_league_shares(league_rates, league_rates.babip);
}
